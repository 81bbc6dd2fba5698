/*
 * Tests the context menu that the demonstration form draws itself from the program's context-menu
 * file. init writes the file from menus() into a fresh bank for each test; most cases then load a
 * one-step question, place the pointer, and call RightKeyMenu, followed by RightKeySub for the
 * sub-menu. shownMenu and shownSubmenu flatten the visible labels, arrows and separator lines into
 * strings measured from the menu's own corner, so expectations hold wherever the menu lands. The
 * cases cover rows and size, the record the action code picks, the aimed entry and pointer stride,
 * fits at the form's edges, the sub-menu, a missing file, and calls made while no demonstration
 * runs.
 */
#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "demo/FrmYanShi.h"
#include "engine/Session.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>

using demo::FrmYanShi;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Turns a map of line numbers to texts into one record of the file.
QStringList record(const QHash<int, QString>& lines) {
    return testsupport::SessionFixture::contextMenuRecord(lines);
}

// The context-menu file of these tests, by (group, record); every other line "0".
//   group 1 record 1: a header with a sub-menu, a list with a separator, a second header, a list
//   group 1 record 2: headers only (two), for the fits, whose size is known: 690 x 630
//   group 1 record 3: a list of twelve texts
//   group 1 record 9: one list "九号", which a hundreds digit 0 in group 2 reads
//   group 4 record 3: one list "四组三号"
QHash<QPair<int, int>, QStringList> menus() {
    // twelve holds "1" to "12", so each joined list has two items more than the ten a list shows.
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QString::number(i);
    return {
        {{1, 1},
         record({{1, "11"},
                 {2, "新建(&W)"},
                 {3, "文件夹(&F)|-|快捷方式(&S)"},
                 {4, "剪切(&T)|-|粘贴(&P)|"},
                 {8, "发送到(&N)"},
                 {9, ""},
                 {15, "属性(&R)"}})},
        {{1, 2}, record({{2, "排列图标(&I)"}, {3, "-|名称|-|-|-|-|-|-|大小"}, {5, "刷新(&E)"}})},
        {{1, 3}, record({{4, twelve.join(u'|')}, {2, "工具栏"}, {3, twelve.join(u'|')}})},
        {{1, 9}, record({{4, "九号"}})},
        {{4, 3}, record({{4, "四组三号"}})},
    };
}

// Where the pointer was aimed before the menu opened.
constexpr int kEarlierAimX = 777;
// open presets TargetX and TargetY to these values, so an entry digit that matches nothing leaves
// them unchanged.
constexpr int kEarlierAimY = 888;

// Every menu step shares one target area, so only the action code differs between cases.
StepRecordBuilder menuStep(QStringView code) {
    return StepRecordBuilder().actionCode(code).target(2000, 3000, 900, 600);
}

} // namespace

class TestDrawnMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }
    void init();
    void cleanup();

    void rows_data();
    void rows();
    void recordInForce_data();
    void recordInForce();
    void target_data();
    void target();
    void fit_data();
    void fit();
    void submenu_data();
    void submenu();
    void missingFile();
    void nothingWithoutDemonstration();

private:
    // The demonstration on the one-step question `step`, the pointer at (x, y), the menu opened.
    FrmYanShi& open(const QString& step, double x, double y);
    // The shown parts of the menu, from its corner: "name=caption@dx,dy" for captions, "name@-dx,dy"
    // (from the right edge) for arrows, "name@x1,y..x2" (x2 from the right edge) for lines.
    static QStringList shownMenu(FrmYanShi& d);
    static QStringList shownSubmenu(FrmYanShi& d);

    std::unique_ptr<DesktopFixture> m_fixture;
};

// The menu file is written before any question loads; gDemoRunning is set because
// nothingWithoutDemonstration shows the menu calls do nothing without it.
void TestDrawnMenu::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    shell::gDemoRunning = true;
    QVERIFY(m_fixture->bank().writeContextMenus(menus()));
}

void TestDrawnMenu::cleanup() {
    testsupport::closeDemonstration();
    m_fixture.reset();
}

// Timer2 is switched off after show(); the pointer is then placed, the aim preset, and
// RightKeyMenu opens the menu at the pointer, which rows checks as 1500,1200.
FrmYanShi& TestDrawnMenu::open(const QString& step, double x, double y) {
    m_fixture->setQuestion({step});
    FrmYanShi& d = forms::form<FrmYanShi>();
    d.show();
    d.Timer2->setEnabled(false);
    d.PointerX = int(x);
    d.PointerY = int(y);
    d.TargetX = kEarlierAimX;
    d.TargetY = kEarlierAimY;
    d.RightKeyMenu();
    return d;
}

// Offsets are measured from LRightMMenu's left and top, and arrow and line right ends from its
// right edge, so a flipped or lifted menu gives the same strings.
QStringList TestDrawnMenu::shownMenu(FrmYanShi& d) {
    const double left = d.LRightMMenu->Left(), top = d.LRightMMenu->Top();
    const double right = left + d.LRightMMenu->Width();
    QStringList shown;
    const auto caption = [&](const QString& name, int i, forms::Label* l) {
        if (l && l->Visible())
            shown += QStringLiteral("%1(%2)=%3@%4,%5")
                         .arg(name)
                         .arg(i)
                         .arg(l->Caption())
                         .arg(l->Left() - left)
                         .arg(l->Top() - top);
    };
    // Headers and their arrows are read only at slots 1, 3, 5, 7 and 8; the lists LRM2, LRM4, LRM6
    // and LRM9 and the separator lines are read at 0 to 9.
    for (int s : {1, 3, 5, 7, 8}) {
        caption(QStringLiteral("LRMJL"), s, d.LRMJL[s]);
        if (forms::Image* arrow = d.ImgJLSanjiao[s]; arrow->Visible())
            shown +=
                QStringLiteral("ImgJLSanjiao(%1)@-%2,%3").arg(s).arg(right - arrow->Left()).arg(arrow->Top() - top);
    }
    for (auto* labels : {&d.LRM2, &d.LRM4, &d.LRM6, &d.LRM9})
        for (int i = 0; i <= 9; ++i)
            caption(labels->Name(), i, (*labels)[i]);
    for (int i = 0; i <= 9; ++i)
        if (forms::Line* line = d.LRFGX[i]; line->Visible())
            shown += QStringLiteral("LRFGX(%1)@%2,%3..-%4")
                         .arg(i)
                         .arg(line->X1() - left)
                         .arg(line->Y1() - top)
                         .arg(right - line->X2());
    return shown;
}

// Measured the same way as shownMenu, from LRightSub's corner and right edge.
QStringList TestDrawnMenu::shownSubmenu(FrmYanShi& d) {
    const double left = d.LRightSub->Left(), top = d.LRightSub->Top();
    const double right = left + d.LRightSub->Width();
    QStringList shown;
    for (int i = 0; i <= 9; ++i) {
        if (forms::Label* l = d.LRS[i]; l->Visible())
            shown +=
                QStringLiteral("LRS(%1)=%2@%3,%4").arg(i).arg(l->Caption()).arg(l->Left() - left).arg(l->Top() - top);
    }
    for (int i = 0; i <= 9; ++i)
        if (forms::Line* line = d.LRSFgx[i]; line->Visible())
            shown += QStringLiteral("LRSFgx(%1)@%2,%3..-%4")
                         .arg(i)
                         .arg(line->X1() - left)
                         .arg(line->Y1() - top)
                         .arg(right - line->X2());
    return shown;
}

// Which rows the menu has, where they stand and how big it is.
void TestDrawnMenu::rows_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("widthFrom"); // the labels whose widest sets the width
    QTest::addColumn<int>("height");

    // Rows are 270 high from 90, and a separator takes 135: LRM2(0) sits at 360 with its line at
    // 630, LRM2(2) at 360 + 270 + 135 = 765, the empty item at 1035, then 1305 and 1575, for a
    // height of 1575 + 270 = 1845.
    QTest::newRow("headers with arrows, lists with separators and an empty last item")
        << menuStep(u"3120").str()
        << QStringList{"LRMJL(1)=新建(&W)@300,90",  "ImgJLSanjiao(1)@-180,120",  "LRMJL(5)=发送到(&N)@300,1305",
                       "ImgJLSanjiao(5)@-180,1335", "LRM2(0)=剪切(&T)@300,360",  "LRM2(2)=粘贴(&P)@300,765",
                       "LRM2(3)=@300,1035",         "LRM9(0)=属性(&R)@300,1575", "LRFGX(0)@60,630..-60"}
        << QStringList{"LRM2(0)", "LRM2(2)", "LRM9(0)"} << 1845;
    QTest::newRow("a menu of headers only is 690 wide")
        << menuStep(u"3210").str()
        << QStringList{"LRMJL(1)=排列图标(&I)@300,90", "ImgJLSanjiao(1)@-180,120", "LRMJL(3)=刷新(&E)@300,360",
                       "ImgJLSanjiao(3)@-180,390"}
        << QStringList{} << 630;
    // The ten items sit at 360 + 270 * i, the last at 2790, and the height is 2790 + 270 = 3060;
    // items 11 and 12 take no room.
    QStringList ten{"LRMJL(1)=工具栏@300,90", "ImgJLSanjiao(1)@-180,120"};
    QStringList labels;
    for (int i = 0; i < 10; ++i) {
        ten += QStringLiteral("LRM2(%1)=%2@300,%3").arg(i).arg(i + 1).arg(360 + 270 * i);
        labels += QStringLiteral("LRM2(%1)").arg(i);
    }
    QTest::newRow("a list shows its first ten texts") << menuStep(u"3320").str() << ten << labels << 3060;
}

// The expected width is the widest named label plus 690, the width of the headers-only menu; with
// no labels named, widest stays 0.
void TestDrawnMenu::rows() {
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, widthFrom);
    QFETCH(int, height);

    FrmYanShi& d = open(step, 1500, 1200);
    QCOMPARE(shownMenu(d), expected);
    int widest = 0;
    for (const QString& name : widthFrom) {
        // Names are "LRM2(d)" or "LRM9(d)": mid(5, 1) picks the single digit inside the
        // parentheses.
        auto* labels = name.startsWith(u"LRM2") ? &d.LRM2 : &d.LRM9;
        widest = std::max(widest, int(labels->at(name.mid(5, 1).toInt())->Width()));
    }
    QVERIFY(widthFrom.isEmpty() || widest > 0);
    QCOMPARE(d.LRightMMenu->Left(), 1500.0);
    QCOMPARE(d.LRightMMenu->Top(), 1200.0);
    QCOMPARE(d.LRightMMenu->Width(), double(widest + 690));
    QCOMPARE(d.LRightMMenu->Height(), double(height));
    QVERIFY(d.LRightMMenu->Visible() && d.ShapeRMain->Visible());
    // ShapeRMain must cover exactly the menu's rectangle.
    QCOMPARE(QRectF(d.ShapeRMain->Left(), d.ShapeRMain->Top(), d.ShapeRMain->Width(), d.ShapeRMain->Height()),
             QRectF(d.LRightMMenu->Left(), d.LRightMMenu->Top(), d.LRightMMenu->Width(), d.LRightMMenu->Height()));
}

// The record the menu shows: the code in force picks it, a step code of its own beginning with 3 or
// 4 names the group.
void TestDrawnMenu::recordInForce_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("actionCode");
    QTest::addColumn<QString>("firstCaption");

    QTest::newRow("8320 reads record 3 of group 4") << menuStep(u"8320").str() << 8320 << "四组三号";
    QTest::newRow("an override RA3.. stands for 63..")
        << menuStep(u"5020").menuOverride(u"A320").str() << 6320 << "四组三号";
    QTest::newRow("a step code 3... keeps group 1 under an override of 5...")
        << menuStep(u"3120").menuOverride(u"5220").str() << 5220 << "排列图标(&I)";
    QTest::newRow("hundreds digit 0 reads the lines before the group's first record")
        << menuStep(u"4020").str() << 4020 << "九号";
    QTest::newRow("an override of no group reads the file's first lines")
        << menuStep(u"5020").menuOverride(u"2320").str() << 2320 << "新建(&W)";
}

void TestDrawnMenu::recordInForce() {
    QFETCH(QString, step);
    QFETCH(int, actionCode);
    QFETCH(QString, firstCaption);

    FrmYanShi& d = open(step, 1500, 1200);
    QCOMPARE(d.ActionCode, actionCode);
    const QStringList shown = shownMenu(d);
    QVERIFY2(!shown.isEmpty(), "nothing shown");
    // The caption is taken from the first shown string, between its '=' and the following '@'.
    QCOMPARE(shown.first().section(u'=', 1).section(u'@', 0, 0), firstCaption);
}

// The entry the pointer goes to: its middle, the frame across the menu, the stride, TimerRM.
void TestDrawnMenu::target_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("label");

    QTest::newRow("a list item, separators counted") << "3122"
                                                     << "LRM2(2)";
    QTest::newRow("an empty item after the last bar") << "3123"
                                                      << "LRM2(3)";
    QTest::newRow("a header, whatever the item digit") << "3157"
                                                       << "LRMJL(5)";
    QTest::newRow("the last list") << "3190"
                                   << "LRM9(0)";
    QTest::newRow("a separator's place aims at the hidden label") << "3121"
                                                                  << "LRM2(1)";
    QTest::newRow("a digit of no entry keeps the aim") << "3100"
                                                       << "";
}

void TestDrawnMenu::target() {
    QFETCH(QString, code);
    QFETCH(QString, label);

    // The expected aim is the centre of the named label, rounded by platform::toInt; an empty name
    // expects the preset 777, 888.
    FrmYanShi& d = open(menuStep(code).str(), 1500, 1200);
    int x = kEarlierAimX, y = kEarlierAimY;
    if (!label.isEmpty()) {
        forms::Label* l = label.startsWith(u"LRMJL")  ? d.LRMJL[label.mid(6, 1).toInt()]
                          : label.startsWith(u"LRM2") ? d.LRM2[label.mid(5, 1).toInt()]
                                                      : d.LRM9[label.mid(5, 1).toInt()];
        x = platform::toInt(l->Left() + l->Width() / 2);
        y = platform::toInt(l->Top() + l->Height() / 2);
    }
    QCOMPARE(d.TargetX, x);
    QCOMPARE(d.TargetY, y);
    // Shape1 spans the menu's width in a band 270 high, centred on the aim's y.
    QCOMPARE(QRectF(d.Shape1->Left(), d.Shape1->Top(), d.Shape1->Width(), d.Shape1->Height()),
             QRectF(d.LRightMMenu->Left(), y - 135, d.LRightMMenu->Width(), 270));
    QVERIFY(d.TimerRM->Enabled());
    // The stride is the distance from 1500,1200 to the aim divided by 15, and the longer axis
    // moves by it rounded: an aim 300 right and 400 down gives 500 / 15 ≈ 33.3, so MoveY is 33.
    const double dx = x - 1500, dy = y - 1200;
    QCOMPARE(d.MoveLength, std::sqrt(dx * dx + dy * dy) / 15);
    if (std::abs(dy) >= std::abs(dx))
        QCOMPARE(std::abs(d.MoveY), platform::toInt(d.MoveLength));
    else
        QCOMPARE(std::abs(d.MoveX), platform::toInt(d.MoveLength));
    // Signs follow the direction of the aim; a MoveY of 0 passes either way.
    QCOMPARE(d.MoveX < 0, x < 1500);
    QCOMPARE(d.MoveY < 0, y < 1200 && d.MoveY != 0);
}

// The fits of a 690 x 630 menu on the 12000 x 9000 form: it flips left when the room on its right
// is one menu width or less, and is lifted to end 600 above the bottom when it comes within 300.
void TestDrawnMenu::fit_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");

    // At scale 1 the room right of the menu is 12000 - x - 690: 10619 leaves 691 and stays put,
    // while 10620 leaves 690 and flips to 10620 - 690 = 9930. Below, 9000 - 8070 - 630 = 300,
    // which lifts the top to 9000 - 600 - 630 = 7770.
    QTest::newRow("room for it") << 1.0 << 10619.0 << 8069.0 << 10619.0 << 8069.0;
    QTest::newRow("room of exactly one width flips") << 1.0 << 10620.0 << 1000.0 << 9930.0 << 1000.0;
    QTest::newRow("300 above the bottom lifts to 600") << 1.0 << 1000.0 << 8070.0 << 1000.0 << 7770.0;
    QTest::newRow("both at the corner") << 1.0 << 11800.0 << 8900.0 << 11110.0 << 7770.0;
    // The form is 14400 x 10800 twips; the margins grow with it, the menu does not.
    QTest::newRow("scaled margins, unscaled menu") << 1.2 << 13020.0 << 9810.0 << 12330.0 << 9450.0;
    // 13019 leaves 691 on the right and 9809 leaves 361 below, one more than each threshold, so
    // nothing moves.
    QTest::newRow("scaled, just inside") << 1.2 << 13019.0 << 9809.0 << 13019.0 << 9809.0;
}

void TestDrawnMenu::fit() {
    QFETCH(double, scale);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, left);
    QFETCH(double, top);

    shell::gScaleX = shell::gScaleY = scale;
    // Code 3210 reads the headers-only record, whose size stays 690 x 630 at any scale.
    FrmYanShi& d = open(menuStep(u"3210").str(), x, y);
    QCOMPARE(d.LRightMMenu->Width(), 690.0);
    QCOMPARE(d.LRightMMenu->Height(), 630.0);
    QCOMPARE(d.LRightMMenu->Left(), left);
    QCOMPARE(d.LRightMMenu->Top(), top);
    // Everything moved with it.
    QCOMPARE(shownMenu(d), (QStringList{"LRMJL(1)=排列图标(&I)@300,90", "ImgJLSanjiao(1)@-180,120",
                                        "LRMJL(3)=刷新(&E)@300,360", "ImgJLSanjiao(3)@-180,390"}));
    QCOMPARE(d.ShapeRMain->Left(), left);
    QCOMPARE(d.ShapeRMain->Top(), top);
    // Unlike the menu, the target band scales: 135 and 270 are multiplied by the scale.
    QCOMPARE(d.Shape1->Top(), d.TargetY - 135 * scale);
    QCOMPARE(d.Shape1->Height(), 270 * scale);
}

// The sub-menu beside its header: 60 inside the menu's right edge, level with the header's top,
// 135 above the first row, never moved to stay on the form.
void TestDrawnMenu::submenu_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("x");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("target");

    // Sub-menu rows start 135 below its top and step 270, and a separator takes 135: item 0 at
    // 135, its line at 405, item 2 at 540, for a height of 540 + 270 = 810.
    QTest::newRow("an item, a separator, an item")
        << "3112" << 1500.0
        << QStringList{"LRS(0)=文件夹(&F)@300,135", "LRS(2)=快捷方式(&S)@300,540", "LRSFgx(0)@60,405..-60"} << 810 << 2;
    QTest::newRow("beside a flipped menu")
        << "3110" << 11800.0
        << QStringList{"LRS(0)=文件夹(&F)@300,135", "LRS(2)=快捷方式(&S)@300,540", "LRSFgx(0)@60,405..-60"} << 810 << 0;
    // One row gives a height of 135 + 270 = 405.
    QTest::newRow("an empty sub-menu line is one empty item")
        << "3150" << 1500.0 << QStringList{"LRS(0)=@300,135"} << 405 << 0;
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten += QStringLiteral("LRS(%1)=%2@300,%3").arg(i).arg(i + 1).arg(135 + 270 * i);
    // The ten items sit at 135 + 270 * i, the last at 2565, for a height of 2565 + 270 = 2835.
    QTest::newRow("the first ten entries") << "3319" << 1500.0 << ten << 2835 << 9;
    // Seven separators: each takes its band, the seventh draws no line.
    QStringList seven{"LRS(1)=名称@300,270", "LRS(8)=大小@300,1350", "LRSFgx(0)@60,135..-60"};
    // After item 1 at 270, six separators take 135 each from 540; the first five draw lines at 540
    // to 1080, so item 8 sits at 540 + 6 * 135 = 1350 and the height is 1620.
    for (int i = 1; i <= 5; ++i)
        seven += QStringLiteral("LRSFgx(%1)@60,%2..-60").arg(i).arg(540 + 135 * (i - 1));
    QTest::newRow("six separator lines at most") << "3218" << 1500.0 << seven << 1620 << 8;
}

void TestDrawnMenu::submenu() {
    QFETCH(QString, code);
    QFETCH(double, x);
    QFETCH(QStringList, expected);
    QFETCH(int, height);
    QFETCH(int, target);

    FrmYanShi& d = open(menuStep(code).str(), x, 1200);
    // The header slot is the code's third digit: 3112 gives slot 1.
    const int slot = code.mid(2, 1).toInt();
    // TimerRM is stopped and the pointer is put on the aim, as if it had reached the header,
    // before RightKeySub.
    d.TimerRM->setEnabled(false);
    d.PointerX = d.TargetX;
    d.PointerY = d.TargetY;
    d.RightKeySub();

    // The sub-menu sits 60 inside the menu's right edge, also beside the menu flipped at x 11800.
    QCOMPARE(d.LRightSub->Left(), d.LRightMMenu->Left() + d.LRightMMenu->Width() - 60);
    QCOMPARE(d.LRightSub->Top(), d.LRMJL[slot]->Top());
    QCOMPARE(shownSubmenu(d), expected);
    QCOMPARE(d.LRightSub->Height(), double(height));
    double widest = 0;
    for (int i = 0; i <= 9; ++i)
        if (d.LRS[i]->Visible())
            widest = std::max(widest, d.LRS[i]->Width());
    QCOMPARE(d.LRightSub->Width(), widest + 690);
    QVERIFY(d.LRightSub->Visible() && d.ShapeRSUB->Visible());
    QCOMPARE(d.ShapeRSUB->Left(), d.LRightSub->Left());
    QCOMPARE(d.ShapeRSUB->Height(), d.LRightSub->Height());

    forms::Label* item = d.LRS[target];
    QCOMPARE(d.TargetX, platform::toInt(item->Left() + item->Width() / 2));
    QCOMPARE(d.TargetY, platform::toInt(item->Top() + item->Height() / 2));
    // Shape1 is 285 high, starting 60 above the item's top, across the sub-menu's width.
    QCOMPARE(QRectF(d.Shape1->Left(), d.Shape1->Top(), d.Shape1->Width(), d.Shape1->Height()),
             QRectF(d.LRightSub->Left(), item->Top() - 60, d.LRightSub->Width(), 285));
    QVERIFY(d.TimerRS->Enabled());
}

// Without the file every entry is drawn empty: five headers and four lists of one item.
void TestDrawnMenu::missingFile() {
    // sMenu.sys is the file init wrote; the removal must succeed, or the case would test the
    // written file.
    QVERIFY(QFile::remove(QDir(m_fixture->bank().programFolder()).filePath("sMenu.sys")));
    FrmYanShi& d = open(menuStep(u"3120").str(), 1500, 1200);
    // Five headers with arrows give 10 strings and four lists of one empty item give 4 more; the
    // height 90 + 9 * 270 = 2520 holds nine rows and no separators.
    QCOMPARE(shownMenu(d).size(), 5 * 2 + 4);
    QCOMPARE(d.LRightMMenu->Height(), 90.0 + 9 * 270);
    QVERIFY(d.TimerRM->Enabled());
}

void TestDrawnMenu::nothingWithoutDemonstration() {
    m_fixture->setQuestion({menuStep(u"3120").str()});
    FrmYanShi& d = forms::form<FrmYanShi>();
    // The flag is cleared after the question loads, so the form exists, yet both menu calls must
    // show nothing and start neither timer.
    shell::gDemoRunning = false;
    d.RightKeyMenu();
    d.RightKeySub();
    QVERIFY(!d.LRightMMenu->Visible());
    QVERIFY(!d.LRightSub->Visible());
    QVERIFY(!d.TimerRM->Enabled());
    QVERIFY(!d.TimerRS->Enabled());
}

QTEST_MAIN(TestDrawnMenu)
#include "tst_drawnmenu.moc"
