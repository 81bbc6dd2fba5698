#include "FrmYanShi.h"

#include "DrawnMenu.h"
#include "desktop/ChromeLayout.h"
#include "engine/ContextMenu.h"
#include "engine/FrmMain.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "engine/StepChar.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace demo {

using engine::Scene;
using engine::sceneStage;
using engine::StepRecord;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// Design size of the demonstration: the 800 x 600 desktop in twips.
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 9000;
// Where the pointer starts.
constexpr double kPointerStartX = 7680;
constexpr double kPointerStartY = 5760;
// Out of sight: the drawn menus' design place, the pointer's before its first move, the end's.
constexpr double kOutOfSight = -3000;
constexpr double kPointerParkedTop = 10320;
constexpr int kEndPlace = -500;
// The question note: one line of 180 twips per 14 characters.
constexpr int kNoteCharsPerLine = 14;
constexpr double kNoteLineHeight = 180;
// The task bar is drawn in the desktop's bottom strip, from here down.
constexpr double kTaskBarTop = 8490;
constexpr int kEndTicks = 4;

const QColor kNoteBack{255, 255, 192};
const QColor kHintBack{255, 255, 225};
const QColor kListStrip{127, 157, 185};
const QColor kMenuGrey{192, 192, 192};

// The typing hints of the answer-box steps; the other "002" codes show the bare alternatives.
constexpr engine::TypingWording kWordings[] = {
    {u"0020", u"输入 ", u"", false},
    {u"0021", u"输入 ", u"", false},
    {u"0027", u"输入 ", u"", false},
    {u"0022", u"输入 ", u" 并按回车键或点红色方框处", true},
    {u"0023", u"请选中 ", u"", false},
    {u"0024", u"输入 ", u" 并按回车键", false},
    {u"0026", u"输入 ", u" 并点击红色方框处", true},
    {u"0028", u"在单元格或编辑栏中输入 ", u" 并按回车键或点编辑区或点“√”", true},
};

// The arrow's lines: ends in design twips from the arrow's tip (x1, y1, x2, y2). LPoint(7) joins
// the ends of LPoint(2) and LPoint(6) and is not in the table.
struct Stroke {
    double x1, y1, x2, y2;
};
constexpr double kTipX = 60;
constexpr Stroke kOutline[] = {
    {60, 0, 60, 240},     {60, 240, 120, 180}, {120, 180, 180, 300}, {150, 150, 225, 285},
    {165, 150, 240, 150}, {60, -15, 240, 165}, {195, 300, 225, 270},
};
constexpr Stroke kFill[] = {
    {75, 15, 75, 210},    {105, 45, 105, 180},  {135, 75, 135, 150},
    {165, 105, 165, 135}, {195, 120, 195, 135}, {135, 165, 210, 300},
};

// Controls that only mark places: the mouse goes through them to the form beneath, so that a
// double-click anywhere on the demonstration ends it.
template <class C> C* marker(C* control) {
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    return control;
}

forms::Label* placeLabel(QWidget* parent, const QString& name) {
    auto* label = marker(new forms::Label(parent, name));
    label->setBackStyle(0);
    return label;
}

forms::Shape* frame(QWidget* parent, const QString& name, const QColor& colour, int width) {
    auto* shape = new forms::Shape(parent, name);
    shape->setBorderColor(colour);
    shape->setBorderWidth(width);
    shape->setVisible(false);
    return shape;
}

forms::Image* picture(QWidget* parent, const QString& name) {
    auto* image = marker(new forms::Image(parent, name));
    image->setVisible(false);
    return image;
}

forms::TextBox* answerBox(QWidget* parent, const QString& name) {
    auto* box = new forms::TextBox(parent, name);
    box->setBorderStyle(0);
    box->setVisible(false);
    return box;
}

// The cursor picture the form is designed with, an arrow whose tip is the picture's corner: shown
// for a band or a drag when the step's cursor file cannot be read.
QPixmap arrowCursorPicture() {
    QPixmap arrow(12, 20);
    arrow.fill(Qt::transparent);
    QPainter p(&arrow);
    p.setPen(QApplication::palette().color(QPalette::WindowText));
    p.setBrush(Qt::white);
    const QPoint outline[] = {{0, 0}, {0, 15}, {4, 11}, {7, 18}, {9, 17}, {6, 10}, {11, 10}};
    p.drawPolygon(outline, int(std::size(outline)));
    return arrow;
}

void hideControl(forms::Control* control) {
    if (control)
        control->widget()->setVisible(false);
}

} // namespace

FrmYanShi::FrmYanShi() : forms::Form(QStringLiteral("FrmYanShi")) {
    createControls();
    createScene();
}

FrmYanShi::~FrmYanShi() = default;

void FrmYanShi::createControls() {
    move(0, 0, kDesignWidth, kDesignHeight);
    setKeyPreview(true);

    // Graphical controls stack in the order they are made, from the back: the scene pictures, the
    // chrome panels with their highlights and pop-ups, the note and the hint, the places the pointer
    // aims at, the drawn menus, the pointer, and the target frame in front of everything.
    Image1 = new forms::Image(this, QStringLiteral("Image1"));
    Image2 = new forms::Image(this, QStringLiteral("Image2"));
    Image3 = new forms::Image(this, QStringLiteral("Image3"));
    Image4 = new forms::Image(this, QStringLiteral("Image4"));
    Image5 = new forms::Image(this, QStringLiteral("Image5"));
    for (forms::Image* image : {Image1, Image2, Image3, Image4, Image5}) {
        image->setVisible(false);
        image->onDblClick = [this] { requestEnd(); };
    }

    PicMyPc = picture(this, QStringLiteral("PicMyPc"));
    PicHui = picture(this, QStringLiteral("PicHui"));
    PicTool = picture(this, QStringLiteral("PicTool"));
    PicMenu = picture(this, QStringLiteral("PicMenu"));
    PicStart = picture(this, QStringLiteral("PicStart"));
    ImgMyPc = picture(this, QStringLiteral("ImgMyPc"));
    ImgHui = picture(this, QStringLiteral("ImgHui"));
    ImgTool = picture(this, QStringLiteral("ImgTool"));
    ImgMenu = picture(this, QStringLiteral("ImgMenu"));
    ImgStart = picture(this, QStringLiteral("ImgStart"));
    for (forms::Image* highlight : {ImgMyPc, ImgHui, ImgTool, ImgMenu, ImgStart})
        highlight->setVisible(true);
    Pic1J = picture(this, QStringLiteral("Pic1J"));
    Pic2J = picture(this, QStringLiteral("Pic2J"));
    Pic3J = picture(this, QStringLiteral("Pic3J"));
    Img1J = picture(this, QStringLiteral("Img1J"));
    Img2J = picture(this, QStringLiteral("Img2J"));
    for (int i = 0; i <= 44; ++i) {
        for (auto* items : {&Lbl1J, &Lbl2J}) {
            forms::Label& item = items->create(i, this);
            marker(&item)->setBackStyle(0);
            item.move(desktop::layout::kParked, desktop::layout::kParked, 0, 0);
        }
        if (i <= 10) {
            forms::Label& item = Lbl3J.create(i, this);
            marker(&item)->setBackStyle(0);
            item.move(desktop::layout::kParked, desktop::layout::kParked, 0, 0);
        }
    }

    ImgLogo = marker(new forms::Label(this, QStringLiteral("ImgLogo")));
    ImgLogo->setWordWrap(true);
    // The note has room below it: its lines are set apart as body text.
    ImgLogo->setBodyLineSpacing(true);

    LHelp = marker(new forms::Label(this, QStringLiteral("LHelp")));
    LHelp->setBackStyle(1);
    LHelp->setBackColor(kHintBack);
    LHelp->setForeColor(Qt::red);
    LHelp->setFontName(QStringLiteral("宋体"));
    LHelp->setFontBold(true);
    LHelp->setBorderStyle(1);
    LHelp->setAutoSize(true);
    LHelp->setVisible(false);
    Shape2 = frame(this, QStringLiteral("Shape2"), Qt::yellow, 2);
    Shape2->move(kOutOfSight, kOutOfSight, 600, 300);
    Shape4 = frame(this, QStringLiteral("Shape4"), Qt::green, 2);

    Label4 = placeLabel(this, QStringLiteral("Label4"));
    Label1 = placeLabel(this, QStringLiteral("Label1"));
    for (int i = 0; i <= 13; ++i) {
        forms::Label& tab = LblXXK.create(i, this);
        marker(&tab)->setBackStyle(0);
        tab.move(-15, -15, 15, 15);
    }
    for (int i = 0; i <= 105; ++i) {
        forms::Label& spot = LblZHU.create(i, this);
        marker(&spot)->setBackStyle(0);
        spot.move(-1500, -1500, 15, 15);
    }

    Shape6 = frame(this, QStringLiteral("Shape6"), Qt::black, 1);
    Shape6->setBorderStyle(3);
    Shape6->move(kOutOfSight, kOutOfSight, 10, 10);
    ImgICO = picture(this, QStringLiteral("ImgICO"));
    ImgICO->setPicture(arrowCursorPicture());
    Shape5 = frame(this, QStringLiteral("Shape5"), Qt::red, 2);
    Shape5->setShape(3);
    Shape5->move(kEndPlace, kEndPlace, 375, 375);
    Shape5->setVisible(true);

    createMenuControls();
    createPointer();
    Shape1 = frame(this, QStringLiteral("Shape1"), Qt::red, 2);

    // Windowed controls lie above all of those, also in the order they are made.
    Image6 = new forms::PictureBox(this, QStringLiteral("Image6"));
    Image6->setBorderStyle(0);
    Image6->setAutoSize(true);
    Image6->setVisible(false);
    Text1 = answerBox(this, QStringLiteral("Text1"));
    Text2 = answerBox(this, QStringLiteral("Text2"));
    Text4 = answerBox(this, QStringLiteral("Text4"));
    LstLA = new forms::ListBox(this, QStringLiteral("LstLA"));
    LstLA->setVisible(false);
    PicLeft = new forms::PictureBox(this, QStringLiteral("PicLeft"));
    PicRight = new forms::PictureBox(this, QStringLiteral("PicRight"));
    PicTop = new forms::PictureBox(this, QStringLiteral("PicTop"));
    PicBottom = new forms::PictureBox(this, QStringLiteral("PicBottom"));
    for (forms::PictureBox* strip : {PicLeft, PicRight, PicTop, PicBottom}) {
        strip->setBorderStyle(0);
        strip->setBackColor(kListStrip);
        strip->setVisible(false);
    }

    // Stop requests: a double-click on the form, Enter, Space or Esc whatever control has the focus.
    onDblClick = [this] { requestEnd(); };
    onKeyUp = [this](int& keyCode, int) {
        if (keyCode == 13 || keyCode == 32 || keyCode == 27)
            requestEnd();
    };

    engine::createContextMenu(wm100, sQlvtSub, sQlvtInde);

    createTimers();
}

void FrmYanShi::createMenuControls() {
    LRightMMenu = placeLabel(this, QStringLiteral("LRightMMenu"));
    LRightMMenu->setBackStyle(1);
    LRightMMenu->setBackColor(Qt::white);
    ShapeRMain = frame(this, QStringLiteral("ShapeRMain"), kMenuGrey, 1);
    for (int s : engine::kContextSubmenuDigits) {
        forms::Image& arrow = ImgJLSanjiao.create(s, this);
        marker(&arrow)->setPicture(drawnmenu::cascadeArrow());
        forms::Label& caption = LRMJL.create(s, this);
        marker(&caption)->setBackStyle(0);
        caption.setAutoSize(true);
    }
    for (int i = 0; i <= 9; ++i) {
        for (auto* items : {&LRM2, &LRM4, &LRM6, &LRM9}) {
            forms::Label& item = items->create(i, this);
            marker(&item)->setBackStyle(0);
            item.setAutoSize(true);
        }
        LRFGX.create(i, this).setBorderColor(kMenuGrey);
    }
    LRightSub = placeLabel(this, QStringLiteral("LRightSub"));
    LRightSub->setBackStyle(1);
    LRightSub->setBackColor(Qt::white);
    ShapeRSUB = frame(this, QStringLiteral("ShapeRSUB"), kMenuGrey, 1);
    for (int i = 0; i <= 9; ++i) {
        LRSFgx.create(i, this).setBorderColor(kMenuGrey);
        forms::Label& item = LRS.create(i, this);
        marker(&item)->setBackStyle(0);
        item.setAutoSize(true);
    }
    // Designed outside the visible area.
    QList<forms::Control*> parts{LRightMMenu, ShapeRMain, LRightSub, ShapeRSUB};
    for (auto* array : {&LRM2, &LRM4, &LRM6, &LRM9, &LRS, &LRMJL})
        for (int i = 0; i <= 9; ++i)
            if (forms::Label* l = array->at(i))
                parts += l;
    for (int s : engine::kContextSubmenuDigits)
        parts += ImgJLSanjiao[s];
    for (forms::Control* part : parts) {
        part->move(kOutOfSight, kOutOfSight);
        part->widget()->setVisible(false);
    }
    for (auto* lines : {&LRFGX, &LRSFgx})
        for (int i = 0; i <= 9; ++i) {
            (*lines)[i]->setPoints(kOutOfSight, kOutOfSight, kOutOfSight, kOutOfSight);
            (*lines)[i]->setVisible(false);
        }
}

void FrmYanShi::createPointer() {
    // The white fill first, so that the black outline lies over its ends.
    for (int i = 0; i < 6; ++i) {
        forms::Line& fill = LPoinB.create(i, this);
        fill.setBorderColor(Qt::white);
        fill.setBorderWidth(2);
    }
    for (int i = 0; i < 8; ++i) {
        forms::Line& outline = LPoint.create(i, this);
        outline.setBorderColor(QApplication::palette().color(QPalette::WindowText));
        outline.setBorderWidth(1);
    }
    // Below the form until the first move.
    for (int i = 0; i < 8; ++i)
        LPoint[i]->setPoints(0, kPointerParkedTop, 0, kPointerParkedTop + 360);
    for (int i = 0; i < 6; ++i)
        LPoinB[i]->setPoints(0, kPointerParkedTop, 0, kPointerParkedTop + 360);
}

void FrmYanShi::createTimers() {
    auto timer = [this](const QString& name, int interval) {
        auto* t = new forms::Timer(this, name);
        t->setInterval(interval);
        t->setEnabled(false);
        return t;
    };
    Timer1 = timer(QStringLiteral("Timer1"), 500);
    Timer2 = timer(QStringLiteral("Timer2"), 100);
    Timer3 = timer(QStringLiteral("Timer3"), 100);
    Timer4 = timer(QStringLiteral("Timer4"), 200);
    Timer5 = timer(QStringLiteral("Timer5"), 100);
    Timer6 = timer(QStringLiteral("Timer6"), 100);
    Timer7 = timer(QStringLiteral("Timer7"), 200);
    Timer8 = timer(QStringLiteral("Timer8"), 100);
    Timer9 = timer(QStringLiteral("Timer9"), 100);
    Timer10 = timer(QStringLiteral("Timer10"), 100);
    Timer11 = timer(QStringLiteral("Timer11"), 100);
    TimerRM = timer(QStringLiteral("TimerRM"), 100);
    TimerRS = timer(QStringLiteral("TimerRS"), 100);
    TimerStart = timer(QStringLiteral("TimerStart"), 100);
    TimTool = timer(QStringLiteral("TimTool"), 100);
    TimEnd = timer(QStringLiteral("TimEnd"), 100);
    TimEnd->onTimer = [this] { endTick(); };
    Timer1->onTimer = [this] { typingTick(); };
    Timer2->onTimer = [this] { timer2Tick(); };
    Timer3->onTimer = [this] { dragTick(); };
    Timer4->onTimer = [this] { pauseTick(); };
    Timer5->onTimer = [this] { flashTick(); };
    Timer6->onTimer = [this] { popUpItemTick(Timer6, false, [this] { Click1J(PathItem1); }); };
    Timer7->onTimer = [this] { popUpItemTick(Timer7, false, [this] { Click2J(PathItem2); }); };
    Timer8->onTimer = [this] { popUpItemTick(Timer8, true, [this] { Click3J(PathItem3); }); };
    Timer9->onTimer = [this] { waitTick(); };
    TimerRM->onTimer = [this] { contextMenuTick(); };
    TimerRS->onTimer = [this] { contextSubTick(); };
    TimerStart->onTimer = [this] { startMenuTick(); };
}

void FrmYanShi::createScene() {
    const Scene::Controls c = Scene::controlsOf(*this);
    Scene::Variables v = Scene::commonVariablesOf(*this);
    v.tabLayoutLine = &TabLayoutLine;
    v.tabImage = &TabImage;
    v.tabOriginX = &TabOriginX;
    v.tabOriginY = &TabOriginY;
    v.shownTabRow = &ShownTabRow;
    v.text1Italic = &m_text1Italic;
    v.typingText = &TypingText;
    Scene::Rules rules;
    rules.emptyHintLineKeepsHintText = true;
    rules.tabStepHidesSourceFrame = true;
    rules.typingWordings = kWordings;
    m_scene = std::make_unique<Scene>(c, v, rules);
}

void FrmYanShi::formLoad() {
    // Every statement stands on its own: what fails leaves its control as designed.
    if (const auto icon = forms::loadPicture(engine::bankPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    PointerX = platform::toInt(kPointerStartX * gScaleX);
    PointerY = platform::toInt(kPointerStartY * gScaleY);
    engine::gSessionMode = engine::kModeHints;
    TickCount = 0;
    Label1->setCaption(QString());
    setWindowState(0);
    setWidth(kDesignWidth * gScaleX);
    setHeight(kDesignHeight * gScaleY);

    QString note;
    if (forms::isLoaded<session::FrmTm>())
        note = platform::trimSpaces(forms::form<session::FrmTm>().RtbTM->Text());
    ImgLogo->setBackStyle(1);
    ImgLogo->setBackColor(kNoteBack);
    ImgLogo->setFontSize(9);
    ImgLogo->setForeColor(QApplication::palette().color(QPalette::ButtonText));
    ImgLogo->setCaption(note);
    const double noteLines = double(note.size() / kNoteCharsPerLine + 1);
    ImgLogo->move(9420 * gScaleX, 7620 * gScaleY, 2535 * gScaleX, (noteLines * kNoteLineHeight + 15) * gScaleY);
    // The rule counts lines of the 12-pixel system font; a font that sets its lines wider apart, or
    // wraps a line earlier, would lose the note's last lines, so the note grows down to its whole text.
    if (const int needed = ImgLogo->wrappedTextHeight(); needed > ImgLogo->height())
        ImgLogo->setHeight(forms::pixelsToTwips(needed));
    // A note taller than the room down to the task bar, by the rule or by its spaced lines, takes
    // the room it needs upwards rather than covering the task bar.
    const int taskBarTop = forms::twipsToPixels(kTaskBarTop * gScaleY);
    if (forms::twipsToPixels(ImgLogo->Top()) + ImgLogo->height() > taskBarTop)
        ImgLogo->setTop(forms::pixelsToTwips(std::max(0, taskBarTop - ImgLogo->height())));

    StyleTable = engine::StyleTable::load(shell::gDataPath + QStringLiteral("288905.mxy"));
    TabLayouts = engine::TabLayouts::load(shell::gDataPath + QStringLiteral("288906.mxy"));

    LHelp->setFontSize(11 * gScaleX);
    LstLA->setFontSize(9 * gScaleX);
    LblXXK[0]->setFontSize(9 * gScaleX);
    setTopmost(true);
    placeWindow();

    engine::loadContextMenuItems(sQlvtSub, sQlvtInde);

    QString folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    ExamDataPath = folder + QStringLiteral("examdata/");
    DemoStepNo = 1;
    engine::loadScenePicture(PicStart, engine::bankPicturePath(QStringLiteral("9lX005")));

    ImgStart->setPicture(QPixmap());
    ImgMenu->setPicture(QPixmap());
    ImgHui->setTop(desktop::layout::kStripParked * gScaleY);
    for (forms::Image* highlight : {ImgTool, ImgHui, ImgMyPc})
        highlight->setPicture(QPixmap());
    for (forms::Image* popup : {Pic1J, Pic2J, Pic3J})
        popup->setVisible(false);

    layOutFixedHotSpots();
    CSH();
    setData();
}

void FrmYanShi::placeWindow() {
    move((screenWidth() - Width()) / 2, (screenHeight() - Height()) / 2);
    // Over the desktop form when that is a normal window.
    if (forms::isLoaded<engine::FrmMain>()) {
        const engine::FrmMain& desk = forms::form<engine::FrmMain>();
        if (desk.WindowState() == 0)
            move(desk.Left(), desk.Top());
    }
}

// The hot spots lie on the form: their place in the panel, scaled, plus the panel's place.
void FrmYanShi::layHotSpots(int first, int last, const forms::Control* panel) {
    for (int i = first; i <= last; ++i)
        if (const auto r = desktop::layout::fixedHotSpot(i, desktop::layout::HotSpotForm::Demonstration))
            placeHotSpot(i, *r, panel ? panel->Left() : 0, panel ? panel->Top() : 0);
}

void FrmYanShi::layOutFixedHotSpots() {
    namespace layout = desktop::layout;
    const auto place = [](forms::Control* c, const layout::PanelPlace& p) {
        c->move(p.left * gScaleX, p.top * gScaleY);
    };
    place(PicStart, layout::kStartPanel);
    place(PicTool, layout::kToolPanel);
    place(PicHui, layout::kTaskPanel);
    place(PicMyPc, layout::kMyPcPanel);

    layHotSpots(11, 25, PicTool);
    layHotSpots(61, 70, nullptr);
    layHotSpots(71, 91, PicStart);
    layHotSpots(92, 103, PicMyPc);
}

// ---- Scene ----------------------------------------------------------------------------------

void FrmYanShi::setData() {
    // A step finished while its own scene is built (a target the form does not have) has moved the
    // step counter on; the next scene is built here, after the one before has returned, so that the
    // builder never runs inside itself however many such steps follow one another.
    if (m_building) {
        m_buildAgain = true;
        return;
    }
    m_building = true;
    const auto done = qScopeGuard([this] { m_building = false; });
    do {
        m_buildAgain = false;
        buildScene();
    } while (m_buildAgain && shell::gDemoRunning);
}

void FrmYanShi::buildScene() {
    sceneStage([this] { resetStep(); });
    if (!readRecord())
        return;
    const StepRecord r(engine::gStepLine);
    Scene& s = *m_scene;
    sceneStage([&s] { s.collapseTabLabels(); });
    sceneStage([&s, &r] { s.pictures(r); });
    sceneStage([&s, &r] { s.answerBox(r); });
    sceneStage([&s, &r] { s.hintLabel(r); });
    sceneStage([&s] { s.hintMode(); });
    sceneStage([&s, &r] { s.targetArea(r); });
    sceneStage([&s, &r] { s.tabStrip(r); });
    sceneStage([&s, &r] { s.comboField(r); });
    sceneStage([&s, &r] { s.sourceArea(r); });
    sceneStage([this, &r] { expectedAction(r); });
    sceneStage([&s, &r] { s.collapseForDrag(r); });
    if (questionEnd(r))
        return;
    Shape1->setVisible(LHelp->Visible());
    sceneStage([&s, &r] { s.renameBox(r); });
    sceneStage([&s, &r] { s.typingHint(r); });
    sceneStage([this, &r] { cellEditBar(r); });
    sceneStage([&s, &r] { s.dropDownList(r); });
    sceneStage([&s] { s.frames(); });
    sceneStage([&s, &r] { s.targetPointer(r); });
    sceneStage([&s, &r] { s.toolbarPicture(r); });
    sceneStage([this, &r] { windowView(r); });
    sceneStage([this, &s, &r] {
        s.menuBarAndPanes(
            r, [this] { MenuCSH(); }, [this] { HuiRenwuCSH(); });
    });
    sceneStage([this, &r] { menuPath(r); });
    sceneStage([&s] { s.hintLineBreaks(); });
    sceneStage([this] { CtrlCSH(); });
    sceneStage([this] { CSH(); });
    sceneStage([this] { ToolCSH(); });
    sceneStage([this] { MuBiaoWei(); });
}

void FrmYanShi::resetStep() {
    ToolCSH();
    Shape5->setBorderColor(QColor(255, 0, 0));
    CSH();
    TypedCount = 0;
    StartMenuOpen = false;
    Img1J->setVisible(false);
    Text1->setFontSize(9 * gScaleX);
    Text2->setFontSize(9 * gScaleX);
    for (forms::Image* panel : {PicMenu, PicTool, PicHui, PicStart})
        panel->setVisible(false);
    for (forms::Image* highlight : {ImgStart, ImgMenu, ImgTool, ImgHui, ImgMyPc})
        highlight->setPicture(QPixmap());
    ImgHui->setTop(desktop::layout::kStripParked * gScaleY);
    TickCount = 0;
    Shape6->move(Shape6->Left(), Shape6->Top(), 10, 10);
    BandStarted = false;
    Timer3->setEnabled(false);
    PathElement = QStringLiteral("0");
    PathItem1 = PathItem2 = PathItem3 = 0;
    PathJump = QStringLiteral("0");
}

bool FrmYanShi::readRecord() {
    const auto record = Scene::readRecord(DemoStepNo);
    // The question's records are all that the demonstration plays: a step past its last one (a
    // question without an end record, a jump too far) ends it, never showing the next question. So
    // does a record that cannot be read (the steps file gone): the record in force is another
    // step's, and playing it again would never end.
    if (!record || !record->inQuestion) {
        requestEnd();
        return false;
    }
    engine::gStepLine = record->line;
    return true;
}

void FrmYanShi::expectedAction(const StepRecord& r) {
    ActionCode = r.actionCodeNumber().value_or(0);
    Timer3->setEnabled(false);
}

bool FrmYanShi::questionEnd(const StepRecord& r) {
    if (r.actionCode() != QStringView(engine::ActionCode::kQuestionEnd))
        return false;
    LHelp->setCaption(QStringLiteral("操作成功！"));
    Shape1->setVisible(false);
    TimEnd->setEnabled(true);
    return true;
}

void FrmYanShi::cellEditBar(const StepRecord& r) {
    if (r.actionCode() != QStringView(u"0028")) {
        Text4->setVisible(false);
        return;
    }
    Text4->move(2880 * gScaleX, 1560 * gScaleY, 8865 * gScaleX, 225 * gScaleY);
    Text4->setFontSize(11 * gScaleX);
    Text4->setVisible(true);
}

void FrmYanShi::windowView(const StepRecord& r) {
    PicMyPc->setVisible(r.viewCodeFirst() == u'P');
    if (r.viewCodeFirst() == u'N')
        CtrlCSH();
}

void FrmYanShi::menuPath(const StepRecord& r) {
    if (r.actionCode() != QStringView(engine::ActionCode::kMenuPath))
        return;
    engine::StepSlot path = r.slotA();
    if (!path.isMenuPick())
        path = r.slotB();
    PathElement = path.elementCode();
    PathItem1 = path.item1();
    PathItem2 = path.item2();
    PathItem3 = path.item3();
    PathJump = QString(path.stepChar());
}

void FrmYanShi::ToolCSH() {
    ImgStart->setPicture(QPixmap());
    ImgMenu->setPicture(QPixmap());
    ImgHui->setTop(desktop::layout::kStripParked * gScaleY);
}

void FrmYanShi::CSH() {
    if (!shell::gDemoRunning)
        return;
    QList<forms::Control*> parts{LRightMMenu, ShapeRMain, LRightSub, ShapeRSUB};
    for (auto* array : {&LRM2, &LRM4, &LRM6, &LRM9, &LRS, &LRMJL})
        for (int i = 0; i <= 9; ++i)
            if (forms::Label* item = array->at(i)) {
                item->setCaption(QString());
                parts += item;
            }
    for (int s : engine::kContextSubmenuDigits)
        parts += ImgJLSanjiao[s];
    for (auto* lines : {&LRFGX, &LRSFgx})
        for (int i = 0; i <= 9; ++i)
            parts += (*lines)[i];
    for (forms::Control* part : parts)
        hideControl(part);
    Pic1J->setVisible(false);
    Pic2J->setVisible(false);
    ImgMenu->setPicture(QPixmap());
}

void FrmYanShi::DoubleXXK() {
    m_scene->doubleXXK();
}

// ---- Pointer --------------------------------------------------------------------------------

void FrmYanShi::pointMove() {
    setTopmost(true);
    if (isVisible())
        raise();
    const auto x = [this](double offset) { return PointerX + (offset - kTipX) * gScaleX; };
    const auto y = [this](double offset) { return PointerY + offset * gScaleY; };
    for (int i = 0; i < 7; ++i) {
        const Stroke& s = kOutline[i];
        LPoint[i]->setPoints(float(x(s.x1)), float(y(s.y1)), float(x(s.x2)), float(y(s.y2)));
    }
    LPoint[7]->setPoints(LPoint[2]->X2(), LPoint[2]->Y2(), LPoint[6]->X1(), LPoint[6]->Y1());
    for (int i = 0; i < 6; ++i) {
        const Stroke& s = kFill[i];
        LPoinB[i]->setPoints(float(x(s.x1)), float(y(s.y1)), float(x(s.x2)), float(y(s.y2)));
    }
}

// ---- Steps and the end ----------------------------------------------------------------------

void FrmYanShi::stopStepTimers() {
    for (forms::Timer* t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10, Timer11})
        t->setEnabled(false);
}

void FrmYanShi::doNext() {
    if (!shell::gDemoRunning)
        return;
    stopStepTimers();
    if (StepRecord(engine::gStepLine).actionCode() == QStringView(engine::ActionCode::kQuestionEnd)) {
        PointerX = PointerY = kEndPlace;
        pointMove();
        Shape5->move(kEndPlace, kEndPlace);
        TimEnd->setEnabled(true);
        return;
    }
    ++DemoStepNo;
    setData();
}

void FrmYanShi::GoStep(const QString& cStep) {
    // "0" is no jump; a character that names no step is refused as well.
    const int step = engine::StepChar::decode(QStringView(cStep));
    if (step <= 0)
        return;
    // The chain of the step left behind stops here, so that none of its timers runs on into the
    // step jumped to.
    stopStepTimers();
    DemoStepNo = step;
    setData();
}

void FrmYanShi::requestEnd() {
    TimEnd->setEnabled(true);
}

void FrmYanShi::endTick() {
    Shape5->move(kEndPlace, kEndPlace);
    if (++m_endTicks < kEndTicks)
        return;
    endNow();
}

void FrmYanShi::endNow() {
    // Every timer of the form stops, so that nothing of the demonstration runs on after it.
    for (forms::Timer* t : findChildren<forms::Timer*>())
        t->setEnabled(false);
    m_endTicks = 0;
    TickCount = 0;
    DemoStepNo = 1;
    shell::gDemoRunning = false;
    // Back to the practice: the desktop form, and the bar, which reloads the question at the step
    // it was on. They are shown before this form goes, so that the screen never shows a moment
    // without a window of the program.
    engine::FrmMain& desk = forms::form<engine::FrmMain>();
    desk.show();
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.TimerREDO->setEnabled(true);
    bar.show();
    desk.raiseWindows();
    unload();
}

void FrmYanShi::closeRequested() {
    // A close request from the window system (its close button, Alt+F4) ends a running
    // demonstration at once and hands back to the practice: unloading the form alone would leave
    // the candidate with no window of the program.
    if (shell::gDemoRunning && forms::isLoaded<FrmYanShi>() && &forms::form<FrmYanShi>() == this) {
        endNow();
        return;
    }
    forms::Form::closeRequested();
}

void install() {
    session::gShowDemo = [] {
        FrmYanShi& demo = forms::form<FrmYanShi>();
        demo.show();
        // In front and active: the bar hides the desktop form and itself only after this.
        demo.bringToFront();
    };
    // The examination's time-up ends a running demonstration at once.
    session::gStopDemo = [] {
        if (forms::isLoaded<FrmYanShi>())
            forms::form<FrmYanShi>().endNow();
    };
}

} // namespace demo
