#include "FrmYanShi.h"

#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <cmath>
#include <cstdlib>

namespace demo {

using engine::StepRecord;
using shell::gScaleX;

namespace {

// Every move is made in fifteen strides along its longer axis.
constexpr double kStrides = 15;
// The pointer has arrived within 1.2 strides on each axis, within 1.5 strides, or within this many
// design twips.
constexpr double kArrivalRadius = 120;
// The click ring (375 twips square) is laid around the pointer's tip; plain twips, never scaled.
constexpr int kRingOffset = 180;
// The flash of the ring: shown, hidden, then stopped on the third tick.
constexpr int kFlashTicks = 3;
// The wait after the last pop-up level before the step goes on.
constexpr int kWaitTicks = 3;

} // namespace

void FrmYanShi::strideRule() {
    const double dx = double(TargetX) - PointerX;
    const double dy = double(TargetY) - PointerY;
    MoveLength = std::sqrt(dx * dx + dy * dy) / kStrides;
    if (std::abs(dy) < std::abs(dx)) {
        MoveX = platform::toInt(MoveLength);
        MoveY = platform::toInt(std::abs(dy) * MoveLength / std::abs(dx));
    } else if (dy != 0) {
        MoveX = platform::toInt(std::abs(dx) * MoveLength / std::abs(dy));
        MoveY = platform::toInt(MoveLength);
    } else {
        MoveX = MoveY = 0;
    }
    if (TargetX < PointerX)
        MoveX = -MoveX;
    if (TargetY < PointerY)
        MoveY = -MoveY;
}

bool FrmYanShi::arrived() const {
    const double dx = double(PointerX) - TargetX;
    const double dy = double(PointerY) - TargetY;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const bool outsideBox = std::abs(dx) > 1.2 * MoveLength || std::abs(dy) > 1.2 * MoveLength;
    return !(outsideBox && distance >= 1.5 * MoveLength && distance >= kArrivalRadius * gScaleX);
}

bool FrmYanShi::strideArrived() {
    PointerX += MoveX;
    PointerY += MoveY;
    pointMove();
    return arrived();
}

void FrmYanShi::ringAtPointer() {
    Shape5->move(PointerX - kRingOffset, PointerY - kRingOffset);
    m_flashTicks = 0;
    Timer5->setEnabled(true);
}

void FrmYanShi::flashTick() {
    if (!shell::gDemoRunning)
        return;
    Shape5->setVisible(m_flashTicks % 2 == 0);
    if (++m_flashTicks < kFlashTicks)
        return;
    m_flashTicks = 0;
    Shape5->setVisible(false);
    Timer5->setEnabled(false);
}

void FrmYanShi::waitTick() {
    if (!shell::gDemoRunning)
        return;
    if (++m_waitTicks < kWaitTicks)
        return;
    m_waitTicks = 0;
    Timer9->setEnabled(false);
    doNext();
}

// The moves to the items of pop-up levels 1 to 3: a ring on arrival, then the pick, which opens the
// next level or finishes the step. Each timer switches itself off before the pick, which may start
// the next level's timer.
void FrmYanShi::popUpItemTick(forms::Timer* self, bool startWait, const std::function<void()>& pick) {
    if (!shell::gDemoRunning || !strideArrived())
        return;
    ringAtPointer();
    self->setEnabled(false);
    if (startWait) {
        m_waitTicks = 0;
        Timer9->setEnabled(true);
    }
    pick();
}

void FrmYanShi::contextMenuTick() {
    if (!shell::gDemoRunning || !strideArrived())
        return;
    TimerRM->setEnabled(false);
    // The entry's slot in the drawn menu is the step record's own code, third character: an entry of
    // a plain list finishes the step, any other opens the sub-menu.
    const StepRecord r(engine::gStepLine);
    const int slot = int(platform::val(r.actionCode().mid(2, 1)));
    if (slot == 2 || slot == 4 || slot == 6 || slot == 9) {
        ringAtPointer();
        doNext();
    } else {
        RightKeySub();
    }
}

void FrmYanShi::contextSubTick() {
    if (!shell::gDemoRunning || !strideArrived())
        return;
    ringAtPointer();
    TimerRS->setEnabled(false);
    doNext();
}

void FrmYanShi::startMenuTick() {
    if (!strideArrived())
        return;
    TimerStart->setEnabled(false);
    ClickZHU(PathElement);
}

} // namespace demo
