/*
 * Reads the context-menu file. groupOf maps a menu code's thousands digit to one of four groups.
 * record finds a record's fifteen lines by group and record number and reads the file only up to
 * them. entries splits one line at its bars.
 */
#include "ContextMenuFile.h"

#include "platform/TextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace engine {

int ContextMenuFile::groupOf(int code) {
    // Integer division picks the thousands digit: 4270 gives 4, hence group 2; 7000 gives group 0,
    // as does -3500 (quotient -3).
    switch (code / 1000) {
    case 3:
        return 1;
    case 4:
        return 2;
    case 5:
        return 3;
    case 6:
    case 8:
        return 4;
    default:
        return 0;
    }
}

// Only the first character of ownCode is tested; an empty ownCode falls through to the code's own
// group.
int ContextMenuFile::groupOf(int code, QStringView ownCode) {
    if (ownCode.startsWith(u'3'))
        return 1;
    if (ownCode.startsWith(u'4'))
        return 2;
    return groupOf(code);
}

const ContextMenuFile::Slot* ContextMenuFile::slot(int digit) {
    return digit >= 1 && digit <= int(kSlots.size()) ? &kSlots[std::size_t(digit - 1)] : nullptr;
}

std::optional<QStringList> ContextMenuFile::record(const QString& path, int group, int record) {
    const QFileInfo info(path);
    const qsizetype after =
        std::max<qsizetype>(0, qsizetype(record - 1) * kRecordLines + qsizetype(group - 1) * kGroupLines);
    // Only the lines up to the record's last are read.
    const int needed = int(std::min<qsizetype>(after + kRecordLines, std::numeric_limits<int>::max()));
    const auto lines = platform::TextFile::readFirst(platform::findFile(info.path(), info.fileName()), needed);
    if (!lines)
        return std::nullopt;
    QStringList result;
    for (int i = 0; i < kRecordLines; ++i)
        result += after + i < lines->size() ? lines->at(after + i) : QString();
    return result;
}

QStringList ContextMenuFile::entries(QStringView line) {
    QStringList texts;
    qsizetype from = 0;
    // Splitting stops at ten texts; with more bars, whatever follows the tenth bar is dropped.
    // "a|b|" gives "a", "b" and "".
    while (texts.size() < kMaxEntries) {
        const qsizetype bar = line.indexOf(u'|', from);
        // With no bar left, the rest of the line is the last text; an empty line gives one empty
        // text.
        if (bar < 0) {
            texts += line.mid(from).toString();
            break;
        }
        texts += line.mid(from, bar - from).toString();
        from = bar + 1;
    }
    return texts;
}

} // namespace engine
