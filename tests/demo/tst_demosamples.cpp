/*
 * Plays the demonstration of each question in the sample program folder through the real practice
 * bar under virtual time, one data row per question. initTestCase copies the sample program once
 * into a shared fixture that every row uses, and cleanupTestCase releases it at the end. Each row
 * starts a fresh bar and session, clicks the bar's demonstration button, then advances time tick
 * by tick until the demonstration form unloads. The loop records each distinct step and action
 * code, so a failure message shows the path the demonstration took.
 */
#include "FormsTestSupport.h"

#include "BarSession.h"
#include "SampleQuestions.h"
#include "SessionFixture.h"

#include "demo/FrmYanShi.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Label.h"
#include "forms/VirtualTime.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QDir>
#include <QWindow>
#include <QTest>

#include <memory>

using demo::FrmYanShi;
using testsupport::SampleQuestion;

namespace {

// Index into the bar's CmdGN array of the button that starts the demonstration; clicking it must
// set gDemoRunning.
constexpr int kDemoButton = 7;
// The bar's start timer shows the demonstration on its second tick.
constexpr qint64 kDemoShown = 200;
// kTick is the virtual-time step of the play loop; kButtonsShown is how long after the session
// starts the test waits before clicking.
constexpr qint64 kTick = 100;
constexpr qint64 kButtonsShown = 300;
// A question of the sample plays in well under a minute; this many ticks mean it went round.
constexpr int kMaxTicks = 1200;

} // namespace

// The demonstration of every question of the sample program folder plays by itself, on the
// sample's own pictures, to the question's end and hands the practice back.
class TestDemoSamples : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void plays_data();
    void plays();

private:
    std::unique_ptr<testsupport::SessionFixture> m_program;
    QList<SampleQuestion> m_questions;
};

// Virtual time is switched on before any form exists, so every timer in the run moves only with
// advance(); the ksdata folder is made inside the copied program folder.
void TestDemoSamples::initTestCase() {
    forms::VirtualTime::setEnabled(true);
    m_questions = testsupport::sampleQuestions();
    QVERIFY2(!m_questions.isEmpty(), "the sample program folder holds no questions");
    m_program = std::make_unique<testsupport::SessionFixture>();
    QVERIFY(m_program->copySampleProgram());
    QDir(m_program->programFolder()).mkpath(QStringLiteral("ksdata"));
}

void TestDemoSamples::cleanupTestCase() {
    testsupport::disposeForms();
    testsupport::resetBarState();
    shell::gDemoRunning = false;
    m_program.reset();
}

// Row names join the question line's first four characters and everything from its seventh,
// dropping characters five and six; the column holds only an index into m_questions, which
// initTestCase filled before this runs.
void TestDemoSamples::plays_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < m_questions.size(); ++i)
        QTest::newRow(qPrintable(m_questions[i].line.left(4) + u' ' + m_questions[i].line.mid(6))) << i;
}

void TestDemoSamples::plays() {
    QFETCH(int, index);
    const SampleQuestion& q = m_questions[index];
    // Forms and bar state from the previous row are cleared before demo::install and the session
    // start, so each question begins on a fresh bar.
    testsupport::disposeForms();
    testsupport::resetBarState();
    demo::install();
    testsupport::startSampleSession(q, testsupport::unitSize(m_questions, q.unit));
    // startSampleSession reports its own failures through QtTest; returning here keeps the clicks
    // off a half-built session.
    if (QTest::currentTestFailed())
        return;
    // The practice's buttons.
    forms::VirtualTime::advance(kButtonsShown);

    session::FrmTm& bar = forms::form<session::FrmTm>();
    shell::qlvtButton* button = bar.CmdGN[kDemoButton];
    QVERIFY(button->isVisible());
    const QPoint at = testsupport::inWindow(button);
    QTest::mouseMove(bar.windowHandle(), at);
    QTest::mouseClick(bar.windowHandle(), Qt::LeftButton, {}, at);
    QVERIFY(shell::gDemoRunning);
    forms::VirtualTime::advance(kDemoShown);
    QVERIFY(forms::isLoaded<FrmYanShi>());

    bool succeeded = false;
    QStringList played;
    // Each pass appends step number and action code only when they differ from the last entry, and
    // notes whether the hint label ever showed the success caption; the loop stops when the form
    // unloads or after 1200 ticks of 100, 120000 virtual units.
    for (int tick = 0; tick < kMaxTicks && forms::isLoaded<FrmYanShi>(); ++tick) {
        const FrmYanShi& demo = forms::form<FrmYanShi>();
        const QString step =
            QStringLiteral("%1:%2").arg(demo.DemoStepNo).arg(engine::StepRecord(engine::gStepLine).actionCode());
        if (played.isEmpty() || played.last() != step)
            played += step;
        succeeded = succeeded || demo.LHelp->Caption() == QStringLiteral("操作成功！");
        forms::VirtualTime::advance(kTick);
    }
    // A form still loaded means the tick limit was hit; the list of steps then shows where it
    // stuck.
    QVERIFY2(!forms::isLoaded<FrmYanShi>(), qPrintable(QStringLiteral("still playing after ") + played.join(u' ')));
    QVERIFY2(succeeded, qPrintable(QStringLiteral("ended without the question end: ") + played.join(u' ')));
    QVERIFY(!shell::gDemoRunning);
    QVERIFY(bar.isVisible());
}

QTEST_MAIN(TestDemoSamples)
#include "tst_demosamples.moc"
