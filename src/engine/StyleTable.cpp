/*
 * Keeps the first 41 lines of the style-table file as entries and turns them into font names and
 * colours. load locates the file in its folder and reads at most kEntryCount lines; fromLines
 * copies them by index.
 */
#include "StyleTable.h"

#include "Field.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace engine {

StyleTable StyleTable::fromLines(const QStringList& lines) {
    StyleTable t;
    for (int i = 0; i < kEntryCount && i < lines.size(); ++i)
        t.m_entries[i] = lines[i];
    return t;
}

StyleTable StyleTable::load(const QString& path) {
    const QFileInfo info(path);
    const auto lines = platform::TextFile::readFirst(platform::findFile(info.path(), info.fileName()), kEntryCount);
    // A file that cannot be read gives a table whose entries are all empty.
    return lines ? fromLines(*lines) : StyleTable();
}

QString StyleTable::entry(int i) const {
    return i >= 0 && i < kEntryCount ? m_entries[i] : QString();
}

QString StyleTable::fontName(int i) const {
    return platform::trimSpaces(entry(i)).mid(1);
}

std::optional<QColor> StyleTable::colour(int i) const {
    const QString e = platform::trimSpaces(entry(i));
    int rgb[3];
    for (int c = 0; c < 3; ++c) {
        // Component c reads three characters starting at column 2 + 3c: columns 2-4, 5-7 and 8-10.
        // A number outside the 16-bit range also makes the whole colour empty.
        const auto v = fields::toInt16(fields::value(fields::mid(e, 2 + 3 * c, 3)));
        if (!v || *v < 0)
            return std::nullopt;
        // A value of 300 becomes 255.
        rgb[c] = std::min(*v, 255);
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace engine
