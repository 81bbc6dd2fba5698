/*
 * Keeps the 100 history lines in a 1-based array: every line starts at its default, read
 * overwrites as many lines as the file has, and write stores the first lines back.
 */
#include "PaperHistoryFile.h"

#include "HomeFiles.h"
#include "platform/TextFile.h"

namespace home {

QString PaperHistoryFile::defaultEntry(int line) {
    switch (line % 3) {
    case 1:
        return QStringLiteral("您还未考试！");
    case 2:
        return QStringLiteral("0");
    default:
        return QStringLiteral("E");
    }
}

PaperHistoryFile::PaperHistoryFile() {
    for (int i = 1; i <= kEntries; ++i)
        m_entries[std::size_t(i)] = defaultEntry(i);
}

bool PaperHistoryFile::read() {
    *this = PaperHistoryFile();
    const auto lines = platform::TextFile::readFirst(recordFile(kPaperHistoryFile), kEntries);
    if (!lines)
        return false;
    for (int i = 1; i <= kEntries && i <= lines->size(); ++i)
        m_entries[std::size_t(i)] = lines->at(i - 1);
    return true;
}

QString PaperHistoryFile::entry(int line) const {
    if (line < 1 || line > kEntries)
        return {};
    return m_entries[std::size_t(line)];
}

void PaperHistoryFile::setEntry(int line, const QString& text) {
    if (line >= 1 && line <= kEntries)
        m_entries[std::size_t(line)] = text;
}

bool PaperHistoryFile::write() const {
    return write(3 * kWrittenSlots);
}

bool PaperHistoryFile::write(int lines) const {
    QStringList out;
    for (int i = 1; i <= lines && i <= kEntries; ++i)
        out << m_entries[std::size_t(i)];
    return platform::TextFile::writeRecord(recordFile(kPaperHistoryFile), out);
}

} // namespace home
