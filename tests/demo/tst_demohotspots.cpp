/*
 * Checks where the demonstration form places its hot-spot labels for single step records, and
 * checks the desktop's pop-up and group-row layout functions directly. A single DesktopFixture,
 * holding one copy of the sample program, is built in initTestCase and released in
 * cleanupTestCase. Each row-driven case sets the scale, loads a one-record question through the
 * fixture, fetches FrmYanShi and compares control properties read by propertyOf with expected
 * "Name.property=value" strings. Every case starts with shell::gDemoRunning set and ends by
 * running testsupport::closeDemonstration.
 */
#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "demo/FrmYanShi.h"
#include "desktop/ChromeLayout.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/VirtualTime.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using demo::FrmYanShi;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Starts an empty record with no step-number prefix; each row chains only the codes it needs onto
// it.
StepRecordBuilder B() {
    return StepRecordBuilder();
}

// Writes a layout Rect in the same "left,top WxH" shape as the rect strings the fixture reads
// back, for example "90,4830 3675x345", so layout results compare as text.
QString rectText(const desktop::layout::Rect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

} // namespace

// The hot spots that the demonstration lays out per step, on the sample program's chrome: the menu
// bar's titles, the task pane's links and the control panel's items lie where the desktop's tables
// put them inside their panels, moved by the panel's place on the form.
class TestDemoHotSpots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Releases the one fixture only after the last case, because every case reads the same
    // sample-program copy.
    void cleanupTestCase() { m_fixture.reset(); }
    void init() { shell::gDemoRunning = true; }
    void cleanup();

    void perStep_data();
    void perStep();
    void sameTwice();
    void highlightReset();
    void popupWidths_data();
    void popupWidths();
    void groupRowsScaled();

private:
    QStringList mismatches(const QStringList& expected);

    // Built once in initTestCase and shared by all cases; supplies the bank, setQuestion and
    // propertyOf.
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDemoHotSpots::initTestCase() {
    forms::VirtualTime::setEnabled(true);
    // One copy of the sample program serves every case: the cases only read it.
    m_fixture = std::make_unique<DesktopFixture>();
    // A failure here stops the whole run, since QtTest skips every case when initTestCase fails.
    QVERIFY(m_fixture->bank().copySampleProgram());
}

void TestDemoHotSpots::cleanup() {
    testsupport::closeDemonstration();
}

QStringList TestDemoHotSpots::mismatches(const QStringList& expected) {
    FrmYanShi& d = forms::form<FrmYanShi>();
    const QHash<QString, forms::Control*> named = {{QStringLiteral("PicMenu"), d.PicMenu},
                                                   {QStringLiteral("PicHui"), d.PicHui},
                                                   {QStringLiteral("ImgHui"), d.ImgHui}};
    QStringList out;
    for (const QString& e : expected) {
        const qsizetype eq = e.indexOf(u'=');
        const qsizetype dot = e.indexOf(u'.');
        const QString name = e.left(dot);
        forms::Control* c =
            name.startsWith(QStringLiteral("LblZHU")) ? d.LblZHU[name.mid(6).toInt()] : named.value(name);
        const QString got = c ? m_fixture->propertyOf(c, e.mid(dot + 1, eq - dot - 1)) : QStringLiteral("<none>");
        if (got != e.mid(eq + 1))
            out += QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(e.left(eq), e.mid(eq + 1), got);
    }
    return out;
}

// Each row has a record, a factor for both gScaleX and gScaleY, and the expected property strings.
// Scale 0.8 is the 120-dots-per-inch case.
void TestDemoHotSpots::perStep_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char* name, const StepRecordBuilder& b, double scale, const QStringList& expected) {
        QTest::newRow(name) << b.str() << scale << expected;
    };

    // Menu bar: the bar at its default place or the step's own, the titles moved by it.
    row("A at the default place", B().menuBarCode(u'A'), 1,
        {"PicMenu.left=15", "PicMenu.top=405", "LblZHU1.rect=30,420 885x270", "LblZHU2.left=900",
         "LblZHU7.rect=6120,420 885x270", "LblZHU8.left=6120", "LblZHU10.left=7860"});
    // With menuBarPos the bar goes to the step's own place (120, 800) instead of the default 15,
    // 405. Title 1 then sits exactly at the bar's corner.
    row("B at its own place", B().menuBarCode(u'B').menuBarPos(120, 800), 1,
        {"PicMenu.left=120", "PicMenu.top=800", "LblZHU1.rect=120,800 810x285", "LblZHU3.rect=1725,800 810x285",
         "LblZHU6.left=5775", "LblZHU8.left=5775"});
    row("C: title 8 apart", B().menuBarCode(u'C'), 1, {"LblZHU1.left=180", "LblZHU8.left=8175", "LblZHU7.left=5400"});
    row("D: title 7 apart, 300 high", B().menuBarCode(u'D'), 1, {"LblZHU7.rect=8175,405 810x300"});
    row("E: title 5 on title 8", B().menuBarCode(u'E'), 1, {"LblZHU5.left=5685", "LblZHU8.left=5685"});
    row("G: title 1 left of the bar", B().menuBarCode(u'G'), 1, {"LblZHU1.rect=0,405 810x270", "LblZHU7.left=5670"});
    // Every place and size is multiplied by 0.8. For example, 15, 405 becomes 12, 324, and title
    // 1's 30,420 885x270 becomes 24,336 708x216.
    row("A at 120 dots per inch", B().menuBarCode(u'A'), 0.8,
        {"PicMenu.left=12", "PicMenu.top=324", "LblZHU1.rect=24,336 708x216"});

    // Task pane at its place 105, 1800: the common arrangement and variants 1 and 3.
    row("task pane 2: the common arrangement", B().menuBarCode(u'O').paneCode(4), 1,
        {"LblZHU26.rect=315,2340 1740x300", "LblZHU30.rect=315,3540 2280x435", "LblZHU33.rect=315,5415 1740x300",
         "LblZHU39.rect=315,7335 2640x300", "LblZHU38.top=11400", "LblZHU40.top=11400", "ImgHui.height=15"});
    // A link that the variant does without is read back with top 11400, as links 28 and 29 are
    // here.
    row("task pane 1 parks six links", B().menuBarCode(u'O').paneCode(2), 1,
        {"LblZHU26.width=1920", "LblZHU27.top=3060", "LblZHU28.top=11400", "LblZHU29.top=11400", "LblZHU30.top=2640",
         "LblZHU33.rect=315,4215 1200x300", "LblZHU34.top=4515", "LblZHU37.top=5415", "LblZHU39.top=6180"});
    row("task pane 3: link 30 above 29", B().menuBarCode(u'A').paneCode(7), 1,
        {"LblZHU29.rect=315,3660 1560x300", "LblZHU30.top=3240", "LblZHU31.top=11400",
         "LblZHU38.rect=315,3960 2280x300", "LblZHU34.top=5835", "LblZHU37.top=6735"});
    row("task pane 4 as 2", B().menuBarCode(u'O').paneCode(8), 1, {"LblZHU27.rect=315,2640 1560x300"});
    // The pane's place 105, 1800 becomes 84, 1440 at 0.8, and link 26's 315,2340 1740x300 becomes
    // 252,1872 1392x240.
    row("task pane at 120 dots per inch", B().menuBarCode(u'O').paneCode(4), 0.8,
        {"PicHui.left=84", "PicHui.top=1440", "LblZHU26.rect=252,1872 1392x240", "ImgHui.height=12"});

    // Control panel: the items where they lie in the desktop's panel at 0, 1680.
    row("view 0", B().viewCode(u"N0"), 1,
        {"LblZHU41.rect=3360,2490 1950x855", "LblZHU42.left=6945", "LblZHU43.rect=3360,3420 3022.5x855",
         "LblZHU50.rect=6945,6210 1755x855", "LblZHU51.rect=375,2445 1650x330", "LblZHU54.rect=375,4215 1830x330",
         "LblZHU55.rect=-30,1650 15x15", "LblZHU60.rect=-30,1650 15x15"});
    row("view 1", B().viewCode(u"N1"), 1,
        {"LblZHU41.rect=3345,3090 1995x450", "LblZHU45.rect=3345,5760 2670x690", "LblZHU46.rect=6105,5760 1695x690",
         "LblZHU47.rect=3345,6450 1110x690", "LblZHU48.rect=3345,6240 15x450", "LblZHU50.top=7140",
         "LblZHU55.rect=375,4395 750x330", "LblZHU56.top=4695", "LblZHU57.rect=-30,1650 15x15"});
    // Parked control-panel items read back as -30,1650 15x15, the same spot views 0 and 1 use for
    // items they lack.
    row("view 2 parks all twenty", B().viewCode(u"N2"), 1, {"LblZHU41.rect=-30,1650 15x15", "LblZHU54.top=1650"});
    // A non-digit view character gives the view 0 layout (item 41 at top 2490).
    row("a letter is view 0", B().viewCode(u"NX"), 1, {"LblZHU41.top=2490"});
    // A first character other than 'N' still lets the second character pick view 1's places.
    row("without the control panel the view digit still counts", B().viewCode(u"01"), 1, {"LblZHU47.top=6450"});
    // 3360,2490 1950x855 at 0.8 gives 2688,1992 1560x684.
    row("view 0 at 120 dots per inch", B().viewCode(u"N0"), 0.8, {"LblZHU41.rect=2688,1992 1560x684"});
}

// Both scale factors are set before the question is loaded and the form is fetched, so the layout
// is computed at the row's scale.
void TestDemoHotSpots::perStep() {
    QFETCH(QString, record);
    QFETCH(double, scale);
    QFETCH(QStringList, expected);
    shell::gScaleX = scale;
    shell::gScaleY = scale;
    m_fixture->setQuestion({record});
    forms::form<FrmYanShi>();
    const QStringList wrong = mismatches(expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// The rects of labels 1 to 60 are taken once. Then the four layout routines and setData run again,
// and every rect must match. before[i - 1] holds label i.
void TestDemoHotSpots::sameTwice() {
    // Each layout starts afresh from the record: building the step again moves nothing.
    m_fixture->setQuestion({B().menuBarCode(u'B').menuBarPos(120, 800).paneCode(3).viewCode(u"N1").str()});
    FrmYanShi& d = forms::form<FrmYanShi>();
    QStringList before;
    for (int i = 1; i <= 60; ++i)
        before += m_fixture->propertyOf(d.LblZHU[i], QStringLiteral("rect"));
    d.MenuCSH();
    d.HuiRenwuCSH();
    d.CtrlCSH();
    d.ToolCSH();
    d.setData();
    for (int i = 1; i <= 60; ++i)
        QCOMPARE(m_fixture->propertyOf(d.LblZHU[i], QStringLiteral("rect")), before[i - 1]);
}

// ToolCSH runs twice. Each time, ImgStart and ImgMenu must lose their picture and ImgHui must go
// to top -90. ImgTool, ImgMyPc and link 26's rect must keep what they had.
void TestDemoHotSpots::highlightReset() {
    // The Start-menu and menu-bar highlights go, the task-pane underline leaves the form, and
    // nothing else changes, however often.
    m_fixture->setQuestion({B().menuBarCode(u'A').paneCode(3).str()});
    FrmYanShi& d = forms::form<FrmYanShi>();
    // A pixmap with a size is not null, so the isNull checks tell a cleared image from a kept one.
    const QPixmap picture(30, 20);
    for (forms::Image* image : {d.ImgStart, d.ImgMenu, d.ImgTool, d.ImgMyPc})
        image->setPicture(picture);
    d.ImgHui->setTop(3000);
    const QString spots = m_fixture->propertyOf(d.LblZHU[26], QStringLiteral("rect"));
    for (int i = 0; i < 2; ++i) {
        d.ToolCSH();
        QVERIFY(d.ImgStart->Picture().isNull());
        QVERIFY(d.ImgMenu->Picture().isNull());
        QCOMPARE(d.ImgHui->Top(), -90.0);
    }
    QVERIFY(!d.ImgTool->Picture().isNull());
    QVERIFY(!d.ImgMyPc->Picture().isNull());
    QCOMPARE(m_fixture->propertyOf(d.LblZHU[26], QStringLiteral("rect")), spots);
}

// Level "1", "2" or any other value selects level1Layout, level2Layout or level3Layout. Item is
// 1-based. The last two columns are the rects expected under the desktop's and the demonstration's
// width tables. Only widths differ, for example 10215 against 9600 for S6 item 3, and 3675 against
// 2400 for the Start cascades.
void TestDemoHotSpots::popupWidths_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("demonstration");
    QTest::newRow("S6 list") << "1"
                             << "S6" << 3 << "210,495 10215x240"
                             << "210,495 9600x240";
    QTest::newRow("S5 list alike") << "1"
                                   << "S5" << 1 << "60,15 2025x240"
                                   << "60,15 2025x240";
    QTest::newRow("All Programs alike") << "1"
                                        << "84" << 11 << "90,1380 2595x345"
                                        << "90,1380 2595x345";
    QTest::newRow("A1 rows alike") << "1"
                                   << "A1" << 17 << "45,5040 3000x270"
                                   << "45,5040 3000x270";
    QTest::newRow("Start cascade 8410") << "2"
                                        << "8410" << 15 << "90,4830 3675x345"
                                        << "90,4830 2400x345";
    QTest::newRow("Start cascade 8401") << "2"
                                        << "8401" << 2 << "90,345 3675x345"
                                        << "90,345 2400x345";
    QTest::newRow("A110 alike") << "2"
                                << "A110" << 2 << "45,390 2415x270"
                                << "45,390 2415x270";
    // The level-3 layout takes no code, so this row's empty code column is never read.
    QTest::newRow("level 3") << "3"
                             << "" << 9 << "90,2760 2595x345"
                             << "90,2760 1980x345";
}

void TestDemoHotSpots::popupWidths() {
    namespace layout = desktop::layout;
    QFETCH(QString, level);
    QFETCH(QString, code);
    QFETCH(int, item);
    QFETCH(QString, desktop);
    QFETCH(QString, demonstration);
    // A level of neither "1" nor "2" falls through to the level-3 layout.
    const auto items = [&](const layout::PopupWidths& w) {
        if (level == u"1")
            return layout::level1Layout(code, 1, 1, w);
        if (level == u"2")
            return layout::level2Layout(code, 1, 1, w);
        return layout::level3Layout(1, 1, w);
    };
    // item - 1 turns the 1-based row item into a container index.
    QCOMPARE(rectText(items(layout::kDesktopPopups).at(std::size_t(item - 1))), desktop);
    QCOMPARE(rectText(items(layout::kDemonstrationPopups).at(std::size_t(item - 1))), demonstration);
}

void TestDemoHotSpots::groupRowsScaled() {
    // Each row is built on the whole twips of the one above: 45 x 1.25 = 56.25 gives 56, then 393.5
    // gives 394 (to the even neighbour), and so on.
    const auto tops = desktop::layout::groupTops(u"911141", 270, 1, 1.25);
    QCOMPARE(tops.size(), std::size_t(17));
    QCOMPARE(tops[0], 56.0);
    QCOMPARE(tops[1], 394.0);
    QCOMPARE(tops[2], 732.0);
    QCOMPARE(tops[3], 1070.0);
    // The rows of both forms come from the same group sizes: "C1" at pitch 330 parts groups by 150.
    const auto c1 = desktop::layout::level1Layout(u"C1", 1, 1, desktop::layout::kDemonstrationPopups);
    QStringList c1Tops;
    for (const auto& r : c1)
        c1Tops += QString::number(r.top);
    QCOMPARE(c1Tops.join(u','), QStringLiteral("45,375,705,1035,1515,1995,2325,2805,3285,3615,4095"));
}

QTEST_MAIN(TestDemoHotSpots)
#include "tst_demohotspots.moc"
