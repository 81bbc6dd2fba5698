#include "FrmYanShi.h"

#include "desktop/ChromeLayout.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "engine/StepChar.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/Globals.h"

// The walk down a menu path: the press of the path's element, the pop-up of each level laid out
// from the desktop's tables (in the demonstration's own widths) and the pick of the scripted item,
// level by level, until the deepest item the path names finishes the step.
//
// Unlike the desktop, a walk never waits for what cannot come: an element that opens nothing, an
// item 0 or an item the pop-up does not have finishes the step at the level the walk has reached.
namespace demo {

namespace layout = desktop::layout;
using engine::StepRecord;
using layout::rectOf;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// A menu title's pop-up that would reach these lines (design twips) opens to the left of or above
// its title instead.
constexpr double kTitlePopupRight = 12300;
constexpr double kTitlePopupBottom = 8820;

// The last two characters of "0" and the text: "4" gives "04", "A1" stays "A1".
QString lastTwo(const QString& text) {
    return (QStringLiteral("0") + text).right(2);
}

// Parks items 1 to `count`, lays out the given ones and moves every item by the panel, as the items
// lie on the form. The number of items laid out.
int layOut(forms::ControlArray<forms::Label>& items, int count, const std::vector<layout::Rect>& rects,
           const forms::Control* panel) {
    const int laidOut = std::min(int(rects.size()), count);
    for (int i = 1; i <= count; ++i) {
        forms::Label* item = items[i];
        if (!item)
            continue;
        if (i <= laidOut) {
            const layout::Rect& r = rects[std::size_t(i - 1)];
            item->move(r.left, r.top, r.width, r.height);
        } else {
            item->move(layout::kParked, layout::kParked, 0, 0);
        }
        item->move(item->Left() + panel->Left(), item->Top() + panel->Top());
    }
    return laidOut;
}

} // namespace

void FrmYanShi::showChrome(forms::Image* image, const QString& name) {
    engine::loadScenePicture(image, engine::chromePicturePath(ExamDataPath, name));
}

void FrmYanShi::finishPath() {
    // A jump character that names no step (a small letter, a blank, a record cut short) goes on to
    // the next step, as an arrival does: nothing else would move the walk on.
    if (engine::StepChar::decode(QStringView(PathJump)) > 0)
        GoStep(PathJump);
    else
        doNext();
}

void FrmYanShi::ClickZHU(const QString& element) {
    const int n = pathHotSpot(); // the callers press the path's own element
    const StepRecord r(engine::gStepLine);
    ImgMenu->setPicture(QPixmap());
    ImgTool->setPicture(QPixmap());
    ImgHui->setTop(layout::kStripParked * gScaleY);
    if (PathItem1 == 0 && PathItem2 == 0) {
        Timer2->setEnabled(false);
        finishPath();
        return;
    }

    Pic1J->setVisible(false);
    forms::Label* spot = LblZHU[n];
    const QString digits = QString::number(n);
    const auto highlight = [this, spot](forms::Image* image, const QString& picture) {
        if (spot)
            image->move(spot->Left(), spot->Top());
        showChrome(image, picture);
    };
    const auto open = [this](const QString& picture) {
        showChrome(Pic1J, picture);
        Pic1J->setVisible(true);
    };
    const auto atCentre = [this, spot] {
        if (spot)
            Pic1J->move(spot->Left() + spot->Width() / 2, spot->Top() + spot->Height() / 2);
    };
    // The My Computer pop-ups move back inside the form where they would leave it.
    const auto keepInsideForm = [this] {
        Pic1J->setLeft(layout::keepInsideStrict(Pic1J->Left(), Pic1J->Width(), Width()));
        Pic1J->setTop(layout::keepInsideStrict(Pic1J->Top(), Pic1J->Height(), Height()));
    };

    bool opens = true; // whether the element has a level-1 pop-up to walk
    if (n <= 10) {
        pressTitle(n, r);
        Pic1J->setVisible(true);
    } else if (n <= 25) {
        // Every button lays out its pop-up's items; only button 23 shows its panel.
        highlight(ImgTool, layout::selectedPicture(digits));
        if (n == 23) {
            open(layout::popupPicture(digits));
            if (spot)
                Pic1J->move(spot->Left(), spot->Top() + spot->Height());
        }
    } else if (n >= 61 && n <= 69) {
        open(layout::popupPicture(n == 63 ? QStringLiteral("62") : digits)); // 63 shares 62's pop-up
        atCentre();
    } else if (n == 70) {
        open(layout::popupPicture(digits));
        Pic1J->move(layout::kStartContextPopup.left * gScaleX, layout::kStartContextPopup.top * gScaleY);
    } else if (n >= 71 && n <= 91) {
        highlight(ImgStart, layout::pressedPicture(digits));
        opens = n == 80 || n == 84;
        if (opens) {
            const layout::PanelPlace at = n == 84 ? layout::kAllProgramsPopup : layout::kRecentPopup;
            open(layout::popupPicture(digits));
            Pic1J->move(at.left * gScaleX, at.top * gScaleY);
        }
    } else if (n >= 92 && n <= 102) {
        highlight(ImgMyPc, layout::selectedPicture(element));
        opens = n <= 100;
        if (opens) {
            open(n >= 95 ? QStringLiteral("950077") : QStringLiteral("S20077"));
            atCentre();
            keepInsideForm();
        }
    } else if (n == 103) {
        open(QStringLiteral("Z30077"));
        atCentre();
        keepInsideForm();
    } else {
        opens = false; // the task pane, the control panel and numbers beyond the form's hot spots
    }
    // An element without a pop-up, or a pop-up without the path's item, has nothing more to walk.
    if (!opens || !Tool1JCSH())
        finishPath();
}

void FrmYanShi::pressTitle(int n, const StepRecord& r) {
    // A menu title, or a selected desktop icon shown over the step's target area.
    forms::Label* spot = LblZHU[n];
    const QChar bar = r.menuBarCode();
    const QString title = ((bar.isNull() ? QString() : QString(bar)) + QString::number(n)).right(2);
    if (spot)
        ImgMenu->move(spot->Left(), spot->Top());
    showChrome(ImgMenu, layout::pressedPicture(title));
    showChrome(Pic1J, layout::popupPicture(title));
    const QString view = r.viewCode();
    if (r.viewCodeFirst() == u'S') {
        ImgMenu->setPicture(QPixmap());
        showChrome(Pic1J, layout::popupPicture(view));
    }
    if (!spot)
        return;
    Pic1J->move(spot->Left(), spot->Top() + spot->Height());
    if (view == u"S1" || view == u"S2" || view == u"S3") {
        engine::loadScenePicture(ImgMenu, engine::bankPicturePath(r.iconPicture()));
        Pic1J->move(spot->Left() + spot->Width() / 2, spot->Top() + spot->Height() / 2);
    }
    // Reaching the lines counts: such a pop-up opens to the left of, or above, its title.
    if (Pic1J->Left() + Pic1J->Width() >= kTitlePopupRight * gScaleX)
        Pic1J->setLeft(spot->Left() - Pic1J->Width());
    if (Pic1J->Top() + Pic1J->Height() >= kTitlePopupBottom * gScaleY)
        Pic1J->setTop(spot->Top() - Pic1J->Height());
}

bool FrmYanShi::Tool1JCSH() {
    Img1J->setPicture(QPixmap());
    const int laidOut =
        layOut(Lbl1J, layout::kPopupItems,
               layout::level1Layout(PathElement, gScaleX, gScaleY, layout::kDemonstrationPopups), Pic1J);
    return walkTo(Lbl1J, PathItem1, laidOut, Timer6);
}

bool FrmYanShi::Tool2JCSH() {
    Img2J->setPicture(QPixmap());
    const QString submenu = layout::submenuCode(PathElement, PathItem1);
    const int laidOut = layOut(Lbl2J, layout::kPopupItems,
                               layout::level2Layout(submenu, gScaleX, gScaleY, layout::kDemonstrationPopups), Pic2J);
    return walkTo(Lbl2J, PathItem2, laidOut, Timer7);
}

bool FrmYanShi::Tool3JCSH() {
    const int laidOut = layOut(Lbl3J, layout::kLevel3Items,
                               layout::level3Layout(gScaleX, gScaleY, layout::kDemonstrationPopups), Pic3J);
    return walkTo(Lbl3J, PathItem3, laidOut, Timer8);
}

bool FrmYanShi::walkTo(forms::ControlArray<forms::Label>& items, int item, int laidOut, forms::Timer* timer) {
    forms::Label* target = item >= 1 && item <= laidOut ? items[item] : nullptr;
    if (!target)
        return false;
    TargetX = platform::toInt(target->Width() / 2 + target->Left());
    TargetY = platform::toInt(target->Height() / 2 + target->Top());
    engine::Scene::copyRect(Shape1, target);
    strideRule();
    timer->setEnabled(true);
    return true;
}

void FrmYanShi::Click1J(int item) {
    PathItem1 = item;
    const QString submenu = layout::submenuCode(PathElement, item);
    forms::Label* picked = Lbl1J[item];
    bool walking = false;
    if (picked && layout::inCascadeList(submenu)) {
        showChrome(Pic2J, layout::submenuPicture(submenu));
        const layout::PanelPlace at = layout::level2Place(PathElement, submenu, rectOf(Pic1J), rectOf(picked),
                                                          Pic2J->Width(), Pic2J->Height(), gScaleX, gScaleY);
        Pic2J->move(at.left, at.top);
        Pic2J->setVisible(true);
        walking = Tool2JCSH();
    }
    if (picked)
        Img1J->move(picked->Left(), picked->Top());
    QString highlight = lastTwo(PathElement) + lastTwo(QString::number(item)) + QStringLiteral("00");
    const engine::StepSlot hover = StepRecord(engine::gStepLine).slotB();
    if (hover.isMenuHover() && hover.elementCode() == PathElement && hover.item1() == item)
        highlight = hover.hoverPicture() + QStringLiteral("00");
    showChrome(Img1J, highlight);
    Img1J->setVisible(true);
    if (walking)
        return;
    finishPath();
    Pic1J->setPicture(QPixmap());
}

void FrmYanShi::Click2J(int item) {
    forms::Label* picked = Lbl2J[item];
    // Items 1 to 4 of All Programs' "8410" cascade open a third level.
    if (PathElement == u"84" && PathItem1 == 10 && PathItem2 <= 4 && picked) {
        showChrome(Pic3J, layout::level3Picture(item));
        const layout::PanelPlace at = layout::level3Place(rectOf(Pic2J), rectOf(picked), gScaleX);
        Pic3J->move(at.left, at.top);
        Pic3J->setVisible(true);
        Img2J->move(picked->Left(), picked->Top());
        showChrome(Img2J, layout::level2Highlight(u"8410", item));
        // Shown at every walk: a later walk through the cascade marks its item as the first did.
        Img2J->setVisible(true);
        if (Tool3JCSH())
            return;
        endWalk();
        return;
    }
    if (PathItem2 == 0)
        return;
    finishPath();
    Img1J->setVisible(false);
}

void FrmYanShi::Click3J(int) {
    if (PathItem3 == 0)
        return;
    endWalk();
}

void FrmYanShi::endWalk() {
    finishPath();
    for (forms::Image* shown : {Img1J, Img2J, Pic3J})
        shown->setVisible(false);
}

} // namespace demo
