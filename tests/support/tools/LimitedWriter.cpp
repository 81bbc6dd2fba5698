// limitedwriter FOLDER LIMIT KIND [URL]: writes one record of program folder FOLDER the way the
// program writes it, in a process whose files may not grow beyond LIMIT bytes (RLIMIT_FSIZE, with
// the program's own process set-up, so a write past the limit fails with EFBIG as on a full disk). Each kind's new
// content is larger than any limit the tests give and its old content smaller. Prints "written" or
// "refused", whichever the writer answered.
#include "platform/Download.h"
#include "platform/System.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"

#include <QCoreApplication>

#include <iostream>
#include <sys/resource.h>

using session::QuestionRecords;

namespace {

constexpr int kNewSize = 6000; // well past every limit the tests set

QString codes() {
    QString out;
    for (int k = 0; out.size() < kNewSize; ++k)
        out += QStringLiteral("%1").arg(k % 10000, 4, 10, QLatin1Char(u'0'));
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    platform::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const QString kind = QString::fromLatin1(argv[3]);
    platform::prepareProcess(); // as the program does: SIGXFSZ ignored
    const rlim_t limit = rlim_t(QByteArray(argv[2]).toLongLong());
    const rlimit fileSize{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 3;

    bool written = false;
    if (kind == u"whole") {
        QStringList lines;
        for (int i = 0; i < kNewSize / 20; ++i)
            lines << QStringLiteral("line %1 of the record").arg(i);
        written = platform::TextFile::writeWhole(QuestionRecords::recordPath(QStringLiteral("288892")), lines);
    } else if (kind == u"line") {
        written = QuestionRecords::writeLine(QuestionRecords::paperWrongName(3), codes());
    } else if (kind == u"flagged" || kind == u"wrong") {
        const auto list = kind == u"flagged" ? QuestionRecords::List::Flagged : QuestionRecords::List::Wrong;
        const QString newCodes = codes();
        written = QuestionRecords::writePair(list, {newCodes, QString(newCodes.size() / 4, u'T')});
    } else if (kind == u"learned") {
        written = QuestionRecords::writeLearned(QStringList(25, QString(kNewSize / 25, u'T')), 25);
    } else if (kind == u"download" && argc > 4) {
        written = platform::downloadFile(QUrl(QString::fromLatin1(argv[4])),
                                         platform::programFolder() + QStringLiteral("/xptk/288901.mxy"));
    } else {
        return 2;
    }
    std::cout << (written ? "written" : "refused") << std::endl;
    return 0;
}
