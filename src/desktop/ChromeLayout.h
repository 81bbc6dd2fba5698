#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// The fixed geometry of the simulated desktop's chrome, as data: where the hot spots of the
// toolbar, desktop icons, Start menu and My Computer window lie, the menu-bar rows of the seven
// window types, the rows of the drawn pop-up menus, the task-pane and control-panel layouts and the
// names of the pictures that go with them. The hot-spot handlers and the demonstration read the
// same tables, so a picture, its hot spots and its replay never disagree.
//
// Everything here is pure: design twips in, design or scaled twips out, no controls touched.
namespace desktop::layout {

// A rectangle in twips, relative to the panel that holds it.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

// Where a control lies now (its Left, Top, Width and Height), to hand to the placements below.
template <class Control> Rect rectOf(const Control* c) {
    return {c->Left(), c->Top(), c->Width(), c->Height()};
}

inline constexpr int kHotSpotCount = 102;
inline constexpr int kPopupItems = 44;  // items of levels 1 and 2
inline constexpr int kLevel3Items = 9;  // items of level 3
inline constexpr int kGroupRows = 20;   // rows a group-size string can describe
inline constexpr double kParked = -100; // an unused pop-up item's Left and Top (unscaled, size 0)

// ---- Hot spots ------------------------------------------------------------------------------

// ElementCode of hot spot `hotSpot` under menu-bar letter `menuBarCode`: the last two characters
// of the letter followed by the number; above 99 "Z" and the last digit. "00" outside 1 to 102.
QString elementCode(QChar menuBarCode, int hotSpot);
// The codes that the hot spot would have under any menu bar ("0", "A" ... "G"): the pointer over
// it keeps a pop-up open when the selected element is one of them.
std::array<QString, 8> hoverCandidates(int hotSpot);

// The forms that lay the fixed hot spots out. The demonstration has two of its own: 69 covers the
// whole desktop (on the desktop form it is an icon, parked), and 103 the My Computer window.
enum class HotSpotForm { Desktop, Demonstration };
// The design place of a hot spot that ToolCSH lays out once (11-25, 61-102, and 103 on the
// demonstration), relative to its panel; empty for the others.
std::optional<Rect> fixedHotSpot(int hotSpot, HotSpotForm form = HotSpotForm::Desktop);

// Panels that ToolCSH places, design twips (Left, Top).
struct PanelPlace {
    double left;
    double top;
};
inline constexpr PanelPlace kStartPanel{0, 1380};
inline constexpr PanelPlace kToolPanel{0, 735};
inline constexpr PanelPlace kTaskPanel{105, 1800};
inline constexpr PanelPlace kIconPanel{0, 0};
inline constexpr PanelPlace kMyPcPanel{3150, 1680};
inline constexpr PanelPlace kCtrlPanel{0, 1680};
inline constexpr Rect kStartButton{0, 8520, 1455, 495};
inline constexpr PanelPlace kMenuPanel{15, 405};
// Where the menu bar lies: a step's "W" mark places it at its own Left and Top, design twips.
PanelPlace menuBarPlace(QChar mark, double left, double top);
// Where the Start menu's two cascades open (level 1 of "84" and "80").
inline constexpr PanelPlace kAllProgramsPopup{2160, 2565};
inline constexpr PanelPlace kRecentPopup{5535, 2890};
// The Start button's context pop-up.
inline constexpr PanelPlace kStartContextPopup{360, 6600};
// Idle underline strips and line sit here.
inline constexpr double kStripParked = -90;

// ---- Menu bar -------------------------------------------------------------------------------

// The row of one window type: Left of title i = (i - 1) x pitch + offset, then one move.
struct MenuBarRow {
    QChar code;
    double offset;
    double pitch;
    double top;
    double width;
    double height;
    int moved;        // the hot spot moved afterwards
    int copyFrom;     // takes this hot spot's Left, or 0
    double fixed;     // else this Left (design twips)
    bool firstAtZero; // "B": hot spot 1 goes to Left 0 first
};
const MenuBarRow* menuBarRow(QChar code);
// The ten title rectangles of a window type, scaled; empty for a code without a row.
std::optional<std::array<Rect, 10>> menuBarLayout(QChar code, double scaleX, double scaleY);

// ---- Pop-up menus ---------------------------------------------------------------------------

// A pop-up laid out by a group-size string.
struct PopupRow {
    const char16_t* codes; // the codes that share the row, separated by ","
    const char16_t* groups;
    int width;
    int pitch;
};
const PopupRow* level1Row(QStringView element);
const PopupRow* level2Row(QStringView submenu);

// Items a group-size string describes; at level 2 "B" counts 11.
int groupItems(QStringView groups, int level);
// Tops of items 1 to n, whole twips after every step, as the row placement computes them.
std::vector<double> groupTops(QStringView groups, int pitch, int level, double scaleY);

// The item widths in which the two forms' pop-ups differ (design twips): the demonstration draws the
// wide icon list and the Start menu's cascades narrower than the desktop does.
struct PopupWidths {
    int wideIconList; // level 1 of "S6"
    int startCascade; // level 2 under "8401", "8408", "8409" and "8410"
    int level3;
};
inline constexpr PopupWidths kDesktopPopups{10215, 3675, 2595};
inline constexpr PopupWidths kDemonstrationPopups{9600, 2400, 1980};

// The placed items of a pop-up, scaled and relative to its panel; an empty list leaves every item
// parked.
std::vector<Rect> level1Layout(QStringView element, double scaleX, double scaleY,
                               const PopupWidths& widths = kDesktopPopups);
std::vector<Rect> level2Layout(QStringView submenu, double scaleX, double scaleY,
                               const PopupWidths& widths = kDesktopPopups);
std::vector<Rect> level3Layout(double scaleX, double scaleY, const PopupWidths& widths = kDesktopPopups);

// SubmenuCode: the element and the level-1 item in two digits.
QString submenuCode(QStringView element, int item1);
// Whether a level-1 click on this code opens a level-2 pop-up.
bool inCascadeList(QStringView submenu);
// How far (design twips) level 2 reaches back into level 1.
int cascadeOverlap(QStringView element, QStringView submenu);
// The level-2 panel's picture (without ".mxy").
QString submenuPicture(QStringView submenu);
// The level-3 panel's picture for level-2 item `item2` of "8410".
QString level3Picture(int item2);
// Item highlights of the three levels.
QString level1Highlight(QStringView element, QChar menuBarCode, int item);
QString level2Highlight(QStringView submenu, int item);
QString level3Highlight(int item2, int item3);
// The level-1 pop-up picture a press or right press shows for an element.
QString popupPicture(QStringView element);
QString pressedPicture(QStringView element);
QString selectedPicture(QStringView element);

// Level 2 is lifted to end at this line and opens to the left past this edge (design twips).
inline constexpr double kLevel2Bottom = 8820;
inline constexpr double kLevel2Right = 11850;

// Where the level-2 pop-up of `submenu` (width x height twips) opens beside the level-1 panel, given
// the panel's and the picked item's rectangles in the same coordinates: over the panel's right edge,
// level with the item; the Start menu's cascades level with the item's bottom ("8401", "8408") or the
// panel's top ("8410"); lifted to end at the bottom line, opened to the left past the right edge.
PanelPlace level2Place(QStringView element, QStringView submenu, const Rect& level1, const Rect& item, double width,
                       double height, double scaleX, double scaleY);
// Where the level-3 pop-up opens: 15 design twips inside the level-2 panel's right edge, level with
// the picked level-2 item.
PanelPlace level3Place(const Rect& level2, const Rect& item, double scaleX);

// Keep-inside of a pop-up at `pos` of size `size` against `limit`. The hot-spot pop-ups move only
// past the limit (">"); the panel pop-ups already when they reach it (">=").
double keepInsideStrict(double pos, double size, double limit);
double keepInsideReaching(double pos, double size, double limit);

// ---- Task pane and control panel ------------------------------------------------------------

// Variant k of the task pane from the PaneCode character (0: no pane).
int taskPaneVariant(QChar paneCode);
// Hot spots 26 to 40 (index 0 is 26), design twips.
std::array<Rect, 15> taskPaneLayout(int variant);
inline constexpr double kTaskPaneUnused = 9600;

// Control-panel view from the ViewCode's second character.
int controlPanelView(QChar viewSecond);
// Hot spots 41 to 60 (index 0 is 41), design twips; unused ones parked at (-30, -30, 15, 15).
std::array<Rect, 20> controlPanelLayout(int view);

} // namespace desktop::layout
