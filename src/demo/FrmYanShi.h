#pragma once

#include "engine/StyleTable.h"
#include "engine/TabLayouts.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace forms {
class Control;
class Image;
class Label;
class Line;
class ListBox;
class MenuArray;
class MenuItem;
class PictureBox;
class Shape;
class TextBox;
class Timer;
} // namespace forms

namespace desktop::layout {
struct Rect;
}

namespace engine {
class Scene;
class StepRecord;
} // namespace engine

namespace demo {

// The demonstration: a copy of the simulated desktop on which a drawn pointer plays the current
// question's steps by itself. The question bar makes it visible (which creates and sets it up); it
// builds the scene of each step with the scene rules of the desktop form, on its own step counter,
// and never writes the session. It ends on a double-click, on Enter, Space or Esc, or at the
// question's end: the end timer's fourth tick unloads it and hands the practice back to the desktop
// form and the question bar, which reloads the question where it was. A close request from the
// window system hands back at once.
//
// Its panels are plain pictures; the hot spots and pop-up items lie on the form itself, at their
// place in the panel plus the panel's place. The controls and variables are public, as the motion
// and the drawn menus read and set them directly.
class FrmYanShi : public forms::Form {
    Q_OBJECT
public:
    FrmYanShi();
    ~FrmYanShi() override;

    // Scene
    forms::Image* Image1 = nullptr;
    forms::Image* Image2 = nullptr;
    forms::Image* Image3 = nullptr;
    forms::Image* Image4 = nullptr;
    forms::Image* Image5 = nullptr; // the picture a DragImage step drags
    forms::PictureBox* Image6 = nullptr;
    forms::Label* Label1 = nullptr;  // TargetArea
    forms::Label* Label4 = nullptr;  // SourceArea
    forms::TextBox* Text1 = nullptr; // answer box
    forms::TextBox* Text2 = nullptr; // rename box
    forms::TextBox* Text4 = nullptr; // cell-edit bar
    forms::ListBox* LstLA = nullptr;
    forms::PictureBox* PicLeft = nullptr; // one-pixel sides of the list's frame
    forms::PictureBox* PicRight = nullptr;
    forms::PictureBox* PicTop = nullptr;
    forms::PictureBox* PicBottom = nullptr;
    forms::Label* LHelp = nullptr;                                      // hint label
    forms::Label* ImgLogo = nullptr;                                    // question note
    forms::Shape* Shape1 = nullptr;                                     // TargetFrame, red
    forms::Shape* Shape2 = nullptr;                                     // yellow, with the hint
    forms::Shape* Shape4 = nullptr;                                     // SourceFrame, green
    forms::Shape* Shape5 = nullptr;                                     // ClickRing
    forms::Shape* Shape6 = nullptr;                                     // DragBand
    forms::ControlArray<forms::Label> LblXXK{QStringLiteral("LblXXK")}; // 0 combo field, 1-13 dialog tabs

    // Chrome: panels, pop-up panels and highlights, all plain pictures on the form.
    forms::Image* PicMenu = nullptr;
    forms::Image* PicTool = nullptr;
    forms::Image* PicHui = nullptr;
    forms::Image* PicStart = nullptr;
    forms::Image* PicMyPc = nullptr;
    forms::Image* Pic1J = nullptr;
    forms::Image* Pic2J = nullptr;
    forms::Image* Pic3J = nullptr;
    forms::Image* Img1J = nullptr;
    forms::Image* Img2J = nullptr;
    forms::Image* ImgStart = nullptr;
    forms::Image* ImgMenu = nullptr;
    forms::Image* ImgTool = nullptr;
    forms::Image* ImgHui = nullptr;
    forms::Image* ImgMyPc = nullptr;
    forms::Image* ImgICO = nullptr;
    forms::ControlArray<forms::Label> LblZHU{QStringLiteral("LblZHU")}; // hot spots 0-105, positions only
    forms::ControlArray<forms::Label> Lbl1J{QStringLiteral("Lbl1J")};   // pop-up items 0-44
    forms::ControlArray<forms::Label> Lbl2J{QStringLiteral("Lbl2J")};
    forms::ControlArray<forms::Label> Lbl3J{QStringLiteral("Lbl3J")}; // 0-10

    // The drawn context menu and its sub-menu.
    forms::Label* LRightMMenu = nullptr;
    forms::Shape* ShapeRMain = nullptr;
    forms::ControlArray<forms::Label> LRMJL{QStringLiteral("LRMJL")};               // 1, 3, 5, 7, 8
    forms::ControlArray<forms::Image> ImgJLSanjiao{QStringLiteral("ImgJLSanjiao")}; // 1, 3, 5, 7, 8
    forms::ControlArray<forms::Label> LRM2{QStringLiteral("LRM2")};                 // 0-9 each
    forms::ControlArray<forms::Label> LRM4{QStringLiteral("LRM4")};
    forms::ControlArray<forms::Label> LRM6{QStringLiteral("LRM6")};
    forms::ControlArray<forms::Label> LRM9{QStringLiteral("LRM9")};
    forms::ControlArray<forms::Line> LRFGX{QStringLiteral("LRFGX")}; // 0-9
    forms::Label* LRightSub = nullptr;
    forms::Shape* ShapeRSUB = nullptr;
    forms::ControlArray<forms::Label> LRS{QStringLiteral("LRS")};      // 0-9
    forms::ControlArray<forms::Line> LRSFgx{QStringLiteral("LRSFgx")}; // 0-9

    // The drawn pointer: eight black outline lines and six white fill lines.
    forms::ControlArray<forms::Line> LPoint{QStringLiteral("LPoint")};
    forms::ControlArray<forms::Line> LPoinB{QStringLiteral("LPoinB")};

    // The pop-up menu of the desktop form's design; the demonstration never shows it.
    std::unique_ptr<forms::MenuItem> wm100;
    std::array<std::unique_ptr<forms::MenuArray>, 5> sQlvtSub;
    std::array<std::unique_ptr<forms::MenuArray>, 4> sQlvtInde;

    forms::Timer* Timer1 = nullptr; // typing, 500 ms
    forms::Timer* Timer2 = nullptr; // motion to the target
    forms::Timer* Timer3 = nullptr; // drag
    forms::Timer* Timer4 = nullptr; // pause of key and auto-advance steps, 200 ms
    forms::Timer* Timer5 = nullptr;
    forms::Timer* Timer6 = nullptr;
    forms::Timer* Timer7 = nullptr; // 200 ms
    forms::Timer* Timer8 = nullptr;
    forms::Timer* Timer9 = nullptr;
    forms::Timer* Timer10 = nullptr;
    forms::Timer* Timer11 = nullptr;
    forms::Timer* TimerRM = nullptr;
    forms::Timer* TimerRS = nullptr;
    forms::Timer* TimerStart = nullptr;
    forms::Timer* TimTool = nullptr;
    forms::Timer* TimEnd = nullptr; // the end, on its fourth tick

    // Form variables
    int DemoStepNo = 1; // the demonstration's own step; gStepNo is never touched
    int TickCount = 0;  // ticks of the pause of key and auto-advance steps
    int PointerX = 0;   // the drawn pointer's tip, twips on the form
    int PointerY = 0;
    int TargetX = 0; // where the pointer is sent
    int TargetY = 0;
    double MoveLength = 0;
    int MoveX = 0;
    int MoveY = 0;
    QString ExamDataPath; // folder of the chrome pictures, ending in '/'
    engine::StyleTable StyleTable;
    engine::TabLayouts TabLayouts;
    QString TypingText; // the typing hint's text, "|" kept
    QString AnswerText; // what the typing timer types: the answer's first alternative
    int TypedCount = 0; // characters of AnswerText the box shows
    QString HintText;
    int TargetWidth = 0; // design twips, unscaled
    int TargetHeight = 0;
    int DragLimitX = 0; // the drop point of a DragImage step, unscaled
    int DragLimitY = 0;
    bool StartMenuOpen = false;
    bool BandStarted = false;
    QString PathElement = QStringLiteral("0"); // the menu path of a MenuPath step
    int PathItem1 = 0;
    int PathItem2 = 0;
    int PathItem3 = 0;
    QString PathJump = QStringLiteral("0");
    QString TabLayoutLine; // the dialog tabs of the last tab step
    int TabCount = 0;
    int TabToClick = 0;
    int TabImage = 0;
    int TabOriginX = 0; // twips
    int TabOriginY = 0;
    int ShownTabRow = 1;
    int ActionCode = 0; // number of the current ActionCode (a code that begins with a letter reads 0)
    int MenuRecord = 0; // the record of the context-menu file that the drawn menu shows

    // Builds the scene of step DemoStepNo and aims the pointer at its target.
    void setData();
    // Puts the drawn pointer at (PointerX, PointerY) and keeps the form above all other windows.
    void pointMove();
    // Aims the pointer at the step's target.
    void MuBiaoWei();
    // The next step, or at the question's end the end of the demonstration.
    void doNext();
    // Jumps to the step a StepChar names ("0" none).
    void GoStep(const QString& cStep);
    // Hides the drawn menus and the pop-up panels of the step before.
    void CSH();
    // Clears the Start and menu-bar highlights and parks the task-pane highlight.
    void ToolCSH();
    // The two-row tab strip: the row of the shown tab 300 twips lower.
    void DoubleXXK();
    // Starts the end of the demonstration (the double-clicks and the stop keys).
    void requestEnd();
    // The end itself, which the end timer's fourth tick runs: every timer stops, the form unloads,
    // the desktop form and the bar come back and the bar reloads the question.
    void endNow();

    // The demonstration menus: the press of a hot spot (opening its pop-up or finishing the step),
    // the picks on pop-up levels 1 to 3, and the drawn context menu and its sub-menu. Each either
    // leads on to the next level or finishes the step.
    void ClickZHU(const QString& element);
    void Click1J(int item);
    void Click2J(int item);
    void Click3J(int item);
    void RightKeyMenu();
    void RightKeySub();
    // The layouts of pop-up levels 1 to 3 on a menu path: the level's items from the desktop's tables
    // in the demonstration's widths, moved by the level's panel, then the pointer sent to the path's
    // item on the level's timer. False when the path's item is not among the items laid out.
    bool Tool1JCSH();
    bool Tool2JCSH();
    bool Tool3JCSH();

    // The hot-spot layouts of the menu bar, task pane and control panel, per step: the desktop's
    // tables, moved by the panel's place, as the hot spots lie on the form.
    void MenuCSH();
    void HuiRenwuCSH();
    void CtrlCSH();

protected:
    void formLoad() override;
    void closeRequested() override;

private:
    void createControls();
    void createMenuControls();
    void createPointer();
    void createTimers();
    void createScene();
    void layOutFixedHotSpots();
    void placeWindow();

    // The scene of step DemoStepNo, once: setData's stages.
    void buildScene();
    // The stages of setData that are the demonstration's own.
    void resetStep();
    bool readRecord();
    void expectedAction(const engine::StepRecord& r);
    bool questionEnd(const engine::StepRecord& r);
    void cellEditBar(const engine::StepRecord& r);
    void windowView(const engine::StepRecord& r);
    void menuPath(const engine::StepRecord& r);
    void endTick();

    // The arrival of the main motion and its actions.
    void timer2Tick();
    bool secondLeg() const;
    void tabSwap(const engine::StepRecord& r);
    void bandStart(const engine::StepRecord& r);
    void dragStart();
    void menuPathArrival();
    void typingStart(const engine::StepRecord& r);
    void typingTick();
    void dragTick();
    void pauseTick();
    // Aims at the centre of a control; false when there is none.
    bool aimAtCentre(const forms::Control* target);
    // The hot spot a menu path presses.
    int pathHotSpot() const;
    void layHotSpots(int first, int last, const forms::Control* panel);
    // Hot spot i at a design rectangle of its panel, scaled, then moved by the panel's place on the
    // form (twips), as the hot spots lie on the form.
    void placeHotSpot(int i, const desktop::layout::Rect& r, double panelLeft, double panelTop);
    // Switches off the timers of a step's chains.
    void stopStepTimers();
    // The pointer's motion: the stride towards (TargetX, TargetY), one stride of a motion timer
    // (true when the pointer has arrived), and the click ring flashing at the pointer.
    void strideRule();
    bool strideArrived();
    bool arrived() const;
    void ringAtPointer();
    // The follow-on motion timers: a stride each tick, and on arrival the hand-over.
    void popUpItemTick(forms::Timer* self, bool startWait, const std::function<void()>& pick);
    void contextMenuTick();
    void contextSubTick();
    void startMenuTick();
    void flashTick();
    void waitTick();

    // The menu path's parts.
    void pressTitle(int n, const engine::StepRecord& r);
    bool walkTo(forms::ControlArray<forms::Label>& items, int item, int laidOut, forms::Timer* timer);
    void showChrome(forms::Image* image, const QString& name);
    void finishPath();
    void endWalk();

    std::unique_ptr<engine::Scene> m_scene;
    bool m_text1Italic = false;
    // Each counting timer counts on its own, so that no timer's count cuts another short: the
    // flash of the ring, the wait after the last pop-up level, and the end.
    int m_flashTicks = 0;
    int m_waitTicks = 0;
    int m_endTicks = 0;
    // setData is running; a step finished meanwhile asks it to build the next scene.
    bool m_building = false;
    bool m_buildAgain = false;
};

// Hands the demonstration to the question bar: the bar's hand-over shows it, the examination's
// time-up stops it.
void install();

} // namespace demo
