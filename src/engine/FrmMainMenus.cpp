// The right-click menu's item checks and the drop-down list's pick.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"

namespace engine {

using checks::guarded;

void FrmMain::wireMenus() {
    // The digit of each item array is its place among the record's nine lists.
    const auto wire = [this](forms::MenuArray& items, int digit) {
        items.onClick = [this, digit](int index) { guarded("menu item", [&] { menuItemClick(digit, index); }); };
    };
    wire(*sQlvtSub[0], 1);
    wire(*sQlvtInde[0], 2);
    wire(*sQlvtSub[1], 3);
    wire(*sQlvtInde[1], 4);
    wire(*sQlvtSub[2], 5);
    wire(*sQlvtInde[2], 6);
    wire(*sQlvtSub[3], 7);
    wire(*sQlvtSub[4], 8);
    wire(*sQlvtInde[3], 9);
    LstLA->onClick = [this] { guarded("LstLA_Click", [this] { LstLA_Click(); }); };
}

void FrmMain::menuItemClick(int digit, int index) {
    const int d = StepRecord(gStepLine).menuCodeForItems().value_or(0);
    ActionCode = d;
    if (d < 0)
        return;
    if (d % 10 == index && d / 100 % 10 == MenuRecord && d / 10 % 10 == digit)
        doNext();
}

void FrmMain::LstLA_Click() {
    // The scene builder selecting the preset row is no pick.
    if (building())
        return;
    forms::Label* combo = LblXXK[0];
    const int picked = LstLA->ListIndex();
    if (combo)
        combo->setCaption(picked >= 0 ? LstLA->List(picked) : QString());
    if (picked != StepRecord(gStepLine).answerLineNumber())
        return;
    LstLA->setVisible(false);
    for (forms::PictureBox* strip : {PicLeft, PicRight, PicTop, PicBottom})
        strip->setVisible(false);
    if (combo)
        combo->setCaption(QString());
    doNext();
}

} // namespace engine
