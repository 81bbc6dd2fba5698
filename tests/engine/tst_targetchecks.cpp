/*
 * Drives the desktop form through a fixture and checks which step a question reaches after mouse,
 * hover, drag, rubber-band and real window input. Each test builds a twelve-step question with
 * start, which numbers the records, builds the desk and replaces its context menu with a recorder
 * that fills m_popups. It then sends events to Label1 (the target area), Label4 (the source area)
 * or the shown window, and reads the step reached with builtStep. The data functions hold the
 * cases as rows. init and cleanup give each row a fresh fixture and an empty pop-up list, and
 * restore the global scales that realInput changes.
 */
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "shell/Globals.h"

#include <QTest>

#include <memory>
#include <tuple>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Target area at (1000, 1000), 600 x 300; source area at (100, 100), 300 x 300.
constexpr int kTargetLeft = 1000, kTargetTop = 1000, kTargetWidth = 600, kTargetHeight = 300;
constexpr int kSourceLeft = 100, kSourceTop = 100;

// Builds a record whose target is the shared 600 x 300 area; the rows expect a completed step to
// move to the next step when targetJump is 0, and to step targetJump otherwise, as 0001 with 5
// lands on 5.
StepRecordBuilder step(QStringView code, int targetJump = 0) {
    StepRecordBuilder b;
    b.actionCode(code).target(kTargetLeft, kTargetTop, kTargetWidth, kTargetHeight, targetJump);
    return b;
}

// Adds a 300 x 300 source area at (100, 100) to a target step; columns67 fills the
// menu-bar-and-pane field, where the rows pass "EE" to make the source start a rubber band and
// keep "00" otherwise.
StepRecordBuilder sourceStep(QStringView code, int sourceJump, QStringView columns67 = u"00") {
    StepRecordBuilder b = step(code);
    b.source(kSourceLeft, kSourceTop, 300, 300, sourceJump);
    b.set(engine::StepRecord::kMenuBarAndPane, columns67);
    return b;
}

} // namespace

class TestTargetChecks : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Runs after every row: dropping the fixture makes the next init start from scratch, and the
    // scales go back to 1 because realInput sets them per row and later rows would otherwise
    // inherit a 0.5.
    void cleanup() {
        m_fixture.reset();
        shell::gScaleX = 1;
        shell::gScaleY = 1;
    }

    void targetRelease_data();
    void targetRelease();
    void doubleClickThenItsSecondRelease();
    void hover_data();
    void hover();
    void sourceGesture_data();
    void sourceGesture();
    void realInput_data();
    void realInput();

private:
    // Question 1: the given records, then plain steps up to twelve; each numbered in its first
    // three columns so the step built can be read off gStepLine.
    FrmMain& start(const QStringList& records);

    // Recreated in init and destroyed in cleanup, so the desk reference that start returns is
    // valid for one row only.
    std::unique_ptr<DesktopFixture> m_fixture;
    QStringList m_popups; // "MenuRecord/ActionCode" of each context menu shown
};

// The first bank text is "a|b" and the second "ABC|xyz"; the 0028 and 0026 rows compare Text1
// against these through answerLine.
void TestTargetChecks::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    m_fixture->bank().setTextsNumbered({QStringLiteral("a|b"), QStringLiteral("ABC|xyz")});
    m_popups.clear();
}

FrmMain& TestTargetChecks::start(const QStringList& records) {
    QStringList numbered;
    for (int i = 0; i < 12; ++i) {
        const QString r = i < records.size() ? records[i] : step(u"0001").str();
        // arg(i + 1, 3, 10, '0') pads to three digits, so i = 8 gives "009", and mid(3) drops
        // whatever number the builder wrote; records past the twelfth are never read.
        numbered += QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')) + r.mid(3);
    }
    m_fixture->setQuestion(numbered);
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // Records each menu the desk opens instead of showing one, as the menu record and action code
    // current at that moment; the lambda holds the desk by reference, which stays valid while
    // m_fixture holds it.
    m.popUpContextMenu = [this, &m] { m_popups += QStringLiteral("%1/%2").arg(m.MenuRecord).arg(m.ActionCode); };
    return m;
}

// The rows use button 1 for left, 2 for right and 4 for middle, and shift 1 for Shift, 2 for Ctrl
// and 4 for Alt; expectedStep 1 means the release completed nothing, and expectedPopups joins each
// opened menu as record/code with commas.
void TestTargetChecks::targetRelease_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("box"); // Text1's text
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<QString>("expectedPopups");

    QTest::newRow("0001 left") << step(u"0001").str() << "" << 1 << 0 << 2 << "";
    QTest::newRow("0001 left with Ctrl held does nothing") << step(u"0001").str() << "" << 1 << 2 << 1 << "";
    QTest::newRow("0001 right does nothing") << step(u"0001").str() << "" << 2 << 0 << 1 << "";
    QTest::newRow("0001 with TargetJump 5 jumps") << step(u"0001", 5).str() << "" << 1 << 0 << 5 << "";
    QTest::newRow("9102 right with Shift") << step(u"9102").str() << "" << 2 << 1 << 2 << "";
    QTest::newRow("9102 right alone does nothing") << step(u"9102").str() << "" << 2 << 0 << 1 << "";
    QTest::newRow("9102 left with Shift does nothing") << step(u"9102").str() << "" << 1 << 1 << 1 << "";
    QTest::newRow("9004 middle") << step(u"9004").str() << "" << 4 << 0 << 2 << "";
    QTest::newRow("9999 never completes here") << step(u"9999", 3).str() << "" << 1 << 0 << 1 << "";
    QTest::newRow("0003 right with Alt") << step(u"0003").str() << "" << 2 << 4 << 2 << "";
    QTest::newRow("0003 left does nothing") << step(u"0003").str() << "" << 1 << 0 << 1 << "";
    QTest::newRow("0020 with TargetJump 3, any button") << step(u"0020", 3).str() << "" << 2 << 0 << 3 << "";
    QTest::newRow("0020 without TargetJump does nothing") << step(u"0020").str() << "" << 1 << 0 << 1 << "";
    QTest::newRow("0002 never follows its jump on a release") << step(u"0002", 3).str() << "" << 1 << 0 << 1 << "";
    QTest::newRow("6065 falls under the jump rule") << step(u"6065", 4).str() << "" << 1 << 0 << 4 << "";
    // menuOverride puts a menu code on a 0001 step: a right release opens that menu and stays on
    // step 1, while a left release still completes the step; 8203 and A203 both open 6203 with
    // record 2, and another letter opens nothing.
    QTest::newRow("R3105 on 0001: right opens record 1 of 3105")
        << step(u"0001").menuOverride(u"3105").str() << "" << 2 << 0 << 1 << "1/3105";
    QTest::newRow("R3105 on 0001: left completes as LeftClick")
        << step(u"0001").menuOverride(u"3105").str() << "" << 1 << 0 << 2 << "";
    QTest::newRow("R8203 opens 6203 with record 2")
        << step(u"0001").menuOverride(u"8203").str() << "" << 2 << 0 << 1 << "2/6203";
    QTest::newRow("RA203 opens 6203 as R8203 does")
        << step(u"0001").menuOverride(u"A203").str() << "" << 2 << 0 << 1 << "2/6203";
    QTest::newRow("R and a letter opens no menu")
        << step(u"0001").menuOverride(u"X203").str() << "" << 2 << 0 << 1 << "";
    QTest::newRow("3105 right opens its menu") << step(u"3105").str() << "" << 2 << 0 << 1 << "1/3105";
    QTest::newRow("3105 left does nothing") << step(u"3105").str() << "" << 1 << 0 << 1 << "";
    // A plain 8305 action code opens its menu under its own code, unlike the 8203 override; in
    // these rows the record is the code's second digit, so 8888 gives 8 and 3105 gives 1.
    QTest::newRow("8305 opens record 3, code kept") << step(u"8305").str() << "" << 2 << 0 << 1 << "3/8305";
    QTest::newRow("8888 right opens record 8") << step(u"8888").str() << "" << 2 << 0 << 1 << "8/8888";
    // With answerLine 1 the box must match an alternative of "a|b"; " B " is accepted even with
    // Ctrl held, so in these rows surrounding spaces and letter case do not count, while "c" fails
    // and stays in the box.
    QTest::newRow("0028 a|b, box ' B ', left") << step(u"0028").answerLine(1).str() << " B " << 1 << 2 << 2 << "";
    QTest::newRow("0028 a|b, right does nothing") << step(u"0028").answerLine(1).str() << " B " << 2 << 0 << 1 << "";
    QTest::newRow("0028 wrong box text keeps it") << step(u"0028").answerLine(1).str() << "c" << 1 << 0 << 1 << "";
    // Without answerLine the record keeps 000, and an empty box completes the step.
    QTest::newRow("0028 AnswerLine 000, empty box") << step(u"0028").str() << "" << 1 << 0 << 2 << "";
    // TargetJump 5 is ignored here: the step lands on 2, and "xyz" is the second alternative of
    // the second text.
    QTest::newRow("0026 answer then the box, TargetJump unused")
        << step(u"0026", 5).answerLine(2).str() << "xyz" << 1 << 0 << 2 << "";
}

// Fills Text1, then releases at (10, 10) inside Label1; when no step completed, the box must still
// hold what was typed.
void TestTargetChecks::targetRelease() {
    QFETCH(QString, record);
    QFETCH(QString, box);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(int, expectedStep);
    QFETCH(QString, expectedPopups);

    FrmMain& m = start({record});
    m.Text1->setText(box);
    m.Label1->onMouseUp(button, shift, 10, 10);

    QCOMPARE(builtStep(), expectedStep);
    QCOMPARE(m_popups.join(u','), expectedPopups);
    if (expectedStep == 1)
        QCOMPARE(m.Text1->Text(), box);
}

void TestTargetChecks::doubleClickThenItsSecondRelease() {
    // press, release, click, double-click, release: the last release meets the next step.
    FrmMain& m = start({step(u"0002").str(), step(u"0001").str()});
    // The first release leaves step 1 in place, so a 0002 step does not complete on a single
    // click's release.
    m.Label1->onMouseUp(1, 0, 10, 10);
    QCOMPARE(builtStep(), 1);
    m.Label1->onDblClick();
    QCOMPARE(builtStep(), 2);
    m.Label1->onMouseUp(1, 0, 10, 10);
    QCOMPARE(builtStep(), 3);
}

void TestTargetChecks::hover_data() {
    QTest::addColumn<QString>("second"); // the code of step 2
    QTest::addColumn<int>("expectedStep");

    QTest::newRow("next step no hover: advances once") << "0001" << 2;
    QTest::newRow("next step also a hover: advances again") << "0030" << 3;
}

void TestTargetChecks::hover() {
    QFETCH(QString, second);
    QFETCH(int, expectedStep);

    // Each move completes at most one hover step: the second move reaches step 3 only when step 2
    // is also 0030, otherwise the step stays at 2.
    FrmMain& m = start({step(u"0030").str(), step(second).str()});
    m.Label1->onMouseMove(0, 0, 5, 5);
    QCOMPARE(builtStep(), 2);
    m.Label1->onMouseMove(0, 0, 6, 6);
    QCOMPARE(builtStep(), expectedStep);
}

void TestTargetChecks::sourceGesture_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("box");
    // "D|M|U button shift x y" events on the source area, x and y from its corner.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<bool>("bandShown");

    // (910, 910) from the source's corner is (1010, 1010) on the form, inside the target area.
    const QString band = sourceStep(u"0041", 0, u"EE").str();
    QTest::newRow("0041 band with Shift into the target") << QStringList{band} << ""
                                                          << "D 1 1 10 10; M 1 1 910 910; U 1 1 910 910" << 2 << false;
    QTest::newRow("0041 released without Shift: band stays, nothing else")
        << QStringList{band} << ""
        << "D 1 1 10 10; M 1 1 910 910; U 1 0 910 910" << 1 << true;
    // Releasing a band without Shift leaves Shape6 showing; a nonzero SourceJump then moves to
    // that step instead of staying on 1.
    QTest::newRow("0041 released without Shift follows SourceJump")
        << QStringList{sourceStep(u"0041", 4, u"EE").str()} << ""
        << "D 1 1 10 10; M 1 1 910 910; U 1 0 910 910" << 4 << true;
    QTest::newRow("0041 band released outside the target") << QStringList{band} << ""
                                                           << "D 1 1 10 10; M 1 1 500 500; U 1 1 500 500" << 1 << false;
    QTest::newRow("0041 without EE: the plain left press completes") << QStringList{sourceStep(u"0041", 0).str()} << ""
                                                                     << "D 1 0 10 10" << 2 << false;

    // SourceJump 4 and DropJump 7 let each 0050 row tell a drop inside the target (7) from a
    // release elsewhere or a press with no move (4).
    const QString drop = sourceStep(u"0050", 4).dropJump(7).str();
    QTest::newRow("0050 dropped in the target goes to DropJump 7")
        << QStringList{drop} << ""
        << "D 1 0 10 10; M 1 0 910 910; U 1 0 910 910" << 7 << false;
    QTest::newRow("0050 dropped outside follows SourceJump 4")
        << QStringList{drop} << ""
        << "D 1 0 10 10; M 1 0 400 400; U 1 0 400 400" << 4 << false;
    QTest::newRow("0050 press and release without a move follows SourceJump 4")
        << QStringList{drop} << ""
        << "D 1 0 910 910; U 1 0 910 910" << 4 << false;
    // The target spans x 1000 to 1600 and y 1000 to 1300 on the form; 1500, 1200 from the source's
    // corner is (1600, 1300), its bottom-right corner, and 1501 gives 1601, just outside.
    QTest::newRow("0050 release on the right bottom edge counts as inside")
        << QStringList{drop} << ""
        << "D 1 0 10 10; M 1 0 1500 1200; U 1 0 1500 1200" << 7 << false;
    QTest::newRow("0050 release one twip past the edge")
        << QStringList{drop} << ""
        << "D 1 0 10 10; M 1 0 1501 1200; U 1 0 1501 1200" << 4 << false;
    // The record's shift digit is 0, so a drag with Ctrl held is not taken as a drop and only
    // SourceJump 4 applies.
    QTest::newRow("0050 with Ctrl held when Shift digit is 0")
        << QStringList{drop} << ""
        << "D 1 2 10 10; M 1 2 910 910; U 1 2 910 910" << 4 << false;
    // The press completes step 1, so its release belongs to step 2, whose SourceJump 5 decides
    // where it goes.
    QTest::newRow("the press completes, its release meets the next step's SourceJump")
        << QStringList{sourceStep(u"0001", 0).str(), sourceStep(u"0001", 5).str()} << ""
        << "D 1 0 10 10; U 1 0 10 10" << 5 << false;
    QTest::newRow("0028: a press does not complete, a release with the answer does")
        << QStringList{sourceStep(u"0028", 0).answerLine(1).str()} << "a"
        << "D 1 0 10 10; U 1 0 10 10" << 2 << false;
    QTest::newRow("0001 with SourceJump: right press then release jumps")
        << QStringList{sourceStep(u"0001", 6).str()} << ""
        << "D 2 0 10 10; U 2 0 10 10" << 6 << false;
}

// Each event reads "letter button shift x y"; any letter other than D or M is sent as a release,
// and Shape6, the band, is checked only when no step completed.
void TestTargetChecks::sourceGesture() {
    QFETCH(QStringList, records);
    QFETCH(QString, box);
    QFETCH(QString, gesture);
    QFETCH(int, expectedStep);
    QFETCH(bool, bandShown);

    FrmMain& m = start(records);
    m.Text1->setText(box);
    for (const QString& event : gesture.split(u';')) {
        const QStringList a = event.trimmed().split(u' ');
        const int button = a[1].toInt(), shift = a[2].toInt();
        const double x = a[3].toDouble(), y = a[4].toDouble();
        if (a[0] == u"D")
            m.Label4->onMouseDown(button, shift, x, y);
        else if (a[0] == u"M")
            m.Label4->onMouseMove(button, shift, x, y);
        else
            m.Label4->onMouseUp(button, shift, x, y);
    }
    QCOMPARE(builtStep(), expectedStep);
    if (expectedStep == 1)
        QCOMPARE(m.Shape6->Visible(), bandShown);
}

// play takes events named by widget with optional @x,y pixel offsets; expected holds key=value
// pairs that the fixture compares with the desk, so an empty list checks nothing more.
void TestTargetChecks::realInput_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<double>("scale");  // gScaleX and gScaleY
    QTest::addColumn<QString>("input"); // real input on the desktop's window (testsupport::play)
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<QStringList>("expected"); // "key=value" of the desktop after it

    using B = StepRecordBuilder;
    QTest::newRow("a left click on the target")
        << QStringList{step(u"0001").str()} << 1.0 << "click Label1" << 2 << QStringList{};
    QTest::newRow("a double-click, then its second release on a LeftClick step")
        << QStringList{step(u"0002").str(), step(u"0001").str()} << 1.0 << "click Label1; dclick Label1" << 3
        << QStringList{};
    QTest::newRow("a drag from the source dropped on the target")
        << QStringList{sourceStep(u"0050", 4).dropJump(7).str()} << 1.0
        << "press Label4; move Label1@5,5; move Label1; release Label1" << 7 << QStringList{};
    QTest::newRow("a key on the desktop")
        << QStringList{B().actionCode(u"6065").str()} << 1.0 << "key A" << 2 << QStringList{};

    // The caption strip lies under the areas and pictures near the top edge.
    QTest::newRow("a click on a target under the caption strip")
        << QStringList{B().actionCode(u"0001").target(3000, 60, 600, 200).str()} << 1.0 << "click Label1" << 2
        << QStringList{};
    QTest::newRow("a drag from a source under the caption strip")
        << QStringList{B().actionCode(u"0050")
                           .target(kTargetLeft, kTargetTop, kTargetWidth, kTargetHeight)
                           .source(4000, 30, 300, 300, 4)
                           .dropJump(7)
                           .str()}
        << 1.0 << "press Label4; move Label1@5,5; move Label1; release Label1" << 7 << QStringList{};
    QTest::newRow("a click on a picture under the caption strip")
        << QStringList{B().actionCode(u"0001").image(1, 3000, 0, u"PIC001", 4).str()} << 1.0 << "click Image1" << 4
        << QStringList{};

    // The rubber band lies between its start and the pointer, whichever way it is drawn. It starts
    // at (4150, 3150), 10 pixels into the source area.
    const QString band = B().actionCode(u"0040")
                             .set(engine::StepRecord::kMenuBarAndPane, u"EE")
                             .source(4000, 3000, 600, 600)
                             .target(3000, 2000, 900, 900)
                             .str();
    // At scale 1 a pixel is 15 twips, as 10 pixels put the start at 4000 + 150. Down and right,
    // (40, 50) is (4600, 3750), giving 450 x 600; up and left, (-20, -30) is (3700, 2550), where
    // the same-sized rectangle starts.
    const QList<std::tuple<const char*, const char*, const char*>> directions = {
        {"down and right", "40,50", "4150,3150 450x600"},
        {"up and left", "-20,-30", "3700,2550 450x600"},
        {"up and right", "40,-30", "4150,2550 450x600"},
        {"down and left", "-20,50", "3700,3150 450x600"},
    };
    for (const auto& [name, to, rect] : directions)
        QTest::addRow("a band drawn %s", name)
            << QStringList{band} << 1.0 << QStringLiteral("press Label4@10,10; move Label4@%1").arg(QLatin1String(to))
            << 1 << QStringList{QStringLiteral("Shape6.rect=") + QLatin1String(rect)};
    // The release at (3700, 2550) falls inside the target, which spans 3000 to 3900 and 2000 to
    // 2900, so the 0040 step completes.
    QTest::newRow("a band drawn up and left and released in the target")
        << QStringList{band} << 1.0 << "press Label4@10,10; move Label4@-20,-30; release Label4@-20,-30" << 2
        << QStringList{};

    // Half twips round to the even twip.
    QTest::newRow("a picture placed on half a twip starts from the even one")
        << QStringList{B().actionCode(u"8001").image(5, 4001, 3000, u"PIC005").dragLimit(4000, 0).str()} << 0.5
        << "click Image5" << 2 << QStringList{};
    QTest::newRow("a picture dragged by half a twip stands on the even one")
        << QStringList{B().actionCode(u"8002").image(5, 2000, 3000, u"PIC005").dragLimit(9000, 0).str()} << 1.0
        << "press Image5@0,5; move Image5@3,5" << 1 << QStringList{"DragAnchorX=2022"};
    QTest::newRow("a band started on half a twip starts on the even one")
        << QStringList{B().actionCode(u"0040")
                           .set(engine::StepRecord::kMenuBarAndPane, u"EE")
                           .source(1001, 1001, 600, 600)
                           .str()}
        << 0.5 << "press Label4@2,2; move Label4@12,12" << 1 << QStringList{"Shape6.rect=530,530 150.5x150.5"};
    QTest::newRow("a dialog placed on half a twip puts its tabs on the even one")
        << QStringList{B().actionCode(u"0001")
                           .image(1, 3001, 2001, u"BACK01")
                           .target(900, 900, 600, 300)
                           .tabRecord(u'A', 1, 2, 1)
                           .str()}
        << 0.5 << "" << 1 << QStringList{"LblXXK1.rect=1550,1150 200x127.5"};
}

// The scales are set before start builds the desk, and cleanup restores them; the window must be
// exposed before play, since the input goes to the shown window.
void TestTargetChecks::realInput() {
    QFETCH(QStringList, records);
    QFETCH(double, scale);
    QFETCH(QString, input);
    QFETCH(int, expectedStep);
    QFETCH(QStringList, expected);

    shell::gScaleX = scale;
    shell::gScaleY = scale;
    // Set A: two tabs 400 design twips wide, their strip 300 below the dialog's top.
    m_fixture->bank().setTabLayouts({QStringLiteral("T20300255PIC0010100PIC0020500")});
    FrmMain& m = start(records);
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    testsupport::play(&m, input);
    QCOMPARE(builtStep(), expectedStep);
    // Holds one line for each expected pair the desk does not match, printed when the check fails.
    const QStringList differences = m_fixture->mismatches(expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

// QTEST_MAIN rather than the GUI-less form, because these tests show and drive a real window.
QTEST_MAIN(TestTargetChecks)
#include "tst_targetchecks.moc"
