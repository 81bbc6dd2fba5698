/*
 * Checks the desktop chrome's pure layout functions against fixed tables of expected numbers, in
 * twips at scale 1. The tables cover element codes, fixed hot-spot rectangles, menu-bar titles,
 * level 1 and level 2 pop-up rows, group counts, cascade rules, highlight picture names, edge
 * clamping, and the task-pane and control-panel layouts. Each checked slot pairs a `_data` table
 * with a slot that fetches a row and compares. Rectangles are mostly compared as
 * "left,top,width,height" text, so a failing row prints the whole rectangle it got. The helpers in
 * the anonymous namespace turn layout vectors into those strings.
 */
#include "desktop/ChromeLayout.h"

#include <QTest>

using namespace desktop::layout;

namespace {

// QString::arg on a double prints the shortest form, so whole values print with no decimal point
// and fractions keep theirs (40.5, 3022.5); the expected strings depend on this.
QString rectText(const Rect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
}

// Items are 1-based item numbers, and any number outside the vector becomes "none". For example,
// items {1, 9} on a 17-long layout read rects[0] and rects[8].
QStringList rectList(const std::vector<Rect>& rects, const QList<int>& items) {
    QStringList out;
    for (int k : items)
        out += k >= 1 && k <= int(rects.size()) ? rectText(rects[std::size_t(k - 1)]) : QStringLiteral("none");
    return out;
}

} // namespace

class TestChromeLayout : public QObject {
    Q_OBJECT
private slots:
    void elementCodes_data();
    void elementCodes();
    void hoverCandidatesOfHighSpots();
    void fixedHotSpots_data();
    void fixedHotSpots();
    void menuBarLefts_data();
    void menuBarLefts();
    void menuBarOtherCode();
    void level1Rows_data();
    void level1Rows();
    void level2Rows_data();
    void level2Rows();
    void groupItemCounts_data();
    void groupItemCounts();
    void cascade_data();
    void cascade();
    void highlightNames_data();
    void highlightNames();
    void keepInside_data();
    void keepInside();
    void taskPane_data();
    void taskPane();
    void controlPanel_data();
    void controlPanel();
};

// The table shows the rule: hot spots 1 to 9 take the bar letter before the digit, 10 and above
// are two digits whatever the bar, 100 to 102 become Z0 to Z2, and 0 or 103 give "00".
void TestChromeLayout::elementCodes_data() {
    QTest::addColumn<QChar>("bar");
    QTest::addColumn<int>("hotSpot");
    QTest::addColumn<QString>("code");
    QTest::newRow("title 1 of A") << QChar(u'A') << 1 << "A1";
    QTest::newRow("title 5 of C") << QChar(u'C') << 5 << "C5";
    QTest::newRow("title 10 whatever the bar") << QChar(u'G') << 10 << "10";
    QTest::newRow("icon 61") << QChar(u'M') << 61 << "61";
    QTest::newRow("100 is Z0") << QChar(u'A') << 100 << "Z0";
    QTest::newRow("101 is Z1") << QChar(u'O') << 101 << "Z1";
    QTest::newRow("102 is Z2") << QChar(u'B') << 102 << "Z2";
    QTest::newRow("beyond the array is none") << QChar(u'A') << 103 << "00";
    QTest::newRow("below the array is none") << QChar(u'A') << 0 << "00";
}

void TestChromeLayout::elementCodes() {
    QFETCH(QChar, bar);
    QFETCH(int, hotSpot);
    QFETCH(QString, code);
    QCOMPARE(elementCode(bar, hotSpot), code);
}

// The loop only requires that each candidate for 100, if any, is Z0. Title 3 must give the bare
// "03" first, then A3 to G3 in bar order.
void TestChromeLayout::hoverCandidatesOfHighSpots() {
    for (const QString& c : hoverCandidates(100))
        QCOMPARE(c, QStringLiteral("Z0"));
    const auto titles = hoverCandidates(3);
    QCOMPARE(QStringList(titles.begin(), titles.end()).join(u' '), QStringLiteral("03 A3 B3 C3 D3 E3 F3 G3"));
}

// Most spots lie on the toolbar strip at top 15. Others are parked outside the visible area, for
// example 66 with a negative top. Titles and the task-pane spot 30 have no fixed rectangle; their
// places come from menuBarLayout and taskPaneLayout instead.
void TestChromeLayout::fixedHotSpots_data() {
    QTest::addColumn<int>("hotSpot");
    QTest::addColumn<QString>("rect");
    QTest::newRow("back button") << 11 << "30,15,1185,570";
    QTest::newRow("views button left of folder options") << 23 << "7890,15,585,570";
    QTest::newRow("24 parked beyond the toolbar") << 24 << "14370,15,480,570";
    QTest::newRow("icon 64 further right") << 64 << "300,3675,780,930";
    QTest::newRow("icon 66 parked above") << 66 << "210,-1050,780,930";
    QTest::newRow("lowest Start entry") << 71 << "2925,5535,2640,360";
    QTest::newRow("all programs") << 84 << "105,6120,2610,360";
    QTest::newRow("89 by the 600 rule") << 89 << "105,2415,2640,540";
    QTest::newRow("90 off the rule") << 90 << "105,1695,2640,540";
    QTest::newRow("91 off the rule") << 91 << "105,1095,2640,540";
    QTest::newRow("drive C") << 95 << "240,2145,1980,390";
    QTest::newRow("last My Computer item") << 102 << "255,5775,2055,690";
    QTest::newRow("menu titles are not fixed") << 5 << "none";
    QTest::newRow("task pane is not fixed") << 30 << "none";
}

void TestChromeLayout::fixedHotSpots() {
    QFETCH(int, hotSpot);
    QFETCH(QString, rect);
    const auto r = fixedHotSpot(hotSpot);
    // An empty result prints as "none", so the "not fixed" rows compare equal without
    // dereferencing.
    QCOMPARE(r ? rectText(*r) : QStringLiteral("none"), rect);
}

// Each bar gives its ten title lefts and a shared top, width and height at scale 1. The 0.8 rows
// multiply every value, so bar A title 2 at 885 becomes 708. Lefts need not rise: on bar B title 6
// (5655) lies right of title 7 (4845), and bar A places titles 7 and 8 both at 6105.
void TestChromeLayout::menuBarLefts_data() {
    QTest::addColumn<QChar>("bar");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<double>>("lefts");
    QTest::addColumn<QList<double>>("topWidthHeight");
    const struct {
        char16_t bar;
        QList<double> lefts;
        QList<double> size;
    } rows[] = {
        {u'A', {15, 885, 1755, 2625, 3495, 4365, 6105, 6105, 6975, 7845}, {15, 885, 270}},
        {u'B', {0, 795, 1605, 2415, 3225, 5655, 4845, 5655, 6465, 7275}, {0, 810, 285}},
        {u'C', {165, 1035, 1905, 2775, 3645, 4515, 5385, 8160, 7125, 7995}, {15, 885, 270}},
        {u'D', {0, 810, 1620, 2430, 3240, 4050, 8160, 5670, 6480, 7290}, {0, 810, 300}},
        {u'E', {0, 810, 1620, 2430, 5670, 4050, 4860, 5670, 6480, 7290}, {0, 810, 285}},
        {u'F', {0, 810, 1620, 2430, 3240, 4050, 5670, 5670, 6480, 7290}, {0, 810, 285}},
        {u'G', {-15, 795, 1605, 2415, 3225, 4035, 5655, 5655, 6465, 7275}, {0, 810, 270}},
    };
    for (const auto& row : rows)
        for (double scale : {1.0, 0.8}) {
            QList<double> lefts, size;
            for (double v : row.lefts)
                lefts += v * scale;
            for (double v : row.size)
                size += v * scale;
            // Each bar yields two rows named like "A at 1.0" and "A at 0.8".
            QTest::addRow("%c at %.1f", char(row.bar), scale) << QChar(row.bar) << scale << lefts << size;
        }
}

void TestChromeLayout::menuBarLefts() {
    QFETCH(QChar, bar);
    QFETCH(double, scale);
    QFETCH(QList<double>, lefts);
    QFETCH(QList<double>, topWidthHeight);
    // The same scale is passed for both axes. The result must be present and hold at least ten
    // rectangles, and the 0.01 tolerance absorbs rounding from the 0.8 products.
    const auto spots = menuBarLayout(bar, scale, scale);
    QVERIFY(spots);
    for (int i = 0; i < 10; ++i) {
        const Rect& r = (*spots)[std::size_t(i)];
        QVERIFY2(qAbs(r.left - lefts[i]) < 0.01, qPrintable(QStringLiteral("title %1: %2").arg(i + 1).arg(r.left)));
        QVERIFY(qAbs(r.top - topWidthHeight[0]) < 0.01);
        QVERIFY(qAbs(r.width - topWidthHeight[1]) < 0.01);
        QVERIFY(qAbs(r.height - topWidthHeight[2]) < 0.01);
    }
}

// Bar codes outside those tabled give no layout, here a lower-case letter, O and a space.
void TestChromeLayout::menuBarOtherCode() {
    QVERIFY(!menuBarLayout(u'a', 1, 1));
    QVERIFY(!menuBarLayout(u'O', 1, 1));
    QVERIFY(!menuBarLayout(u' ', 1, 1));
}

void TestChromeLayout::level1Rows_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("rects");
    // 911141 is six groups summing to 17 items at a 270 pitch with 135 between groups. Item 9 is
    // at 45+8×270 = 2205, and item 10 opens group 2 at 2205+270+135 = 2610.
    QTest::newRow("A1 groups 911141") << "A1" << 1.0 << 17 << QList<int>{1, 9, 10, 17}
                                      << QStringList{"45,45,3000,270", "45,2205,3000,270", "45,2610,3000,270",
                                                     "45,5040,3000,270"};
    // At 0.8 every value scales exactly: 2610 becomes 2088 and 5040 becomes 4032.
    QTest::newRow("A1 at 0.8 in whole twips") << "A1" << 0.8 << 17 << QList<int>{1, 10, 17}
                                              << QStringList{"36,36,2400,216", "36,2088,2400,216", "36,4032,2400,216"};
    // The left stays 40.5 while tops are whole: 45×0.9 = 40.5 rounds to even 40, and item 2 is one
    // 243 pitch lower at 283.
    QTest::newRow("A1 at 0.9 rounds halves to even")
        << "A1" << 0.9 << 17 << QList<int>{1, 2} << QStringList{"40.5,40,2700,243", "40.5,283,2700,243"};
    // Items 4 and 5 sit in different groups, so the step is 330+150 = 480.
    QTest::newRow("C1 pitch 330 gets the 150 gap")
        << "C1" << 1.0 << 11 << QList<int>{4, 5} << QStringList{"45,1035,3075,330", "45,1515,3075,330"};
    // Items run upward, with item 1 lowest at 4950 and item 15 at 0. Every step is 345 except the
    // 465 between items 10 and 11, which is one pitch plus a 120 gap.
    QTest::newRow("84 upwards with the programs apart")
        << "84" << 1.0 << 15 << QList<int>{1, 10, 11, 15}
        << QStringList{"90,4950,2595,345", "90,1845,2595,345", "90,1380,2595,345", "90,0,2595,345"};
    QTest::newRow("80") << "80" << 1.0 << 7 << QList<int>{1, 7} << QStringList{"90,0,1725,345", "90,2070,1725,345"};
    // Item 8 takes the top row at 45 and items 1 to 7 start at 450 below it. The 405 steps (720 to
    // 1125, 1665 to 2070, 2070 to 2475) are a 270 pitch plus a 135 group gap.
    QTest::newRow("Z3 with item 8 on top")
        << "Z3" << 1.0 << 8 << QList<int>{8, 1, 2, 3, 4, 5, 6, 7}
        << QStringList{"45,45,2550,270",   "45,450,2550,270",  "45,720,2550,270",  "45,1125,2550,270",
                       "45,1395,2550,270", "45,1665,2550,270", "45,2070,2550,270", "45,2475,2550,270"};
    // S6 uses S5's tops and per-item indents, but each row is 10215 wide instead of 2025.
    QTest::newRow("S6 as S5 but wide") << "S6" << 1.0 << 14 << QList<int>{1, 3, 4, 5, 6, 14}
                                       << QStringList{"60,15,10215,240",   "210,495,10215,240",  "255,735,10215,240",
                                                      "345,975,10215,240", "360,1215,10215,240", "210,3135,10215,240"};
    QTest::newRow("S5 narrow") << "S5" << 1.0 << 14 << QList<int>{2} << QStringList{"60,255,2025,240"};
    QTest::newRow("icon 63 shares 62's rows") << "63" << 1.0 << 10 << QList<int>{5} << QStringList{"45,1260,2370,270"};
    QTest::newRow("Start entry 72 has none") << "72" << 1.0 << 0 << QList<int>{} << QStringList{};
    QTest::newRow("lower-case a1 has none") << "a1" << 1.0 << 0 << QList<int>{} << QStringList{};
}

// The count is checked before the picked items, so a wrong length fails plainly rather than
// showing as "none" entries.
void TestChromeLayout::level1Rows() {
    QFETCH(QString, element);
    QFETCH(double, scale);
    QFETCH(int, count);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, rects);
    const auto layout = level1Layout(element, scale, scale);
    QCOMPARE(int(layout.size()), count);
    QCOMPARE(rectList(layout, items), rects);
}

// Level 2 rows at scale 1. A110 starts at 60, not 45, and steps evenly by 330. Other submenus
// reuse the rows of the one they alias.
void TestChromeLayout::level2Rows_data() {
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("rects");
    QTest::newRow("A110 shifted 15, pitch 330 gap 135")
        << "A110" << 6 << QList<int>{1, 2, 3, 4, 5, 6}
        << QStringList{"45,60,2415,270",   "45,390,2415,270",  "45,720,2415,270",
                       "45,1050,2415,270", "45,1380,2415,270", "45,1710,2415,270"};
    QTest::newRow("9406 shares the A110 rows") << "9406" << 6 << QList<int>{6} << QStringList{"45,1710,2415,270"};
    // 2B gives 13 items; items 2 and 3 differ by 420, which is more than one 270 row.
    QTest::newRow("2B is 13 items") << "A111" << 13 << QList<int>{2, 3, 13}
                                    << QStringList{"45,330,3765,270", "45,750,3765,270", "45,3600,3765,270"};
    QTest::newRow("A104 and S105 alike") << "S105" << 6 << QList<int>{5, 6}
                                         << QStringList{"45,1185,2625,270", "45,1605,2625,270"};
    // Fifteen rows at a 345 pitch from top 0, so item 15 lies at 14×345 = 4830.
    QTest::newRow("8410 hand-placed") << "8410" << 15 << QList<int>{1, 15}
                                      << QStringList{"90,0,3675,345", "90,4830,3675,345"};
    QTest::newRow("8401 like 8410") << "8401" << 15 << QList<int>{2} << QStringList{"90,345,3675,345"};
    QTest::newRow("6910 has none") << "6910" << 0 << QList<int>{} << QStringList{};
}

void TestChromeLayout::level2Rows() {
    QFETCH(QString, submenu);
    QFETCH(int, count);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, rects);
    const auto layout = level2Layout(submenu, 1, 1);
    QCOMPARE(int(layout.size()), count);
    QCOMPARE(rectList(layout, items), rects);
}

// The level decides what a letter is worth. At level 2, 2B counts 2+11 = 13; at level 1 the B adds
// nothing, giving 2; and x, 0 and - add nothing to 3.
void TestChromeLayout::groupItemCounts_data() {
    QTest::addColumn<QString>("groups");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("items");
    QTest::newRow("911141") << "911141" << 1 << 17;
    QTest::newRow("2B at level 2") << "2B" << 2 << 13;
    QTest::newRow("2B at level 1") << "2B" << 1 << 2;
    QTest::newRow("other characters count 0") << "3x0-" << 2 << 3;
}

void TestChromeLayout::groupItemCounts() {
    QFETCH(QString, groups);
    QFETCH(int, level);
    QFETCH(int, items);
    QCOMPARE(groupItems(groups, level), items);
    // groupTops must return one top per item but never more than kGroupRows, whatever the 270
    // pitch.
    QCOMPARE(int(groupTops(groups, 270, level, 1).size()), std::min(items, kGroupRows));
}

// submenuCode joins the element with a two-digit item ("A1" and 4 give "A104"). inCascadeList
// decides whether that item opens a submenu. cascadeOverlap gives how far the submenu laps over
// its parent, 75 by default and 15 for elements such as 92 and 84. submenuPicture names the shared
// picture plus "77", so S105 draws A104's and Z308 toolbar 23's.
void TestChromeLayout::cascade_data() {
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("overlap");
    QTest::addColumn<QString>("picture");
    QTest::newRow("A104") << "A1" << 4 << true << 75 << "A10477";
    QTest::newRow("S105 repeats A104") << "S1" << 5 << true << 75 << "A10477";
    QTest::newRow("9206 15 inside") << "92" << 6 << true << 15 << "A11077";
    QTest::newRow("8410 15 inside") << "84" << 10 << true << 15 << "841077";
    QTest::newRow("6906 75 inside") << "69" << 6 << true << 75 << "A11177";
    QTest::newRow("S206 75 inside") << "S2" << 6 << true << 75 << "A11077";
    QTest::newRow("Z308 repeats toolbar 23") << "Z3" << 8 << true << 75 << "230077";
    QTest::newRow("Z301 repeats A309") << "Z3" << 1 << true << 75 << "A30977";
    // 6910 is absent from the list yet still gets its own picture name, 691077.
    QTest::newRow("6910 not in the list") << "69" << 10 << false << 75 << "691077";
    QTest::newRow("case matters") << "a1" << 4 << false << 75 << "a10477";
    // Codes must match a whole entry: "1004", which a row name says can form across two
    // neighbouring entries, is rejected, as is "104-" at 278.
    QTest::newRow("a joint of two entries is none") << "10" << 4 << false << 15 << "100477";
}

void TestChromeLayout::cascade() {
    QFETCH(QString, element);
    QFETCH(int, item);
    QFETCH(bool, opens);
    QFETCH(int, overlap);
    QFETCH(QString, picture);
    const QString sub = submenuCode(element, item);
    QCOMPARE(inCascadeList(sub), opens);
    QCOMPARE(cascadeOverlap(element, sub), overlap);
    QCOMPARE(submenuPicture(sub), picture);
    QVERIFY(!inCascadeList(u"104-"));
}

void TestChromeLayout::highlightNames_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("bar");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("picture");
    // Level 1 names are element, two-digit item, then "00". A bare digit takes the bar letter
    // ("03" on bar C becomes C3), and aliases swap the element: 63→62, 93→S2, Z0→95, S6→S5.
    QTest::newRow("title element") << 1 << "A1" << QChar(u'A') << 3 << "A10300";
    QTest::newRow("bare digit takes the bar") << 1 << "03" << QChar(u'C') << 2 << "C30200";
    QTest::newRow("icon 63 as 62") << 1 << "63" << QChar(u'M') << 1 << "620100";
    QTest::newRow("drive 93 as S2") << 1 << "93" << QChar(u'A') << 4 << "S20400";
    QTest::newRow("Z0 as 95") << 1 << "Z0" << QChar(u'A') << 10 << "951000";
    // Z3 is aliased per item: item 7 draws as 69, but item 8, its top row, keeps Z3.
    QTest::newRow("Z3 item 7 as 69") << 1 << "Z3" << QChar(u'A') << 7 << "690700";
    QTest::newRow("Z3 item 8 as Z3") << 1 << "Z3" << QChar(u'A') << 8 << "Z30800";
    QTest::newRow("S6 as S5") << 1 << "S6" << QChar(u'A') << 2 << "S50200";
    // Level 2 names append the item to the four-character submenu code unless an alias applies;
    // Z308 becomes toolbar 23, with "00" before the item: 230400.
    QTest::newRow("level 2 plain") << 2 << "A104" << QChar(u'A') << 2 << "A10402";
    QTest::newRow("level 2 alias") << 2 << "9306" << QChar(u'A') << 3 << "A11003";
    QTest::newRow("level 2 Z308 as toolbar 23") << 2 << "Z308" << QChar(u'A') << 4 << "230400";
    // Level 3 names are "SS", the two-digit parent number, then the two-digit item, so 2 and 5
    // give SS0205.
    QTest::newRow("level 3") << 3 << "2" << QChar(u'A') << 5 << "SS0205";
}

void TestChromeLayout::highlightNames() {
    QFETCH(int, level);
    QFETCH(QString, code);
    QFETCH(QChar, bar);
    QFETCH(int, item);
    QFETCH(QString, picture);
    const QString name = level == 1   ? level1Highlight(code, bar, item)
                         : level == 2 ? level2Highlight(code, item)
                                      : level3Highlight(code.toInt(), item);
    QCOMPARE(name, picture);
}

// The limit is 12000. When the far edge passes it, both functions move the box back by its own
// size (10015 → 8015), not onto the limit. With the edge exactly on it (10000+2000), strict leaves
// 10000 but reaching still moves it to 8000.
void TestChromeLayout::keepInside_data() {
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("strict");
    QTest::addColumn<double>("reaching");
    QTest::newRow("room to spare") << 1000.0 << 2000.0 << 1000.0 << 1000.0;
    QTest::newRow("edge exactly on the limit") << 10000.0 << 2000.0 << 10000.0 << 8000.0;
    QTest::newRow("one pixel past") << 10015.0 << 2000.0 << 8015.0 << 8015.0;
}

void TestChromeLayout::keepInside() {
    QFETCH(double, pos);
    QFETCH(double, size);
    QFETCH(double, strict);
    QFETCH(double, reaching);
    QCOMPARE(keepInsideStrict(pos, size, 12000), strict);
    QCOMPARE(keepInsideReaching(pos, size, 12000), reaching);
}

// The pane code selects a variant: 2→1, 4→2, 6→3, 9→4, and 1 or a letter → 0. Each layout holds
// spots 26 to 40 at left 210 and is compared as top and width. Variants 0, 2 and 4 give the same
// layout.
void TestChromeLayout::taskPane_data() {
    QTest::addColumn<QChar>("paneCode");
    QTest::addColumn<int>("variant");
    QTest::addColumn<QStringList>("spots26to40");
    QTest::newRow("2 is variant 1") << QChar(u'2') << 1
                                    << QStringList{"540,1920",  "1260,1560", "9600,1560", "9600,2280", "840,2100",
                                                   "9600,1560", "9600,1560", "2415,1200", "2715,1200", "3015,1200",
                                                   "3315,1200", "3615,1200", "9600,1560", "4380,2640", "9600,1560"};
    QTest::newRow("6 is variant 3") << QChar(u'6') << 3
                                    << QStringList{"540,1920",  "840,1740",  "1140,1740", "1860,1560", "1440,2100",
                                                   "9600,1560", "2580,1740", "3735,1740", "4035,1200", "4335,1200",
                                                   "4635,1200", "4935,1200", "2160,2280", "5535,2640", "9600,1560"};
    const QStringList common{"540,1740",  "840,1560",  "1140,1560", "1440,2280", "1740,2280",
                             "2160,1560", "2460,1560", "3615,1740", "3915,1200", "4215,1200",
                             "4515,1200", "4815,1200", "9600,1560", "5535,2640", "9600,1560"};
    QTest::newRow("4 is the common layout") << QChar(u'4') << 2 << common;
    QTest::newRow("9 is the common layout") << QChar(u'9') << 4 << common;
    QTest::newRow("1 has no pane") << QChar(u'1') << 0 << common;
    QTest::newRow("a letter has no pane") << QChar(u'x') << 0 << common;
}

void TestChromeLayout::taskPane() {
    QFETCH(QChar, paneCode);
    QFETCH(int, variant);
    QFETCH(QStringList, spots26to40);
    QCOMPARE(taskPaneVariant(paneCode), variant);
    const auto spots = taskPaneLayout(variant);
    QStringList got;
    for (const Rect& r : spots) {
        QCOMPARE(r.left, 210.0);
        got += QStringLiteral("%1,%2").arg(r.top).arg(r.width);
    }
    QCOMPARE(got, spots26to40);
    QCOMPARE(spots[4].height, 435.0); // 30, the two-line link
    // Spot 31 keeps the ordinary 300 height that most task-pane links share.
    QCOMPARE(spots[5].height, 300.0);
}

// The view character selects among twenty rectangles for spots 41 to 60. Spots a view leaves
// unused are parked at -30,-30, 15 square, off the form.
void TestChromeLayout::controlPanel_data() {
    QTest::addColumn<QChar>("viewChar");
    QTest::addColumn<QStringList>("spots41to60");
    const QString parked = QStringLiteral("-30,-30,15,15");
    QStringList view0{"3360,810,1950,855",    "6945,810,2535,855",  "3360,1740,3022.5,855", "6945,1740,1755,855",
                      "3360,2670,2242.5,855", "6945,2670,3510,855", "3360,3600,2925,855",   "6945,3600,2145,855",
                      "3360,4530,1950,855",   "6945,4530,1755,855", "375,765,1650,330",     "375,1935,1650,330",
                      "375,2235,1290,330",    "375,2535,1830,330"};
    // View 0 uses 14 spots and view 1 uses 16; the rest are padded with the parked rectangle to
    // reach 20.
    while (view0.size() < 20)
        view0 += parked;
    QStringList view1{"3345,1410,1995,450", "3345,1860,1605,450", "3345,2310,2385,450", "3345,2760,1800,450",
                      "3345,4080,2670,690", "6105,4080,1695,690", "3345,4770,1110,690", "3345,4560,15,450",
                      "3345,5010,15,450",   "3345,5460,15,450",   "375,660,750,330",    "375,960,1110,330",
                      "375,1260,1110,330",  "375,1560,1470,330",  "375,2715,750,330",   "375,3015,750,330"};
    while (view1.size() < 20)
        view1 += parked;
    QTest::newRow("N0 two columns") << QChar(u'0') << view0;
    QTest::newRow("N1 one column") << QChar(u'1') << view1;
    // A character that is not a view digit falls back to view 0, while 5 is a view with every spot
    // parked.
    QTest::newRow("a letter reads as view 0") << QChar(u'X') << view0;
    QTest::newRow("N5 all parked") << QChar(u'5') << QStringList(20, parked);
}

void TestChromeLayout::controlPanel() {
    QFETCH(QChar, viewChar);
    QFETCH(QStringList, spots41to60);
    QStringList got;
    for (const Rect& r : controlPanelLayout(controlPanelView(viewChar)))
        got += rectText(r);
    QCOMPARE(got, spots41to60);
}

// Runs with no application object, so every function under test must work without widgets or a
// display.
QTEST_APPLESS_MAIN(TestChromeLayout)
#include "tst_chromelayout.moc"
