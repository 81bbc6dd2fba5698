/*
 * Hands the desktop's hot-spot and pop-up procedures to the engine's neighbour table, so that the
 * desktop form can call them. The right-click procedure fills the form's context menu from the
 * context-menu file in the program folder.
 */
#include "HotSpots.h"
#include "SystemMenu.h"

#include "engine/FrmMain.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Menu.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "shell/Globals.h"

namespace desktop {

using engine::FrmMain;
using engine::StepRecord;

namespace {

// The desktop form's global instance, which every procedure here works on.
FrmMain& main() {
    return forms::form<FrmMain>();
}

} // namespace

void systemMenu() {
    fillContextMenu(main(), contextMenuFile());
}

void install() {
    engine::Neighbours& n = engine::neighbours();
    n.ToolCSH = ToolCSH;
    n.frmCsh = frmCsh;
    n.MenuCSH = MenuCSH;
    n.CtrlCSH = CtrlCSH;
    n.HuiRenwuCSH = HuiRenwuCSH;
    n.systemMenu = systemMenu;
}

} // namespace desktop
