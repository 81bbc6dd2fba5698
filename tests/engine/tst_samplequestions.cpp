/*
 * Plays every sample question through to its end on a desktop fixture. `solve_data` reads the
 * first five units' steps and index files and makes one data row per index line, holding that
 * question's slice of step lines. `solve` loads the bank's texts file, builds step 1 and then
 * loops: it reads the current action code from the engine's global step line and performs the
 * matching event. It stops at the question-end code and checks the success banner.
 */
#include "DesktopFixture.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QTest>

#include <memory>

using engine::FrmMain;
using engine::StepRecord;
using engine::TextsFile;
using testsupport::DesktopFixture;

namespace {

// The sample bank that the build writes beside the program.
QString sampleBank() {
    return QDir(QStringLiteral(XP_SAMPLE_APP_DIR)).filePath(QStringLiteral("xptk/"));
}

// Only this many units are read; a missing pair of files adds no rows for that unit.
constexpr int kUnits = 5;
constexpr int kFirstStepsFile = 20;
constexpr int kFirstIndexFile = 70;
// Characters 5-6 of an index line: the question's number of records.
constexpr engine::Field kRecordCount{5, 2};

} // namespace

// Every sample question is solved by doing, step after step, what its records ask.
class TestSampleQuestions : public QObject {
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
};

// Each row holds the step lines of one question, named by its index text from the seventh
// character on.
void TestSampleQuestions::solve_data() {
    QTest::addColumn<QStringList>("records");
    for (int u = 0; u < kUnits; ++u) {
        const auto steps =
            platform::TextFile::readAll(sampleBank() + QStringLiteral("2888%1.mxy").arg(kFirstStepsFile + u));
        const auto index =
            platform::TextFile::readAll(sampleBank() + QStringLiteral("2888%1.mxy").arg(kFirstIndexFile + u));
        if (!steps || !index)
            continue;
        int first = 0;
        for (const QString& line : *index) {
            // The count read here decides how many step lines the row takes and how far `first`
            // moves for the next question.
            const int count = engine::fields::text(line, kRecordCount).toInt();
            QTest::newRow(qPrintable(line.mid(6))) << steps->mid(first, count);
            first += count;
        }
    }
}

void TestSampleQuestions::solve() {
    QFETCH(QStringList, records);

    // Without the texts file, the sample folder is taken to be unwritten and the row is skipped.
    const auto texts = platform::TextFile::readAll(sampleBank() + QStringLiteral("288890.mxy"));
    if (!texts)
        QSKIP("the sample program folder has not been written");
    DesktopFixture fixture;
    // The texts, the question's records and the first built step must be in place before the loop
    // reads `gStepLine`.
    fixture.bank().setTexts(*texts);
    fixture.setQuestion(records);
    fixture.build({1});
    FrmMain& m = fixture.desk();

    // Looks up the current step's answer line in the global texts file and types its first
    // alternative. If there is no text, it gives an empty string.
    const auto answer = [] {
        const auto text = TextsFile::text(engine::gTextsFile, StepRecord(engine::gStepLine).answerLine());
        return text ? TextsFile::alternativesOf(*text).first : QString();
    };
    // Bounded at three actions per record, so a question that never reaches its end stops here,
    // and the comparison after the loop then fails.
    for (int actions = 0; actions < 3 * records.size(); ++actions) {
        // Re-read on each pass, because every handled event moves the engine on to another step
        // line.
        const QString code = StepRecord(engine::gStepLine).actionCode();
        if (code == u"9999")
            break;
        if (code == u"0001") {
            // A mouse-up on the target label, as code 0001 asks.
            m.Label1->onMouseUp(1, 0, 5, 5);
        } else if (code == u"0002") {
            m.Label1->onDblClick();
        } else if (code == u"0026") {
            m.Text1->setText(answer());
            m.Label1->onMouseUp(1, 0, 5, 5);
        } else if (code == u"0024") {
            m.Text1->setText(answer());
            // 13 is the Enter key; it is held in a variable before being handed to `onKeyUp`.
            int enter = 13;
            m.Text1->onKeyUp(enter, 0);
        } else if (code == u"8888") {
            // Fires the auto-advance timer directly instead of waiting for it.
            m.Timer3->fire();
        } else {
            // A code this loop cannot play fails the row and names the code.
            QFAIL(qPrintable(QStringLiteral("no way to solve code ") + code));
        }
    }
    QCOMPARE(StepRecord(engine::gStepLine).actionCode(), QStringLiteral("9999"));
    // Reaching the end code is not enough: the success banner must also show with its caption.
    QVERIFY(m.LblSuccess->Visible());
    QCOMPARE(m.LblSuccess->Caption(), QStringLiteral("操作成功！"));
}

QTEST_MAIN(TestSampleQuestions)
#include "tst_samplequestions.moc"
