#include "BarSession.h"
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"
#include "WindowWatch.h"

#include "demo/FrmYanShi.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QWindow>

#include <memory>

using demo::FrmYanShi;
using engine::FrmMain;
using forms::VirtualTime;
using session::FrmTm;
using testsupport::DesktopFixture;
using testsupport::shownWindows;
using testsupport::StepRecordBuilder;
using testsupport::WindowWatch;

namespace {

StepRecordBuilder B(int step) {
    return StepRecordBuilder().prefix(QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0')));
}

// Question 1: a click, an answer box, a list, the end. Question 2: the end at once. Question 3: one
// click and no end record. Question 4: an auto-advance step. Question 5: a menu path whose element
// the demonstration has no hot spot for, then the end.
QList<QStringList> questions() {
    return {
        {B(1).actionCode(u"0001").target(2000, 3000, 900, 600).image(1, 600, 600, u"PIC001").str(),
         B(2).actionCode(u"0020").textBox(1500, 1200, 3000, 300).defaultTextLine(1).str(),
         B(3).actionCode(u"L005").textBox(1500, 1200, 3000, 900).str(), B(4).actionCode(u"9999").str()},
        {B(1).actionCode(u"9999").str()},
        {B(1).target(2000, 3000, 900, 600).str()},
        {B(1).actionCode(u"8888").str(), B(2).target(2000, 3000, 900, 600).str()},
        {B(1).actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"Z9", 1)).str(), B(2).actionCode(u"9999").str()},
    };
}

} // namespace

class TestDemoHandOver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { VirtualTime::setEnabled(true); }
    void init();
    void cleanup();

    void handOverOnTheSecondTick();
    void ends_data();
    void ends();
    void hiddenDesktopStaysStill();
    void secondStartIsFresh();
    void closeRequest();
    void stepsFileGone_data();
    void stepsFileGone();
    void alwaysAWindow_data();
    void alwaysAWindow();

private:
    // The practice on question `q` at step `step`, its bar and desktop shown.
    void practise(int q, int step);
    FrmYanShi& startDemo();

    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDemoHandOver::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    session::install();
    testsupport::BarSession{}.start(m_fixture->bank());
    demo::install();
    m_fixture->bank().setQuestions(questions());
}

void TestDemoHandOver::cleanup() {
    if (forms::isLoaded<FrmYanShi>())
        forms::form<FrmYanShi>().unload();
    session::gBarMayUnload = true;
    if (forms::isLoaded<FrmTm>())
        forms::form<FrmTm>().unload();
    m_fixture.reset();
    testsupport::resetBarState();
    shell::gDemoRunning = false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestDemoHandOver::practise(int q, int step) {
    // The bar's load starts every question at step 1; the practice has moved on since.
    FrmTm& bar = forms::form<FrmTm>();
    engine::gQuestionNo = q;
    engine::gResumeStep.set(q, step);
    bar.DqExam();
    FrmMain& desk = m_fixture->desk();
    bar.show();
    desk.show();
    // The question's scene and the practice buttons.
    VirtualTime::advance(600);
    QCOMPARE(testsupport::builtStep(), step);
}

FrmYanShi& TestDemoHandOver::startDemo() {
    FrmTm& bar = forms::form<FrmTm>();
    shell::qlvtButton* button = bar.CmdGN[7];
    [&] { QVERIFY(button->isVisible()); }();
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
    VirtualTime::advance(200);
    [] { QVERIFY(forms::isLoaded<FrmYanShi>()); }();
    return forms::form<FrmYanShi>();
}

void TestDemoHandOver::handOverOnTheSecondTick() {
    practise(1, 2);
    FrmTm& bar = forms::form<FrmTm>();
    FrmMain& desk = m_fixture->desk();
    QTest::mouseClick(bar.CmdGN[7], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(shell::gDemoRunning);
    QCOMPARE(bar.RtbTM->Text(), QStringLiteral("题目1"));

    VirtualTime::advance(100);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    QVERIFY(desk.isVisible());

    VirtualTime::advance(100);
    QVERIFY(forms::isLoaded<FrmYanShi>());
    FrmYanShi& demo = forms::form<FrmYanShi>();
    QVERIFY(demo.isVisible());
    QVERIFY(!desk.isVisible());
    QVERIFY(!bar.isVisible());
    QVERIFY(!bar.TimStartYS->Enabled());
    for (forms::Timer* t : {desk.Timer2, desk.Timer3, desk.TimerDisFK})
        QVERIFY(!t->Enabled());
    // The demonstration plays the question from its first step, the practice stays where it was.
    QCOMPARE(demo.DemoStepNo, 1);
    QCOMPARE(testsupport::builtStep(), 1);
    QCOMPARE(engine::gStepNo, 2);
    QCOMPARE(engine::gSessionMode, engine::kModeHints);
    QCOMPARE(demo.ImgLogo->Caption(), QStringLiteral("题目1"));
    // The pointer is sent to the target area's centre.
    QCOMPARE(demo.TargetX, 2450);
    QCOMPARE(demo.TargetY, 3300);
    QVERIFY(demo.Timer2->Enabled());
}

void TestDemoHandOver::ends_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("resume");
    QTest::addColumn<QString>("how");

    QTest::newRow("double-click on the form") << 1 << 2 << "form";
    QTest::newRow("double-click on a scene picture") << 1 << 2 << "image";
    QTest::newRow("Enter in the answer box") << 1 << 2 << "enter";
    QTest::newRow("Space in the list") << 1 << 3 << "space";
    QTest::newRow("Esc on the form") << 3 << 1 << "esc";
    QTest::newRow("the question's end record") << 2 << 1 << "none";
    QTest::newRow("a step past the question's last record") << 3 << 1 << "next";
}

void TestDemoHandOver::ends() {
    QFETCH(int, question);
    QFETCH(int, resume);
    QFETCH(QString, how);

    practise(question, resume);
    FrmYanShi& demo = startDemo();
    FrmTm& bar = forms::form<FrmTm>();
    FrmMain& desk = m_fixture->desk();
    if (how == u"form") {
        QTest::mouseDClick(&demo, Qt::LeftButton, {}, QPoint(700, 100));
    } else if (how == u"image") {
        QTest::mouseDClick(demo.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (how == u"enter" || how == u"space") {
        // The demonstration shows the step the practice is on.
        demo.DemoStepNo = resume;
        demo.setData();
        QWidget* focus = how == u"enter" ? demo.Text1->editor() : demo.LstLA->list();
        QTest::keyClick(focus, how == u"enter" ? Qt::Key_Return : Qt::Key_Space);
    } else if (how == u"esc") {
        QTest::keyClick(&demo, Qt::Key_Escape);
    } else if (how == u"next") {
        demo.doNext();
    }
    QVERIFY(demo.TimEnd->Enabled());

    // The end comes on the fourth tick of the end timer, not at once.
    VirtualTime::advance(300);
    QVERIFY(forms::isLoaded<FrmYanShi>());
    QVERIFY(shell::gDemoRunning);
    VirtualTime::advance(100);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    QVERIFY(!shell::gDemoRunning);
    QVERIFY(desk.isVisible());
    QVERIFY(bar.isVisible());
    QVERIFY(bar.TimerREDO->Enabled());

    // The bar reloads the question, and the desktop builds it at the step the practice was on.
    VirtualTime::advance(300);
    QCOMPARE(engine::gQuestionNo, question);
    QCOMPARE(engine::gStepNo, resume);
    QCOMPARE(testsupport::builtStep(), resume);
    QCOMPARE(engine::gSessionMode, engine::kModePractice);
}

void TestDemoHandOver::hiddenDesktopStaysStill() {
    // The practice stands on an auto-advance step; while the demonstration plays, the hidden desktop
    // must not move on by itself.
    practise(4, 1);
    FrmYanShi& demo = startDemo();
    // Within the demonstration's own one-second pause on that step.
    VirtualTime::advance(900);
    QCOMPARE(engine::gStepNo, 1);
    QTest::keyClick(&demo, Qt::Key_Escape);
    VirtualTime::advance(400);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    VirtualTime::advance(300);
    QCOMPARE(engine::gStepNo, 1);
    QCOMPARE(testsupport::builtStep(), 1);
}

void TestDemoHandOver::secondStartIsFresh() {
    practise(3, 1);
    FrmYanShi& first = startDemo();
    first.ShownTabRow = 2;
    first.TickCount = 3;
    QTest::keyClick(&first, Qt::Key_Space);
    VirtualTime::advance(700);
    QVERIFY(!forms::isLoaded<FrmYanShi>());

    FrmYanShi& second = startDemo();
    QCOMPARE(second.ShownTabRow, 1);
    QCOMPARE(second.TickCount, 0);
    QCOMPARE(second.DemoStepNo, 1);
    QVERIFY(second.isVisible());
    QVERIFY(!second.TimEnd->Enabled());
}

// A close request from the window system on the shown demonstration (its close button, Alt+F4)
// ends it at once and hands back to the practice, which goes on at the step it was on.
void TestDemoHandOver::closeRequest() {
    practise(1, 2);
    FrmYanShi& demo = startDemo();
    QVERIFY(demo.isVisible());
    demo.windowHandle()->close();
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    QVERIFY(!shell::gDemoRunning);
    FrmTm& bar = forms::form<FrmTm>();
    QVERIFY(m_fixture->desk().isVisible());
    QVERIFY(bar.isVisible());
    QVERIFY(bar.TimerREDO->Enabled());
    VirtualTime::advance(300);
    QCOMPARE(engine::gStepNo, 2);
    QCOMPARE(testsupport::builtStep(), 2);
    QCOMPARE(engine::gSessionMode, engine::kModePractice);
}

void TestDemoHandOver::stepsFileGone_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("beforeStart"); // the file goes before the hand-over, else while it plays
    QTest::newRow("while a step with its target plays") << 1 << false;
    QTest::newRow("before a step whose target the form lacks") << 5 << true;
}

// A steps file that cannot be read any more ends the demonstration as a step past the question's
// last record does, and the practice gets its windows back.
void TestDemoHandOver::stepsFileGone() {
    QFETCH(int, question);
    QFETCH(bool, beforeStart);
    practise(question, 1);
    const QString steps = engine::gStepsFile;
    if (beforeStart)
        QVERIFY(QFile::remove(steps));
    startDemo();
    if (!beforeStart)
        QVERIFY(QFile::remove(steps));
    VirtualTime::advance(5000);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    QVERIFY(!shell::gDemoRunning);
    QVERIFY(m_fixture->desk().isVisible());
    QVERIFY(forms::form<FrmTm>().isVisible());
}

void TestDemoHandOver::alwaysAWindow_data() {
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("how");
    QTest::newRow("ended by Esc") << 1 << "esc";
    QTest::newRow("ended by a close request") << 1 << "close";
    QTest::newRow("ended by the question's end record") << 2 << "none";
}

// From the click on the bar's button to the first scene, and through the end, some window of the
// program is always on screen: the demonstration shows before the desktop and the bar go, and they
// come back before it goes.
void TestDemoHandOver::alwaysAWindow() {
    QFETCH(int, question);
    QFETCH(QString, how);
    practise(question, 1);
    const QStringList practice{QStringLiteral("FrmMain"), QStringLiteral("FrmTm")};
    QCOMPARE(shownWindows(), practice);
    WindowWatch watch;
    FrmYanShi& demo = startDemo();
    QCOMPARE(shownWindows(), QStringList{QStringLiteral("FrmYanShi")});
    QCOMPARE(demo.DemoStepNo, 1);
    if (how == u"esc")
        QTest::keyClick(&demo, Qt::Key_Escape);
    else if (how == u"close")
        demo.windowHandle()->close();
    for (int ms = 0; ms < 1000; ms += 10)
        VirtualTime::advance(10);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
    QCOMPARE(shownWindows(), practice);
    QCOMPARE(watch.hidden, (QStringList{"FrmMain", "FrmTm", "FrmYanShi"}));
    QCOMPARE(watch.blanks, QStringList{});
}

QTEST_MAIN(TestDemoHandOver)
#include "tst_demohandover.moc"
