#include "FrmMain.h"

#include "engine/ContextMenu.h"
#include "engine/Neighbours.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/System.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <iterator>
#include <utility>

namespace engine {

using shell::gScaleX;
using shell::gScaleY;

namespace {

// Design size of the desktop: an 800 x 600 pixel screen in twips.
constexpr double kDesignWidth = 12000;
constexpr double kDesignHeight = 9000;
// Screens up to this many pixels high get a maximised desktop; larger ones a centred 800 x 600 one.
constexpr float kMaximiseBelowPixels = 650;

const QColor kHintBack{255, 255, 225};
const QColor kListStrip{127, 157, 185};

struct Tooltip {
    int hotSpot;
    const char16_t* text;
};
constexpr Tooltip kTooltips[] = {
    {11, u"返回"},
    {12, u"前进"},
    {13, u"向上"},
    {16, u"剪切"},
    {17, u"复制"},
    {18, u"粘贴"},
    {19, u"撤消"},
    {20, u"删除"},
    {21, u"属性"},
    {22, u"文件夹选项"},
    {23, u"查看"},
    {28, u"将选择的项目复制到您选择的位置。"},
    {31, u"将选择的文件发送到打印机。"},
    {32, u"将选择的项目移动到回收站。如果您稍后想恢复它们，请转到回收站。"},
    {34, u"包含信件，报告和其它文档以及文件。"},
    {35, u"包含在此计算机的用户之间共享的文件和文件夹。"},
    {36, u"显示连接到此计算机的驱动器和硬件。"},
    {37, u"显示到网站，网络计算机和 FTP 站点的快捷方式。"},
    {38, u"发送包含选择的文件或在选择的文件夹中的文件副本的电子邮件。"},
};

// The panel that holds each range of hot spots.
struct HotSpotRange {
    int first;
    int last;
    forms::PictureBox* FrmMain::*panel;
};
constexpr HotSpotRange kHotSpotPanels[] = {
    {1, 10, &FrmMain::PicMenu},   {11, 25, &FrmMain::PicTool},  {26, 40, &FrmMain::PicHui},
    {41, 60, &FrmMain::PicCtrl},  {61, 70, &FrmMain::PicTable}, {71, 91, &FrmMain::PicStart},
    {92, 102, &FrmMain::PicMyPc},
};

forms::Shape* frame(QWidget* parent, const QString& name, const QColor& colour, int width) {
    auto* shape = new forms::Shape(parent, name);
    shape->setBorderColor(colour);
    shape->setBorderWidth(width);
    return shape;
}

forms::Label* hotSpot(QWidget* parent, const QString& name) {
    auto* label = new forms::Label(parent, name);
    label->setBackStyle(0);
    return label;
}

forms::PictureBox* panel(QWidget* parent, const QString& name) {
    auto* box = new forms::PictureBox(parent, name);
    box->setBorderStyle(0);
    box->setAutoSize(true);
    return box;
}

forms::TextBox* newAnswerBox(QWidget* parent, const QString& name) {
    auto* box = new forms::TextBox(parent, name);
    box->setBorderStyle(0);
    box->setVisible(false);
    return box;
}

} // namespace

FrmMain::FrmMain() : forms::Form(QStringLiteral("FrmMain")) {
    // A press on the desktop that no control takes the focus for (anything but the answer boxes,
    // the list and the panels) gives the window the focus, so that its keys reach KeyClick again.
    setFocusPolicy(Qt::ClickFocus);
    createControls();
    createScene();
    createMenu();
    wireChecks();
}

FrmMain::~FrmMain() = default;

void FrmMain::createControls() {
    move(0, 0, kDesignWidth, kDesignHeight);

    // Graphical controls stack in the order they are made. The caption strip lies under all of
    // them: a press on a picture, a tab or a target or source area near the top edge is theirs, and
    // only the bare strip moves the window. Then the scene pictures, the hint label and frames over
    // them, the click areas and tabs in front.
    lblMove = hotSpot(this, QStringLiteral("lblMove"));
    Image1 = new forms::Image(this, QStringLiteral("Image1"));
    Image2 = new forms::Image(this, QStringLiteral("Image2"));
    Image3 = new forms::Image(this, QStringLiteral("Image3"));
    Image4 = new forms::Image(this, QStringLiteral("Image4"));
    Image5 = new forms::Image(this, QStringLiteral("Image5"));
    ImgLogo = new forms::Image(this, QStringLiteral("ImgLogo"));
    ImgLogo->setStretch(true);

    LblSuccess = new forms::Label(this, QStringLiteral("LblSuccess"));
    LblSuccess->setCaption(QStringLiteral("操作成功！"));
    LblSuccess->setForeColor(Qt::red);
    LblSuccess->setFontName(QStringLiteral("宋体"));
    LblSuccess->setAutoSize(true);
    LblSuccess->setVisible(false);

    LHelp = new forms::Label(this, QStringLiteral("LHelp"));
    LHelp->setBackStyle(1);
    LHelp->setBackColor(kHintBack);
    LHelp->setForeColor(Qt::red);
    LHelp->setFontName(QStringLiteral("宋体"));
    LHelp->setFontBold(true);
    LHelp->setBorderStyle(1);
    LHelp->setAutoSize(true);
    LHelp->setVisible(false);

    Shape2 = frame(this, QStringLiteral("Shape2"), Qt::yellow, 2);
    Shape2->move(-3000, -3000, 600, 300); // outside the form until the hint frames place it
    Shape2->setVisible(false);
    Shape4 = frame(this, QStringLiteral("Shape4"), Qt::green, 2);
    Shape4->setVisible(false);
    Shape1 = frame(this, QStringLiteral("Shape1"), Qt::red, 2);
    Shape1->setVisible(false);
    Shape6 = frame(this, QStringLiteral("Shape6"), Qt::black, 1);
    Shape6->setBorderStyle(3);
    Shape6->setVisible(false);

    Label4 = hotSpot(this, QStringLiteral("Label4"));
    Label1 = hotSpot(this, QStringLiteral("Label1"));
    for (int i = 0; i <= 13; ++i) {
        forms::Label& tab = LblXXK.create(i, this);
        tab.setBackStyle(0);
        tab.move(-15, -15, 15, 15);
    }
    ImgElse = new forms::Image(this, QStringLiteral("ImgElse"));
    ImgElse->setVisible(false);
    StartMenu = hotSpot(this, QStringLiteral("StartMenu"));

    // Windowed controls lie above all of those, in the order stackWindowedPieces gives them.
    Image6 = panel(this, QStringLiteral("Image6"));
    Image6->setVisible(false);
    PicTable = panel(this, QStringLiteral("PicTable"));
    PicMyPc = panel(this, QStringLiteral("PicMyPc"));
    PicCtrl = panel(this, QStringLiteral("PicCtrl"));
    PicHui = panel(this, QStringLiteral("PicHui"));
    PicTool = panel(this, QStringLiteral("PicTool"));
    PicMenu = panel(this, QStringLiteral("PicMenu"));
    PicStart = panel(this, QStringLiteral("PicStart"));
    for (forms::PictureBox* p : {PicTable, PicMyPc, PicCtrl, PicHui, PicTool, PicMenu, PicStart})
        p->setVisible(false);
    ImgMenu = new forms::Image(PicMenu, QStringLiteral("ImgMenu"));
    ImgTool = new forms::Image(PicTool, QStringLiteral("ImgTool"));
    ImgTable = new forms::Image(PicTable, QStringLiteral("ImgTable"));
    ImgStart = new forms::Image(PicStart, QStringLiteral("ImgStart"));
    ImgMyPc = new forms::Image(PicMyPc, QStringLiteral("ImgMyPc"));
    for (const HotSpotRange& range : kHotSpotPanels)
        for (int i = range.first; i <= range.last; ++i) {
            forms::Label& spot = LblZHU.create(i, this->*range.panel);
            spot.setBackStyle(0);
            spot.move(-1500, -1500, 15, 15);
        }

    Text1 = newAnswerBox(this, QStringLiteral("Text1"));
    Text2 = newAnswerBox(this, QStringLiteral("Text2"));
    Text3 = newAnswerBox(this, QStringLiteral("Text3"));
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

    Pic1J = new forms::PictureBox(this, QStringLiteral("Pic1J"));
    Pic2J = new forms::PictureBox(this, QStringLiteral("Pic2J"));
    Pic3J = new forms::PictureBox(this, QStringLiteral("Pic3J"));
    for (forms::PictureBox* p : {Pic1J, Pic2J, Pic3J})
        p->setVisible(false);
    stackWindowedPieces();

    Timer2 = new forms::Timer(this, QStringLiteral("Timer2"));
    Timer2->setEnabled(false);
    Timer2->setInterval(100);
    Timer2->onTimer = [this] {
        setData();
        Timer2->setEnabled(false);
    };
    Timer3 = new forms::Timer(this, QStringLiteral("Timer3"));
    Timer3->setEnabled(false);
    Timer3->setInterval(1000);
    Timer3->onTimer = [this] { autoAdvanceTick(); };
    TimerDisFK = new forms::Timer(this, QStringLiteral("TimerDisFK"));
    TimerDisFK->setEnabled(false);
    TimerDisFK->setInterval(100);
    TimerDisFK->onTimer = [this] {
        TimerDisFK->setEnabled(false);
        placeHintFrames();
    };

    lblMove->onMouseDown = [this](int button, int, double, double) { lblMoveMouseDown(button); };
}

void FrmMain::stackWindowedPieces() {
    // Top first. The pop-ups and the Start menu take the clicks of whatever they cover, answer
    // boxes and list included; the boxes and the list lie over the desktop's own panels; the sixth
    // scene picture lies above everything.
    forms::Control* const order[] = {Image6,  Pic3J,    Pic2J,  Pic1J,     PicStart, PicMyPc, PicCtrl,
                                     PicLeft, PicRight, PicTop, PicBottom, Text1,    Text2,   Text3,
                                     LstLA,   PicTable, PicHui, PicTool,   PicMenu};
    for (auto it = std::rbegin(order); it != std::rend(order); ++it)
        (*it)->zOrder(0);
}

void FrmMain::createScene() {
    // The typing hints of the answer-box steps; the other "002" codes show the bare alternatives.
    static constexpr TypingWording kWordings[] = {
        {u"0020", u"输入 ", u"", false},
        {u"0021", u"输入 ", u"", false},
        {u"0025", u"输入 ", u"", false},
        {u"0027", u"输入 ", u"", false},
        {u"0022", u"输入 ", u" 并按回车键或点红色方框处", true},
        {u"0024", u"输入 ", u" 并按回车键", false},
        {u"0023", u"请选中 ", u"", false},
        {u"0026", u"输入 ", u" 并点击红色方框处", true},
    };
    const Scene::Controls c = Scene::controlsOf(*this);
    Scene::Variables v = Scene::commonVariablesOf(*this);
    v.tabLayoutLine = &TabLine;
    v.tabImage = &DialogImage;
    v.tabOriginX = &DialogLeft;
    v.tabOriginY = &DialogTop;
    v.shownTabRow = &TabRow;
    v.text1Italic = &m_text1Italic;
    Scene::Rules rules;
    rules.writesSession = true;
    rules.selectsDefaultText = true;
    rules.typingWordings = kWordings;
    m_scene = std::make_unique<Scene>(c, v, rules);
}

void FrmMain::createMenu() {
    sQlvtMain = createContextMenu(wm100, sQlvtSub, sQlvtInde);
}

void FrmMain::closeRequested() {
    // The desktop lives as long as its practice or examination, whose end unloads it; the bar
    // works on it meanwhile. A close from the window system (Alt+F4 is also a key some questions
    // ask for) leaves it as it is.
}

void FrmMain::formLoad() {
    using forms::loadPictureInto;
    // Every statement stands on its own: what fails leaves its control as designed.
    if (const auto icon = forms::loadPicture(bankPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    placeWindow();
    dockBar();

    LHelp->setFontSize(11 * gScaleX);
    LstLA->setFontSize(9 * gScaleX);
    if (forms::Label* combo = LblXXK[0])
        combo->setFontSize(9 * gScaleX);
    Label1->setCaption(QString());

    ImgLogo->move(10170 * gScaleX, 8130 * gScaleY, 1740 * gScaleX, 345 * gScaleY);
    loadInto(ImgLogo, bankPicturePath(QStringLiteral("l62009")));
    loadInto(PicTable, bankPicturePath(QStringLiteral("9lX001")));
    loadInto(PicMyPc, bankPicturePath(QStringLiteral("9lX002")));
    loadInto(PicCtrl, bankPicturePath(QStringLiteral("9lX003")));
    loadInto(PicStart, bankPicturePath(QStringLiteral("9lX005")));

    StyleTable = engine::StyleTable::load(shell::gDataPath + QStringLiteral("288905.mxy"));
    TabLayouts = engine::TabLayouts::load(shell::gDataPath + QStringLiteral("288906.mxy"));

    // Each new practice or exam starts its first forty questions from their first step.
    for (int q = 1; q <= 40; ++q)
        gResumeStep.set(q, 1);

    loadContextMenuItems(sQlvtSub, sQlvtInde);

    QString folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    ExamDataPath = folder + QStringLiteral("examdata/");

    setTooltips();

    lblMove->move(1440 * gScaleX, 0, 9495 * gScaleX, 375 * gScaleY);
    LblSuccess->setFontSize(72 * gScaleX);
    LblSuccess->move(2640 * gScaleX, 3840 * gScaleY);
    LblSuccess->setVisible(false);

    callNeighbour(neighbours().ToolCSH);
}

void FrmMain::placeWindow() {
    // The normal-state place is set first, so that the window has it to go back to when it is
    // maximised now and set to normal by the question bar later.
    const double width = kDesignWidth * gScaleX;
    const double height = kDesignHeight * gScaleY;
    setWindowState(0);
    move((screenWidth() - width) / 2, (screenHeight() - height) / 2, width, height);
    if (float(kMaximiseBelowPixels * gScaleY) >= float(screenHeight() / 15))
        setWindowState(2);
}

void FrmMain::setTooltips() {
    for (const Tooltip& tip : kTooltips)
        if (forms::Label* spot = LblZHU[tip.hotSpot])
            spot->setToolTipText(QString::fromUtf16(tip.text));
}

void FrmMain::dockBar() {
    forms::Form* bar = neighbours().frmTm ? neighbours().frmTm() : nullptr;
    if (!bar)
        return;
    bar->move(Left() + Width() - bar->Width(), Top() + Height() - bar->Height());
}

void FrmMain::raiseWindows() {
    forms::Form* bar = neighbours().frmTm ? neighbours().frmTm() : nullptr;
    // The bar stays above the desktop; without a window manager to honour its topmost flag, it is
    // raised again after the desktop.
    if (isVisible())
        bringToFront();
    if (bar && bar->isVisible())
        bar->raise();
}

void FrmMain::lblMoveMouseDown(int button) {
    if (float(kMaximiseBelowPixels * gScaleY) > float(screenHeight() / 15))
        return;
    if (button == 1)
        beginDrag();
    dockBar();
}

QString FrmMain::chromePath(const QString& name) const {
    return chromePicturePath(ExamDataPath, name);
}

QString FrmMain::bankPicturePath(const QString& id) {
    return engine::bankPicturePath(id);
}

template <class C> void FrmMain::loadInto(C* control, const QString& path) {
    loadScenePicture(control, path);
}

template void FrmMain::loadInto(forms::Image*, const QString&);
template void FrmMain::loadInto(forms::PictureBox*, const QString&);
template void FrmMain::loadInto(FrmMain*, const QString&);

} // namespace engine
