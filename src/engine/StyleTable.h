#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace engine {

// The style-table file "288905.mxy" of the question bank: line k + 1 is entry k (0 to 40), kept
// unchanged. Entries 0-9 are font names, 10-19 text colours and 20-29 background colours; the rest
// are not used here. Every entry is trimmed of blanks and its first character ignored when used.
// Lines beyond the table are not used; entries the file does not reach, or all of them when it
// cannot be read, stay empty (an empty colour entry is black).
class StyleTable {
public:
    static constexpr int kEntryCount = 41;
    static constexpr int kFirstForeColour = 10;
    static constexpr int kFirstBackColour = 20;

    StyleTable() = default;
    static StyleTable fromLines(const QStringList& lines);
    static StyleTable load(const QString& path);

    // Entry i as read, empty outside the table.
    QString entry(int i) const;
    // The trimmed entry from its second character.
    QString fontName(int i) const;
    // Red, green and blue are the numbers of characters 2-4, 5-7 and 8-10 of the trimmed entry. A
    // number above 255 counts as 255; a negative one makes the colour unusable (empty), and the box
    // keeps the colour it had.
    std::optional<QColor> colour(int i) const;

private:
    std::array<QString, kEntryCount> m_entries;
};

} // namespace engine
