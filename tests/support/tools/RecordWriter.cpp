// recordwriter FOLDER GENERATION: writes the records of program folder FOLDER over and over, each
// round with the next generation number, the way the program writes them: a whole-file record, the
// flagged codes with their review flags, the learned flags and a run-log entry. Prints "ready"
// before the first round; runs until it is killed.
#include "platform/System.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"
#include "shell/ErrorReport.h"

#include <QCoreApplication>

#include <iostream>

using session::QuestionRecords;

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 1;
    platform::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const QString records = platform::programFolder() + QStringLiteral("/ksdata/");
    const QString log = records + QStringLiteral("run.txt");
    std::cout << "ready" << std::endl;
    for (long long g = QString::fromLocal8Bit(argv[2]).toLongLong();; ++g) {
        // A record of 1 to 40 lines, each naming its generation.
        QStringList lines;
        for (int i = 0; i <= g % 40; ++i)
            lines << QStringLiteral("%1 line %2 of generation %1").arg(g).arg(i);
        platform::TextFile::writeWhole(records + QStringLiteral("288892.mxy"), lines);

        // Eight copies of the generation's code; the flags spell its low eight bits.
        const QString code = QStringLiteral("%1").arg(g % 256, 4, 10, QLatin1Char(u'0'));
        QString flags;
        for (int bit = 0; bit < 8; ++bit)
            flags += (g >> bit) & 1 ? u'T' : u'F';
        QuestionRecords::writePair(QuestionRecords::List::Flagged, {code.repeated(8), flags});

        QuestionRecords::writeLearned(QStringList(25, QString(int(g % 30) + 1, u'T')), 25);

        shell::WriteLog(log, QStringLiteral("entry %1").arg(g));
    }
}
