/*
 * Qt Test cases that load the desktop form and check several things: its placement at different
 * scales, how the neighbouring bar docks, the hot-spot tooltips, the state after loading, the
 * reset of resume steps, loading when bank files are absent, and the stacking order of its panels.
 * Each case gets a new DesktopFixture from init, and cleanup destroys it. Data functions feed
 * their rows into the matching test through QFETCH.
 */
#include "DesktopFixture.h"
#include "FormsTestSupport.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/EventLog.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"
#include "shell/Globals.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::DesktopFixture;

class TestFrmMain : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() {
        m_fixture.reset();
        // placement and captionStripDrag write these shared scale globals, so restoring 1 here
        // stops later cases from starting at a leftover scale.
        shell::gScaleX = 1;
        shell::gScaleY = 1;
    }

    void placement_data();
    void placement();
    void captionStripDrag_data();
    void captionStripDrag();
    void tooltips_data();
    void tooltips();
    void setUp();
    void resumeStepsOfTheFirstFortyQuestions();
    void missingTablesLeaveEmptyEntries();
    void windowedStacking();

private:
    // Created in init and reset in cleanup, so no case sees the desktop or bank state left by
    // another.
    std::unique_ptr<DesktopFixture> m_fixture;
};

// The offscreen screen is 800 pixels high: the desktop is maximised when 650 x gScaleY reaches it.
void TestFrmMain::placement_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("state");
    QTest::addColumn<QRectF>("normal"); // twips

    // Converts the screen height to pixels at 15 twips per pixel, the same ratio that makes 12000
    // x 9000 twips equal 800 x 600 pixels in the first row.
    const double screen = forms::Form::screenHeight() / 15;
    // At scale 1 the form is 12000 x 9000 twips, so the centred offsets are (12000 - 12000) / 2 =
    // 0 across and (12000 - 9000) / 2 = 1500 down.
    QTest::newRow("taller screen: centred 800 x 600") << 1.0 << 0 << QRectF(0, 1500, 12000, 9000);
    // At 0.5 the size halves to 6000 x 4500, and the offsets become (12000 - 6000) / 2 = 3000 and
    // (12000 - 4500) / 2 = 3750.
    QTest::newRow("smaller scale: centred and smaller") << 0.5 << 0 << QRectF(3000, 3750, 6000, 4500);
    // Here 650 x scale equals the screen height exactly, so the window state is expected to be 2
    // and the empty rectangle skips both geometry checks.
    QTest::newRow("650 x gScaleY equal to the screen: maximised") << screen / 650 << 2 << QRectF();
    // Only the left edge is predicted: the width is 12000 x scale and the left is half of what
    // remains. The zero size makes this rectangle empty, which tells placement() to compare Left
    // alone.
    QTest::newRow("650 x gScaleY just below the screen: centred")
        << (screen - 1) / 650 << 0 << QRectF((12000 - 12000 * (screen - 1) / 650) / 2, 0, 0, 0);
}

void TestFrmMain::placement() {
    QFETCH(double, scale);
    QFETCH(int, state);
    QFETCH(QRectF, normal);

    shell::gScaleX = scale;
    shell::gScaleY = scale;
    FrmMain& m = m_fixture->desk();
    QCOMPARE(m.WindowState(), state);
    // A non-empty expected rectangle means the full geometry is compared. An empty one in the
    // normal state means only the left edge is compared.
    if (state == 0 && !normal.isEmpty())
        QCOMPARE(QRectF(m.Left(), m.Top(), m.Width(), m.Height()), normal);
    if (state == 0 && normal.isEmpty())
        QCOMPARE(m.Left(), normal.left());

    // The bar's bottom-right corner lies on the desktop's.
    forms::Form& bar = m_fixture->neighbours().bar();
    QCOMPARE(bar.Left() + bar.Width(), m.Left() + m.Width());
    QCOMPARE(bar.Top() + bar.Height(), m.Top() + m.Height());
}

void TestFrmMain::captionStripDrag_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("docked");

    const double screen = forms::Form::screenHeight() / 15;
    QTest::newRow("right press re-docks the bar") << 1.0 << 2 << true;
    QTest::newRow("middle press re-docks the bar") << 1.0 << 4 << true;
    // The scaled height equals the screen, which is still the normal case in placement_data, so
    // the press is expected to re-dock.
    QTest::newRow("650 x gScaleY equal to the screen still re-docks") << screen / 650 << 2 << true;
    // One pixel more makes 650 x gScaleY pass the screen height, and the press is expected to
    // leave the moved bar where it is.
    QTest::newRow("650 x gScaleY above the screen does nothing") << (screen + 1) / 650 << 2 << false;
}

void TestFrmMain::captionStripDrag() {
    QFETCH(double, scale);
    QFETCH(int, button);
    QFETCH(bool, docked);

    shell::gScaleX = scale;
    shell::gScaleY = scale;
    FrmMain& m = m_fixture->desk();
    forms::Form& bar = m_fixture->neighbours().bar();
    // The bar is moved off the corner first, so a re-dock shows up as a change; otherwise the
    // comparison would pass even if the press did nothing.
    bar.move(15, 15);
    // Sends a press with the given button and no modifiers at (10, 10) on lblMove; only its effect
    // on the bar is checked.
    m.lblMove->onMouseDown(button, 0, 10, 10);
    QCOMPARE(bar.Left() + bar.Width() == m.Left() + m.Width(), docked);
}

void TestFrmMain::tooltips_data() {
    QTest::addColumn<int>("hotSpot");
    QTest::addColumn<QString>("tooltip");

    QTest::newRow("11") << 11 << QStringLiteral("返回");
    QTest::newRow("13") << 13 << QStringLiteral("向上");
    // A null QString in a row means that hot spot is expected to have no tooltip text.
    QTest::newRow("14 has none") << 14 << QString();
    QTest::newRow("15 has none") << 15 << QString();
    QTest::newRow("16") << 16 << QStringLiteral("剪切");
    QTest::newRow("19") << 19 << QStringLiteral("撤消");
    QTest::newRow("22") << 22 << QStringLiteral("文件夹选项");
    QTest::newRow("23") << 23 << QStringLiteral("查看");
    QTest::newRow("24 has none") << 24 << QString();
    QTest::newRow("27 has none") << 27 << QString();
    QTest::newRow("28") << 28 << QStringLiteral("将选择的项目复制到您选择的位置。");
    QTest::newRow("30 has none") << 30 << QString();
    QTest::newRow("33 has none") << 33 << QString();
    QTest::newRow("37") << 37 << QStringLiteral("显示到网站，网络计算机和 FTP 站点的快捷方式。");
    QTest::newRow("38") << 38 << QStringLiteral("发送包含选择的文件或在选择的文件夹中的文件副本的电子邮件。");
    QTest::newRow("39 has none") << 39 << QString();
}

void TestFrmMain::tooltips() {
    QFETCH(int, hotSpot);
    QFETCH(QString, tooltip);
    // LblZHU is indexed by hot-spot number, and the QVERIFY fails the row instead of dereferencing
    // an empty slot.
    forms::Label* spot = m_fixture->desk().LblZHU[hotSpot];
    QVERIFY(spot);
    QCOMPARE(spot->ToolTipText(), tooltip);
}

void TestFrmMain::setUp() {
    FrmMain& m = m_fixture->desk();
    // Each string gives an expected property value of the loaded desktop as name=value. mismatches
    // returns those that differ, and all of them are reported in one failure instead of stopping
    // at the first.
    const QStringList differences = m_fixture->mismatches({
        "PicTable.picture=9lX001",
        "PicMyPc.picture=9lX002",
        "PicCtrl.picture=9lX003",
        "PicStart.picture=9lX005",
        "ImgLogo.rect=10170,8130 1740x345",
        "lblMove.rect=1440,0 9495x375",
        "LblSuccess.visible=0",
        "LblSuccess.left=2640",
        "LblSuccess.top=3840",
        "LHelp.font=11/1/0/0/宋体",
        "LstLA.font=9/0/0/0/宋体",
        "Label1.caption=",
        "calls=ToolCSH",
        "ComboRecord=NONO",
        "SelectedElement=00",
    });
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
    QCOMPARE(m.LblSuccess->FontSize(), 72.0);
    QCOMPARE(m.StyleTable.fontName(1), QStringLiteral("黑体"));
    // The exam data path must be the folder the fixture's bank provides.
    QCOMPARE(m.ExamDataPath, m_fixture->bank().examDataFolder());
    // Every item array of the right-click menu holds elements 0 to 10.
    for (const auto& items : m.sQlvtSub)
        QCOMPARE(items->count(), 11);
    for (const auto& items : m.sQlvtInde)
        QCOMPARE(items->count(), 11);
    // Every hot spot exists, in the panel of its part.
    for (int i = 1; i <= 102; ++i)
        QVERIFY2(m.LblZHU[i], qPrintable(QString::number(i)));
    // Three sample spots, at both ends of the range and one between, are checked against the panel
    // that holds their widget.
    QCOMPARE(m.LblZHU[1]->widget()->parentWidget(), m.PicMenu);
    QCOMPARE(m.LblZHU[70]->widget()->parentWidget(), m.PicTable);
    QCOMPARE(m.LblZHU[102]->widget()->parentWidget(), m.PicMyPc);
}

void TestFrmMain::resumeStepsOfTheFirstFortyQuestions() {
    // Filling every entry with 7 lets the test tell the reset value 1 apart from an entry the load
    // left alone.
    engine::gResumeStep.fill(7);
    m_fixture->desk();
    // Entries 1 and 40 are reset to 1, while 41 and a far entry, 500, keep 7. This checks both
    // sides of the boundary.
    QCOMPARE(engine::gResumeStep.value(1), 1);
    QCOMPARE(engine::gResumeStep.value(40), 1);
    QCOMPARE(engine::gResumeStep.value(41), 7);
    QCOMPARE(engine::gResumeStep.value(500), 7);

    // Loading the desktop again (a new practice) resets them again.
    engine::gResumeStep.fill(7);
    // The desktop is unloaded first so that the next desk() call goes through the load again. The
    // second fill shows the reset happens on that load too.
    m_fixture->desk().unload();
    m_fixture->desk();
    QCOMPARE(engine::gResumeStep.value(40), 1);
    QCOMPARE(engine::gResumeStep.value(41), 7);
}

void TestFrmMain::missingTablesLeaveEmptyEntries() {
    // Two bank files are removed before the desktop loads. The test expects loading to go on and
    // leave empty defaults: an empty style entry, a black colour and no picture in PicTable.
    m_fixture->bank().removeBankFile(QStringLiteral("288905.mxy"));
    m_fixture->bank().removeBankFile(QStringLiteral("9lX001.mxy"));
    FrmMain& m = m_fixture->desk();
    QCOMPARE(m.StyleTable.entry(0), QString());
    QCOMPARE(m.StyleTable.colour(10), QColor(Qt::black));
    QVERIFY(m.PicTable->Picture().isNull());
    // PicMyPc's file was not removed, so its picture is still expected to come from that file.
    QCOMPARE(m_fixture->probe(QStringLiteral("PicMyPc.picture")), QStringLiteral("9lX002"));
}

void TestFrmMain::windowedStacking() {
    // Top first: a press meets the pieces in this order.
    const QStringList order = {"Image6",  "Pic3J",    "Pic2J",  "Pic1J",     "PicStart", "PicMyPc", "PicCtrl",
                               "PicLeft", "PicRight", "PicTop", "PicBottom", "Text1",    "Text2",   "Text3",
                               "LstLA",   "PicTable", "PicHui", "PicTool",   "PicMenu"};
    FrmMain& m = m_fixture->desk();
    for (const QString& name : order) {
        // Every piece gets the same 1500 x 1000 rectangle at (3000, 3000) and is made visible, so
        // all of them overlap under the clicked point.
        forms::Control* piece = forms::asControl(m.findChild<QWidget*>(name));
        QVERIFY2(piece, qPrintable(name));
        piece->move(3000, 3000, 1500, 1000);
        piece->widget()->setVisible(true);
    }
    // The window must be shown and exposed before clicks are delivered to whichever widget is on
    // top.
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));

    // Each press goes to the piece on top, which is then taken away.
    testsupport::EventLogScope log;
    QStringList met;
    for (qsizetype i = 0; i < order.size(); ++i) {
        // The log is cleared before each click, so only the entries from this click are read.
        forms::EventLog::clear();
        testsupport::play(&m, QStringLiteral("click Image6"));
        const QStringList presses = forms::EventLog::entries().filter(QStringLiteral(".MouseDown"));
        QVERIFY2(!presses.isEmpty(), qPrintable(QStringLiteral("nothing took the press after ") + met.join(u',')));
        // Takes the text before the first dot of the first MouseDown entry as the name of the
        // piece that got the press.
        const QString name = presses.first().section(u'.', 0, 0);
        met += name;
        // Hiding the piece that took the press lets the next click fall through to the piece
        // beneath it. This builds up the top-to-bottom order in met.
        m.findChild<QWidget*>(name)->setVisible(false);
    }
    QCOMPARE(met, order);
}

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
