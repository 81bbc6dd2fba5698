/*
 * Tests the dialog tab strip drawn over Image1 and the back-step of the combo field. strip builds
 * step 1 with a picture, a target, a hint and a tab record (layout letter, tab shown, tab to
 * click) and clicks the LblXXK tabs listed in the row. It then compares the picture, the hint
 * caption and control rectangles, and gathers every mismatch into one failure message. comboBack
 * builds six steps, starts at the row's step and checks how far a click on LblXXK(0) moves gStepNo
 * back. init loads layouts A to D for every test function.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/Shape.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// The dialog picture stands in Image1 at (1500, 1200); its strip lies 300 below its top, each tab
// 255 high and 800 wide from left 100. Tab i's page is PIC00((i - 1) mod 6 + 1).
constexpr int kDialogLeft = 1500, kDialogTop = 1200, kStripTop = 300;

// Builds "T", a count character (0 to 9 as digits, 10 upward as A, B, ...), the strip top in four
// digits, the tab height in three digits, and then "PIC00n" with a four-digit left for each tab.
// With shrinkingThird, tab 4's left is 50, below tab 3's 1700, so tab 3 falls back to width 990.
QString tabLayout(int count, bool shrinkingThird = false) {
    QString line = QStringLiteral("T") + QString(count <= 9 ? QChar(u'0' + count) : QChar(u'A' + count - 10));
    line += QStringLiteral("%1%2").arg(kStripTop, 4, 10, QLatin1Char('0')).arg(255, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= count; ++i) {
        const int left = shrinkingThird && i == 4 ? 50 : 100 + (i - 1) * 800;
        line += QStringLiteral("PIC00%1%2").arg((i - 1) % 6 + 1).arg(left, 4, 10, QLatin1Char('0'));
    }
    return line;
}

// Prints a control as "left,top WxH", the form used by the expected strings.
QString rect(const forms::Control* c) {
    return QStringLiteral("%1,%2 %3x%4").arg(c->Left()).arg(c->Top()).arg(c->Width()).arg(c->Height());
}

} // namespace

class TestDialogTabs : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.reset(); }

    void strip_data();
    void strip();
    void comboBack_data();
    void comboBack();

private:
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDialogTabs::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    // A: five tabs, B: thirteen, C: twelve, D: three whose third has a smaller next left.
    m_fixture->bank().setTabLayouts({tabLayout(5), tabLayout(13), tabLayout(12), tabLayout(3, true)});
}

void TestDialogTabs::strip_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("toClick");
    QTest::addColumn<QList<int>>("clicks");
    // "key=value": picture, hint, target (Label1 rect), frame (Shape1 rect), tabN (LblXXK(N) rect)
    QTest::addColumn<QStringList>("expected");

    // Screen positions add the dialog origin: tab i is at left 1500 + 100 + (i - 1) * 800 and top
    // 1200 + 300 = 1500, e.g. tab 4 at 4000. While the wrong tab is shown, the target shrinks to
    // 900,900 1x1 and Shape1 frames the tab to click. Tab 5 is the last one, so its width is 990.
    const QString target = QStringLiteral("900,900 600x300");
    QTest::newRow("the expected tab shown: own picture, target open")
        << QChar(u'A') << 3 << 3 << QList<int>{}
        << QStringList{"picture=BACK01", "hint=提示", "target=" + target, "frame=" + target};
    QTest::newRow("shown 2, to click 4: page 2, frame on tab 4")
        << QChar(u'A') << 2 << 4 << QList<int>{}
        << QStringList{"picture=PIC002",          "hint=请选择第4个选项卡", "target=900,900 1x1",
                       "frame=4000,1500 800x255", "tab4=4000,1500 800x255", "tab5=4800,1500 990x255"};
    QTest::newRow("a click on tab 3 shows page 3 only")
        << QChar(u'A') << 2 << 4 << QList<int>{3}
        << QStringList{"picture=PIC003", "hint=请选择第4个选项卡", "target=900,900 1x1", "frame=4000,1500 800x255"};
    QTest::newRow("a click on tab 4 opens the target")
        << QChar(u'A') << 2 << 4 << QList<int>{3, 4}
        << QStringList{"picture=BACK01", "hint=提示", "target=" + target, "frame=" + target};
    QTest::newRow("going back to another tab shuts it again")
        << QChar(u'A') << 2 << 4 << QList<int>{4, 1}
        << QStringList{"picture=PIC001", "hint=请选择第4个选项卡", "target=900,900 1x1"};
    QTest::newRow("D shows page 13 and lowers tabs 7-13")
        << QChar(u'B') << 13 << 1 << QList<int>{}
        << QStringList{"picture=PIC001",         "tab1=1600,1500 800x255",    "tab6=5600,1500 1050x255",
                       "tab7=6400,1800 800x255", "tab12=10400,1800 1050x255", "tab13=11200,1800 990x255"};
    // Before the click, tab 1 is expected in the row at top 1500 and tab 7 at 1800; after clicking
    // tab 2 the two rows are expected to trade places.
    QTest::newRow("twelve tabs, shown 8, click on 2 swaps the rows")
        << QChar(u'C') << 8 << 1 << QList<int>{2}
        << QStringList{"picture=PIC002", "tab1=1600,1800 800x255", "tab7=6400,1500 800x255"};
    // Tab 3 is at 1500 + 1700 = 3200, and its next left is 50, so its width is 990.
    QTest::newRow("a next left smaller than its own gives 990")
        << QChar(u'D') << 1 << 1 << QList<int>{} << QStringList{"tab3=3200,1500 990x255", "tab2=2400,1500 800x255"};
    // For letter V no layout is selected, and tab 1 is expected at -1,-1 with size 1x1.
    QTest::newRow("a letter outside A-U keeps the tab line of the last step")
        << QChar(u'V') << 1 << 1 << QList<int>{} << QStringList{"tab1=-1,-1 1x1"};
}

void TestDialogTabs::strip() {
    QFETCH(QChar, letter);
    QFETCH(int, shown);
    QFETCH(int, toClick);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, expected);

    const QString record = StepRecordBuilder()
                               .prefix(u"001")
                               .actionCode(u"0001")
                               .image(1, kDialogLeft, kDialogTop, u"BACK01")
                               .target(900, 900, 600, 300)
                               .hint(200, 200)
                               .hintLine(6)
                               .tabRecord(letter, shown, toClick, 1)
                               .str();
    // Step 2 is a plain step; no click in these rows completes step 1, so builtStep must stay 1
    // throughout.
    m_fixture->setQuestion({record, StepRecordBuilder().prefix(u"002").actionCode(u"0001").str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // Clicks are sent in row order; LblXXK is indexed by tab number.
    for (int tab : clicks)
        m.LblXXK[tab]->onClick();

    QStringList differences;
    // A key other than picture, hint, target or frame is read as "tabN", and the number after the
    // first three characters picks the tab, e.g. "tab12" gives 12.
    for (const QString& e : expected) {
        const QString key = e.section(u'=', 0, 0);
        const QString want = e.section(u'=', 1);
        QString got;
        if (key == u"picture")
            got = m_fixture->probe(QStringLiteral("Image1.picture"));
        else if (key == u"hint")
            got = m.LHelp->Caption();
        else if (key == u"target")
            got = rect(m.Label1);
        else if (key == u"frame")
            got = rect(m.Shape1);
        else
            got = rect(m.LblXXK[key.mid(3).toInt()]);
        if (got != want)
            differences += key + QStringLiteral(": got ") + got + QStringLiteral(", want ") + want;
    }
    // Every mismatch is reported at once, one per line.
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QCOMPARE(builtStep(), 1);
}

void TestDialogTabs::comboBack_data() {
    // A count of 0 is expected to go back one step, like a step without a combo record; a count
    // that would pass step 1 stops at step 1.
    QTest::addColumn<int>("backCount"); // -1: no combo record
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expectedStep");

    QTest::newRow("count 0 goes back one step") << 0 << 5 << 4;
    QTest::newRow("count 3 goes back three") << 3 << 5 << 2;
    QTest::newRow("no combo record: one step") << -1 << 5 << 4;
    QTest::newRow("no combo record at step 1 stays at 1") << -1 << 1 << 1;
    QTest::newRow("a count past step 1 stops at step 1") << 9 << 3 << 1;
}

void TestDialogTabs::comboBack() {
    QFETCH(int, backCount);
    QFETCH(int, step);
    QFETCH(int, expectedStep);

    QStringList records;
    for (int i = 1; i <= 6; ++i) {
        StepRecordBuilder b;
        // Every one of the six steps gets the same record, so the click behaves the same at
        // whichever step the row starts.
        b.prefix(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))).actionCode(u"0001").dragLimit(3000, 2000);
        // Without a combo record, the tab strip places the combo field from the layout.
        if (backCount >= 0)
            b.comboRecord(backCount);
        else
            b.image(1, kDialogLeft, kDialogTop, u"BACK01").tabRecord(u'A', 1, 1, 1);
        records += b.str();
    }
    m_fixture->setQuestion(records);
    m_fixture->build({step});
    FrmMain& m = m_fixture->desk();
    if (backCount >= 0)
        QCOMPARE(rect(m.LblXXK[0]), QStringLiteral("3000,2000 1095x285"));
    m.LblXXK[0]->onClick();
    // Both the global step number and the step the fixture built must match, e.g. count 3 from
    // step 5 gives 2.
    QCOMPARE(engine::gStepNo, expectedStep);
    QCOMPARE(builtStep(), expectedStep);
}

QTEST_MAIN(TestDialogTabs)
#include "tst_dialogtabs.moc"
