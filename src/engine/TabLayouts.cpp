/*
 * Loads a table of 21 tab-set layout strings from the first lines of a file and hands out each
 * entry by index, or by letter as a TabLayout.
 */
#include "TabLayouts.h"

#include "platform/TextFile.h"

#include <QFileInfo>

namespace engine {

TabLayouts TabLayouts::fromLines(const QStringList& lines) {
    TabLayouts t;
    for (int k = 0; k < kEntryCount && k < lines.size(); ++k)
        t.m_entries[k] = lines[k];
    return t;
}

TabLayouts TabLayouts::load(const QString& path) {
    const QFileInfo info(path);
    const auto lines = platform::TextFile::readFirst(platform::findFile(info.path(), info.fileName()), kEntryCount);
    return lines ? fromLines(*lines) : TabLayouts();
}

QString TabLayouts::entry(int k) const {
    return k >= 0 && k < kEntryCount ? m_entries[k] : QString();
}

std::optional<TabLayout> TabLayouts::forLetter(QChar letter) const {
    // The letter is taken as a UTF-16 code: "C" gives k = 2, the third line, while "c" gives 99 -
    // 65 = 34, past the table, so nothing.
    const int k = letter.unicode() - u'A';
    if (k < 0 || k >= kEntryCount)
        return std::nullopt;
    return TabLayout(m_entries[k]);
}

} // namespace engine
