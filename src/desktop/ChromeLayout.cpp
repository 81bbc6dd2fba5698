/*
 * Pure geometry and naming tables for the desktop chrome, turned into rectangles and picture codes
 * on demand. Hot spots come from fixed tables by number (fixedHotSpot) or, for the menu bar, from
 * one MenuBarRow per window-type letter. Pop-up items are laid out from PopupRow group-size
 * strings by groupTops, and a few menus are built by hand inside level1Layout and level2Layout.
 * Code strings tie the levels together: elementCode yields an element, submenuCode adds the
 * level-1 item, inCascadeList decides whether that opens level 2, and the picture and highlight
 * names come from the same codes, redirected through kAliases where one pop-up reuses another's
 * pictures. No function holds state; each reads only constant tables and its arguments.
 */
#include "ChromeLayout.h"

#include "platform/Text.h"

#include <QList>

#include <algorithm>

namespace desktop::layout {

namespace {

// Rounds half to even, so 42.5 becomes 42 and 43.5 becomes 44; groupTops applies this after every
// step to keep whole twips.
double whole(double twips) {
    return platform::roundHalfEven(twips);
}

// Exact match against a comma-separated list, so "A1" matches in "A1,B2" but not in "A10".
bool codeIn(const char16_t* codes, QStringView code) {
    for (QStringView entry : QStringView(codes).split(u','))
        if (entry == code)
            return true;
    return false;
}

// Toolbar buttons 11 to 25: Left and Width; all lie at Top 15 and are 570 high.
constexpr int kToolLefts[15] = {30,   1215, 1980, 2580, 3525, 4770,  5250, 5730,
                                6330, 6810, 7410, 8505, 7890, 14370, 14370};
// Each entry pairs with kToolLefts at the same index; index 0 is hot spot 11, and buttons 24 and
// 25 share one place.
constexpr int kToolWidths[15] = {1185, 765, 480, 945, 1125, 480, 480, 480, 480, 480, 480, 480, 585, 480, 480};
// Start menu, right column 71 to 81 (71 the lowest entry).
constexpr int kStartRightTops[11] = {5535, 5115, 4695, 4155, 3735, 3315, 2775, 2335, 1935, 1515, 1095};
// My Computer window 92 to 102.
constexpr Rect kMyPc[11] = {{315, 615, 1455, 555},   {2985, 615, 1725, 555},  {5655, 615, 1905, 555},
                            {240, 2145, 1980, 390},  {2910, 2145, 1980, 390}, {5580, 2145, 1980, 390},
                            {240, 2985, 1980, 390},  {240, 4320, 1980, 690},  {2925, 4290, 2055, 720},
                            {5585, 4455, 2160, 390}, {255, 5775, 2055, 690}};

// Fields in order: code, offset, pitch, top, width, height, moved, copyFrom, fixed, firstAtZero.
// In row 'A', hot spot 7 takes hot spot 8's Left. In row 'C', hot spot 8 goes to Left 8160.
const MenuBarRow kMenuBars[] = {
    {u'A', 15, 870, 15, 885, 270, 7, 8, 0, false},     {u'B', -15, 810, 0, 810, 285, 6, 8, 0, true},
    {u'C', 165, 870, 15, 885, 270, 8, 0, 8160, false}, {u'D', 0, 810, 0, 810, 300, 7, 0, 8160, false},
    {u'E', 0, 810, 0, 810, 285, 5, 8, 0, false},       {u'F', 0, 810, 0, 810, 285, 7, 8, 0, false},
    {u'G', -15, 810, 0, 810, 270, 7, 8, 0, false},
};

// Fields: codes, group-size string, item width, row pitch. Each digit of the string is a group's
// item count, so "911141" is 17 items in six groups with a gap after each group.
const PopupRow kLevel1[] = {
    {u"A1", u"911141", 3000, 270},
    {u"A2", u"1422", 2820, 270},
    {u"A3", u"35122", 2190, 270},
    {u"A4", u"26", 2550, 270},
    {u"A5", u"31", 2370, 270},
    {u"A6", u"12", 2640, 270},
    {u"B1", u"421", 2460, 270},
    {u"B2", u"1442", 2370, 270},
    {u"B3", u"2", 1560, 270},
    {u"B4", u"1", 1380, 270},
    {u"B5", u"11", 1740, 270},
    {u"C1", u"412121", 3075, 330},
    {u"C2", u"241211", 2895, 330},
    {u"C3", u"1324211", 2355, 330},
    {u"C4", u"22411", 2265, 330},
    {u"C5", u"3341", 3435, 330},
    {u"C6", u"44", 2985, 330},
    {u"C7", u"31", 3615, 330},
    {u"D1", u"4131221", 3180, 270},
    {u"D2", u"252", 2550, 270},
    {u"D3", u"42", 2370, 270},
    {u"D4", u"6", 3000, 270},
    {u"D5", u"1", 1830, 270},
    {u"D6", u"11", 1560, 270},
    {u"E1", u"61", 1650, 270},
    {u"E2", u"3221", 3450, 270},
    {u"E3", u"222", 2370, 270},
    {u"E4", u"11", 1740, 270},
    {u"F1", u"11", 2370, 270},
    {u"F2", u"3", 2280, 270},
    {u"F3", u"23", 1560, 270},
    {u"F4", u"6", 1560, 270},
    {u"F5", u"6", 2460, 270},
    {u"F6", u"11", 2460, 270},
    {u"G1", u"43111", 2460, 270},
    {u"G2", u"1633", 2730, 270},
    {u"G3", u"41", 1470, 270},
    {u"G4", u"2", 2010, 270},
    {u"G5", u"4", 1920, 270},
    {u"G6", u"11", 1740, 270},
    {u"23", u"5", 2560, 270},
    {u"25", u"32", 1740, 270},
    {u"61", u"3131", 1920, 270},
    {u"62,63", u"4231", 2370, 270},
    {u"64", u"311", 1920, 270},
    {u"65", u"131", 1920, 270},
    {u"69", u"2311", 2550, 270},
    {u"70", u"322", 2370, 270},
    {u"95,96,97,98,99,Z0", u"3111121", 2370, 270},
    {u"S1", u"511231", 2370, 270},
    {u"S2,92,93,94", u"3111331", 2370, 270},
    {u"S3", u"21", 1920, 270},
    {u"S7", u"61", 1650, 270},
    {u"S8", u"3221", 3450, 270},
};

// At level 2, a 'B' in the group string stands for a group of 11, so "2B" gives 13 items. Item
// height is always 270, whatever the pitch.
const PopupRow kLevel2[] = {
    {u"A104,S105", u"51", 2625, 285},
    {u"A110,S107,S206,9206,9306,9406", u"6", 2415, 330},
    {u"A111,6906,Z306", u"2B", 3765, 285},
    {u"A112", u"1", 1380, 285},
    {u"A301", u"32", 1740, 270},
    {u"A303", u"52", 2190, 270},
    {u"A309,Z301", u"43", 1740, 270},
    {u"A312", u"316", 2370, 270},
    {u"A403", u"31", 2190, 270},
    {u"F302", u"4", 1560, 270},
    {u"C313", u"6", 1815, 330},
    {u"C502", u"4", 2265, 330},
    {u"C503", u"3", 2085, 330},
    {u"D305", u"32", 2730, 270},
    {u"6901", u"433", 2730, 270},
    {u"Z308", u"5", 1560, 270},
};

// Every entry is four characters and the entries are joined by '-'. Any four-character piece
// without a '-' must therefore be a whole entry, which is what inCascadeList depends on.
constexpr char16_t kCascadeList[] = u"A104-A110-A111-A112-A301-A303-A309-A312-A403-6901-6906-8401-8408-8409-8410-"
                                    u"Z301-Z306-Z308-S105-S107-S206-9206-9306-9406-F302-C313-C502-C503-D305";

// Level-2 pop-ups that repeat another one's picture, and their highlight codes.
struct Alias {
    const char16_t* codes;
    const char16_t* picture;
    const char16_t* highlight;
};
// The first row whose list holds the code wins. A null highlight makes level2Highlight fall back
// to toolbar button 23's level-1 names.
const Alias kAliases[] = {
    {u"6906,Z306", u"A11177", u"A111"},
    {u"Z301", u"A30977", u"A309"},
    {u"Z308", u"230077", nullptr},
    {u"S105", u"A10477", u"A104"},
    {u"S107,S206,9206,9306,9406", u"A11077", u"A110"},
};
const Alias* aliasOf(QStringView submenu) {
    for (const Alias& a : kAliases)
        if (codeIn(a.codes, submenu))
            return &a;
    return nullptr;
}

// Zero-pads to at least two digits, so 4 gives "04"; values of 100 or more keep three digits.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Returns the first row whose comma list holds the code, or null when no row does.
const PopupRow* findRow(const PopupRow* begin, const PopupRow* end, QStringView code) {
    const auto it = std::find_if(begin, end, [code](const PopupRow& r) { return codeIn(r.codes, code); });
    return it == end ? nullptr : it;
}

} // namespace

// Worked cases: ('A', 5) gives "A5", ('A', 23) gives "23" after right(2), and ('A', 102) gives
// "02" first and then "Z2". For numbers 10 to 99 the letter always falls away.
QString elementCode(QChar menuBarCode, int hotSpot) {
    if (hotSpot < 1 || hotSpot > kHotSpotCount)
        return QStringLiteral("00");
    QString code = QString(menuBarCode) + QString::number(hotSpot);
    code = code.right(2);
    if (hotSpot > 99)
        code = QStringLiteral("Z") + code.right(1);
    return code;
}

// Index 0 is the "0" bar and 1 to 7 are A to G. For hot spots 10 to 99 all eight codes are the
// same two digits.
std::array<QString, 8> hoverCandidates(int hotSpot) {
    static constexpr char16_t kBars[] = u"0ABCDEFG";
    std::array<QString, 8> codes;
    for (int i = 0; i < 8; ++i)
        codes[std::size_t(i)] = elementCode(QChar(kBars[i]), hotSpot);
    return codes;
}

std::optional<Rect> fixedHotSpot(int i, HotSpotForm form) {
    // The two demonstration cases come first, so hot spot 69 there is not parked as on the desktop
    // form.
    if (form == HotSpotForm::Demonstration && i == 69)
        return Rect{0, 0, 12000, 8490};
    if (form == HotSpotForm::Demonstration && i == 103)
        return Rect{0, 0, 8820, 6870};
    if (i >= 11 && i <= 25)
        return Rect{double(kToolLefts[i - 11]), 15, double(kToolWidths[i - 11]), 570};
    // Hot spots 61 to 65 are the desktop icons. 66 to 70 share one parked place above the panel.
    if (i >= 61 && i <= 70) {
        switch (i) {
        case 61:
            return Rect{210, 30, 780, 930};
        case 62:
            return Rect{210, 1260, 780, 930};
        case 63:
            return Rect{210, 2460, 780, 930};
        case 64:
            return Rect{300, 3675, 780, 930};
        case 65:
            return Rect{210, 4890, 780, 930};
        default:
            return Rect{210, -1050, 780, 930}; // parked above the panel
        }
    }
    // kStartRightTops counts from the lowest entry, so 71 lies at Top 5535 and 81 at 1095.
    if (i >= 71 && i <= 81)
        return Rect{2925, double(kStartRightTops[i - 71]), 2640, 360};
    if (i == 82)
        return Rect{2685, 6630, 1215, 450};
    if (i == 83)
        return Rect{3900, 6630, 1755, 450};
    if (i == 84)
        return Rect{105, 6120, 2610, 360};
    if (i >= 85 && i <= 91) {
        // 90 and 91 sit higher than the 600-twip rule of the others gives.
        const double top = i == 90 ? 1695 : i == 91 ? 1095 : 4815 - 600.0 * (i - 85);
        return Rect{105, top, 2640, 540};
    }
    if (i >= 92 && i <= 102)
        return kMyPc[i - 92];
    // Hot spots 1 to 10, 26 to 60, and 103 on the desktop form have no fixed place.
    return std::nullopt;
}

PanelPlace menuBarPlace(QChar mark, double left, double top) {
    return mark == u'W' ? PanelPlace{left, top} : kMenuPanel;
}

const MenuBarRow* menuBarRow(QChar code) {
    for (const MenuBarRow& r : kMenuBars)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Title i starts at (i - 1) x pitch + offset, scaled. For row 'A' at scale 1, title 3 starts at 2
// x 870 + 15 = 1755. Values pass through float, so they carry single precision.
std::optional<std::array<Rect, 10>> menuBarLayout(QChar code, double sx, double sy) {
    const MenuBarRow* row = menuBarRow(code);
    if (!row)
        return std::nullopt;
    std::array<Rect, 10> spots;
    for (int i = 1; i <= 10; ++i) {
        const double left = double(i - 1) * row->pitch * sx + row->offset * sx;
        spots[std::size_t(i - 1)] = {float(left), float(row->top * sy), float(row->width * sx),
                                     float(row->height * sy)};
    }
    // Row 'B' has offset -15, so its first title would start at -15 without this.
    if (row->firstAtZero)
        spots[0].left = 0;
    // The move comes after the zeroing above, so a copy always reads the finished Lefts.
    Rect& moved = spots[std::size_t(row->moved - 1)];
    moved.left = row->copyFrom ? spots[std::size_t(row->copyFrom - 1)].left : float(row->fixed * sx);
    return spots;
}

const PopupRow* level1Row(QStringView element) {
    return findRow(std::begin(kLevel1), std::end(kLevel1), element);
}

const PopupRow* level2Row(QStringView submenu) {
    return findRow(std::begin(kLevel2), std::end(kLevel2), submenu);
}

// Characters other than 1 to 9 add nothing: '0', and 'B' at level 1, are skipped.
int groupItems(QStringView groups, int level) {
    int n = 0;
    for (QChar c : groups) {
        if (c >= u'1' && c <= u'9')
            n += c.unicode() - u'0';
        else if (level == 2 && c == u'B')
            n += 11;
    }
    return n;
}

// Rows are first spaced evenly at the pitch, starting from 45. After each group, every row below
// it is pushed down by the gap and rounded again. Example: "12", pitch 270, level 1, scale 1 gives
// rows 45, 315, 585, 855. After group 1, rows 2 to 4 move to 450, 720 and 990. After group 2, row
// 4 moves to 1125. The result is 45, 450, 720.
std::vector<double> groupTops(QStringView groups, int pitch, int level, double sy) {
    std::array<double, kGroupRows + 1> rows{};
    rows[1] = whole(45 * sy);
    for (int r = 2; r <= kGroupRows; ++r)
        rows[std::size_t(r)] = whole(rows[std::size_t(r - 1)] + pitch * sy);
    // Only level-1 rows with pitch 330 (the 'C' menus) use the wider 150 gap.
    const double gap = (level == 1 && pitch == 330 ? 150 : 135) * sy;
    int n = 0;
    for (QChar c : groups) {
        n += groupItems(QStringView(&c, 1), level);
        for (int r = n + 1; r <= kGroupRows; ++r)
            rows[std::size_t(r)] = whole(rows[std::size_t(r)] + gap);
    }
    // A string of more than twenty items has no rows for the rest: they stay parked.
    n = std::min(n, kGroupRows);
    return {rows.begin() + 1, rows.begin() + 1 + n};
}

std::vector<Rect> level1Layout(QStringView element, double sx, double sy, const PopupWidths& widths) {
    std::vector<Rect> items;
    if (const PopupRow* row = level1Row(element)) {
        for (double top : groupTops(row->groups, row->pitch, 1, sy))
            items.push_back({float(45 * sx), top, float(row->width * sx), float(row->pitch * sy)});
        return items;
    }
    // The "84" list runs upward: item 1 is the lowest at 4950. Item 11 would be at 1500 and is
    // lifted to 1380.
    if (element == u"84") {
        for (int k = 1; k <= 15; ++k) {
            double top = float((4950 - (k - 1) * 345) * sy);
            if (k >= 11)
                top = float(top - 120 * sy); // the programs group sits apart from the list below
            items.push_back({float(90 * sx), top, float(2595 * sx), float(345 * sy)});
        }
    } else if (element == u"80") {
        for (int k = 1; k <= 7; ++k)
            items.push_back({float(90 * sx), float((k - 1) * 345 * sy), float(1725 * sx), float(345 * sy)});
    } else if (element == u"Z3") {
        constexpr int kDown[9] = {0, 0, 0, 135, 135, 135, 270, 405, 0};
        for (int k = 1; k <= 8; ++k) {
            const double top = k == 8 ? 45 : 270 * k + 45 + 135 + kDown[k];
            items.push_back({float(45 * sx), float(top * sy), float(2550 * sx), float(270 * sy)});
        }
    } else if (element == u"S5" || element == u"S6") {
        // S6 differs from S5 only in item width, which the form chooses through PopupWidths.
        const double width = element == u"S6" ? widths.wideIconList : 2025;
        for (int k = 1; k <= 14; ++k) {
            double left = 360;
            if (k <= 2)
                left = 60;
            else if (k == 3 || k == 14)
                left = 210;
            else if (k == 4)
                left = 255;
            else if (k == 5)
                left = 345;
            items.push_back({float(left * sx), float((15 + (k - 1) * 240) * sy), float(width * sx), float(240 * sy)});
        }
    }
    // Any other element returns an empty list, which leaves every item parked.
    return items;
}

std::vector<Rect> level2Layout(QStringView submenu, double sx, double sy, const PopupWidths& widths) {
    std::vector<Rect> items;
    if (const PopupRow* row = level2Row(submenu)) {
        // The row is picked by its index, so reordering kLevel2 changes which submenus get the
        // 15-twip drop.
        const bool shifted = codeIn(kLevel2[1].codes, submenu); // the "A110" row sits 15 lower
        for (double top : groupTops(row->groups, row->pitch, 2, sy))
            items.push_back(
                {float(45 * sx), shifted ? float(top + 15 * sy) : top, float(row->width * sx), float(270 * sy)});
        return items;
    }
    // The Start menu cascades hold 15 items at a pitch of 345, and their width depends on the
    // form.
    if (submenu == u"8401" || submenu == u"8408" || submenu == u"8409" || submenu == u"8410")
        for (int k = 1; k <= 15; ++k)
            items.push_back(
                {float(90 * sx), float((k - 1) * 345 * sy), float(widths.startCascade * sx), float(345 * sy)});
    return items;
}

std::vector<Rect> level3Layout(double sx, double sy, const PopupWidths& widths) {
    std::vector<Rect> items;
    for (int k = 1; k <= kLevel3Items; ++k)
        items.push_back({float(90 * sx), float((k - 1) * 345 * sy), float(widths.level3 * sx), float(345 * sy)});
    return items;
}

// Example: "A1" with item 4 gives "A104".
QString submenuCode(QStringView element, int item1) {
    return element.toString() + twoDigits(item1);
}

bool inCascadeList(QStringView submenu) {
    // The size check and the '-' check together mean only a whole entry of kCascadeList matches.
    return submenu.size() == 4 && !submenu.contains(u'-') && QStringView(kCascadeList).contains(submenu);
}

int cascadeOverlap(QStringView element, QStringView submenu) {
    // The wider overlap of 75 applies to S1, S2 and 69, and whenever platform::val of the submenu
    // yields 0.
    if (element == u"S1" || element == u"S2" || element == u"69" || platform::val(submenu) == 0)
        return 75;
    return 15;
}

// Example: "A104" gives "A10477", and its alias "S105" also gives "A10477".
QString submenuPicture(QStringView submenu) {
    if (const Alias* a = aliasOf(submenu))
        return QString::fromUtf16(a->picture);
    return submenu.toString() + QStringLiteral("77");
}

// Example: item2 3 gives "SS0377".
QString level3Picture(int item2) {
    return QStringLiteral("SS0%1").arg(item2) + QStringLiteral("77");
}

// The result is the prefix, two-digit item, then "00". Example: element "03" under bar 'A' becomes
// prefix "A3", so item 5 gives "A30500". The other branches redirect elements to another element's
// pictures, such as 63 to 62 and S6 to S5.
QString level1Highlight(QStringView element, QChar menuBarCode, int item) {
    QString prefix = element.toString();
    // This is a lexicographic range test on a two-character string, so it holds only for "01" to
    // "09".
    if (element.size() == 2 && element >= u"01" && element <= u"09")
        prefix = (QString(menuBarCode) + QString::number(int(platform::val(element)))).right(2);
    else if (element == u"63")
        prefix = QStringLiteral("62");
    else if (element == u"92" || element == u"93" || element == u"94")
        prefix = QStringLiteral("S2");
    else if ((element >= u"95" && element <= u"99" && element.size() == 2) || element == u"Z0")
        prefix = QStringLiteral("95");
    else if (element == u"Z3")
        prefix = item <= 7 ? QStringLiteral("69") : QStringLiteral("Z3");
    else if (element == u"S6")
        prefix = QStringLiteral("S5");
    return prefix + twoDigits(item) + QStringLiteral("00");
}

// Example: "A104" item 3 gives "A10403". "Z301" item 3 gives "A30903" through its alias, and
// "Z308" item 3 gives "230300".
QString level2Highlight(QStringView submenu, int item) {
    if (const Alias* a = aliasOf(submenu)) {
        if (!a->highlight) // "Z308" repeats toolbar button 23's level 1
            return QStringLiteral("23") + twoDigits(item) + QStringLiteral("00");
        return QString::fromUtf16(a->highlight) + twoDigits(item);
    }
    return submenu.toString() + twoDigits(item);
}

// Example: item2 2 and item3 4 give "SS0204".
QString level3Highlight(int item2, int item3) {
    return QStringLiteral("SS0%1").arg(item2) + QStringLiteral("0%1").arg(item3);
}

// The three names differ only in their last two digits: 77 for the pop-up, 88 for pressed and 99
// for selected. "A1" gives "A10077".
QString popupPicture(QStringView element) {
    return element.toString() + QStringLiteral("0077");
}
QString pressedPicture(QStringView element) {
    return element.toString() + QStringLiteral("0088");
}
QString selectedPicture(QStringView element) {
    return element.toString() + QStringLiteral("0099");
}

// Steps run in order, and the later ones override: first the start point, then the Start-cascade
// tops, then the bottom lift, then the flip to the left. Example at scale 1: level 1 at Left 1000
// and width 3000 with overlap 15 gives Left 3985. If the width is 8000, then 11985 passes 11850,
// and Left becomes 1000 - 8000 + 15 = -6985. Comparisons run in single precision.
PanelPlace level2Place(QStringView element, QStringView submenu, const Rect& level1, const Rect& item, double width,
                       double height, double sx, double sy) {
    double left = float(level1.left + level1.width - cascadeOverlap(element, submenu) * sx);
    double top = float(item.top);
    if (submenu == u"8401" || submenu == u"8408")
        top = float(item.top + item.height - height);
    if (submenu == u"8410")
        top = float(level1.top);
    if (float(top + height) > float(kLevel2Bottom * sy))
        top = float(kLevel2Bottom * sy - height);
    if (float(left + width) > float(kLevel2Right * sx))
        left = float(level1.left - width + 15 * sx);
    return {left, top};
}

// Level 3 is not lifted or flipped, unlike level 2.
PanelPlace level3Place(const Rect& level2, const Rect& item, double sx) {
    return {float(level2.left + level2.width - 15 * sx), float(item.top)};
}

// Moves the pop-up back by its own size when it would pass the limit. Example: pos 8000, size
// 1500, limit 9000: 8000 > 7500 gives 6500. At pos 7500 it stays.
double keepInsideStrict(double pos, double size, double limit) {
    return float(pos) > float(limit - size) ? pos - size : pos;
}

// The same as keepInsideStrict, but pos 7500 with size 1500 and limit 9000 already flips, to 6000.
double keepInsideReaching(double pos, double size, double limit) {
    return float(pos) >= float(limit - size) ? pos - size : pos;
}

int taskPaneVariant(QChar paneCode) {
    // Halves the digit, so '2' and '3' give 1 and '8' and '9' give 4. The ASCII check keeps other
    // Unicode digits, and every non-digit, at 0.
    return paneCode.isDigit() && paneCode.unicode() < 128 ? (paneCode.unicode() - u'0') / 2 : 0;
}

std::array<Rect, 15> taskPaneLayout(int variant) {
    // Top and Width of 26 to 40: the common layout (variants 2 and 4), variant 1, variant 3.
    struct Row {
        int top[3];
        int width[3];
    };
    static constexpr Row kRows[15] = {
        {{540, 540, 540}, {1740, 1920, 1920}},    {{840, 1260, 840}, {1560, 1560, 1740}},
        {{1140, 9600, 1140}, {1560, 1560, 1740}}, {{1440, 9600, 1860}, {2280, 2280, 1560}},
        {{1740, 840, 1440}, {2280, 2100, 2100}},  {{2160, 9600, 9600}, {1560, 1560, 1560}},
        {{2460, 9600, 2580}, {1560, 1560, 1740}}, {{3615, 2415, 3735}, {1740, 1200, 1740}},
        {{3915, 2715, 4035}, {1200, 1200, 1200}}, {{4215, 3015, 4335}, {1200, 1200, 1200}},
        {{4515, 3315, 4635}, {1200, 1200, 1200}}, {{4815, 3615, 4935}, {1200, 1200, 1200}},
        {{9600, 9600, 2160}, {1560, 1560, 2280}}, {{5535, 4380, 5535}, {2640, 2640, 2640}},
        {{9600, 9600, 9600}, {1560, 1560, 1560}},
    };
    // Variants 1 and 3 have their own columns; every other value, including 0, 2 and 4, uses
    // column 0.
    const int column = variant == 1 ? 1 : variant == 3 ? 2 : 0;
    std::array<Rect, 15> spots;
    // Left is always 210. Tops of 9600 are the kTaskPaneUnused value.
    for (int i = 0; i < 15; ++i)
        spots[std::size_t(i)] = {210, double(kRows[i].top[column]), double(kRows[i].width[column]),
                                 i == 4 ? 435.0 : 300.0}; // 30 is a two-line link
    return spots;
}

int controlPanelView(QChar viewSecond) {
    // An ASCII digit gives its value 0 to 9, and anything else gives view 0.
    return viewSecond.isDigit() && viewSecond.unicode() < 128 ? viewSecond.unicode() - u'0' : 0;
}

std::array<Rect, 20> controlPanelLayout(int view) {
    std::array<Rect, 20> spots;
    // Every spot starts parked, so views other than 0 and 1 leave all 20 parked, and any spot a
    // view skips stays parked.
    spots.fill({-30, -30, 15, 15});
    auto at = [&spots](int i) -> Rect& { return spots[std::size_t(i - 41)]; };
    if (view == 0) {
        // Text lengths in character cells of the items 41-50 and the links 51-54.
        constexpr double kItems[10] = {5, 8, 10.5, 4, 6.5, 13, 10, 6, 5, 4};
        constexpr double kLinks[4] = {7, 7, 5, 8};
        for (int i = 41; i <= 50; ++i)
            at(i) = {3360.0 + ((i - 41) % 2) * 3585.0, 810.0 + ((i - 41) / 2) * 930.0, 975 + kItems[i - 41] * 195, 855};
        for (int i = 51; i <= 54; ++i)
            at(i) = {375, i == 51 ? 765.0 : 1935.0 + (i - 52) * 300.0, 390 + kLinks[i - 51] * 180, 330};
    } else if (view == 1) {
        constexpr double kItems[7] = {8, 6, 10, 7, 10, 5, 2};
        constexpr double kLinks[6] = {2, 4, 4, 6, 2, 2};
        // This loop stacks 41 to 50 at a pitch of 450. Only 41 to 44 get widths below, and 45 to
        // 47 are then replaced whole, so 48 to 50 keep the parked width of 15.
        for (int i = 41; i <= 50; ++i) {
            at(i).left = 3345;
            at(i).top = 1410 + (i - 41) * 450.0;
            at(i).height = 450;
        }
        for (int i = 41; i <= 44; ++i)
            at(i).width = 435 + kItems[i - 41] * 195;
        at(45) = {3345, 4080, 720 + kItems[4] * 195, 690};
        at(46) = {6105, at(45).top, 720 + kItems[5] * 195, at(45).height};
        // Item 47 sits under 45 at Top 4080 + 690 = 4770. Item 46 shares 45's row at Left 6105.
        at(47) = {3345, at(45).top + at(45).height, 720 + kItems[6] * 195, at(45).height};
        for (int i = 51; i <= 56; ++i)
            at(i) = {375, 660 + (i - 51) * 300.0 + (i >= 55 ? 855 : 0), 390 + kLinks[i - 51] * 180, 330};
    }
    return spots;
}

} // namespace desktop::layout
