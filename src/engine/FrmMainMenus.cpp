// The right-click menu's item checks and the drop-down list's pick.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/ContextMenuFile.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"

namespace engine {

using checks::guarded;

void FrmMain::wireMenus() {
    // The digit of each item array is its entry's place among the record's nine: the k-th list is
    // sQlvtInde[k], the k-th sub-menu's entries sQlvtSub[k].
    std::size_t lists = 0;
    std::size_t submenus = 0;
    for (const ContextMenuFile::Slot& slot : ContextMenuFile::kSlots) {
        forms::MenuArray& items = slot.isSubmenu() ? *sQlvtSub[submenus++] : *sQlvtInde[lists++];
        const int digit = slot.digit;
        items.onClick = [this, digit](int index) { guarded("menu item", [&] { menuItemClick(digit, index); }); };
    }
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
