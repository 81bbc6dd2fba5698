#include "LearnedFlags.h"

#include "HomeFiles.h"
#include "PaperList.h"
#include "platform/TextFile.h"
#include "shell/ErrorReport.h"

namespace home {

QStringList LearnedFlags::read() {
    QStringList lines = platform::TextFile::readAll(recordFile(kLearnedFlagsFile)).value_or(QStringList());
    if (lines.size() > kReadLines)
        lines = lines.mid(0, kReadLines);
    return lines;
}

QStringList LearnedFlags::refreshed(const QStringList& stored, const PaperList& counts) {
    QStringList lines;
    for (int u = 0; u < kUnitLines; ++u) {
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
    const QStringList lines = refreshed(stored, counts);
    if (!write(lines))
        shell::raiseError(QStringLiteral("fengmaincsh"), shell::kErrPathAccess);
    return lines;
}

bool LearnedFlags::write(const QStringList& lines) {
    return platform::TextFile::writeWhole(recordFile(kLearnedFlagsFile), QStringList(lines) << QString());
}

} // namespace home
