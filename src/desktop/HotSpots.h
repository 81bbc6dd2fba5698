#pragma once

// The hot spots and pop-up state of the simulated desktop, as far as the desktop form's scenes need
// them: the panels' places, the closing of pop-ups and highlights, the menu bar's, control panel's
// and task pane's places, and the emptied right-click menu. All work on the desktop form's global
// instance.
namespace desktop {

void ToolCSH();
void frmCsh();
void MenuCSH();
void CtrlCSH();
void HuiRenwuCSH();
void systemMenu();

// Hands the procedures above to the desktop form.
void install();

} // namespace desktop
