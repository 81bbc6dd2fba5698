#include "HotSpots.h"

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
using shell::gScaleX;
using shell::gScaleY;

namespace {

// Places of the panels on the desktop, design twips: the toolbar and the task pane of an Explorer
// window under its menu bar, the icon column at the top-left corner, the My Computer view right of
// the task pane, the Start menu above the Start button.
constexpr double kToolLeft = 15, kToolTop = 705;
constexpr double kHuiLeft = 15, kHuiTop = 1290;
constexpr double kMyPcLeft = 3150, kMyPcTop = 1290;
constexpr double kCtrlLeft = 3150, kCtrlTop = 1680;
constexpr double kMenuLeft = 15, kMenuTop = 405;
constexpr double kStartLeft = 0, kStartTop = 8520, kStartWidth = 1455, kStartHeight = 495;
// Hot spots of the drives in the My Computer view: 94 + position in "CDEFA".
constexpr int kDriveHotSpotBase = 94;
const QString kDrives = QStringLiteral("CDEFA");

FrmMain& main() {
    return forms::form<FrmMain>();
}

} // namespace

void ToolCSH() {
    FrmMain& m = main();
    m.PicTool->move(kToolLeft * gScaleX, kToolTop * gScaleY);
    m.PicHui->move(kHuiLeft * gScaleX, kHuiTop * gScaleY);
    m.PicTable->move(0, 0);
    m.PicMyPc->move(kMyPcLeft * gScaleX, kMyPcTop * gScaleY);
    m.PicCtrl->move(kCtrlLeft * gScaleX, kCtrlTop * gScaleY);
    m.PicStart->move(kStartLeft * gScaleX, kStartTop * gScaleY - m.PicStart->Height());
    m.StartMenu->move(kStartLeft * gScaleX, kStartTop * gScaleY, kStartWidth * gScaleX, kStartHeight * gScaleY);
}

void frmCsh() {
    FrmMain& m = main();
    if (m.SelectedElement != u"33" && m.SelectedElement != u"34") {
        m.Pic1J->setVisible(false);
        m.SelectedElement = QStringLiteral("00");
    }
    m.Pic2J->setVisible(false);
    m.Pic3J->setVisible(false);
    m.PicStart->setVisible(false);
    for (forms::Image* highlight : {m.ImgMenu, m.ImgTool, m.ImgTable, m.ImgStart, m.ImgMyPc, m.ImgElse})
        highlight->setPicture(QPixmap());

    const StepRecord r(engine::gStepLine);
    const int p = kDrives.indexOf(r.viewCodeSecond()) + 1;
    if (r.viewCodeFirst() != u'P' || p == 0 || r.viewCodeSecond().isNull())
        return;
    const int spot = kDriveHotSpotBase + p;
    if (forms::Label* drive = m.LblZHU[spot])
        m.ImgMyPc->move(drive->Left(), drive->Top());
    const QString name = QString::number(spot) + QStringLiteral("0099");
    if (const QString path = m.chromePath(name); !path.isEmpty())
        forms::loadPictureInto(*m.ImgMyPc, path);
}

void MenuCSH() {
    FrmMain& m = main();
    const StepRecord r(engine::gStepLine);
    if (r.hasMenuBarPos()) {
        if (const auto left = r.menuBarLeft())
            m.PicMenu->setLeft(*left * gScaleX);
        if (const auto top = r.menuBarTop())
            m.PicMenu->setTop(*top * gScaleY);
        return;
    }
    m.PicMenu->move(kMenuLeft * gScaleX, kMenuTop * gScaleY);
}

void CtrlCSH() {
    FrmMain& m = main();
    m.PicCtrl->setTop(kCtrlTop * gScaleY);
    const QChar digit = StepRecord(engine::gStepLine).viewCodeSecond();
    if (digit.isNull())
        return;
    if (const QString path = m.chromePath(QStringLiteral("NN000") + digit); !path.isEmpty())
        forms::loadPictureInto(*m.PicCtrl, path);
}

void HuiRenwuCSH() {
    // The task pane's links have no hot spots of their own yet; the pane is a picture.
}

void systemMenu() {
    FrmMain& m = main();
    for (auto& items : m.sQlvtSub)
        for (int i = 1; i <= 10; ++i)
            if (forms::MenuItem* item = items->at(i))
                item->setVisible(false);
    for (auto& items : m.sQlvtInde)
        for (int i = 1; i <= 10; ++i)
            if (forms::MenuItem* item = items->at(i))
                item->setVisible(false);
    for (forms::MenuItem* heading : m.sQlvtMain)
        heading->setVisible(false);
    if (const auto code = StepRecord(engine::gStepLine).menuCodeForOpening())
        m.ActionCode = *code;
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
