#include "platform/System.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using session::QuestionRecords;

namespace {

constexpr int kKills = 300;

// The generation that every line of the whole-file record names, or -1 when they disagree or the
// line count is not the generation's.
long long wholeRecordGeneration(const QStringList& lines) {
    static const QRegularExpression line(QStringLiteral("^(\\d+) line (\\d+) of generation (\\d+)$"));
    long long generation = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const auto m = line.match(lines[i]);
        if (!m.hasMatch() || m.captured(2).toInt() != i || m.captured(1) != m.captured(3))
            return -1;
        const long long g = m.captured(1).toLongLong();
        if (generation >= 0 && g != generation)
            return -1;
        generation = g;
    }
    return lines.size() == generation % 40 + 1 ? generation : -1;
}

} // namespace

class TestKillSafe : public QObject {
    Q_OBJECT
private slots:
    // A process writing records is killed at random instants; after every kill each record reads
    // back whole, as one generation's content, and the run log has at most a cut last line.
    void recordsSurviveKillsAtAnyInstant() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("ksdata"))));
        platform::setProgramFolder(dir.path());
        const QString records = dir.filePath(QStringLiteral("ksdata/"));
        QRandomGenerator random(20261217);
        long long next = 1;
        int pairsSeen = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            QProcess writer;
            writer.start(QStringLiteral(XP_RECORDWRITER), {dir.path(), QString::number(next)});
            QVERIFY(writer.waitForReadyRead(20000));
            ::usleep(random.bounded(15000));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(20000));

            const auto whole = platform::TextFile::readAll(records + QStringLiteral("288892.mxy"));
            if (whole) {
                const long long g = wholeRecordGeneration(*whole);
                QVERIFY2(g >= 0, qPrintable(QStringLiteral("torn record after kill %1").arg(kill)));
                next = std::max(next, g + 1);
            }

            const QuestionRecords::Pair pair = QuestionRecords::readPair(QuestionRecords::List::Flagged);
            if (!pair.codes.isEmpty()) {
                ++pairsSeen;
                const QString code = pair.codes.left(4);
                QCOMPARE(pair.codes, code.repeated(8));
                int bits = 0;
                for (int bit = 0; bit < 8; ++bit)
                    bits |= pair.flags.at(bit) == u'T' ? 1 << bit : 0;
                QVERIFY2(code.toInt() == bits, qPrintable(QStringLiteral("codes %1 with flags %2 after kill %3")
                                                              .arg(pair.codes, pair.flags)
                                                              .arg(kill)));
            }

            const QStringList learned = QuestionRecords::readLearned();
            if (!learned.isEmpty()) {
                QCOMPARE(learned.size(), 25);
                QVERIFY(learned.first().size() >= 1 && learned.first().count(u'T') == learned.first().size());
                QCOMPARE(learned.count(learned.first()), 25);
            }

            // Entries are a blank line, a time stamp and "entry N"; only the very last line may be cut.
            const QStringList log = platform::TextFile::readAll(records + QStringLiteral("run.txt"))
                                        .value_or(QStringList());
            static const QRegularExpression entry(
                QStringLiteral("^(|\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d|entry \\d+)$"));
            for (int i = 0; i + 1 < log.size(); ++i)
                QVERIFY2(entry.match(log[i]).hasMatch(), qPrintable(log[i]));
        }
        // The kills fell at different points of the writer's round, the flagged pair among them.
        QVERIFY(pairsSeen > kKills / 2);
    }
};

QTEST_GUILESS_MAIN(TestKillSafe)
#include "tst_killsafe.moc"
