// Key-press steps: key codes with their Shift state, the key slots and the menu accelerators.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Session.h"
#include "forms/PictureBox.h"

namespace engine {

using checks::guarded;

namespace {

constexpr int kF1 = 112;
constexpr int kF2 = 113;

enum class KeyPlace { ActionCode, OuterSlot, MiddleSlot };

// The key code a KeyStep's two-digit key number stands for where the code is written.
int keyCodeOf(int kk, KeyPlace place) {
    if (place == KeyPlace::MiddleSlot)
        return kk;
    if (kk == 12)
        return kF1;
    if (kk == 13)
        return kF2;
    // In the first and third key slot the numbers up to 20 are the keypad and F3 to F9.
    if (place == KeyPlace::OuterSlot && kk <= 20)
        return kk + 100;
    return kk;
}

bool keyStepMatches(int code, KeyPlace place, int keyCode, int shift) {
    if (code / 1000 != 6)
        return false;
    return keyCode == keyCodeOf(code % 100, place) && shift == code / 100 % 10;
}

struct Accelerator {
    const char16_t* item; // characters 2-5 of a MenuPick slot
    int keyCode;
    int shift;
};

constexpr int kCtrl = 2;
constexpr Accelerator kAccelerators[] = {
    {u"A201", 90, kCtrl}, {u"B201", 90, kCtrl}, {u"D201", 90, kCtrl}, {u"G201", 90, kCtrl}, {u"A202", 88, kCtrl},
    {u"B202", 88, kCtrl}, {u"D203", 88, kCtrl}, {u"G202", 88, kCtrl}, {u"A203", 67, kCtrl}, {u"B203", 67, kCtrl},
    {u"D204", 67, kCtrl}, {u"E201", 67, kCtrl}, {u"G203", 67, kCtrl}, {u"A204", 86, kCtrl}, {u"B106", 86, kCtrl},
    {u"B204", 86, kCtrl}, {u"D108", 86, kCtrl}, {u"D205", 86, kCtrl}, {u"E202", 86, kCtrl}, {u"G105", 86, kCtrl},
    {u"G204", 86, kCtrl}, {u"A208", 65, kCtrl}, {u"B210", 65, kCtrl}, {u"D207", 65, kCtrl}, {u"G207", 65, kCtrl},
    {u"B101", 78, kCtrl}, {u"D101", 78, kCtrl}, {u"G101", 78, kCtrl}, {u"B102", 79, kCtrl}, {u"D102", 79, kCtrl},
    {u"G102", 79, kCtrl}, {u"B103", 83, kCtrl}, {u"D103", 83, kCtrl}, {u"G103", 83, kCtrl}, {u"B206", 70, kCtrl},
    {u"G208", 70, kCtrl}, {u"B208", 72, kCtrl}, {u"G210", 72, kCtrl}, {u"D202", 89, kCtrl}, {u"D401", 82, kCtrl},
    {u"D402", 87, kCtrl}, {u"D403", 73, kCtrl}, {u"D404", 69, kCtrl}, {u"0418", 75, kCtrl}, {u"0306", 112, kCtrl},
    {u"D114", 115, 4},    {u"0517", 112, 1},    {u"0601", 118, 0},    {u"0608", 69, 3},     {u"0901", 112, 0},
};
static_assert(std::size(kAccelerators) == 50);

bool acceleratorMatches(const StepSlot& slot, int keyCode, int shift) {
    if (!slot.isMenuPick())
        return false;
    const QString item = slot.acceleratorKey();
    for (const Accelerator& a : kAccelerators)
        if (item == QStringView(a.item))
            return keyCode == a.keyCode && shift == a.shift;
    return false;
}

} // namespace

void FrmMain::wireKeys() {
    const auto forward = [this](int& keyCode, int shift) {
        const int key = keyCode;
        guarded("KeyClick", [&] { KeyClick(key, shift); });
    };
    // Each stroke reaches KeyClick once: from the window, or from the panel that has the focus, which
    // keeps the key to itself (the form previews no keys).
    onKeyUp = forward;
    for (forms::PictureBox* p : {PicMenu, PicTool, PicHui, PicLeft, PicRight})
        p->onKeyUp = forward;
    for (forms::PictureBox* p : {PicCtrl, PicTable, PicMyPc, Pic1J, Pic2J, PicTop, PicBottom, Image6})
        p->onKeyDown = forward;
}

void FrmMain::KeyClick(int keyCode, int shift) {
    const StepRecord r(gStepLine);
    ActionCode = r.actionCodeNumber().value_or(0);
    bool matched = keyStepMatches(ActionCode, KeyPlace::ActionCode, keyCode, shift);

    const struct {
        KeySlot slot;
        KeyPlace place;
    } stepSlots[] = {
        {r.keySlot1(), KeyPlace::OuterSlot}, {r.keySlot2(), KeyPlace::MiddleSlot}, {r.keySlot3(), KeyPlace::OuterSlot}};
    for (const auto& s : stepSlots) {
        if (matched)
            break;
        if (!s.slot.present())
            continue;
        ActionCode = s.slot.code();
        matched = keyStepMatches(ActionCode, s.place, keyCode, shift);
    }
    for (const StepSlot& slot : {r.slotA(), r.slotB(), r.slotC()}) {
        if (matched)
            break;
        matched = acceleratorMatches(slot, keyCode, shift);
    }
    // An accelerator always moves to the next step; the mouse path through the menus honours a jump.
    if (matched)
        doNext();
}

} // namespace engine
