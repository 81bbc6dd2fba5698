// The red hint frames that mark, in hint mode, the chrome element with which a step's menu path or
// hover begins.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "shell/Globals.h"

namespace engine {

using shell::gScaleX;
using shell::gScaleY;

namespace {

// The Start button's frame, form twips (design).
constexpr double kStartLeft = 15, kStartTop = 8520, kStartWidth = 1455, kStartHeight = 450;
// A whole-panel frame lies this far inside the panel's edges (design twips).
constexpr double kInset = 15;

// Hidden at first; placeHintFrames moves it and shows it in hint mode.
forms::Shape* hintFrame(QWidget* parent, const QString& name) {
    auto* shape = new forms::Shape(parent, name);
    shape->setBorderColor(QColor(255, 0, 0));
    shape->setBorderWidth(2);
    shape->setVisible(false);
    return shape;
}

// A character that is not a digit, the null QChar included, counts as 0.
int digitValue(QChar c) {
    return c.isDigit() ? c.digitValue() : 0;
}

} // namespace

namespace checks {

// A code that starts with a digit is numbered by its first two characters. Otherwise the second
// character's digit is used, unless the code starts with 'S'. A code starting with 'Z' adds 100.
// For example, "A5" gives 5, "Z3" gives 103, and "S5" gives 0, which no range in placeHintFrames
// takes.
int hintHotSpot(QStringView elementCode) {
    const QChar a = elementCode.size() > 0 ? elementCode[0] : QChar();
    const QChar b = elementCode.size() > 1 ? elementCode[1] : QChar();
    int n = a.isDigit() ? int(fields::value(elementCode.left(2))) : 0;
    if (n <= 0 && a != u'S')
        n = digitValue(b);
    if (a == u'Z')
        n = digitValue(b) + 100;
    return n;
}

} // namespace checks

// Each frame is a child of its panel, so its place is relative to that panel. ShapeStart is on the
// form itself, since its fixed place is in form twips.
void FrmMain::createHintFrames() {
    ShapeMenu = hintFrame(PicMenu, QStringLiteral("ShapeMenu"));
    ShapeTool = hintFrame(PicTool, QStringLiteral("ShapeTool"));
    ShapeHui = hintFrame(PicHui, QStringLiteral("ShapeHui"));
    ShapeCtrl = hintFrame(PicCtrl, QStringLiteral("ShapeCtrl"));
    ShapeTable = hintFrame(PicTable, QStringLiteral("ShapeTable"));
    ShapeStart = hintFrame(this, QStringLiteral("ShapeStart"));
    ShapeMyPc = hintFrame(PicMyPc, QStringLiteral("ShapeMyPc"));
}

// Slots are tried in the order C, B, A, and only B and C count a hover. When two slots use the
// same frame, the later slot's place is the one that stays.
void FrmMain::placeHintFrames() {
    // Hidden first, so that a frame from the step before does not stay on screen.
    for (forms::Shape* s : {ShapeMenu, ShapeTool, ShapeHui, ShapeCtrl, ShapeTable, ShapeStart, ShapeMyPc})
        s->setVisible(false);

    // When LblZHU has no element n, the frame keeps its earlier place.
    const auto onHotSpot = [this](forms::Shape* frame, int n) {
        if (const forms::Label* spot = LblZHU[n])
            frame->move(spot->Left(), spot->Top(), spot->Width(), spot->Height());
    };
    // With a panel 3000 twips wide and a scale of 1, the frame starts at 15 and is 2970 wide.
    const auto insidePanel = [](forms::Shape* frame, const forms::PictureBox* panel) {
        frame->move(kInset * gScaleX, kInset * gScaleY, panel->Width() - 2 * kInset * gScaleX,
                    panel->Height() - 2 * kInset * gScaleY);
    };

    const StepRecord r(gStepLine);
    const struct {
        StepSlot slot;
        bool hoverCounts;
    } stepSlots[] = {{r.slotC(), true}, {r.slotB(), true}, {r.slotA(), false}};
    for (const auto& s : stepSlots) {
        if (!s.slot.isMenuPick() && !(s.hoverCounts && s.slot.isMenuHover()))
            continue;
        const int n = checks::hintHotSpot(s.slot.elementCode());
        forms::Shape* frame = nullptr;
        // Numbers 67, 68 and any outside 1 to 103 match no branch and show no frame.
        if (n >= 1 && n <= 10) {
            frame = ShapeMenu;
            onHotSpot(frame, n);
        } else if (n >= 11 && n <= 24) {
            frame = ShapeTool;
            onHotSpot(frame, n);
        } else if (n == 25) {
            frame = ShapeTool;
            insidePanel(frame, PicTool);
        } else if (n >= 26 && n <= 40) {
            frame = ShapeHui;
            onHotSpot(frame, n);
        } else if (n >= 41 && n <= 60) {
            frame = ShapeCtrl;
            onHotSpot(frame, n);
        } else if (n >= 61 && n <= 66) {
            frame = ShapeTable;
            onHotSpot(frame, n);
        } else if (n == 69) {
            frame = ShapeTable;
            insidePanel(frame, PicTable);
        } else if (n >= 70 && n <= 91) {
            // Hot spots 70 to 91 all share the one fixed frame around the Start button.
            frame = ShapeStart;
            frame->move(kStartLeft * gScaleX, kStartTop * gScaleY, kStartWidth * gScaleX, kStartHeight * gScaleY);
        } else if (n >= 92 && n <= 102) {
            frame = ShapeMyPc;
            onHotSpot(frame, n);
        } else if (n == 103) {
            frame = ShapeMyPc;
            insidePanel(frame, PicMyPc);
        }
        if (frame) {
            // In front of the panel's picture, highlight and hot spots, whatever came after it.
            frame->zOrder(0);
            // Shown only while the hint label is.
            frame->setVisible(LHelp->Visible());
        }
    }
    // Stops the timer, so the frames are placed once for each build.
    TimerDisFK->setEnabled(false);
}

} // namespace engine
