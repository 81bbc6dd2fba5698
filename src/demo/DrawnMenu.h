#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace engine {
class StepRecord;
}

namespace demo {

class FrmYanShi;

// The right-click menu of a context-menu step and its sub-menu, which the demonstration draws itself
// with labels, lines and shapes of the form (a real pop-up menu would take the mouse and could not
// be travelled over by the drawn pointer). Both are filled from the same record of the context-menu
// file that the desktop form's right-click menu shows.
//
// The menu: the record's nine entries top to bottom, skipping those that are "0": a sub-menu's
// header (one caption and an arrow, 270 twips high) or a list of up to ten items (270 each) with
// "-" separators (135 each); 90 twips above the first row, captions 300 from the left edge, 690
// wider than the widest list item (headers do not widen it). It opens at the pointer, flips to its
// left when it would come within one menu width of the form's right edge and is lifted to end 600
// twips (scaled) above the form's bottom when it would come within 300 of it. The sub-menu opens
// 60 twips inside the menu's right edge, level with its header, and is never moved to stay on the
// form. All spacings are plain twips; only the edge margins and the menu's target frame are
// scaled.
namespace drawnmenu {

// What a context-menu step opens and picks. The record comes from the code in force (the step's
// MenuCode or its MenuOverride); the entry and the item always from the step's own code.
struct MenuPick {
    int code = 0;   // the code in force
    int group = 0;  // 1 to 4, 0 for a code of no group
    int record = 0; // the code's hundreds digit
    int slot = 0;   // the entry of the record: the code's tens digit
    int item = 0;   // the item of the entry's list, separators counted, from 0
};
MenuPick menuPick(const engine::StepRecord& r);

// The pick's fifteen record lines from the context-menu file, read afresh; lines the file does not
// have, and all of them when it cannot be read, are empty.
QStringList menuRecord(const MenuPick& pick, const QString& menuFile);

// Draws the menu of the current step with its corner at the pointer, fits it on the form, and
// frames and aims at the picked entry (TargetX, TargetY). The form's RightKeyMenu adds the stride
// and starts TimerRM.
void drawMenu(FrmYanShi& f);
// Draws the sub-menu of the picked header beside the menu, and frames and aims at the picked item.
// The form's RightKeySub adds the stride and starts TimerRS.
void drawSubmenu(FrmYanShi& f);

// The sub-menu arrow of a header: a black triangle pointing right, 4 x 7 pixels.
QPixmap cascadeArrow();

} // namespace drawnmenu
} // namespace demo
