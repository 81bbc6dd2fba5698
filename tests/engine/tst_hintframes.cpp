/*
 * Checks how the slot codes of a hint step turn into visible highlight frames. hotSpotNumber tests
 * how checks::hintHotSpot maps a two-character code to a hot-spot number. frames builds a one-step
 * question whose record carries the three slots, puts every hot spot and panel at known places,
 * fires TimerDisFK and lists the shapes left visible. Because of the fixed layout, each expected
 * rectangle can be worked out from the spot number alone.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/CheckSupport.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Timer.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

class TestHintFrames : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void hotSpotNumber_data();
    void hotSpotNumber();
    void frames_data();
    void frames();

private:
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestHintFrames::hotSpotNumber_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("n");
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("05") << "05" << 5;
    // A letter followed by a digit gives the digit: A3 yields 3.
    QTest::newRow("menu title A3") << "A3" << 3;
    // S1 yields 0, the same value as 00.
    QTest::newRow("icon S1") << "S1" << 0;
    // Z3 yields 103, one past the 102 hot spots laid out in frames.
    QTest::newRow("Z3") << "Z3" << 103;
    QTest::newRow("00") << "00" << 0;
}

void TestHintFrames::hotSpotNumber() {
    QFETCH(QString, code);
    QFETCH(int, n);
    QCOMPARE(engine::checks::hintHotSpot(code), n);
}

void TestHintFrames::frames_data() {
    QTest::addColumn<QString>("slotA");
    QTest::addColumn<QString>("slotB");
    QTest::addColumn<QString>("slotC");
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("expected"); // the frames shown, "name=left,top widthxheight"

    // Hot spot n lies at (10n, n) in its panel, 100 + n wide and 200 high; the panels PicTool,
    // PicTable and PicMyPc are 3000 x 600.
    const QString none = QStringLiteral("0000000000");
    QTest::newRow("no slot that counts") << none << none << none << true << QStringList{};
    // SlotC D with spot A2: n = 2 puts ShapeMenu at (10 x 2, 2) = (20, 2), 100 + 2 = 102 wide and
    // 200 high.
    QTest::newRow("SlotC D frames its element")
        << none << none << "DA2010A200" << true << QStringList{"ShapeMenu=20,2 102x200"};
    QTest::newRow("SlotA D is ignored") << "DA2010A200" << none << none << true << QStringList{};
    // Both slots aim at ShapeMenu. The frame follows SlotA (spot 5 at 50,5, 105 wide) and not
    // SlotC (spot 2).
    QTest::newRow("SlotA over SlotC on the same frame")
        << "HA50100000" << none << "HA20100000" << true << QStringList{"ShapeMenu=50,5 105x200"};
    // Different shapes do not compete: ShapeMenu from SlotA and ShapeTool from SlotB (spot 18 at
    // 180,18, 118 wide) are both shown.
    QTest::newRow("SlotB toolbar 18 and SlotA A5 show both")
        << "HA50100000"
        << "H180100000" << none << true << QStringList{"ShapeMenu=50,5 105x200", "ShapeTool=180,18 118x200"};
    // Whole-panel frames sit 15 inside a 3000 x 600 panel: at 15,15, and 3000 - 30 = 2970 by 600 -
    // 30 = 570.
    QTest::newRow("25 frames the whole toolbar")
        << "H250100000" << none << none << true << QStringList{"ShapeTool=15,15 2970x570"};
    QTest::newRow("69 frames the whole desktop")
        << "H690100000" << none << none << true << QStringList{"ShapeTable=15,15 2970x570"};
    QTest::newRow("Z3 frames the whole My Computer panel")
        << "HZ30100000" << none << none << true << QStringList{"ShapeMyPc=15,15 2970x570"};
    // The Start frame has a fixed rectangle that does not depend on the hot-spot layout set up in
    // frames().
    QTest::newRow("Start menu entry 75 frames the Start button")
        << "H750100000" << none << none << true << QStringList{"ShapeStart=15,8520 1455x450"};
    QTest::newRow("70 frames the Start button too")
        << "H700100000" << none << none << true << QStringList{"ShapeStart=15,8520 1455x450"};
    QTest::newRow("task pane 30") << "H300100000" << none << none << true << QStringList{"ShapeHui=300,30 130x200"};
    QTest::newRow("control panel 45") << "H450100000" << none << none << true
                                      << QStringList{"ShapeCtrl=450,45 145x200"};
    QTest::newRow("icon 62") << "H620100000" << none << none << true << QStringList{"ShapeTable=620,62 162x200"};
    QTest::newRow("My Computer 95") << "H950100000" << none << none << true << QStringList{"ShapeMyPc=950,95 195x200"};
    // S1, 67 and 68 spread over all three slots leave every shape hidden.
    QTest::newRow("S1, 67, 68 give none") << "HS10100000"
                                          << "H670100000"
                                          << "H680100000" << true << QStringList{};
    // With LHelp hidden no frame is shown, yet frames() still expects ShapeMenu to have been moved
    // to 50.
    QTest::newRow("hint label hidden: placed, not shown") << "HA50100000" << none << none << false << QStringList{};
}

void TestHintFrames::frames() {
    QFETCH(QString, slotA);
    QFETCH(QString, slotB);
    QFETCH(QString, slotC);
    QFETCH(bool, hints);
    QFETCH(QStringList, expected);

    // One step with ActionCode 7000 and the three slots under test; build({1}) runs before desk()
    // loads the desktop.
    m_fixture->setQuestion({StepRecordBuilder().actionCode(u"7000").slotA(slotA).slotB(slotB).slotC(slotC).str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // Spot n is placed at (10n, n) and sized (100 + n) x 200, so a frame's rectangle shows which
    // spot produced it.
    for (int n = 1; n <= 102; ++n)
        m.LblZHU[n]->move(10 * n, n, 100 + n, 200);
    // The three panels that whole-panel frames cover are resized to 3000 x 600 and keep their
    // position.
    for (forms::PictureBox* p : {m.PicTool, m.PicTable, m.PicMyPc})
        p->move(p->Left(), p->Top(), 3000, 600);
    m.LHelp->setVisible(hints);
    // Firing the timer directly runs the frame placement at once, without waiting for the timer's
    // interval.
    m.TimerDisFK->fire();

    QStringList shown;
    for (forms::Shape* s : {m.ShapeMenu, m.ShapeTool, m.ShapeHui, m.ShapeCtrl, m.ShapeTable, m.ShapeStart, m.ShapeMyPc})
        if (s->Visible())
            shown += s->Name() +
                     QStringLiteral("=%1,%2 %3x%4").arg(s->Left()).arg(s->Top()).arg(s->Width()).arg(s->Height());
    QCOMPARE(shown, expected);
    // The timer is expected to switch itself off after this one firing.
    QVERIFY(!m.TimerDisFK->Enabled());
    if (!hints && slotA == u"HA50100000")
        QCOMPARE(m.ShapeMenu->Left(), 50.0);
}

QTEST_MAIN(TestHintFrames)
#include "tst_hintframes.moc"
