#pragma once

#include <QString>

namespace engine {
class FrmMain;
}

namespace desktop {

// Fills the right-click menu wm100 for the current step from the context-menu file: the MenuCode
// (the step's ActionCode, or its MenuOverride) goes to FrmMain.ActionCode, its group and
// FrmMain.MenuRecord choose the record, and the record's headers and lists become the menu's
// entries, the k-th text of a list the element k - 1 of its array. Every element is cleared and
// hidden first, so nothing of an earlier menu survives; a file that cannot be read leaves the menu
// empty, and an empty menu is not shown.
void fillContextMenu(engine::FrmMain& m, const QString& menuFile);

// "sMenu.sys" in the program folder.
QString contextMenuFile();

} // namespace desktop
