/*
 * Drives FrmMain's step navigation and checks the session globals it leaves behind. Each test gets
 * a new DesktopFixture from init, loads a question of step records and builds a start step. It
 * then calls doNext, GoStep or startQuestion, or fires Timer2 and Timer3 by hand. builtStep reads
 * back the number that numberedRecords put in a record's first three columns, so it tells which
 * record was really built. neighbours().calls() logs calls to other forms and is cleared right
 * before the action under test, so only that action's calls are compared.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Records numbered in their free first three columns, so the step built can be read off gStepLine.
QStringList numberedRecords(const QStringList& codes) {
    QStringList records;
    // Numbers from 1, zero-padded to three digits: the third code gets "003", so building that
    // record makes builtStep return 3.
    for (int i = 0; i < codes.size(); ++i)
        records += StepRecordBuilder()
                       .prefix(QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')))
                       .actionCode(codes[i])
                       .str();
    return records;
}

} // namespace

class TestStepAdvance : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void doNext_data();
    void doNext();
    void goStep_data();
    void goStep();
    void goStepZeroTouchesNothing();
    void deferredBuildRunsOnce();
    void autoAdvance_data();
    void autoAdvance();
    void newQuestionStopsAutoAdvance();
    void stepMoveRaisedDuringBuild_data();
    void stepMoveRaisedDuringBuild();

private:
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestStepAdvance::doNext_data() {
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<int>("expectedState");
    QTest::addColumn<QString>("expectedCalls");

    // Columns: comma-separated action codes of the records, the start step, the state set for
    // question 1 before doNext, then the expected step, state and comma-joined neighbour calls.
    // Rows that start at step 1 expect two frmCsh calls, rows that start at the last step one.
    QTest::newRow("advances to the next step") << "0001,0002,9999" << 1 << 1 << 2 << 1 << "frmCsh,frmCsh";
    QTest::newRow("reaching the end record solves the question") << "0001,9999" << 1 << 1 << 2 << 5 << "frmCsh,frmCsh";
    QTest::newRow("question end: visited and flagged becomes solved") << "0001,9999" << 2 << 3 << 2 << 7 << "frmCsh";
    QTest::newRow("question end: a solved question stays as it is") << "0001,9999" << 2 << 5 << 2 << 5 << "frmCsh";
    // Step stays 2 and state stays 1 although doNext runs past the last record.
    QTest::newRow("a last record that is no end does not run into the next question")
        << "0001,0001" << 2 << 1 << 2 << 1 << "frmCsh";
}

void TestStepAdvance::doNext() {
    QFETCH(QString, codes);
    QFETCH(int, step);
    QFETCH(int, state);
    QFETCH(int, expectedStep);
    QFETCH(int, expectedState);
    QFETCH(QString, expectedCalls);

    m_fixture->setQuestion(numberedRecords(codes.split(u',')));
    m_fixture->build({step});
    // Set after build, so the build cannot overwrite it.
    engine::gQuestionState.set(1, state);
    FrmMain& m = m_fixture->desk();
    // Non-default selection, so the checks below show that doNext resets it to "00" and 0.
    m.SelectedElement = QStringLiteral("33");
    m.SelectedItem1 = 4;
    m_fixture->neighbours().calls().clear();

    m.doNext();

    QCOMPARE(engine::gStepNo, expectedStep);
    QCOMPARE(builtStep(), expectedStep);
    // The resume point of question 1 follows the step moved to.
    QCOMPARE(engine::gResumeStep.value(1), expectedStep);
    QCOMPARE(engine::gQuestionState.value(1), expectedState);
    QCOMPARE(m.SelectedElement, QStringLiteral("00"));
    QCOMPARE(m.SelectedItem1, 0);
    QCOMPARE(m_fixture->neighbours().calls().join(u','), expectedCalls);
}

void TestStepAdvance::goStep_data() {
    QTest::addColumn<QString>("cStep");
    QTest::addColumn<int>("expectedStep"); // 4: the jump was ignored

    // Single characters 1-9 and A-Z give steps 1-35; every other text leaves the step at 4, where
    // build put it.
    QTest::newRow("9 builds step 9") << "9" << 9;
    QTest::newRow("A builds step 10") << "A" << 10;
    QTest::newRow("Z builds step 35") << "Z" << 35;
    QTest::newRow("1 builds step 1") << "1" << 1;
    QTest::newRow("a lower-case letter is ignored") << "a" << 4;
    QTest::newRow("a blank is ignored") << " " << 4;
    QTest::newRow("an empty text is ignored") << "" << 4;
    QTest::newRow("two characters are ignored") << "12" << 4;
    QTest::newRow("a sign is ignored") << "#" << 4;
}

void TestStepAdvance::goStep() {
    QFETCH(QString, cStep);
    QFETCH(int, expectedStep);

    // 35 numbered records, so every valid character up to Z for step 35 has a record to build.
    m_fixture->setQuestion(numberedRecords(QStringList(35, QStringLiteral("0001"))));
    m_fixture->build({4});
    // Set so the check below shows that GoStep keeps it, while doNext clears it.
    m_fixture->desk().SelectedItem1 = 3;

    m_fixture->desk().GoStep(cStep);

    QCOMPARE(engine::gStepNo, expectedStep);
    QCOMPARE(builtStep(), expectedStep);
    QCOMPARE(m_fixture->desk().SelectedItem1, 3); // a jump keeps the pop-up item
}

void TestStepAdvance::goStepZeroTouchesNothing() {
    // Also a step beyond the question's last record: the next question's records are never read.
    m_fixture->setQuestion(numberedRecords({QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0001")}));
    m_fixture->build({2});
    m_fixture->neighbours().calls().clear();
    const QString line = engine::gStepLine;

    // "0" means no jump, and 4 and 9 lie past the three records; each must leave the step, the
    // built line and the neighbour calls as they were.
    for (const QString& c : {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("9")}) {
        m_fixture->desk().GoStep(c);
        QCOMPARE(engine::gStepNo, 2);
        QCOMPARE(engine::gStepLine, line);
        QVERIFY2(m_fixture->neighbours().calls().isEmpty(), qPrintable(c));
    }
}

void TestStepAdvance::deferredBuildRunsOnce() {
    m_fixture->setQuestion(numberedRecords({QStringLiteral("0001"), QStringLiteral("0001"), QStringLiteral("0001")}));
    // The step is set directly and nothing is built, so the build that startQuestion defers has a
    // known step to pick up.
    engine::gStepNo = 3;
    FrmMain& m = m_fixture->desk();
    m_fixture->neighbours().calls().clear();

    m.startQuestion();
    // startQuestion only arms Timer2; firing it by hand builds step 3 once, disables the timer and
    // makes one frmCsh call.
    QVERIFY(m.Timer2->Enabled());
    QCOMPARE(engine::gStepLine, QString()); // nothing is built until the tick
    m.Timer2->fire();
    QCOMPARE(builtStep(), 3);
    QVERIFY(!m.Timer2->Enabled());
    QCOMPARE(m_fixture->neighbours().calls().join(u','), QStringLiteral("frmCsh"));
}

void TestStepAdvance::autoAdvance_data() {
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<bool>("running");

    // Each 8888 record moves one step per Timer3 tick. First row: tick 1 goes from step 1 to 2 and
    // tick 2 to step 3, a 0001 record that stops the timer, so tick 3 changes nothing.
    QTest::newRow("two auto-advance records, then an ordinary step") << "8888,8888,0001,9999" << 3 << 3 << false;
    QTest::newRow("one tick moves one step") << "8888,8888,0001,9999" << 1 << 2 << true;
    QTest::newRow("auto-advance into the question end") << "8888,9999" << 2 << 2 << false;
    QTest::newRow("an ordinary step does not move") << "0001,9999" << 1 << 1 << false;
}

void TestStepAdvance::autoAdvance() {
    QFETCH(QString, codes);
    QFETCH(int, ticks);
    QFETCH(int, expectedStep);
    QFETCH(bool, running);

    m_fixture->setQuestion(numberedRecords(codes.split(u',')));
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    for (int i = 0; i < ticks; ++i)
        m.Timer3->fire();

    QCOMPARE(engine::gStepNo, expectedStep);
    QCOMPARE(builtStep(), expectedStep);
    // Timer3 is left running only while the current record is an 8888 one, as at step 2 of the
    // second row.
    QCOMPARE(m.Timer3->Enabled(), running);
}

void TestStepAdvance::newQuestionStopsAutoAdvance() {
    m_fixture->setQuestion(numberedRecords({QStringLiteral("8888"), QStringLiteral("0001")}));
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // Building the 8888 record of step 1 starts auto-advance.
    QVERIFY(m.Timer3->Enabled());

    // The bar shows question 2: until its first scene stands, nothing may move it.
    engine::gQuestionNo = 2;
    engine::gStepNo = 1;
    m.startQuestion();
    // startQuestion stops Timer3 and leaves the build to Timer2, so no tick can move question 2
    // before its first scene is built.
    QVERIFY(!m.Timer3->Enabled());
    QVERIFY(m.Timer2->Enabled());
}

void TestStepAdvance::stepMoveRaisedDuringBuild_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("expectedStep");

    QTest::newRow("a default text that answers the step")
        << QStringList{StepRecordBuilder().actionCode(u"0020").textBox(300, 300, 3000, 300).defaultTextLine(1).str(),
                       StepRecordBuilder().actionCode(u"8888").str(), StepRecordBuilder().actionCode(u"9999").str()}
        << 2;
    // Record 1 is an L005 step that presets the list; the preset raises LstLA's onClick, whose
    // handler jumps to step 3 when entry 1 is selected.
    QTest::newRow("a preset list entry that jumps")
        << QStringList{StepRecordBuilder().actionCode(u"L005").textBox(300, 300, 3000, 900).defaultTextLine(1).str(),
                       StepRecordBuilder().actionCode(u"0001").str(), StepRecordBuilder().actionCode(u"8888").str()}
        << 3;
}

void TestStepAdvance::stepMoveRaisedDuringBuild() {
    QFETCH(QStringList, records);
    QFETCH(int, expectedStep);

    m_fixture->setQuestion(records);
    FrmMain& m = m_fixture->desk();
    QStringList seen;
    // Step checks as the answer box and the list would make them: they fire while the scene is
    // being built, when the program fills the box or presets the list.
    m.Text1->onChange = [&] {
        // Each call logs whether a build was in progress and the step at that moment.
        seen += QStringLiteral("change building=%1 step=%2").arg(m.building()).arg(engine::gStepNo);
        if (m.Text1->Text() == u"C:\\Documents")
            m.doNext();
    };
    m.LstLA->onClick = [&] {
        seen += QStringLiteral("click building=%1 step=%2").arg(m.building()).arg(engine::gStepNo);
        if (m.LstLA->ListIndex() == 1)
            m.GoStep(QStringLiteral("3"));
    };
    m_fixture->build({1});

    QVERIFY2(!seen.isEmpty() && seen.first().endsWith(QStringLiteral("building=1 step=1")),
             qPrintable(seen.join(u';')));
    QCOMPARE(engine::gStepNo, expectedStep);
    // The move came after the first scene was finished, so the scene is wholly the new step's: an
    // AutoAdvance step keeps its timer running.
    QCOMPARE(m.ActionCode, 8888);
    QVERIFY(m.Timer3->Enabled());
}

QTEST_MAIN(TestStepAdvance)
#include "tst_stepadvance.moc"
