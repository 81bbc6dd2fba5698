#pragma once

#include "engine/StepRecord.h"
#include "engine/StyleTable.h"
#include "engine/TabLayouts.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace forms {
class Image;
class Label;
class ListBox;
class MenuArray;
class MenuItem;
class PictureBox;
class Shape;
class TextBox;
class Timer;
} // namespace forms

namespace engine {

class Scene;

// The simulated Windows XP desktop on which every practice and exam step is played. The current step
// record becomes a scene (setData): the desktop and scene pictures, the invisible target and source
// areas, the answer boxes, the hint label and frames, the list, and the chrome panels of the desktop
// with their hot spots. A completed step moves on (doNext) or jumps (GoStep), which rebuilds the
// scene at once.
//
// The form's controls and variables are public, as the hot spots, the question bar and the step
// checks of the other windows read and set them directly.
class FrmMain : public forms::Form {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // Scene
    forms::Image* Image1 = nullptr;
    forms::Image* Image2 = nullptr;
    forms::Image* Image3 = nullptr;
    forms::Image* Image4 = nullptr;
    forms::Image* Image5 = nullptr;       // the image that DragImage steps drag
    forms::PictureBox* Image6 = nullptr;  // takes key presses
    forms::Label* Label1 = nullptr;       // TargetArea
    forms::Label* Label4 = nullptr;       // SourceArea
    forms::TextBox* Text1 = nullptr;      // answer box
    forms::TextBox* Text2 = nullptr;      // rename box
    forms::TextBox* Text3 = nullptr;      // third answer box
    forms::ListBox* LstLA = nullptr;      // drop-down list of ListPick steps
    forms::PictureBox* PicLeft = nullptr; // one-pixel border strips of the list
    forms::PictureBox* PicRight = nullptr;
    forms::PictureBox* PicTop = nullptr;
    forms::PictureBox* PicBottom = nullptr;
    forms::Label* LHelp = nullptr;                                      // hint label
    forms::Label* LblSuccess = nullptr;                                 // "操作成功！"
    forms::Shape* Shape1 = nullptr;                                     // TargetFrame, red
    forms::Shape* Shape2 = nullptr;                                     // second hint frame, yellow
    forms::Shape* Shape4 = nullptr;                                     // SourceFrame, green
    forms::Shape* Shape6 = nullptr;                                     // DragBand
    forms::ControlArray<forms::Label> LblXXK{QStringLiteral("LblXXK")}; // 0 combo field, 1-13 dialog tabs

    // Chrome of the desktop: panels, their highlights and hot spots
    forms::PictureBox* PicMenu = nullptr;
    forms::PictureBox* PicTool = nullptr;
    forms::PictureBox* PicHui = nullptr;
    forms::PictureBox* PicCtrl = nullptr;
    forms::PictureBox* PicTable = nullptr;
    forms::PictureBox* PicStart = nullptr;
    forms::PictureBox* PicMyPc = nullptr;
    forms::PictureBox* Pic1J = nullptr; // cascading pop-up, levels 1 to 3
    forms::PictureBox* Pic2J = nullptr;
    forms::PictureBox* Pic3J = nullptr;
    forms::Image* ImgMenu = nullptr;
    forms::Image* ImgTool = nullptr;
    forms::Image* ImgTable = nullptr;
    forms::Image* ImgStart = nullptr;
    forms::Image* ImgMyPc = nullptr;
    forms::Image* ImgElse = nullptr;                                    // selected-icon overlay
    forms::Label* StartMenu = nullptr;                                  // over the taskbar's Start button
    forms::ControlArray<forms::Label> LblZHU{QStringLiteral("LblZHU")}; // hot spots 1-102
    forms::Image* ImgLogo = nullptr;
    forms::Label* lblMove = nullptr; // caption strip that drags the window

    // The right-click menu: five headings and nine item arrays of elements 0 to 10.
    // sQlvtMain[0] is sQlvtMain1, and so on; each heading holds its sQlvtSub array, and the sQlvtInde
    // arrays stand in the menu itself after the heading of the same number.
    std::unique_ptr<forms::MenuItem> wm100;
    std::array<forms::MenuItem*, 5> sQlvtMain{};
    std::array<std::unique_ptr<forms::MenuArray>, 5> sQlvtSub;
    std::array<std::unique_ptr<forms::MenuArray>, 4> sQlvtInde;

    forms::Timer* Timer2 = nullptr;     // deferred scene build after a question is shown
    forms::Timer* Timer3 = nullptr;     // AutoAdvance, one step a second
    forms::Timer* TimerDisFK = nullptr; // places the hint frames after a build

    // Form variables
    engine::StyleTable StyleTable;
    engine::TabLayouts TabLayouts;
    QString ExamDataPath;                           // folder of the chrome pictures, ending in '/'
    QString SelectedElement = QStringLiteral("00"); // ElementCode whose pop-up is open
    int SelectedItem1 = 0;                          // last clicked level-1 pop-up item
    int ActionCode = 0;                             // number of the current ActionCode
    int MenuRecord = 0;                             // context-menu record for systemMenu
    int DragAnchorX = 0;                            // Image5's place while it is dragged, twips
    int DragAnchorY = 0;
    int DragLimitX = 0; // design twips, unscaled
    int DragLimitY = 0;
    QString HintText;    // the step's hint, put back after the right tab
    int TargetWidth = 0; // design twips, unscaled
    int TargetHeight = 0;
    QString ComboRecord = QStringLiteral("NONO");
    double LastMouseX = 0;
    double LastMouseY = 0;
    // Dialog tabs of the last tab step.
    QString TabLine;
    int TabCount = 0;
    int TabToClick = 0;
    int DialogImage = 0;
    int DialogLeft = 0; // twips
    int DialogTop = 0;
    int TabRow = 1;
    // Rubber band and drag from the source area.
    int BandStartX = 0; // form twips
    int BandStartY = 0;
    bool SourceDragging = false;

    // Hint frames of the chrome parts, each in its part's panel (ShapeStart on the form).
    forms::Shape* ShapeMenu = nullptr;
    forms::Shape* ShapeTool = nullptr;
    forms::Shape* ShapeHui = nullptr;
    forms::Shape* ShapeCtrl = nullptr;
    forms::Shape* ShapeTable = nullptr;
    forms::Shape* ShapeStart = nullptr;
    forms::Shape* ShapeMyPc = nullptr;

    // Builds the scene of step gStepNo of question gQuestionNo.
    void setData();
    // Completes the current step: the next step's scene, or at the question's end the solved mark.
    void doNext();
    // Jumps to the step a StepChar names.
    void GoStep(const QString& cStep);
    // The question bar has shown a question: its first scene is built on Timer2's tick, and no
    // AutoAdvance tick of the question before may advance it first.
    void startQuestion();

    // Puts the question bar's bottom-right corner on the desktop's.
    void dockBar();
    // The question bar, then the desktop, to the top of the window order; the bar stays above.
    void raiseWindows();

    // The step checks. Each reads gStepLine when its event arrives.
    // Target and source areas
    void Label1_DblClick();
    void Label1_MouseMove(int button, int shift, double x, double y);
    void Label1_MouseUp(int button, int shift, double x, double y);
    void Label4_MouseDown(int button, int shift, double x, double y);
    void Label4_MouseMove(int button, int shift, double x, double y);
    void Label4_MouseUp(int button, int shift, double x, double y);
    // Scene pictures: n is 1 to 6
    void Image_Click(int n);
    void hoverReset(double x, double y);
    void Image5_MouseMove(int button, int shift, double x, double y);
    void Image5_MouseUp(int button, int shift, double x, double y);
    // Answer boxes
    void Text1_Change();
    void Text1_KeyUp(int keyCode, int shift);
    void Text1_MouseUp();
    void Text1_GotFocus();
    void Text2_Change();
    void Text3_Change();
    void Text3_GotFocus();
    // Keys of the form and of its panels
    void KeyClick(int keyCode, int shift);
    // Dialog tabs and the combo field
    void DoubleXXK();
    void LblXXK_Click(int index);
    // The right-click menu's items (digit 1 sQlvtSub1, 2 sQlvtInde1, ... 9 sQlvtInde4) and the list
    void menuItemClick(int digit, int index);
    void LstLA_Click();
    // Shows wm100 at the pointer; a test may replace it to pick an item.
    std::function<void()> popUpContextMenu;

    // True while a scene is being built.
    bool building() const { return m_buildDepth > 0; }

    // The chrome picture `name` (examdata folder), the bank picture `id`; a name that is not a
    // six-character id (or a chrome name) counts as a missing file.
    QString chromePath(const QString& name) const;
    static QString bankPicturePath(const QString& id);

protected:
    void formLoad() override;
    void closeRequested() override;

private:
    void createControls();
    void createMenu();
    void stackWindowedPieces();
    void placeWindow();
    void setTooltips();
    void lblMoveMouseDown(int button);

    // The scene stages, in the order setData runs them.
    void resetScene();
    void readRecord();
    void scenePictures(const StepRecord& r);
    void comboField(const StepRecord& r);
    void expectedAction(const StepRecord& r);
    void questionEnd(const StepRecord& r);
    void thirdBox(const StepRecord& r);
    void startButtonAndToolbar(const StepRecord& r);
    void windowView(const StepRecord& r);
    void menuBarAndPanes(const StepRecord& r);
    void fitHintLabel();
    void finishScene();

    void build();
    void runPending();
    void advance();
    void jump(int step);
    int recordCount() const;
    void placeHintFrames();
    void wireChecks();
    void wireTargets();
    void wireImages();
    void wireAnswers();
    void switchInputMethodFor(forms::TextBox* box);
    void queueInputMethodSwitch();
    void wireKeys();
    void wireTabs();
    void wireMenus();
    void createHintFrames();
    void createScene();
    void openContextMenu();
    bool answerMatches(const QString& boxText) const;
    void autoAdvanceTick();

    // A picture into a control: unchanged when the file is missing or not a picture.
    template <class C> static void loadInto(C* control, const QString& path);

    // The scene rules shared with the demonstration, on this form's controls and variables.
    std::unique_ptr<Scene> m_scene;
    int m_buildDepth = 0;
    // Step moves that a handler asked for while a scene was being built; carried out after it.
    std::vector<std::function<void()>> m_pending;
    // The scene stands on a record of the question shown: false when the steps file could not be
    // read or ended before the step, so that the record built is another question's or an older one.
    bool m_ownRecord = true;
    bool m_text1Italic = false;
    // The answer box whose input-method switch waits for the box's input context to follow the focus.
    QPointer<QWidget> m_imeBox;
};

} // namespace engine
