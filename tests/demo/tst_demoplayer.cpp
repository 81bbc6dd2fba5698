/*
 * Drives the demonstration player form through scripted step records under virtual time. It checks
 * where the pointer aims, how it moves and arrives, how it types, flashes and pauses, and how it
 * stops. Each test builds records with StepRecordBuilder and hands them to a fresh DesktopFixture
 * through play, which returns the loaded form already on step 1. VirtualTime is then advanced to
 * fire the form's timers tick by tick. init sets the fixture's tab layouts and numbered texts and
 * raises the global running flag for every test, so a test that needs it lowered must lower it
 * itself.
 */
#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "demo/FrmYanShi.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using demo::FrmYanShi;
using forms::VirtualTime;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Starts a record whose prefix is the step number padded with zeros to three digits, so step 7
// gives "007"; single-record tests use the default step 1.
StepRecordBuilder B(int step = 1) {
    return StepRecordBuilder().prefix(QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0')));
}

// A plain step after the one under test, whose aim leaves the pointer where it is.
QString keyStep(int step) {
    // The aims table expects code 6013 to leave the target at the pointer with a zero stride and
    // to run Timer4 rather than Timer2.
    return B(step).actionCode(u"6013").str();
}

// Tab set "A": three tabs at 100, 900 and 1700 on a strip 100 twips down, 300 high.
QStringList tabLayouts() {
    QString a = QStringLiteral("X30100300");
    // Each tab appends its picture name, PIC004 to PIC006, and its left edge padded to four
    // digits, so i = 2 appends "PIC0061700".
    for (int i = 0; i < 3; ++i)
        a += QStringLiteral("PIC00%1").arg(4 + i) + QStringLiteral("%1").arg(100 + 800 * i, 4, 10, QLatin1Char('0'));
    return {a};
}

// The pointer starts at (7680, 5760); these areas have their centres where the name says.
StepRecordBuilder centredAt(StepRecordBuilder b, int x, int y) {
    // The area is 900 by 600 with its corner moved back by half of each, so centredAt(b, 1000,
    // 2000) targets (550, 1700, 900, 600), whose centre is (1000, 2000).
    b.target(x - 450, y - 300, 900, 600);
    return b;
}

// Positions are compared as one "x,y" string so that a failing QCOMPARE prints both axes together.
QString point(int x, int y) {
    return QStringLiteral("%1,%2").arg(x).arg(y);
}

} // namespace

class TestDemoPlayer : public QObject {
    Q_OBJECT

private slots:
    // With virtual time on, VirtualTime::advance fires the form's timers in order, so the tick
    // counts and positions asserted below are exact.
    void initTestCase() { VirtualTime::setEnabled(true); }
    void init();
    void cleanup();

    void workedExample();
    void aims_data();
    void aims();
    void arrivals_data();
    void arrivals();
    void typing_data();
    void typing();
    void flashAndPause();
    void contextMenuArrival_data();
    void contextMenuArrival();
    void jumpStopsTheChain();
    void keys_data();
    void keys();
    void nothingWhileStopped();

private:
    FrmYanShi& play(const QStringList& records);

    // Created in init and destroyed in cleanup, so no bank contents or question records carry over
    // from one test to the next.
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDemoPlayer::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    m_fixture->bank().setTabLayouts(tabLayouts());
    m_fixture->bank().setTextsNumbered({QStringLiteral("AB|CD"), QStringLiteral("A"), QStringLiteral("X")});
    // Raised for every test; nothingWhileStopped lowers it to check that the form then does
    // nothing.
    shell::gDemoRunning = true;
}

void TestDemoPlayer::cleanup() {
    // The demonstration is closed before the fixture is destroyed, so the next init starts with no
    // form loaded.
    testsupport::closeDemonstration();
    m_fixture.reset();
}

FrmYanShi& TestDemoPlayer::play(const QStringList& records) {
    // Loading the form starts step 1 at once, which is why every caller can assert on step 1
    // straight after play returns.
    m_fixture->setQuestion(records);
    return forms::form<FrmYanShi>();
}

// Traces one move from the start (7680, 5760) to (1000, 2000): dx = -6680, dy = -3760, a distance
// of about 7665.51.
void TestDemoPlayer::workedExample() {
    FrmYanShi& demo = play({centredAt(B(1).actionCode(u"0001"), 1000, 2000).str(), keyStep(2)});
    QCOMPARE(point(demo.TargetX, demo.TargetY), point(1000, 2000));
    // A fifteenth of that distance, 7665.507 / 15 = 511.0338.
    QVERIFY(qAbs(demo.MoveLength - 511.0338) < 1e-4);
    // The longer axis, x, takes the whole length, -511. The other axis is scaled by 3760 / 6680,
    // giving -511 × 0.5629 ≈ -288.
    QCOMPARE(point(demo.MoveX, demo.MoveY), point(-511, -288));
    // Eleven 100 ms ticks of 511 and 288 take the pointer to 7680 - 5621 = 2059 and 5760 - 3168 =
    // 2592, still short of the target.
    VirtualTime::advance(1100);
    QCOMPARE(demo.DemoStepNo, 1);
    QCOMPARE(point(demo.PointerX, demo.PointerY), point(2059, 2592));
    // The twelfth tick reaches (1548, 2304), 548 and 304 from the target, and that counts as an
    // arrival, so the form goes on to step 2.
    VirtualTime::advance(100);
    QCOMPARE(demo.DemoStepNo, 2);
    QCOMPARE(point(demo.PointerX, demo.PointerY), point(1548, 2304));
    // The ring sits 180 twips above and to the left of the pointer, which contextMenuArrival
    // relies on as well.
    QCOMPARE(point(int(demo.Shape5->Left()), int(demo.Shape5->Top())), point(1368, 2124));
    // The arrow's tip is drawn where the pointer stopped.
    QCOMPARE(point(int(demo.LPoint[0]->X1()), int(demo.LPoint[0]->Y1())), point(1548, 2304));
}

// Each row gives the records, the expected aim, the expected stride (empty when not checked) and
// the one timer that should be running right after load.
void TestDemoPlayer::aims_data() {
    QTest::addColumn<QStringList>("records");
    // "x,y" or "@Control" for its centre; the strides; which timer runs.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stride");
    QTest::addColumn<QString>("timer");

    const auto row = [](const char* name, const QStringList& records, const QString& target, const QString& stride,
                        const char* timer) { QTest::newRow(name) << records << target << stride << QString(timer); };
    // Only y moves: 1300 - 5760 = -4460, and a fifteenth of that rounds to -297.
    row("straight up", {centredAt(B().actionCode(u"0002"), 7680, 1300).str()}, point(7680, 1300), point(0, -297),
        "Timer2");
    row("straight left", {centredAt(B().actionCode(u"0003"), 1000, 5760).str()}, point(1000, 5760), point(-445, 0),
        "Timer2");
    // With |dx| = |dy| = 1500, the distance is 2121.3 and a fifteenth is 141.4, so both strides
    // are -141.
    row("equal axes take the second branch", {centredAt(B().actionCode(u"9001"), 6180, 4260).str()}, point(6180, 4260),
        point(-141, -141), "Timer2");
    row("already there", {centredAt(B().actionCode(u"0004"), 7680, 5760).str()}, point(7680, 5760), point(0, 0),
        "Timer2");
    // The band aims at its source area's centre, (7580 + 100, 5560 + 200), which is the pointer
    // itself, so the stride is zero.
    row("band: the source area", {B().actionCode(u"0045").source(7580, 5560, 200, 400).target(0, 0, 900, 600).str()},
        point(7680, 5760), point(0, 0), "Timer2");
    // The aim is 300 twips into the box and halfway down it, (1800, 1350). That gives dx = -5880
    // and dy = -4410, a distance of 7350 and a length of 490, with y at 490 × 0.75 = 367.5,
    // rounded to -368.
    row("typing: 300 twips into the answer box", {B().actionCode(u"0020").textBox(1500, 1200, 3000, 300).str()},
        point(1800, 1350), point(-490, -368), "Timer2");
    row("key step: the pointer stays and pauses", {B().actionCode(u"6013").str()}, point(7680, 5760), point(0, 0),
        "Timer4");
    // Code 8888 sets the target from its area but starts the pause timer with a zero stride
    // instead of moving.
    row("auto-advance: aimed, but only pauses", {centredAt(B().actionCode(u"8888"), 1000, 2000).str()},
        point(1000, 2000), point(0, 0), "Timer4");
    row("context menu code: the target area", {centredAt(B().actionCode(u"8101"), 7680, 1300).str()}, point(7680, 1300),
        point(0, -297), "Timer2");
    // When the shown tab differs from the clicked one, the aim is that tab label's centre; the
    // stride is not checked.
    row("tab step: the tab first",
        {centredAt(B().actionCode(u"0001"), 2000, 2000).tabRecord(u'A', 1, 3, 1).image(1, 0, 0, u"PIC001").str()},
        "@LblXXK3", "", "Timer2");
    row("tab step with a key code still moves to the tab",
        {centredAt(B().actionCode(u"6013"), 2000, 2000).tabRecord(u'A', 1, 2, 1).image(1, 0, 0, u"PIC001").str()},
        "@LblXXK2", "", "Timer2");
    row("tab shown is the tab clicked: aimed by the code",
        {centredAt(B().actionCode(u"0001"), 7680, 1300).tabRecord(u'A', 2, 2, 1).image(1, 0, 0, u"PIC001").str()},
        point(7680, 1300), point(0, -297), "Timer2");
    // Menu picks aim at the centre of the matching LblZHU label; for Z3 that label's index is 103,
    // not 3.
    row("menu title A3", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"A3", 1)).str()}, "@LblZHU3", "",
        "Timer2");
    row("desktop icon 61", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"61", 1)).str()}, "@LblZHU61",
        "", "Timer2");
    row("My Computer Z3", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"Z3", 1)).str()}, "@LblZHU103",
        "", "Timer2");
    // Start-menu entries and 70 both aim first at (728, 8745).
    row("Start entry 84: the Start button first",
        {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"84", 1)).str()}, point(728, 8745), "", "Timer2");
    row("70: the Start button", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"70", 1)).str()},
        point(728, 8745), "", "Timer2");
    row("S4: the icon's hot spot over the target area",
        {centredAt(B().actionCode(u"7000"), 3000, 3000).slotA(StepRecordBuilder::menuPick(u"S4", 1)).str()},
        point(3000, 3000), "", "Timer2");
    // No aim is set, so the target stays at the form's first value, the corner (0, 0).
    row("a code of no family keeps the aim before", {B().actionCode(u"8010").str()}, point(0, 0), "", "Timer2");
}

// Checks the aim, the stride and the running timer on step 1 right after load.
void TestDemoPlayer::aims() {
    QFETCH(QStringList, records);
    QFETCH(QString, target);
    QFETCH(QString, stride);
    QFETCH(QString, timer);
    FrmYanShi& demo = play(records);
    QCOMPARE(demo.DemoStepNo, 1);
    // An "@Name" target is resolved by matching name plus index among these five labels and is
    // then replaced by that label's centre, rounded with platform::toInt.
    if (target.startsWith(u'@')) {
        const forms::Control* control = nullptr;
        for (forms::Label* l :
             {demo.LblXXK.at(2), demo.LblXXK.at(3), demo.LblZHU.at(3), demo.LblZHU.at(61), demo.LblZHU.at(103)})
            if (l && l->Name() + QString::number(l->Index()) == target.mid(1))
                control = l;
        QVERIFY(control);
        target = point(platform::toInt(control->Left() + control->Width() / 2),
                       platform::toInt(control->Top() + control->Height() / 2));
    }
    QCOMPARE(point(demo.TargetX, demo.TargetY), target);
    if (!stride.isEmpty())
        QCOMPARE(point(demo.MoveX, demo.MoveY), stride);
    // Exactly one of Timer2 and Timer4 is expected to be running.
    QCOMPARE(demo.Timer2->Enabled(), timer == u"Timer2");
    QCOMPARE(demo.Timer4->Enabled(), timer == u"Timer4");
    // For S4, the LblZHU[4] icon is expected to line up on its left edge with Label1.
    if (QTest::currentDataTag() == QByteArray("S4: the icon's hot spot over the target area"))
        QCOMPARE(demo.LblZHU[4]->Left(), demo.Label1->Left());
}

// Each row plays the records, advances ms of virtual time, and checks every "key=value" entry. An
// entry written "key~value" compares within a tolerance.
void TestDemoPlayer::arrivals_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QStringList>("expected"); // "key=value"

    const auto row = [](const char* name, const QStringList& records, int ms, const QStringList& expected) {
        QTest::newRow(name) << records << ms << expected;
    };
    // These areas are centred 80 twips right of the pointer, so the first 100 ms tick already
    // arrives.
    const auto near = [](const char* code) { return centredAt(B().actionCode(QString::fromLatin1(code)), 7760, 5760); };
    row("within the arrival radius: the first tick",
        {near("0001").str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)}, 100, {"step=2", "ring=red"});
    // The extra target argument 3 is a jump that a single click takes from step 1 straight to step
    // 3.
    row("left click with a jump", {near("0001").target(7310, 5460, 900, 600, 3).str(), keyStep(2), keyStep(3)}, 100,
        {"step=3"});
    row("double click ignores the jump", {near("0002").target(7310, 5460, 900, 600, 3).str(), keyStep(2), keyStep(3)},
        100, {"step=2"});
    row("double click: a green ring", {centredAt(B().actionCode(u"0002"), 1000, 2000).str()}, 100,
        {"step=1", "ring=green"});
    row("menu path: a red ring", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"61", 1)).str()}, 100,
        {"step=1", "ring=red"});
    row("button click", {near("9001").str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)}, 100, {"step=2"});
    row("list pick",
        {B().actionCode(u"L005").textBox(7000, 5500, 1500, 600).str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)},
        500, {"step=2"});
    row("context menu: a yellow ring", {centredAt(B().actionCode(u"3101"), 1000, 2000).str()}, 100,
        {"step=1", "ring=yellow"});
    // The context-menu code opens the drawn menu and starts TimerRM on arrival, and the step does
    // not go on.
    row("context menu: the menu on arrival", {near("3101").str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)}, 100,
        {"step=1", "LRightMMenu.visible=1", "TimerRM=1"});
    // Its aim keeps the target before, the form's first: the corner.
    row("a code of no family finishes the step", {near("8010").str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)},
        1600, {"step=2"});
    // The target area (1000, 1000, 900, 600) is centred at (1450, 1300), which becomes the aim of
    // the second leg once the band has started.
    row("band: first leg", {B().actionCode(u"0045").source(7580, 5560, 200, 400).target(1000, 1000, 900, 600).str()},
        100, {"step=1", "band=1", "Shape6.visible=1", "ImgICO.visible=1", "secondLeg=1", "target=1450,1300"});
    row("band: done at the target",
        {B().actionCode(u"0045").source(7580, 5560, 200, 400).target(7310, 5460, 900, 600).str(), keyStep(2),
         keyStep(3), keyStep(4), keyStep(5)},
        100, {"step=2"});
    row("drag and drop: no band, arrow on the first leg",
        {B().actionCode(u"0055").source(1000, 1000, 200, 400).target(1000, 1000, 900, 600).str()}, 100,
        {"step=1", "Shape6.visible=0", "ImgICO.visible=0"});
    // After 1500 ms the pointer has reached the tab and been sent on toward the record's own area;
    // Label1 has taken that area's 900 by 600 size.
    row("tab: the page of the clicked tab, then the target",
        {centredAt(B().actionCode(u"0001"), 2000, 2000).tabRecord(u'A', 1, 3, 1).image(1, 0, 0, u"PIC001").str(),
         keyStep(2), keyStep(3), keyStep(4), keyStep(5)},
        1500, {"step=1", "secondLeg=1", "target=2000,2000", "Label1.size=900x600"});
    row("tab: done at the target",
        {centredAt(B().actionCode(u"0001"), 2000, 2000).tabRecord(u'A', 1, 3, 1).image(1, 0, 0, u"PIC001").str(),
         keyStep(2), keyStep(3), keyStep(4), keyStep(5)},
        4000, {"done=1"});
    row("drag image: to the drop height",
        {B().actionCode(u"8001").image(5, 7000, 5000, u"PIC001").dragLimit(0, 7000).str(), keyStep(2), keyStep(3),
         keyStep(4), keyStep(5)},
        4000, {"done=1", "Image5.centreY~7000"});
    row("menu title: pressed at the first arrival, its item picked",
        {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"A2", 1)).str(), keyStep(2), keyStep(3), keyStep(4),
         keyStep(5)},
        4000, {"done=1"});
    row("Start entry: the Start menu opens on the way",
        {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"84", 1)).str(), keyStep(2), keyStep(3), keyStep(4),
         keyStep(5)},
        1500, {"step=1", "PicStart.visible=1", "TimerStart=1", "target=@LblZHU84"});
    row("Start entry: pressed on arrival",
        {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"84", 1)).str(), keyStep(2), keyStep(3), keyStep(4),
         keyStep(5)},
        4000, {"done=1"});
    // With 0 ms, no tick has run, so step 2 must already have been reached while step 1 was
    // loading.
    row("hot spot beyond the form's: the step is done",
        {B().actionCode(u"7000").slotA(u"HZ90000000").str(), keyStep(2), keyStep(3), keyStep(4), keyStep(5)}, 0,
        {"step=2"});
    row("tab beyond the dialog's tabs: the step is done",
        {B().actionCode(u"0001").tabRecord(u'A', 1, 5, 1).image(1, 0, 0, u"PIC001").str(), keyStep(2), keyStep(3),
         keyStep(4), keyStep(5)},
        0, {"step=2"});
}

// The form must still be loaded after each advance, so none of these rows may end the
// demonstration.
void TestDemoPlayer::arrivals() {
    QFETCH(QStringList, records);
    QFETCH(int, ms);
    QFETCH(QStringList, expected);
    FrmYanShi& demo = play(records);
    VirtualTime::advance(ms);
    QVERIFY(forms::isLoaded<FrmYanShi>());
    const auto centre = [](const forms::Control* c) {
        return point(platform::toInt(c->Left() + c->Width() / 2), platform::toInt(c->Top() + c->Height() / 2));
    };
    for (const QString& e : expected) {
        // For "Image5.centreY~7000", the '=' cut leaves the whole entry and the '~' cut then gives
        // the key "Image5.centreY", while want is "7000".
        const QString key = e.section(u'=', 0, 0).section(u'~', 0, 0);
        // For "target=@LblZHU84", want.mid(7) drops "@LblZHU" and leaves label index 84.
        const QString want = e.contains(u'~') ? e.section(u'~', 1) : e.section(u'=', 1);
        QString got;
        if (key == u"step")
            got = QString::number(demo.DemoStepNo);
        else if (key == u"done") // the step went on, whatever came after it
            got = QString::number(demo.DemoStepNo > 1);
        else if (key == u"ring")
            got = demo.Shape5->BorderColor() == QColor(Qt::red)      ? QStringLiteral("red")
                  : demo.Shape5->BorderColor() == QColor(Qt::green)  ? QStringLiteral("green")
                  : demo.Shape5->BorderColor() == QColor(Qt::yellow) ? QStringLiteral("yellow")
                                                                     : demo.Shape5->BorderColor().name();
        else if (key == u"band")
            got = QString::number(demo.BandStarted);
        else if (key == u"secondLeg")
            got = QString::number(demo.Shape4->Left() == -100);
        else if (key == u"target")
            got = want.startsWith(u'@') ? (centre(demo.LblZHU[want.mid(7).toInt()]) == point(demo.TargetX, demo.TargetY)
                                               ? want
                                               : point(demo.TargetX, demo.TargetY))
                                        : point(demo.TargetX, demo.TargetY);
        else if (key == u"Shape6.visible")
            got = QString::number(demo.Shape6->Visible());
        else if (key == u"ImgICO.visible")
            got = QString::number(demo.ImgICO->Visible());
        else if (key == u"PicStart.visible")
            got = QString::number(demo.PicStart->Visible());
        else if (key == u"TimerStart")
            got = QString::number(demo.TimerStart->Enabled());
        else if (key == u"TimerRM")
            got = QString::number(demo.TimerRM->Enabled());
        else if (key == u"LRightMMenu.visible")
            got = QString::number(demo.LRightMMenu->Visible());
        else if (key == u"Label1.size")
            got = QStringLiteral("%1x%2").arg(demo.Label1->Width()).arg(demo.Label1->Height());
        else if (key == u"Image5.centreY")
            // Short of the drop point by no more than the arrival's tolerance.
            got = qAbs(demo.Image5->Top() + demo.Image5->Height() / 2 - want.toDouble()) <= 1.5 * demo.MoveLength + 120
                      ? want
                      : QString::number(demo.Image5->Top() + demo.Image5->Height() / 2);
        // The key is compared along with its value so that a failure names the entry that
        // differed.
        QCOMPARE(key + u'=' + got, key + u'=' + want);
    }
}

// Each row gives the action code, the answer text line (0 for none), the preset text line (0 for
// none) and the box text after each 500 ms tick.
void TestDemoPlayer::typing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answerLine");
    QTest::addColumn<int>("presetLine");
    QTest::addColumn<QStringList>("shown"); // the box after each tick; the step goes on after the last

    QTest::newRow("the first alternative, a character a tick") << "0020" << 1 << 0 << QStringList{"A", "AB"};
    // The preset "A" is already a prefix of "AB", so only one more character is typed.
    QTest::newRow("what the box holds of it counts as typed") << "0020" << 1 << 2 << QStringList{"AB"};
    QTest::newRow("another text is replaced") << "0024" << 1 << 3 << QStringList{"A", "AB"};
    QTest::newRow("rename box") << "0021" << 1 << 2 << QStringList{"AB"};
    QTest::newRow("select hint types nothing") << "0023" << 1 << 0 << QStringList{""};
    QTest::newRow("cell types into the answer box") << "0028" << 1 << 0 << QStringList{"A", "AB"};
    QTest::newRow("no answer line") << "0020" << 0 << 0 << QStringList{""};
    QTest::newRow("an answer line beyond the texts types nothing") << "0020" << 99 << 0 << QStringList{""};
    QTest::newRow("then the red frame") << "0022" << 1 << 0 << QStringList{"A", "AB"};
}

void TestDemoPlayer::typing() {
    QFETCH(QString, code);
    QFETCH(int, answerLine);
    QFETCH(int, presetLine);
    QFETCH(QStringList, shown);
    // The box's insertion point is where the pointer stands, so it arrives at the first tick.
    StepRecordBuilder b = B().actionCode(code).textBox(7380, 5610, 2000, 300).target(1000, 1000, 900, 600);
    // Both lines are optional and left unset when their column is 0.
    if (answerLine)
        b.answerLine(answerLine);
    if (presetLine)
        b.defaultTextLine(presetLine);
    FrmYanShi& demo = play({b.str(), keyStep(2)});
    // The first 100 ms tick is the arrival, which starts the typing timer.
    VirtualTime::advance(100);
    QVERIFY(demo.Timer1->Enabled());
    forms::TextBox* box = code == u"0021" ? demo.Text2 : demo.Text1;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // One character per 500 ms tick. The step advances only after the last expected text,
        // except for 0022, which first goes on to its red frame.
        VirtualTime::advance(500);
        if (code != u"0023")
            QCOMPARE(box->Text(), shown[i]);
        QCOMPARE(demo.DemoStepNo, i + 1 < shown.size() || code == u"0022" ? 1 : 2);
    }
    // The frame is the record's target area (1000, 1000, 900, 600), centred at (1450, 1300).
    if (code == u"0022") {
        // The pointer goes on to the red frame, and the step is done there.
        QVERIFY(!demo.Timer1->Enabled());
        QVERIFY(demo.Timer2->Enabled());
        QCOMPARE(point(demo.TargetX, demo.TargetY), point(1450, 1300));
        VirtualTime::advance(1500);
        QCOMPARE(demo.DemoStepNo, 2);
    }
}

// Times are counted from load: the ring shows at 200 ms, hides at 300 ms, and its timer stops by
// 400 ms.
void TestDemoPlayer::flashAndPause() {
    // A typing arrival flashes the ring while the typing waits: shown, hidden, stopped.
    FrmYanShi& demo =
        play({B().actionCode(u"0020").textBox(7380, 5610, 2000, 300).answerLine(1).str(), keyStep(2), keyStep(3)});
    VirtualTime::advance(100);
    QVERIFY(demo.Timer5->Enabled());
    VirtualTime::advance(100);
    QVERIFY(demo.Shape5->Visible());
    VirtualTime::advance(100);
    QVERIFY(!demo.Shape5->Visible());
    VirtualTime::advance(100);
    QVERIFY(!demo.Shape5->Visible());
    QVERIFY(!demo.Timer5->Enabled());
    // The key step's pause lasts one second.
    VirtualTime::advance(700);
    QCOMPARE(demo.DemoStepNo, 2);
    VirtualTime::advance(900);
    QCOMPARE(demo.DemoStepNo, 2);
    VirtualTime::advance(100);
    // The pause ends a second later, at 2100 ms, when step 3 begins.
    QCOMPARE(demo.DemoStepNo, 3);
    // A stop in the middle of a pause still ends after four ticks of its own.
    VirtualTime::advance(600);
    // The stop request comes 600 ms into step 3's pause. The form stays loaded at 300 ms after the
    // request and is gone at 400 ms.
    demo.requestEnd();
    VirtualTime::advance(300);
    QVERIFY(forms::isLoaded<FrmYanShi>());
    VirtualTime::advance(100);
    QVERIFY(!forms::isLoaded<FrmYanShi>());
}

void TestDemoPlayer::contextMenuArrival_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ring");
    QTest::newRow("8124: an entry of a plain list, done with a ring") << "8124" << true;
    QTest::newRow("8131: a cascade opens the sub-menu") << "8131" << false;
    QTest::newRow("8101: slot 0 opens the sub-menu") << "8101" << false;
}

// Sets up by hand the state of a pointer standing on its target while the drawn menu is shown,
// then lets one TimerRM tick decide.
void TestDemoPlayer::contextMenuArrival() {
    QFETCH(QString, code);
    QFETCH(bool, ring);
    // The key step starts only Timer4, which is switched off below so that it cannot move on by
    // itself.
    FrmYanShi& demo = play({B().actionCode(u"6013").str(), keyStep(2)});
    // The drawn menu's entry lies under the pointer.
    engine::gStepLine = B().actionCode(code).str();
    demo.Timer4->setEnabled(false);
    demo.TargetX = demo.PointerX;
    demo.TargetY = demo.PointerY;
    demo.MoveX = demo.MoveY = 0;
    demo.MoveLength = 0;
    demo.TimerRM->setEnabled(true);
    VirtualTime::advance(100);
    QVERIFY(!demo.TimerRM->Enabled());
    // A list's entry finishes the step; any other opens the sub-menu, whose move then begins.
    QCOMPARE(demo.DemoStepNo, ring ? 2 : 1);
    QCOMPARE(demo.TimerRS->Enabled(), !ring);
    QCOMPARE(demo.LRightSub->Visible(), !ring);
    // A finished entry puts the ring at the pointer offset by 180, as in workedExample.
    QCOMPARE(demo.Shape5->Left() == demo.PointerX - 180, ring);
}

void TestDemoPlayer::jumpStopsTheChain() {
    QStringList records;
    // Step 1 types so that Timer1 and Timer5 are running when the jump comes; steps 2 to 12 are
    // key steps.
    for (int s = 1; s <= 12; ++s)
        records += s == 1 ? B(1).actionCode(u"0020").textBox(7380, 5610, 2000, 300).answerLine(1).str() : keyStep(s);
    FrmYanShi& demo = play(records);
    VirtualTime::advance(100);
    QVERIFY(demo.Timer1->Enabled());
    QVERIFY(demo.Timer5->Enabled());
    // With "C", the form lands on step 12, the last of these records. This stops the typing and
    // flash timers and starts Timer4's pause.
    demo.GoStep(QStringLiteral("C"));
    QCOMPARE(demo.DemoStepNo, 12);
    QVERIFY(!demo.Timer1->Enabled());
    QVERIFY(!demo.Timer5->Enabled());
    QVERIFY(demo.Timer4->Enabled());
}

// Rows give a key, its modifiers, and whether the press should start the end timer TimEnd.
void TestDemoPlayer::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("stops");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << true;
    QTest::newRow("A") << int(Qt::Key_A) << 0 << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false;
}

void TestDemoPlayer::keys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, stops);
    FrmYanShi& demo = play({B().actionCode(u"6013").str(), keyStep(2)});
    // The click is sent to the form itself while a key step pauses on step 1.
    QTest::keyClick(&demo, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(demo.TimEnd->Enabled(), stops);
}

void TestDemoPlayer::nothingWhileStopped() {
    FrmYanShi& demo = play({centredAt(B().actionCode(u"0001"), 1000, 2000).str(), keyStep(2)});
    shell::gDemoRunning = false;
    // With the flag lowered, doNext leaves the step number as it is, while the Timer2 that play
    // started is still running.
    demo.doNext();
    QCOMPARE(demo.DemoStepNo, 1);
    QVERIFY(demo.Timer2->Enabled());
    // A pending tick only switches the motion off.
    VirtualTime::advance(100);
    // The pointer has not moved from its start.
    QVERIFY(!demo.Timer2->Enabled());
    QCOMPARE(point(demo.PointerX, demo.PointerY), point(7680, 5760));
    // A double-click on the sixth picture is no stop request.
    shell::gDemoRunning = true;
    // After the flag is raised again, a double-click at (1, 1) on Image6 still must not start
    // TimEnd.
    QTest::mouseDClick(demo.Image6->widget(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!demo.TimEnd->Enabled());
}

// QTEST_MAIN builds the application object that QTest needs and runs every private slot in
// declaration order, with init and cleanup around each test.
QTEST_MAIN(TestDemoPlayer)
#include "tst_demoplayer.moc"
