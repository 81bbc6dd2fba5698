#pragma once

#include "forms/ControlArray.h"

#include <QObject>

namespace engine {
class FrmMain;
}
namespace forms {
class Image;
class Label;
class Line;
} // namespace forms

// The simulated desktop's chrome at work: the layouts that place the hot spots over the chrome
// pictures, the three levels of drawn pop-up menus, and the mouse handlers that highlight, open and
// compare each press, pick and double-click with the current step. Everything acts on the desktop
// form's global instance and ends steps only through its doNext and GoStep.
namespace desktop {

// The pop-up items, highlights and underline strips of the chrome, which the desktop form's own
// design does not hold. They live as long as the form (a child of it), made by ToolCSH.
class ChromeParts : public QObject {
public:
    explicit ChromeParts(engine::FrmMain& m);

    forms::ControlArray<forms::Label> Lbl1J{QStringLiteral("Lbl1J")}; // level-1 items 1-44
    forms::ControlArray<forms::Label> Lbl2J{QStringLiteral("Lbl2J")}; // level-2 items 1-44
    forms::ControlArray<forms::Label> Lbl3J{QStringLiteral("Lbl3J")}; // level-3 items 1-9
    forms::Image* Img1J = nullptr;                                    // hover highlight of level 1
    forms::Image* Img1jBK = nullptr;                                  // the item a MenuHover step asks for
    forms::Image* Img2J = nullptr;
    forms::Image* Img3J = nullptr;
    forms::Image* ImgHui = nullptr;  // underline of a task-pane link
    forms::Image* ImgHui2 = nullptr; // its second line for two-line links
    forms::Line* ImgCtrl = nullptr;  // underline of a control-panel item
    int SelectedItem2 = 0;           // level-2 item clicked last; no step change resets it
};

// The chrome parts of the desktop form, made on first use.
ChromeParts& chromeParts();

// Layouts
void ToolCSH();
void MenuCSH();
void CtrlCSH();
void HuiRenwuCSH();
void Tool1JCSH();
void Tool2JCSH();
void Tool3JCSH();
void frmCsh();

// Hot spots
void LblZHU_MouseUp(int index, int button);
void LblZHU_MouseMove(int index);
void LblZHU_DblClick();

// Pop-up items
void Lbl1J_MouseMove(int index);
void Lbl2J_MouseMove(int index);
void Lbl3J_MouseMove(int index);
void Lbl1J_Click(int index);
void Lbl2J_Click(int index);
void Lbl3J_Click(int index);

// Panels, icon overlay and Start button; x and y in the control's twips.
void ImgElse_MouseUp(int button, double x, double y);
void ImgElse_DblClick();
void PicMyPc_MouseMove(double x, double y);
void PicMyPc_MouseUp(int button, double x, double y);
void PicTable_MouseUp(int button, double x, double y);
void PicTool_MouseUp(int button, double x, double y);
void StartMenu_MouseUp(int button);

} // namespace desktop
