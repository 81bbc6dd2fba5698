#include "FrmYanShi.h"

#include "desktop/ChromeLayout.h"
#include "engine/ActionCode.h"
#include "engine/CheckSupport.h"
#include "engine/ContextMenuFile.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "engine/StepChar.h"
#include "engine/StepRecord.h"
#include "engine/TextsFile.h"
#include "forms/CursorFile.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <cmath>
#include <cstdlib>

namespace demo {

using engine::Scene;
using engine::StepRecord;
using shell::gScaleX;
using shell::gScaleY;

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
// The pause of key and auto-advance steps: five ticks of 200 ms.
constexpr int kPauseTicks = 5;
// The answer box is aimed at a little right of its left edge; plain twips.
constexpr int kAnswerBoxInset = 300;
// The frame on the Start button, where every Start-menu path begins, is a little shorter than the
// button.
constexpr double kStartButtonFrameHeight = 450;
// A SourceFrame parked here marks the second leg of a two-target step.
constexpr double kSecondLegMark = -100;
// The line pointer out of sight while the cursor picture stands in for it.
constexpr double kPointerHidden = -100;

const QColor kRingClick{255, 0, 0};
const QColor kRingDoubleClick{0, 255, 0};
const QColor kRingMenu{255, 255, 0};

bool isMenuCode(QStringView code) {
    const QChar first = code.isEmpty() ? QChar() : code.front();
    return first == u'3' || first == u'4' || first == u'5' || (first == u'8' && !code.startsWith(u"80"));
}

// The codes whose step is a click on the TargetArea.
bool isTargetAreaClick(QStringView code) {
    return code == u"0001" || code == u"0002" || code == u"0003" || code == u"0004" || code == u"0030";
}

// A tab step clicks a dialog tab first when the tab it shows is not the tab it clicks.
bool clicksTab(const StepRecord& r) {
    return r.isTabStep() && r.at(StepRecord::kShownTab) != r.at(StepRecord::kTabToClick);
}

} // namespace

// ---- Aim ------------------------------------------------------------------------------------

bool FrmYanShi::aimAtCentre(const forms::Control* target) {
    if (!target)
        return false;
    TargetX = platform::toInt(target->Left() + target->Width() / 2);
    TargetY = platform::toInt(target->Top() + target->Height() / 2);
    return true;
}

int FrmYanShi::pathHotSpot() const {
    // Its number; a letter and a digit the digit; "Z" and a digit 100 on.
    int n = int(platform::val(PathElement));
    if (n == 0 && !PathElement.isEmpty())
        n = int(platform::val(PathElement.right(1)));
    if (PathElement.startsWith(u'Z'))
        n += 100;
    return n;
}

void FrmYanShi::MuBiaoWei() {
    if (!shell::gDemoRunning)
        return;
    const StepRecord r(engine::gStepLine);
    const QString code = r.actionCode();
    // A target the step names but the form does not have finishes the step, so the demonstration
    // never stands still on it.
    bool found = true;
    if (clicksTab(r)) {
        found = TabToClick >= 1 && TabToClick <= TabCount && aimAtCentre(LblXXK[TabToClick]);
    } else if (code.startsWith(u'6')) {
        TickCount = 0;
        TargetX = PointerX;
        TargetY = PointerY;
        Timer4->setEnabled(true);
        Timer2->setEnabled(false);
        return;
    } else if (isTargetAreaClick(code) || code.startsWith(u'9') || isMenuCode(code)) {
        aimAtCentre(Label1);
        // The auto-advance step only pauses: the pointer stays still for the second.
        if (code == QStringView(engine::ActionCode::kAutoAdvance)) {
            Timer4->setEnabled(true);
            Timer2->setEnabled(false);
            return;
        }
    } else if (code.startsWith(u"004") || code.startsWith(u"005")) {
        aimAtCentre(Label4);
    } else if (code.startsWith(u"002")) {
        TargetX = platform::toInt(Text1->Left() + kAnswerBoxInset);
        TargetY = platform::toInt(Text1->Top() + Text1->Height() / 2);
    } else if (code.startsWith(u"800")) {
        aimAtCentre(Image5);
    } else if (code.startsWith(u'L')) {
        aimAtCentre(LstLA);
    } else if (code == QStringView(engine::ActionCode::kMenuPath)) {
        forms::Label* spot = LblZHU.at(pathHotSpot());
        found = spot != nullptr;
        if (spot) {
            // A desktop icon shown over the step's TargetArea is pressed there.
            if (PathElement.startsWith(u'S'))
                Scene::copyRect(spot, Label1);
            Scene::copyRect(Shape1, spot);
            Shape1->setVisible(true);
            aimAtCentre(spot);
            // A Start-menu entry: to the Start button first, which opens the menu on arrival.
            const int n = pathHotSpot();
            if (n >= 70 && n <= 91) {
                const desktop::layout::Rect& button = desktop::layout::kStartButton;
                Shape1->move(button.left * gScaleX, button.top * gScaleY, button.width * gScaleX,
                             kStartButtonFrameHeight * gScaleY);
                aimAtCentre(Shape1);
            }
        }
    }
    // A code of no family goes back to the target of the aim before; its arrival finishes the step.
    if (!found) {
        doNext();
        return;
    }
    strideRule();
    Timer2->setEnabled(true);
}

// ---- Main motion and arrival ----------------------------------------------------------------

bool FrmYanShi::secondLeg() const {
    return Shape4->Left() == kSecondLegMark;
}

void FrmYanShi::timer2Tick() {
    const StepRecord r(engine::gStepLine);
    const QString code = r.actionCode();
    if (code == QStringView(u"0002"))
        Shape5->setBorderColor(kRingDoubleClick);
    else if (code == QStringView(u"0003") || isMenuCode(code))
        Shape5->setBorderColor(kRingMenu);
    else
        Shape5->setBorderColor(kRingClick);
    if (!shell::gDemoRunning) {
        Timer2->setEnabled(false);
        return;
    }
    Shape6->setWidth(1);
    Shape6->setHeight(1);
    PointerX += MoveX;
    PointerY += MoveY;

    // A band, and the second leg of a drag, carry the step's cursor picture instead of the arrow.
    const bool band = code.startsWith(u"004");
    if (band || (code.startsWith(u"005") && secondLeg())) {
        if (band && BandStarted) {
            // Up or left of the anchor the band keeps its one twip.
            const double width = PointerX - Shape6->Left() + kArrivalRadius * gScaleX;
            const double height = PointerY - Shape6->Top() + kArrivalRadius * gScaleY;
            if (width >= 0)
                Shape6->setWidth(width);
            if (height >= 0)
                Shape6->setHeight(height);
        }
        const QString cursor =
            engine::checks::cursorFilePath(r.pointerShapeKind() == u'S' ? QStringLiteral("00") : r.pointerCursorName());
        if (!cursor.isEmpty())
            if (const auto picture = forms::loadCursorFile(cursor))
                ImgICO->setPicture(picture->pixmap());
        ImgICO->setVisible(true);
        ImgICO->move(PointerX, PointerY);
        for (auto* lines : {&LPoint, &LPoinB})
            for (int i = 0; i < 8; ++i)
                if (forms::Line* line = lines->at(i))
                    line->setPoints(kPointerHidden, line->Y1(), kPointerHidden, line->Y2());
    } else {
        ImgICO->setVisible(false);
        pointMove();
    }
    if (!arrived())
        return;

    ringAtPointer();
    if (clicksTab(r) && !secondLeg()) {
        tabSwap(r);
    } else if (isTargetAreaClick(code) || code.startsWith(u'L') || secondLeg()) {
        const QChar jump = r.targetJump();
        // A jump character that names no step goes on to the next step instead.
        if (code == QStringView(u"0001") && jump != u'0' && engine::StepChar::decode(jump) > 0)
            GoStep(QString(jump));
        else
            doNext();
    } else if (code.startsWith(u"004") || code.startsWith(u"005")) {
        bandStart(r);
    } else {
        // A band belongs to its own step only.
        Shape6->setVisible(false);
        if (code.startsWith(u'9') && code != QStringView(engine::ActionCode::kQuestionEnd)) {
            doNext();
        } else if (isMenuCode(code)) {
            Timer2->setEnabled(false);
            RightKeyMenu();
        } else if (code.startsWith(u"002")) {
            typingStart(r);
        } else if (code.startsWith(u"800")) {
            dragStart();
        } else if (code == QStringView(engine::ActionCode::kQuestionEnd)) {
            Timer2->setEnabled(false);
            TimEnd->setEnabled(true);
        } else if (code == QStringView(engine::ActionCode::kMenuPath)) {
            menuPathArrival();
        } else {
            // A code of no family: nothing else would ever finish the step.
            doNext();
        }
    }
}

void FrmYanShi::tabSwap(const StepRecord& r) {
    m_scene->showClickedTab(r);
    aimAtCentre(Label1);
    strideRule();
    Shape4->setLeft(kSecondLegMark);
    timer2Tick();
}

void FrmYanShi::bandStart(const StepRecord& r) {
    aimAtCentre(Label1);
    BandStarted = true;
    strideRule();
    Shape6->move(Shape4->Left(), Shape4->Top(), 1, 1);
    Shape6->setVisible(r.actionCode().startsWith(u"004"));
    Shape4->setLeft(kSecondLegMark);
    Shape4->setWidth(15);
    timer2Tick();
}

void FrmYanShi::dragStart() {
    // The drop point is a form position as it stands; a coordinate of 0 keeps the picture's centre.
    if (DragLimitX != 0)
        TargetX = DragLimitX;
    if (DragLimitY != 0)
        TargetY = DragLimitY;
    strideRule();
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
}

void FrmYanShi::dragTick() {
    if (!shell::gDemoRunning)
        return;
    PointerX += MoveX;
    PointerY += MoveY;
    pointMove();
    Image5->move(PointerX - Image5->Width() / 2, PointerY - Image5->Height() / 2);
    if (!arrived())
        return;
    Timer3->setEnabled(false);
    doNext();
}

void FrmYanShi::menuPathArrival() {
    const int n = pathHotSpot();
    forms::Label* spot = LblZHU.at(n);
    if (!spot) {
        doNext();
        return;
    }
    if (n >= 71 && n <= 91 && !StartMenuOpen) {
        PicStart->setVisible(true);
        layHotSpots(71, 91, PicStart);
        Scene::copyRect(Shape1, spot);
        Shape1->setVisible(true);
        aimAtCentre(spot);
        strideRule();
        StartMenuOpen = true;
        Timer2->setEnabled(false);
        TimerStart->setEnabled(true);
        return;
    }
    Timer2->setEnabled(false);
    ClickZHU(PathElement);
}

void FrmYanShi::pauseTick() {
    if (++TickCount < kPauseTicks)
        return;
    TickCount = 0;
    Timer4->setEnabled(false);
    doNext();
}

// ---- Typing ---------------------------------------------------------------------------------

void FrmYanShi::typingStart(const StepRecord& r) {
    // The first alternative of the answer line. A line the texts file does not have types nothing.
    AnswerText.clear();
    if (r.answerLine() != QStringView(engine::TextsFile::kNoText)) {
        if (const auto line = engine::TextsFile::lineIfPresent(engine::gTextsFile, r.answerLineNumber()))
            AnswerText = engine::TextsFile::alternativesOf(engine::TextsFile::textOf(*line)).first;
    }
    // What the box already holds of the answer counts as typed.
    const QString shown = Text1->Text();
    if (AnswerText.startsWith(shown))
        TypedCount = int(shown.size());
    Timer1->setEnabled(true);
    Timer2->setEnabled(false);
}

void FrmYanShi::typingTick() {
    if (!shell::gDemoRunning) {
        Timer1->setEnabled(false);
        return;
    }
    ++TypedCount;
    const QString code = StepRecord(engine::gStepLine).actionCode();
    if (code != QStringView(u"0023")) {
        forms::TextBox* box = code == QStringView(u"0021") ? Text2 : Text1;
        box->setText(AnswerText.left(TypedCount));
        box->setSelStart(TypedCount);
        if (TypedCount < AnswerText.size())
            return;
    }
    TypedCount = 0;
    Timer1->setEnabled(false);
    if (code == QStringView(u"0022") || code == QStringView(u"0026")) {
        // The click on the red frame follows.
        aimAtCentre(Label1);
        strideRule();
        Shape4->setLeft(kSecondLegMark);
        Timer2->setEnabled(true);
        return;
    }
    doNext();
}

// ---- Strides, arrival, follow-on motion and counting ---------------------------------------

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
    const engine::ContextMenuFile::Slot* slot =
        engine::ContextMenuFile::slot(int(platform::val(r.actionCode().mid(2, 1))));
    if (slot && !slot->isSubmenu()) {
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
