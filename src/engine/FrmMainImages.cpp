// Scene-picture clicks, the hover resets of the desktop's highlights and the drag of Image5.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <cmath>

namespace engine {

using checks::guarded;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// The pointer has to move this far (design twips) before the highlights are reset.
constexpr double kHoverDistance = 3000;

enum class Axes { None, Across, Down, Both };

Axes dragAxes(int code) {
    switch (code) {
    case 8001:
    case 8002:
        return Axes::Across;
    case 8003:
    case 8004:
        return Axes::Down;
    case 8006:
    case 8007:
    case 8008:
    case 8009:
        return Axes::Both;
    default:
        return Axes::None;
    }
}

// Whether a drag released at (l, t) reached the limits (lx, ly); the picture's place is held in 32
// bits, so no far drag wraps round into a success.
bool dragReached(int code, long long l, long long t, double lx, double ly) {
    switch (code) {
    case 8001:
        return l <= lx;
    case 8002:
        return l >= lx;
    case 8003:
        return t <= ly;
    case 8004:
        return t >= ly;
    case 8006:
        return l <= lx && t >= ly;
    case 8007:
        return l >= lx && t >= ly;
    case 8008:
        return l <= lx && t <= ly;
    case 8009:
        return l >= lx && t <= ly;
    default:
        return false;
    }
}

} // namespace

void FrmMain::wireImages() {
    forms::Image* images[] = {Image1, Image2, Image3, Image4, Image5};
    for (int n = 1; n <= 5; ++n)
        images[n - 1]->onClick = [this, n] { guarded("Image_Click", [&] { Image_Click(n); }); };
    Image6->onClick = [this] { guarded("Image6_Click", [&] { Image_Click(6); }); };

    const auto hover = [this](int, int, double x, double y) { guarded("MouseMove", [&] { hoverReset(x, y); }); };
    for (int n = 1; n <= 4; ++n)
        images[n - 1]->onMouseMove = hover;
    PicCtrl->onMouseMove = hover;
    PicTable->onMouseMove = hover;
    onMouseMove = [](int, int, double, double) {
        guarded("Form_MouseMove", [] { callNeighbour(neighbours().frmCsh); });
    };

    Image5->onMouseMove = [this](int b, int s, double x, double y) {
        guarded("Image5_MouseMove", [&] { Image5_MouseMove(b, s, x, y); });
    };
    Image5->onMouseUp = [this](int b, int s, double x, double y) {
        guarded("Image5_MouseUp", [&] { Image5_MouseUp(b, s, x, y); });
    };
}

void FrmMain::Image_Click(int n) {
    const ImageGroup g = StepRecord(gStepLine).image(n);
    if (!g.jump.isNull())
        GoStep(QString(g.jump));
}

void FrmMain::hoverReset(double x, double y) {
    if (std::abs(x - LastMouseX) > kHoverDistance * gScaleX || std::abs(y - LastMouseY) > kHoverDistance * gScaleY) {
        LastMouseX = platform::roundHalfEven(x);
        LastMouseY = platform::roundHalfEven(y);
        callNeighbour(neighbours().frmCsh);
    }
}

void FrmMain::Image5_MouseMove(int button, int, double x, double y) {
    if (button == 1) {
        const Axes axes = dragAxes(ActionCode);
        // The picture stays on its way from where the step put it to the drag limit: a slider's
        // thumb never leaves its track, however far the pointer goes.
        const ImageGroup start = StepRecord(gStepLine).image(5);
        const auto onTheWay = [](double v, std::optional<int> from, double scale, double limit) {
            if (!from)
                return v;
            const double begin = *from * scale;
            return std::clamp(v, std::min(begin, limit), std::max(begin, limit));
        };
        if (axes == Axes::Across || axes == Axes::Both) {
            Image5->setLeft(onTheWay(x / 2 + double(DragAnchorX), start.left, gScaleX, DragLimitX * gScaleX));
            DragAnchorX = platform::toInt(Image5->Left());
        }
        if (axes == Axes::Down || axes == Axes::Both) {
            Image5->setTop(onTheWay(y / 2 + double(DragAnchorY), start.top, gScaleY, DragLimitY * gScaleY));
            DragAnchorY = platform::toInt(Image5->Top());
        }
    }
    hoverReset(x, y);
}

void FrmMain::Image5_MouseUp(int, int, double, double) {
    const int code = ActionCode;
    const Axes axes = dragAxes(code);
    if (axes == Axes::None)
        return;
    const double lx = DragLimitX * gScaleX;
    const double ly = DragLimitY * gScaleY;
    const bool across = axes == Axes::Across || axes == Axes::Both;
    const bool down = axes == Axes::Down || axes == Axes::Both;
    if (dragReached(code, DragAnchorX, DragAnchorY, lx, ly)) {
        if (down)
            Image5->setTop(ly);
        if (across)
            Image5->setLeft(lx);
        doNext();
        return;
    }
    // Back to where the step put it, so that the next drag starts from there.
    const ImageGroup start = StepRecord(gStepLine).image(5);
    if (down && start.top) {
        Image5->setTop(*start.top * gScaleY);
        DragAnchorY = platform::toInt(Image5->Top());
    }
    if (across && start.left) {
        Image5->setLeft(*start.left * gScaleX);
        DragAnchorX = platform::toInt(Image5->Left());
    }
}

} // namespace engine
