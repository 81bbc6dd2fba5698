#include "LearnedFlags.h"

#include "HomeFiles.h"
#include "PaperList.h"
#include "platform/TextFile.h"
#include "shell/ErrorReport.h"

namespace home {

QStringList LearnedFlags::read() {
    return platform::TextFile::readFirst(recordFile(kLearnedFlagsFile), kReadLines).value_or(QStringList());
}

QStringList LearnedFlags::refreshed(const QStringList& stored, const PaperList& counts) {
    QStringList lines;
    for (int u = 0; u < kUnitLines; ++u) {
        // A count that was not read as a number cannot say how long the unit's line should be: the
        // candidate's flags stand as they are.
        if (!counts.unitCountRead(u)) {
            lines << stored.value(u);
            continue;
        }
        const int count = counts.unitQuestionCount(u);
        QString line = stored.value(u).left(count);
        line += QString(count - line.size(), u'F');
        lines << line;
    }
    return lines;
}

QStringList LearnedFlags::refresh(const PaperList& counts) {
    const QStringList stored = read();
    if (!counts.hasUnitCounts())
        return stored;
    // Rewritten only from counts that were read: a list without one changes nothing.
    bool anyRead = false;
    for (int u = 0; u < kUnitLines; ++u)
        anyRead = anyRead || counts.unitCountRead(u);
    if (!anyRead)
        return stored;
    const QStringList lines = refreshed(stored, counts);
    if (!write(lines))
        shell::raiseError(QStringLiteral("fengmaincsh"), shell::kErrPathAccess);
    return lines;
}

bool LearnedFlags::write(const QStringList& lines) {
    return platform::TextFile::writeRecord(recordFile(kLearnedFlagsFile), QStringList(lines) << QString());
}

} // namespace home
