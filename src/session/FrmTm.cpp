// The question bar's controls, their wiring, its load and unload, the minimised strip and the
// bar's hand-over to the desktop form.

#include "FrmTm.h"

#include "FrmTmParts.h"
#include "SessionState.h"
#include "engine/FrmMain.h"
#include "engine/InputMethod.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Dispatch.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "shell/BarLink.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QWindow>

namespace session {

using namespace engine;
using namespace frmtm;

namespace {

// The right and bottom edges that formLoad places the bar against, through sx and sy like the
// bar's size, until the desktop form docks it.
constexpr double kBarRight = 15360;
constexpr double kBarBottom = 9000;
constexpr double kStripWidth = 810; // the strip's picture is fixed in pixels, so never scaled
constexpr double kStripHeight = 870;

} // namespace

// wireHandlers assigns handlers to the controls that createControls makes, so the controls must
// exist first.
FrmTm::FrmTm() : forms::Form(QStringLiteral("FrmTm")) {
    createControls();
    wireHandlers();
}

FrmTm::~FrmTm() = default;

// Each control is made with the frame or picture box it sits in as its parent. The strip, the
// question grid and the examinee panel start hidden and are shown only by their own clicks.
void FrmTm::createControls() {
    const QColor panel(kPanelBack, kPanelBack, kPanelBack);

    // The strip is the minimised bar. LblZXH_Click shrinks the form to the strip's size and shows
    // it; Command2_Click hides it again.
    FrmZXH = new forms::PictureBox(this, QStringLiteral("FrmZXH"));
    FrmZXH->setPicture(stripPicture());
    FrmZXH->move(0, 0, kStripWidth, kStripHeight);
    FrmZXH->setVisible(false);
    Label2 = new forms::Label(FrmZXH, QStringLiteral("Label2"));
    Label2->move(-120, 0, 855, 255);
    Command2 = new forms::Label(FrmZXH, QStringLiteral("Command2"));

    LblClose = new shell::qlvtButton(this, QStringLiteral("LblClose"));
    LblZXH = new shell::qlvtButton(this, QStringLiteral("LblZXH"));

    FrmSelect = new forms::Frame(this, QStringLiteral("FrmSelect"));
    FrmSelect->setBorderStyle(0);
    FrmSelect->setBackColor(panel);
    CmdSelFH = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelFH"));
    // The grid buttons are indexed from 1 to kGridButtons, and CmTNO_Click receives that index.
    for (int i = 1; i <= kGridButtons; ++i)
        CmTNO.create(i, FrmSelect);
    CmdSelLast = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelLast"));
    CmdSelNext = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelNext"));

    FrmKSXX = new forms::Frame(this, QStringLiteral("FrmKSXX"));
    FrmKSXX->setBorderStyle(0);
    FrmKSXX->setBackColor(panel);
    FrmKSXX->setVisible(false);
    CmdKSFH = new shell::qlvtButton(FrmKSXX, QStringLiteral("CmdKSFH"));
    // The six captions fill the label array at indices 0 to 5. The values are shown by the
    // separate Ks… labels made below.
    const QStringList fieldNames = {QStringLiteral("姓    名："), QStringLiteral("座 位 号："),
                                    QStringLiteral("场    次："), QStringLiteral("档 案 号："),
                                    QStringLiteral("报考科目："), QStringLiteral("身份证号：")};
    for (int i = 0; i < fieldNames.size(); ++i) {
        forms::Label& field = Label1.create(i, FrmKSXX);
        field.setAutoSize(true);
        field.setCaption(fieldNames[i]);
    }
    auto valueLabel = [this](const QString& name) {
        auto* label = new forms::Label(FrmKSXX, name);
        label->setAutoSize(true);
        return label;
    };
    KsName1 = valueLabel(QStringLiteral("KsName1"));
    KsZWH1 = valueLabel(QStringLiteral("KsZWH1"));
    KsCC1 = valueLabel(QStringLiteral("KsCC1"));
    KsDAH1 = valueLabel(QStringLiteral("KsDAH1"));
    KsKM1 = valueLabel(QStringLiteral("KsKM1"));
    KsSFZ1 = valueLabel(QStringLiteral("KsSFZ1"));
    Image1 = new forms::Image(FrmKSXX, QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(portraitPicture());

    auto timer = [this](const QString& name, int interval, bool enabled) {
        auto* t = new forms::Timer(this, name);
        t->setInterval(interval);
        t->setEnabled(enabled);
        return t;
    };
    // TimKsModel and TimeKS run from creation, every 500 ms and every 60000 ms. TimerREDO,
    // TimStartYS and the input-method focus timer stay off until they are enabled elsewhere.
    TimKsModel = timer(QStringLiteral("TimKsModel"), 500, true);
    TimeKS = timer(QStringLiteral("TimeKS"), 60000, true);
    TimerREDO = timer(QStringLiteral("TimerREDO"), 100, false);
    TimStartYS = timer(QStringLiteral("TimStartYS"), 100, false);
    m_imeFocusBound = timer(QStringLiteral("ImeFocusBound"), 1000, false);

    FrmZhuYa = new forms::PictureBox(this, QStringLiteral("FrmZhuYa"));
    FrmZhuYa->setBorderStyle(0);
    FrmZhuYa->setBackColor(panel);
    FrmZhuYa->setHeight(4125);
    CmdEn = new shell::qlvtButton(FrmZhuYa, QStringLiteral("CmdEn"));
    for (int i = 0; i < kFunctionButtons; ++i)
        CmdGN.create(i, FrmZhuYa);
    PicUnit = new forms::PictureBox(FrmZhuYa, QStringLiteral("PicUnit"));
    PicUnit->setBorderStyle(0);
    PicUnit->setBackColor(panel);
    LblUnit = new forms::Label(PicUnit, QStringLiteral("LblUnit"));
    LblUnit->setAutoSize(true);
    LblUnit->setCaption(QStringLiteral("未完成的题目:"));
    PTime = new forms::PictureBox(FrmZhuYa, QStringLiteral("PTime"));
    LblTimeJD = new forms::Label(PTime, QStringLiteral("LblTimeJD"));
    LblTimeJD->setBackStyle(1);
    LblTimeJD->setBackColor(QColor(0, 0, 255));
    // The label starts with a width of 0, so it draws nothing until its width is set.
    LblTimeJD->move(0, 0, 0, 255);
    RtbTM = new forms::TextBox(FrmZhuYa, QStringLiteral("RtbTM"), -1, true);
    RtbTM->setLocked(true);
    // The question text scrolls in its box: its lines are set apart as body text.
    RtbTM->setBodyLineSpacing(true);
    // The question text wraps at the box's width, so a horizontal bar would never have work to do.
    if (auto* editor = qobject_cast<QAbstractScrollArea*>(RtbTM->editor()))
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made after the question text, so that it lies over the text's bottom-right corner.
    Image2 = new shell::qlvtButton(FrmZhuYa, QStringLiteral("Image2"));
    LblIME = new forms::Label(FrmZhuYa, QStringLiteral("LblIME"));
    LblIME->setBackStyle(1);
    LblIME->setBackColor(QColor(0, 0, 255));
    LblIME->setForeColor(Qt::white);
    LblIME->setCaption(QStringLiteral("EN"));
    // The button lies on the label's right end and takes the clicks there: a button of the toolkit is
    // a window of its own and always lies above the labels drawn on its panel.
    CmdEn->zOrder(0);
    LblName = new forms::Label(FrmZhuYa, QStringLiteral("LblName"));
    LblTime = new forms::Label(FrmZhuYa, QStringLiteral("LblTime"));
    LblTime->setCaption(QStringLiteral("剩余50分钟"));

    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));
    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    LblBiao = new forms::Label(this, QStringLiteral("LblBiao"));
    LblBiao->setAutoSize(true);
    LblBiao->setForeColor(Qt::white);
    LblBiao->setFontBold(true);

    // There is one English item and ten Chinese items. mCn is filled from index 1, so mIme_Click
    // gets 0 for English and k for the k-th Chinese item.
    mEng = &mIme.addItem(QStringLiteral("mEng"), QStringLiteral("英语（美国）"));
    for (int k = 1; k <= 10; ++k)
        mCn[std::size_t(k)] = &mIme.addItem(QStringLiteral("mCn%1").arg(k), QStringLiteral("中文%1").arg(k));
}

// Wires each control's events to the form's methods. Clicks and keys on the bar itself also bring
// the desktop form back.
void FrmTm::wireHandlers() {
    CmdGN.onClick = [this](int index) { CmdGN_Click(index); };
    CmTNO.onClick = [this](int index) { CmTNO_Click(index); };
    CmdSelLast->onClick = [this] { CmdSelLast_Click(); };
    CmdSelNext->onClick = [this] { CmdSelNext_Click(); };
    CmdSelFH->onClick = [this] { FrmSelect->setVisible(false); };
    CmdKSFH->onClick = [this] { FrmKSXX->setVisible(false); };
    // This timer fires only once: it rereads the question and turns itself off. showBar turns it
    // on again.
    TimerREDO->onTimer = [this] {
        DqExam();
        TimerREDO->setEnabled(false);
    };
    TimKsModel->onTimer = [this] { TimKsModel_Timer(); };
    TimeKS->onTimer = [this] { TimeKS_Timer(); };
    TimStartYS->onTimer = [this] { TimStartYS_Timer(); };

    LblZXH->onClick = [this] { LblZXH_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    // Together these give Command2 a hover border. Moving over the button draws the border, and
    // moving over the rest of the strip clears it.
    Command2->onMouseMove = [this](int, int, double, double) { Command2->setBorderStyle(1); };
    FrmZXH->onMouseMove = [this](int, int, double, double) { Command2->setBorderStyle(0); };
    // A press on the strip, on Label2 or on lblMove can drag the whole bar.
    FrmZXH->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        Command2->setBorderStyle(0);
    };
    Label2->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        Command2->setBorderStyle(0);
        bringDesktopBack();
    };
    lblMove->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        bringDesktopBack();
    };
    Image2->onClick = [this] { Image2_Click(); };
    // The tooltip is set from m_unsolvedList on every click and mouse move, so it always shows the
    // list as it is at that moment.
    auto showWholeList = [this] { LblUnit->setToolTipText(m_unsolvedList); };
    LblUnit->onClick = showWholeList;
    LblUnit->onMouseMove = [showWholeList](int, int, double, double) { showWholeList(); };
    onKeyUp = [this](int&, int) { bringDesktopBack(); };
    PicUnit->onKeyUp = [this](int&, int) { bringDesktopBack(); };
    RtbTM->onClick = [this] { bringDesktopBack(); };
    RtbTM->onKeyUp = [this](int&, int) { bringDesktopBack(); };

    LblIME->onClick = [this] { LblIME_Click(); };
    CmdEn->onClick = [this] { CmdEn_Click(); };
    mEng->onClick = [this] { mIme_Click(0); };
    for (int k = 1; k <= 10; ++k)
        mCn[std::size_t(k)]->onClick = [this, k] { mIme_Click(k); };
    // Queued, so that the input context has followed the focus before the box switches it.
    auto focusMoved = [this] {
        // The answer box gets focus only while m_imeFocusWait is set and the desktop form is
        // loaded and holds the focus window. The 1000 ms timer calls focusAnswerBoxForChoice
        // without these checks.
        forms::runHandler([this] {
            if (m_imeFocusWait && forms::isLoaded<FrmMain>() &&
                QGuiApplication::focusWindow() == forms::form<FrmMain>().windowHandle())
                focusAnswerBoxForChoice();
        });
    };
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, focusMoved, Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, focusMoved, Qt::QueuedConnection);
    m_imeFocusBound->onTimer = [this] { focusAnswerBoxForChoice(); };
}

// The order of steps matters. The size must be set before the provisional move, which subtracts
// Width() and Height(). The layout must be done before DqExam fills the controls.
void FrmTm::formLoad() {
    // Window, background and logo.
    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setWidth(sx(kBarWidth));
    setHeight(sy(kBarHeight));
    shell::loadUiPicture(*this, QStringLiteral("l01046"));
    ImgLogo1->move(sx(60), sy(30));
    shell::loadUiPicture(*ImgLogo1, QStringLiteral("l20067"));

    // Every question of a new session starts at its first step.
    gResumeStep.fill(1);
    setTopmost(true);
    // Provisional: the desktop form docks the bar when it loads.
    move(sx(kBarRight) - Width(), sy(kBarBottom) - Height());

    layOut();

    FrmSelect->setVisible(false);
    FrmKSXX->setVisible(false);
    // at(1) can give null, which is checked first. The flag is added only when it is not already
    // set, so adding it twice cannot carry into other bits. For example, a state of 0 becomes
    // kStateVisited, and a state that already has the flag stays unchanged.
    if (int* state = gQuestionState.at(1); state && !(*state & kStateVisited))
        *state += kStateVisited;
    // The menu is filled from the keyboard layouts present when the bar loads.
    fillImeMenu(platform::inputMethods().layouts());
    DqExam();
    TimKsModel->setEnabled(true);
}

// Minimises the bar to the strip. The form takes the strip's size and moves to the desktop form's
// bottom-left corner; with no desktop form loaded it keeps its position.
void FrmTm::LblZXH_Click() {
    setWidth(FrmZXH->Width());
    setHeight(FrmZXH->Height());
    if (forms::isLoaded<FrmMain>()) {
        const FrmMain& desk = forms::form<FrmMain>();
        move(desk.Left(), desk.Top() + desk.Height() - Height());
    }
    FrmZXH->setVisible(true);
    FrmZXH->raise();
}

// Restores the bar from the strip. It brings the desktop back and takes back the full size. Then
// it docks at the desktop's bottom-right corner by subtracting the bar's own width and height.
void FrmTm::Command2_Click() {
    bringDesktopBack();
    setWidth(sx(kBarWidth));
    setHeight(sy(kBarHeight));
    if (forms::isLoaded<FrmMain>()) {
        const FrmMain& desk = forms::form<FrmMain>();
        move(desk.Left() + desk.Width() - Width(), desk.Top() + desk.Height() - Height());
    }
    FrmZXH->setVisible(false);
}

// Unlike the other callers here, this method looks up the desktop form without first checking that
// it is loaded.
void FrmTm::bringDesktopBack() {
    FrmMain& desk = forms::form<FrmMain>();
    desk.setWindowState(0);
    desk.show();
}

// Only button 1 starts a drag; a press with any other button does nothing here.
void FrmTm::dragWithLeft(int button) {
    if (button == 1)
        beginDrag();
}

// Returning with cancel false lets every unload asked for by code go through.
void FrmTm::formUnload(bool& cancel) {
    // Other forms unload the bar only when a session ends; only a close by hand is refused (below).
    cancel = false;
}

// While gBarMayUnload is false, the close request is dropped and the base class never sees it.
void FrmTm::closeRequested() {
    // Closing the bar by hand during a session would strand the desktop without its questions.
    if (gBarMayUnload)
        forms::Form::closeRequested();
}

// install runs first, so the engine's hooks reach this bar before anything is shown. TimerREDO
// then rereads the question once, 100 ms after the bar is shown. The desktop is shown after the
// bar and raises its windows last.
void showBar() {
    install();
    FrmTm& bar = forms::form<FrmTm>();
    bar.TimerREDO->setEnabled(true);
    bar.TimKsModel->setEnabled(true);
    bar.show();
    FrmMain& desk = forms::form<FrmMain>();
    desk.show();
    desk.raiseWindows();
}

// Each hook looks the form up when it is called, so it holds no form pointer between calls.
void install() {
    engine::Neighbours& n = engine::neighbours();
    n.frmTm = [] { return static_cast<forms::Form*>(&forms::form<FrmTm>()); };
    n.showUnsolvedList = [] { forms::form<FrmTm>().showUnsolvedList(); };
    n.LblBiao = [] { return forms::form<FrmTm>().LblBiao; };

    engine::InputMethod& ime = engine::inputMethod();
    ime.useIme = [] { return shell::gUseIme; };
    ime.layout = [] { return gImeLayout; };
    // Until a layout is chosen in the bar the boxes leave the keyboard as the user set it.
    ime.activate = [](quint32 layout) {
        if (layout != 0)
            platform::inputMethods().activate(layout);
    };
    // Both forms are checked for being loaded, so this can be called before the picture form or
    // the bar exists. The bar's button caption goes back to kShowPicture.
    shell::gHideQuestionPicture = [] {
        if (forms::isLoaded<shell::FrmPicture>())
            forms::form<shell::FrmPicture>().setVisible(false);
        if (forms::isLoaded<FrmTm>())
            forms::form<FrmTm>().Image2->setCaption(kShowPicture);
    };
    // Has the same effect as clicking the strip's restore button.
    shell::gRestoreQuestionBar = [] {
        if (forms::isLoaded<FrmTm>())
            forms::form<FrmTm>().Command2_Click();
    };
}

} // namespace session
