/*
 * Lays out and drives the desktop chrome of the main form: menu bar, toolbar, desktop icons, task
 * pane, control panel, the My PC window, the start menu and up to three levels of pop-ups.
 * ChromeParts holds the pop-up highlights, item label arrays and underline strips; it is created
 * and wired to the handlers the first time chromeParts() is called. Each mouse handler updates
 * SelectedElement, SelectedItem1 or SelectedItem2, shows pictures and pop-ups, then compares that
 * selection with the current step record's slots and, on a match, ends or jumps the step through
 * finish. frmCsh resets the chrome, and each handler runs inside guarded so a failure is only
 * logged.
 */
#include "Chrome.h"

#include "ChromeLayout.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <QCursor>
#include <QPixmap>

#include <cmath>
#include <exception>

namespace desktop {

using engine::FrmMain;
using engine::StepRecord;
using engine::StepSlot;
using layout::Rect;
using layout::rectOf;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// The SelectedElement value for "nothing selected"; frmCsh and LblZHU_MouseMove store it when they
// clear the selection.
const QString kNone = QStringLiteral("00");
// A drive's index here plus one gives k in selectDrive: for 'E' the index is 2, k is 3 and the hot
// spot is 97.
const QString kDrives = QStringLiteral("CDEFA");
// The drive hot spots are 94 + the drive's place in "CDEFA".
constexpr int kDriveHotSpotBase = 94;
// PicMyPc_MouseMove resets the chrome only when the pointer has moved more than this many units,
// times the axis scale, from the last remembered position; with gScaleX at 0.1 that is 300.
constexpr double kHoverResetDistance = 3000;
// The fill colour of the one-pixel strip pixmap that both task-pane underlines show.
const QColor kUnderline{0x21, 0x5d, 0xc6};

// Every handler reads and writes the selection state (SelectedElement, SelectedItem1,
// LastMouseX/Y) on this form.
FrmMain& desk() {
    return forms::form<FrmMain>();
}

// Built from engine::gStepLine at each call rather than kept, so a call made after doNext or
// GoStep reads the step then current.
StepRecord record() {
    return StepRecord(engine::gStepLine);
}

// A handler of the chrome: whatever fails in it ends the handler, never the program.
template <class Fn> void guarded(const char* handler, Fn&& fn) {
    // Catching here keeps an exception from leaving the toolkit's event callback; std::exception
    // failures are logged with their what() text, anything else by handler name only.
    try {
        fn();
    } catch (const std::exception& e) {
        qWarning("chrome: %s failed: %s", handler, e.what());
    } catch (...) {
        qWarning("chrome: %s failed", handler);
    }
}

// A chrome picture by name. A missing one counts as an empty picture, so the handler that shows it
// goes on to its step checks (the toolkit would have stopped the handler there).
QPixmap chrome(const QString& name) {
    // An empty path and a picture that fails to load both give an empty pixmap, so callers never
    // need to check.
    const QString path = desk().chromePath(name);
    if (path.isEmpty())
        return {};
    return forms::loadPicture(path).value_or(QPixmap());
}

// Layout rectangles are in unscaled units; each side is multiplied by the axis scale. A null
// control, such as a hot spot index the array does not hold, is skipped.
void placeAt(forms::Control* c, const Rect& r) {
    if (c)
        c->move(float(r.left * gScaleX), float(r.top * gScaleY), float(r.width * gScaleX), float(r.height * gScaleY));
}

// An image laid on a hot spot of the same panel with a picture.
void highlight(forms::Image* image, int hotSpot, const QString& picture) {
    // If the hot spot is absent the image keeps its previous place but still gets the new picture.
    FrmMain& m = desk();
    if (forms::Label* spot = m.LblZHU[hotSpot])
        image->move(spot->Left(), spot->Top());
    image->setPicture(chrome(picture));
}

// Puts both task-pane underlines and the control-panel line at the parked height; the second
// underline and the line's end follow the first, so all three move together.
void parkStrips(ChromeParts& p) {
    p.ImgHui->setTop(layout::kStripParked * gScaleY);
    p.ImgHui2->setTop(p.ImgHui->Top());
    p.ImgCtrl->setY1(layout::kStripParked * gScaleY);
    p.ImgCtrl->setY2(p.ImgCtrl->Y1());
}

// Shows the level-1 pop-up that the caller has loaded and placed, and lays out its items.
void showLevel1() {
    // SelectedElement must already name the pop-up's owner, since Tool1JCSH lays out the items and
    // the hover mark for it.
    desk().Pic1J->setVisible(true);
    Tool1JCSH();
}

// Loads the picture before moving and leaves the panel hidden; with AutoSize on, the panel then
// has the picture's size, which the keepInside calls that some callers make next rely on.
void openLevel1(const QString& picture, double left, double top) {
    FrmMain& m = desk();
    m.Pic1J->setPicture(chrome(picture));
    m.Pic1J->move(left, top);
}

// A step slot decides: "0" ends the step, any other StepChar jumps to the step it names.
void finish(QChar stepChar) {
    FrmMain& m = desk();
    if (stepChar == u'0')
        m.doNext();
    else
        m.GoStep(QString(stepChar));
}

// Tests the slots in the order SlotA, SlotB, SlotC, each against the selection as it stands at
// its turn (a step change before it resets the selection).
template <class Match> void testSlots(const std::array<StepSlot, 3>& read, Match&& match) {
    // A match does not stop the loop: the later slots are still tested, and finish may run more
    // than once in one handler.
    for (const StepSlot& s : read)
        if (match(s))
            finish(s.stepChar());
}

// The three slots are read once, so the slots tested are those of the step current when the
// handler began, even after finish has changed the step.
std::array<StepSlot, 3> stepSlots() {
    const StepRecord r = record();
    return {r.slotA(), r.slotB(), r.slotC()};
}

// Matches a menu pick that names the selected element alone: the four characters from index 3 must
// all be '0', so no item is chosen.
bool elementOnly(const StepSlot& s) {
    return s.isMenuPick() && s.text.mid(3, 4) == u"0000" && s.elementCode() == desk().SelectedElement;
}

// Acts only when the view code starts with 'P' and its second character is one of "CDEFA"; a null
// or other character gives k of 0 and returns. For "PD", k is 2 and hot spot 96 gets
// selectedPicture("96").
void selectDrive() {
    FrmMain& m = desk();
    const StepRecord r = record();
    const QChar drive = r.viewCodeSecond();
    const int k = drive.isNull() ? 0 : int(kDrives.indexOf(drive)) + 1;
    if (r.viewCodeFirst() != u'P' || k == 0)
        return;
    highlight(m.ImgMyPc, kDriveHotSpotBase + k, layout::selectedPicture(QString::number(kDriveHotSpotBase + k)));
}

// Where a pop-up opens beside the pointer, kept inside `width` x `height` as the panels do.
void keepInsideReaching(double width, std::optional<double> height) {
    FrmMain& m = desk();
    // Horizontal keeping always runs; the vertical one only when a height is given, and the
    // toolbar passes none.
    m.Pic1J->setLeft(float(layout::keepInsideReaching(m.Pic1J->Left(), m.Pic1J->Width(), width)));
    if (height)
        m.Pic1J->setTop(float(layout::keepInsideReaching(m.Pic1J->Top(), m.Pic1J->Height(), *height)));
}

// Depends on SelectedItem1, so Lbl1J_Click sets that before calling this.
QString submenu() {
    return layout::submenuCode(desk().SelectedElement, desk().SelectedItem1);
}

// Parks all `count` items at zero size first, then places items 1 onward from `rects`, stopping at
// whichever runs out first; with 3 rectangles, items 1 to 3 are placed and the rest stay parked.
void placeItems(forms::ControlArray<forms::Label>& items, int count, const std::vector<Rect>& rects) {
    for (int i = 1; i <= count; ++i)
        if (forms::Label* item = items[i])
            item->move(layout::kParked, layout::kParked, 0, 0);
    for (std::size_t k = 0; k < rects.size() && int(k) < count; ++k)
        if (forms::Label* item = items[int(k) + 1])
            item->move(rects[k].left, rects[k].top, rects[k].width, rects[k].height);
}

// Connects each control event to its handler through guarded, passing on only the arguments the
// handler takes; chromeParts calls this once, right after creating the parts.
void wire(FrmMain& m, ChromeParts& p) {
    m.LblZHU.onMouseUp = [](int i, int b, int, double, double) {
        guarded("LblZHU_MouseUp", [&] { LblZHU_MouseUp(i, b); });
    };
    m.LblZHU.onMouseMove = [](int i, int, int, double, double) {
        guarded("LblZHU_MouseMove", [&] { LblZHU_MouseMove(i); });
    };
    m.LblZHU.onDblClick = [](int) { guarded("LblZHU_DblClick", [] { LblZHU_DblClick(); }); };
    p.Lbl1J.onMouseMove = [](int i, int, int, double, double) {
        guarded("Lbl1J_MouseMove", [&] { Lbl1J_MouseMove(i); });
    };
    p.Lbl2J.onMouseMove = [](int i, int, int, double, double) {
        guarded("Lbl2J_MouseMove", [&] { Lbl2J_MouseMove(i); });
    };
    p.Lbl3J.onMouseMove = [](int i, int, int, double, double) {
        guarded("Lbl3J_MouseMove", [&] { Lbl3J_MouseMove(i); });
    };
    p.Lbl1J.onClick = [](int i) { guarded("Lbl1J_Click", [&] { Lbl1J_Click(i); }); };
    p.Lbl2J.onClick = [](int i) { guarded("Lbl2J_Click", [&] { Lbl2J_Click(i); }); };
    p.Lbl3J.onClick = [](int i) { guarded("Lbl3J_Click", [&] { Lbl3J_Click(i); }); };
    m.ImgElse->onMouseUp = [](int b, int, double x, double y) {
        guarded("ImgElse_MouseUp", [&] { ImgElse_MouseUp(b, x, y); });
    };
    m.ImgElse->onDblClick = [] { guarded("ImgElse_DblClick", [] { ImgElse_DblClick(); }); };
    m.PicMyPc->onMouseMove = [](int, int, double x, double y) {
        guarded("PicMyPc_MouseMove", [&] { PicMyPc_MouseMove(x, y); });
    };
    m.PicMyPc->onMouseUp = [](int b, int, double x, double y) {
        guarded("PicMyPc_MouseUp", [&] { PicMyPc_MouseUp(b, x, y); });
    };
    m.PicTable->onMouseUp = [](int b, int, double x, double y) {
        guarded("PicTable_MouseUp", [&] { PicTable_MouseUp(b, x, y); });
    };
    m.PicTool->onMouseUp = [](int b, int, double x, double y) {
        guarded("PicTool_MouseUp", [&] { PicTool_MouseUp(b, x, y); });
    };
    m.StartMenu->onMouseUp = [](int b, int, double, double) {
        guarded("StartMenu_MouseUp", [&] { StartMenu_MouseUp(b); });
    };
}

} // namespace

// Parented to the form so chromeParts can find it again by this object name and so it is destroyed
// with the form; the name here and the lookup name must stay the same.
ChromeParts::ChromeParts(FrmMain& m) : QObject(&m) {
    setObjectName(QStringLiteral("chromeParts"));
    // Pop-up panels take the size of their pictures; the highlights lie under the items.
    for (forms::PictureBox* level : {m.Pic1J, m.Pic2J, m.Pic3J}) {
        level->setBorderStyle(0);
        level->setAutoSize(true);
    }
    // Img1J follows the hovered level-1 item; Img1jBK is the step's hover mark and stays hidden
    // until Tool1JCSH finds a matching hover slot.
    Img1J = new forms::Image(m.Pic1J, QStringLiteral("Img1J"));
    Img1jBK = new forms::Image(m.Pic1J, QStringLiteral("Img1jBK"));
    Img1jBK->setVisible(false);
    Img2J = new forms::Image(m.Pic2J, QStringLiteral("Img2J"));
    Img3J = new forms::Image(m.Pic3J, QStringLiteral("Img3J"));
    // Levels 1 and 2 each get kPopupItems labels, numbered from 1, while level 3 gets
    // kLevel3Items.
    for (int i = 1; i <= layout::kPopupItems; ++i) {
        for (auto* items : {&Lbl1J, &Lbl2J})
            items->create(i, items == &Lbl1J ? m.Pic1J : m.Pic2J).setBackStyle(0);
    }
    for (int i = 1; i <= layout::kLevel3Items; ++i)
        Lbl3J.create(i, m.Pic3J).setBackStyle(0);

    // The task pane's underlines: a one-pixel blue strip, the first below the links, the second
    // (for two-line links) above them.
    QPixmap strip(122, 1);
    strip.fill(kUnderline);
    ImgHui = new forms::Image(m.PicHui, QStringLiteral("ImgHui"));
    ImgHui->setStretch(true);
    ImgHui->setPicture(strip);
    ImgHui->move(0, layout::kStripParked, 122 * 15, 15);
    ImgHui->zOrder(1);
    ImgHui2 = new forms::Image(m.PicHui, QStringLiteral("ImgHui2"));
    ImgHui2->setStretch(true);
    ImgHui2->setPicture(strip);
    ImgHui2->move(0, layout::kStripParked, 122 * 15, 15);
    ImgCtrl = new forms::Line(m.PicCtrl, QStringLiteral("ImgCtrl"));
    // Both end points are at the parked height, so the line starts with zero length.
    ImgCtrl->setPoints(0, layout::kStripParked, 0, layout::kStripParked);
}

// Only direct children of the form are searched; the first call creates the parts and connects the
// handlers, so no chrome event reaches a handler before some call of this function.
ChromeParts& chromeParts() {
    FrmMain& m = desk();
    if (auto* parts = m.findChild<ChromeParts*>(QStringLiteral("chromeParts"), Qt::FindDirectChildrenOnly))
        return *parts;
    auto* parts = new ChromeParts(m);
    wire(m, *parts);
    return *parts;
}

// Puts the chrome into its starting state: no highlights, parked strips, every pop-up and the
// control panel hidden, panels and fixed hot spots at their places, links with the hand pointer.
void ToolCSH() {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    const auto step = [](auto&& fn) { guarded("ToolCSH", fn); }; // each statement stands alone
    step([&] {
        for (forms::Image* image : {m.ImgMenu, m.ImgTool, m.ImgTable, m.ImgMyPc})
            image->setPicture(QPixmap());
    });
    step([&] { parkStrips(p); });
    step([&] { placeAt(m.StartMenu, layout::kStartButton); });
    step([&] {
        for (forms::PictureBox* box : {m.Pic1J, m.Pic2J, m.Pic3J, m.PicCtrl})
            box->setVisible(false);
    });
    const auto placePanel = [](forms::PictureBox* box, layout::PanelPlace at) {
        box->move(float(at.left * gScaleX), float(at.top * gScaleY));
    };
    step([&] {
        placePanel(m.PicStart, layout::kStartPanel);
        placePanel(m.PicTool, layout::kToolPanel);
        placePanel(m.PicHui, layout::kTaskPanel);
        placePanel(m.PicTable, layout::kIconPanel);
        placePanel(m.PicMyPc, layout::kMyPcPanel);
    });
    step([&] {
        // Hot spots with no fixed place are left where they are here.
        for (int i = 1; i <= layout::kHotSpotCount; ++i)
            if (const auto r = layout::fixedHotSpot(i))
                placeAt(m.LblZHU[i], *r);
    });
    // The task-pane and control-panel links show the hand, as links do.
    step([&] {
        // Indexes 26 to 40 are the task-pane links that HuiRenwuCSH places and 41 to 60 the
        // control-panel spots that CtrlCSH places.
        for (int i = 26; i <= 60; ++i)
            if (forms::Label* spot = m.LblZHU[i]) {
                spot->setMouseIcon(QCursor(Qt::PointingHandCursor));
                spot->setMousePointer(99);
            }
    });
}

void MenuCSH() {
    FrmMain& m = desk();
    const StepRecord r = record();
    const layout::PanelPlace bar = layout::menuBarPlace(
        r.at(StepRecord::kMenuBarPosMark), r.value(StepRecord::kMenuBarLeft), r.value(StepRecord::kMenuBarTop));
    // The bar is moved even when its layout below cannot be found; then hot spots 1 to 10 keep
    // their previous places.
    m.PicMenu->move(float(bar.left * gScaleX), float(bar.top * gScaleY));
    const auto spots = layout::menuBarLayout(r.menuBarCode(), gScaleX, gScaleY);
    if (!spots)
        return;
    for (int i = 1; i <= 10; ++i)
        if (forms::Label* spot = m.LblZHU[i]) {
            // Hot spot i takes entry i - 1, so hot spot 1 uses the first rectangle.
            const Rect& s = (*spots)[std::size_t(i - 1)];
            spot->move(s.left, s.top, s.width, s.height);
        }
}

void CtrlCSH() {
    FrmMain& m = desk();
    const StepRecord r = record();
    const QChar viewChar = r.viewCodeSecond();
    const int view = layout::controlPanelView(viewChar);
    // The panel is moved before the picture is tried, so a failed load still leaves it at its
    // fixed place.
    m.PicCtrl->move(float(layout::kCtrlPanel.left * gScaleX), float(layout::kCtrlPanel.top * gScaleY));
    // A view picture that cannot be loaded ends the layout: the panel keeps its last picture and
    // its hot spots their last places.
    const QString path = viewChar.isNull() ? QString() : m.chromePath(QStringLiteral("NN000") + viewChar);
    if (path.isEmpty() || !forms::loadPictureInto(*m.PicCtrl, path))
        return;
    const auto spots = layout::controlPanelLayout(view);
    // Hot spots 41 to 60 take entries 0 to 19 of the view's layout.
    for (int i = 41; i <= 60; ++i)
        placeAt(m.LblZHU[i], spots[std::size_t(i - 41)]);
}

void HuiRenwuCSH() {
    FrmMain& m = desk();
    const auto spots = layout::taskPaneLayout(layout::taskPaneVariant(record().at(StepRecord::kPaneCode)));
    // Hot spots 26 to 40 take entries 0 to 14 of the pane variant's layout.
    for (int i = 26; i <= 40; ++i)
        placeAt(m.LblZHU[i], spots[std::size_t(i - 26)]);
    // Only the first underline's height is reset here; the second keeps the size set in
    // ChromeParts.
    chromeParts().ImgHui->setHeight(15 * gScaleY);
}

void Tool1JCSH() {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    // Clearing the item highlight first keeps a highlight from the previous pop-up off the new
    // one.
    p.Img1J->setPicture(QPixmap());
    placeItems(p.Lbl1J, layout::kPopupItems, layout::level1Layout(m.SelectedElement, gScaleX, gScaleY));

    // Hidden before the checks so a mark from an earlier step or element does not stay when no
    // hover slot matches.
    p.Img1jBK->setVisible(false);
    const StepSlot hover = record().slotC();
    if (!hover.isMenuHover() || hover.elementCode() != m.SelectedElement)
        return;
    // An item outside the pop-up has no place: the mark stays hidden.
    forms::Label* item = p.Lbl1J[hover.item1()];
    if (!item)
        return;
    p.Img1jBK->move(item->Left(), item->Top());
    // The mark uses the slot's hover picture with "77" appended, while Lbl1J_MouseMove uses the
    // same base with "00".
    p.Img1jBK->setPicture(chrome(hover.hoverPicture() + QStringLiteral("77")));
    p.Img1jBK->setVisible(true);
}

void Tool2JCSH() {
    ChromeParts& p = chromeParts();
    p.Img2J->setPicture(QPixmap());
    placeItems(p.Lbl2J, layout::kPopupItems, layout::level2Layout(submenu(), gScaleX, gScaleY));
}

void Tool3JCSH() {
    ChromeParts& p = chromeParts();
    p.Img3J->setPicture(QPixmap());
    // Level 3 items do not depend on the selection; only the picture set in Lbl2J_Click differs.
    placeItems(p.Lbl3J, layout::kLevel3Items, layout::level3Layout(gScaleX, gScaleY));
}

void frmCsh() {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    // Every statement stands alone, so the reset always runs to its end.
    const auto step = [](auto&& fn) { guarded("frmCsh", fn); };
    step([&] {
        // "33" and "34" keep their pop-up across a reset.
        if (m.SelectedElement != u"33" && m.SelectedElement != u"34") {
            m.Pic1J->setVisible(false);
            // Clearing the selection here makes later slot tests fail until a new element is
            // picked.
            m.SelectedElement = kNone;
        }
    });
    step([&] {
        m.Pic2J->setVisible(false);
        m.Pic3J->setVisible(false);
    });
    step([&] {
        for (forms::Image* image : {m.ImgMenu, m.ImgTool, m.ImgTable})
            image->setPicture(QPixmap());
        parkStrips(p);
        for (forms::Image* image : {m.ImgStart, m.ImgMyPc, m.ImgElse})
            image->setPicture(QPixmap());
        m.PicStart->setVisible(false);
    });
    step([] { selectDrive(); });
}

void LblZHU_MouseUp(int n, int button) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* spot = m.LblZHU[n];
    if (!spot)
        return;
    // The selection is set for every button, before the branch, so a right click also changes what
    // later slot tests compare with.
    const QString code = layout::elementCode(record().menuBarCode(), n);
    m.SelectedElement = code;

    // A button other than the left only opens context pop-ups for icons 61 to 70 and My PC spots
    // 92 to 100, and never tests the step slots.
    if (button != 1) {
        const auto centre = [spot](forms::PictureBox* panel) {
            // The pop-up opens at the hot spot's centre: a spot at left 100 and width 40 gives
            // 120, plus the panel's left when a panel is passed.
            const double left = (panel ? panel->Left() : 0) + spot->Left() + spot->Width() / 2;
            const double top = (panel ? panel->Top() : 0) + spot->Top() + spot->Height() / 2;
            return std::pair{left, top};
        };
        if (n >= 61 && n <= 70) {
            highlight(m.ImgTable, n, layout::selectedPicture(code));
            // Icon 63 has no pop-up of its own; it shows icon 62's.
            const QString owner = n == 63 && m.SelectedElement == u"63" ? QStringLiteral("62") : code;
            const auto [left, top] = centre(nullptr);
            openLevel1(layout::popupPicture(owner), left, top);
            showLevel1();
        } else if (n >= 92 && n <= 100) {
            highlight(m.ImgMyPc, n, layout::selectedPicture(code));
            const auto [left, top] = centre(m.PicMyPc);
            // Both axes are kept strictly inside the form's width and height, unlike the
            // keepInsideReaching used for the other context pop-ups.
            openLevel1(n <= 94 ? QStringLiteral("S20077") : QStringLiteral("950077"), left, top);
            m.Pic1J->setLeft(float(layout::keepInsideStrict(m.Pic1J->Left(), m.Pic1J->Width(), m.Width())));
            m.Pic1J->setTop(float(layout::keepInsideStrict(m.Pic1J->Top(), m.Pic1J->Height(), m.Height())));
            showLevel1();
        }
        return;
    }

    // Menu, toolbar and icon highlights are cleared and the level-1 pop-up hidden first, so only
    // the hot spot pressed now is lit; ImgMyPc is not cleared here.
    m.ImgMenu->setPicture(QPixmap());
    parkStrips(p);
    m.ImgTool->setPicture(QPixmap());
    m.ImgTable->setPicture(QPixmap());
    m.Pic1J->setVisible(false);

    // Hot spots 1 to 10 open their pop-up just below the menu bar at the spot's left edge.
    if (n <= 10) {
        highlight(m.ImgMenu, n, layout::pressedPicture(code));
        openLevel1(layout::popupPicture(code), m.PicMenu->Left() + spot->Left(),
                   m.PicMenu->Top() + m.PicMenu->Height());
        showLevel1();
    } else if (n <= 25) {
        highlight(m.ImgTool, n, layout::selectedPicture(code));
        // Only toolbar spot 23 opens a pop-up; Tool1JCSH still runs for every toolbar spot, and
        // since it makes the panel neither visible nor hidden, the panel is shown directly here
        // rather than through showLevel1.
        if (n == 23) {
            openLevel1(layout::popupPicture(code), m.PicTool->Left() + spot->Left(),
                       m.PicTool->Top() + spot->Top() + spot->Height());
            m.Pic1J->setVisible(true);
        }
        Tool1JCSH();
    } else if (n >= 61 && n <= 66) {
        highlight(m.ImgTable, n, layout::selectedPicture(code));
    } else if (n == 84 || n == 80) {
        const layout::PanelPlace at = n == 84 ? layout::kAllProgramsPopup : layout::kRecentPopup;
        openLevel1(layout::popupPicture(code), float(at.left * gScaleX), float(at.top * gScaleY));
        showLevel1();
    } else if (n >= 92) {
        highlight(m.ImgMyPc, n, layout::selectedPicture(code));
    }

    // Tested after the highlights and pop-ups are set, so a step change triggered here acts on the
    // chrome as this click left it.
    testSlots(stepSlots(), elementOnly);
}

void LblZHU_MouseMove(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* spot = m.LblZHU[n];
    if (!spot)
        return;
    // Moving over a hot spot tied to the current selection keeps everything as it is; any other
    // hot spot clears the selection and all pop-up levels first.
    for (const QString& candidate : layout::hoverCandidates(n))
        if (candidate == m.SelectedElement)
            return; // the selected element's pop-up and pictures stay

    m.SelectedElement = kNone;
    for (forms::PictureBox* level : {m.Pic1J, m.Pic2J, m.Pic3J})
        level->setVisible(false);
    m.ImgMenu->setPicture(QPixmap());
    parkStrips(p);
    m.ImgTool->setPicture(QPixmap());

    const QString code = layout::elementCode(record().menuBarCode(), n);
    if (n <= 10) {
        highlight(m.ImgMenu, n, layout::pressedPicture(code));
    } else if (n <= 25) {
        highlight(m.ImgTool, n, layout::pressedPicture(code));
    } else if (n <= 38) {
        // The second underline goes far to the side unless the link takes two lines. With a scale
        // of 1 and a spot 2000 wide, the first underline starts at 645, lies 210 below the spot's
        // top and is 1520 wide, and never narrower than 0.
        p.ImgHui->setLeft(645 * gScaleX);
        p.ImgHui2->setLeft(6000 * gScaleX);
        p.ImgHui->setTop(spot->Top() + 210 * gScaleY);
        p.ImgHui->setWidth(std::max(0.0, spot->Width() - 480 * gScaleX));
        if (n == 30 || n == 38) { // two-line links get a second underline
            p.ImgHui2->setLeft(645 * gScaleX);
            p.ImgHui2->setTop(p.ImgHui->Top() + 165 * gScaleY);
            p.ImgHui2->setWidth(360 * gScaleX);
            if (n == 38) {
                p.ImgHui2->setWidth(1275 * gScaleX);
                p.ImgHui2->setTop(p.ImgHui->Top() + 180 * gScaleY);
            }
        }
    } else if (n >= 41 && n <= 60) {
        // Spots 41 to 50 get a white line and 51 to 60 a blue one.
        p.ImgCtrl->setBorderColor(n <= 50 ? QColor(255, 255, 255) : QColor(66, 142, 255));
        // The line starts 1.088 spot heights right of the spot's left and ends at its right edge,
        // since x1 plus width minus the same offset is left plus width; it lies at 65% of the
        // height, so for a height of 200 it is 130 below the top.
        const double x1 = spot->Left() + 1.088 * spot->Height();
        const double y1 = spot->Top() + 0.65 * spot->Height();
        p.ImgCtrl->setPoints(x1, y1, x1 + spot->Width() - 1.088 * spot->Height(), y1);
    } else if (n >= 71 && n <= 91) {
        highlight(m.ImgStart, n, layout::pressedPicture(code));
    }
}

void LblZHU_DblClick() {
    // Only slot B is tested, as an icon open with no item, against SelectedElement as the last
    // mouse-up left it.
    const StepSlot slot = record().slotB();
    if (slot.isIconOpen() && slot.text.mid(3, 4) == u"0000" && slot.elementCode() == desk().SelectedElement)
        finish(slot.stepChar());
}

void Lbl1J_MouseMove(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* item = p.Lbl1J[n];
    if (!item)
        return;
    p.Img1J->move(item->Left(), item->Top());
    QString picture = layout::level1Highlight(m.SelectedElement, record().menuBarCode(), n);
    const StepSlot hover = record().slotC();
    // The step's own hover picture replaces the layout's highlight only when slot C hovers exactly
    // this item of the selected element.
    if (hover.isMenuHover() && hover.elementCode() == m.SelectedElement && hover.item1() == n)
        picture = hover.hoverPicture() + QStringLiteral("00");
    p.Img1J->setPicture(chrome(picture));
    // Moving onto another item than the clicked one closes levels 2 and 3, which belong to the
    // clicked item.
    if (m.SelectedItem1 != n) {
        m.Pic2J->setVisible(false);
        m.Pic3J->setVisible(false);
    }
}

void Lbl2J_MouseMove(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* item = p.Lbl2J[n];
    if (!item)
        return;
    p.Img2J->move(item->Left(), item->Top());
    p.Img2J->setPicture(chrome(layout::level2Highlight(submenu(), n)));
    // Moving off the clicked level-2 item closes level 3.
    if (p.SelectedItem2 != n)
        m.Pic3J->setVisible(false);
}

void Lbl3J_MouseMove(int n) {
    ChromeParts& p = chromeParts();
    forms::Label* item = p.Lbl3J[n];
    if (!item)
        return;
    p.Img3J->move(item->Left(), item->Top());
    p.Img3J->setPicture(chrome(layout::level3Highlight(p.SelectedItem2, n)));
}

void Lbl1J_Click(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* item = p.Lbl1J[n];
    if (!item)
        return;
    // Set before submenu() is read, since the submenu code comes from the element and this item.
    m.SelectedItem1 = n;
    const QString sub = submenu();
    if (layout::inCascadeList(sub)) {
        m.Pic2J->setPicture(chrome(layout::submenuPicture(sub)));
        // The items lie inside their panels: the picked one's place on the form is the panel's plus its own.
        const layout::PanelPlace at = layout::level2Place(m.SelectedElement, sub, rectOf(m.Pic1J),
                                                          {0, m.Pic1J->Top() + item->Top(), 0, item->Height()},
                                                          m.Pic2J->Width(), m.Pic2J->Height(), gScaleX, gScaleY);
        m.Pic2J->move(at.left, at.top);
        m.Pic2J->setVisible(true);
        Tool2JCSH();
    }

    // The pick must name this element and item with the two characters from index 5 at "00", so no
    // level-2 item is chosen.
    const auto read = stepSlots();
    testSlots(read, [&m](const StepSlot& s) {
        return s.isMenuPick() && s.elementCode() == m.SelectedElement && s.item1() == m.SelectedItem1 &&
               s.text.mid(5, 2) == u"00";
    });
    // Slot C comes from the same read, so it is the step that was current before any finish above;
    // doNext can run even after a slot matched.
    const StepSlot& hover = read[2];
    if (hover.isMenuHover() && hover.elementCode() == m.SelectedElement && hover.item1() == m.SelectedItem1)
        m.doNext();
}

void Lbl2J_Click(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    forms::Label* item = p.Lbl2J[n];
    if (!item)
        return;
    p.SelectedItem2 = n;
    // Only items 1 to 4 of item 10 under element "84" open a level-3 pop-up; they return without
    // testing the slots.
    if (m.SelectedElement == u"84" && m.SelectedItem1 == 10 && n <= 4) {
        m.Pic3J->setPicture(chrome(layout::level3Picture(n)));
        const layout::PanelPlace at =
            layout::level3Place(rectOf(m.Pic2J), {0, m.Pic2J->Top() + item->Top(), 0, item->Height()}, gScaleX);
        m.Pic3J->move(at.left, at.top);
        m.Pic3J->setVisible(true);
        Tool3JCSH();
        return;
    }
    // The pick must name element, item 1 and this level-2 item, with the two characters from index
    // 7 at "00".
    testSlots(stepSlots(), [&m, &p](const StepSlot& s) {
        return s.isMenuPick() && s.elementCode() == m.SelectedElement && s.item1() == m.SelectedItem1 &&
               s.item2() == p.SelectedItem2 && s.text.mid(7, 2) == u"00";
    });
}

void Lbl3J_Click(int n) {
    FrmMain& m = desk();
    ChromeParts& p = chromeParts();
    if (!p.Lbl3J[n])
        return;
    // Here the level-3 item is compared directly, with no trailing "00" check.
    testSlots(stepSlots(), [&m, &p, n](const StepSlot& s) {
        return s.isMenuPick() && s.elementCode() == m.SelectedElement && s.item1() == m.SelectedItem1 &&
               s.item2() == p.SelectedItem2 && s.item3() == n;
    });
}

void ImgElse_MouseUp(int button, double x, double y) {
    FrmMain& m = desk();
    const StepRecord r = record();
    const QString view = r.viewCode();
    // The view code becomes the selection for every button, before any other check.
    m.SelectedElement = view;
    // The icon picture of a step comes from the bank; a missing one shows nothing.
    const QString iconPath = FrmMain::bankPicturePath(r.text(StepRecord::kIconPicture));
    m.ImgElse->setPicture(iconPath.isEmpty() ? QPixmap() : forms::loadPicture(iconPath).value_or(QPixmap()));

    // A right click opens a context pop-up only for views "S1" to "S3", placed at the click point
    // on the form and kept inside it, and returns without testing the slots.
    if (button == 2) {
        if (view == u"S1" || view == u"S2" || view == u"S3") {
            openLevel1(layout::popupPicture(view), m.ImgElse->Left() + x, m.ImgElse->Top() + y);
            keepInsideReaching(m.Width(), m.Height());
            showLevel1();
        }
        return;
    }
    // Views "S5" to "S9" open a pop-up under Label1; "S6" is placed at a fixed horizontal position
    // instead of Label1's left.
    if (view.size() == 2 && view[0] == u'S' && view[1] >= u'5' && view[1] <= u'9') {
        if (view == u"S6")
            openLevel1(layout::popupPicture(view), float(780 * gScaleX), m.Label1->Top() + m.Label1->Height());
        else
            openLevel1(layout::popupPicture(view), m.Label1->Left(),
                       float(m.Label1->Top() + m.Label1->Height() + 15 * gScaleY));
        showLevel1();
    }
    // Only slot A is tested here, unlike LblZHU_MouseUp, which tests all three.
    const StepSlot slotA = r.slotA();
    if (elementOnly(slotA))
        finish(slotA.stepChar());
}

void ImgElse_DblClick() {
    // A double click on the step's icon is judged like one on a hot spot.
    LblZHU_DblClick();
}

void PicMyPc_MouseMove(double x, double y) {
    FrmMain& m = desk();
    // Runs on every move; when the reset below also runs, frmCsh calls selectDrive again after
    // clearing the drive highlight.
    selectDrive();
    if (std::abs(x - m.LastMouseX) > kHoverResetDistance * gScaleX ||
        std::abs(y - m.LastMouseY) > kHoverResetDistance * gScaleY) {
        // The position is stored rounded, so later distances are measured from that rounded point.
        m.LastMouseX = platform::roundHalfEven(x);
        m.LastMouseY = platform::roundHalfEven(y);
        frmCsh();
    }
}

void PicMyPc_MouseUp(int button, double x, double y) {
    if (button != 2)
        return;
    FrmMain& m = desk();
    // Any right click on the window selects "Z3" and opens its pop-up at the pointer, offset by
    // the window's place.
    m.SelectedElement = QStringLiteral("Z3"); // the window's background
    openLevel1(QStringLiteral("Z30077"), m.PicMyPc->Left() + x, m.PicMyPc->Top() + y);
    keepInsideReaching(m.Width(), m.Height());
    showLevel1();
}

void PicTable_MouseUp(int button, double x, double y) {
    if (button != 2)
        return;
    FrmMain& m = desk();
    m.SelectedElement = QStringLiteral("69"); // the desktop's background
    // The click point is used without adding the panel's place, and the pop-up is kept within the
    // form's width and the panel's height.
    openLevel1(layout::popupPicture(m.SelectedElement), x, y);
    keepInsideReaching(m.Width(), m.PicTable->Height());
    showLevel1();
}

void PicTool_MouseUp(int button, double x, double y) {
    if (button != 2)
        return;
    FrmMain& m = desk();
    m.SelectedElement = QStringLiteral("25"); // the toolbar's background
    // Only the vertical coordinate is offset by the toolbar's place.
    openLevel1(layout::popupPicture(m.SelectedElement), x, m.PicTool->Top() + y);
    keepInsideReaching(m.Width(), std::nullopt);
    showLevel1();
}

void StartMenu_MouseUp(int button) {
    FrmMain& m = desk();
    if (button == 1) {
        // A left click toggles the start panel; closing it resets the chrome, which also clears
        // the selection.
        m.PicStart->setVisible(!m.PicStart->Visible());
        if (!m.PicStart->Visible())
            frmCsh();
        return;
    }
    // Any other button selects "70" and opens its pop-up at a fixed place rather than at the
    // pointer.
    m.SelectedElement = QStringLiteral("70");
    openLevel1(layout::popupPicture(m.SelectedElement), float(layout::kStartContextPopup.left * gScaleX),
               float(layout::kStartContextPopup.top * gScaleY));
    showLevel1();
}

} // namespace desktop
