#pragma once

#include <QString>

#include <array>

namespace home {

// The paper history "288892" of the records folder: three lines per paper slot p, line 3p + 1 the
// time of its last examination, 3p + 2 its best score, 3p + 3 the letter "E". Readers take lines 1
// to 100; a missing line reads as its default.
class PaperHistoryFile {
public:
    static constexpr int kEntries = 100;

    // "您还未考试！", "0" or "E" by the line's place in its slot.
    static QString defaultEntry(int line);

    PaperHistoryFile();
    // Every entry at its default, then the file's first 100 lines over them. False when the file
    // cannot be read (the entries stay at their defaults).
    bool read();

    // Entry 1 to 100; empty outside.
    QString entry(int line) const;
    // Sets entry 1 to 100; a line outside is not kept.
    void setEntry(int line, const QString& text);
    // Rewrites the file with the entries of slots 0 to 30 (93 lines), whole or not at all.
    static constexpr int kWrittenSlots = 31;
    bool write() const;
    // Writes entries 1 to `lines` whole, each with its line end.
    bool write(int lines) const;
    QString time(int slot) const { return entry(3 * slot + 1); }
    QString score(int slot) const { return entry(3 * slot + 2); }

private:
    std::array<QString, kEntries + 1> m_entries;
};

} // namespace home
