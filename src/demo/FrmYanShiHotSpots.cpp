#include "FrmYanShi.h"

#include "desktop/ChromeLayout.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "shell/Globals.h"

// The per-step hot-spot layouts of the demonstration: the menu bar's titles, the task pane's links
// and the control panel's items. They take the desktop form's tables; as the demonstration's panels
// are pictures lying on the form, each hot spot then moves by its panel's place.
namespace demo {

namespace layout = desktop::layout;
using engine::StepRecord;
using shell::gScaleX;
using shell::gScaleY;

void FrmYanShi::placeHotSpot(int i, const layout::Rect& r, double panelLeft, double panelTop) {
    forms::Label* spot = LblZHU[i];
    if (!spot)
        return;
    spot->move(r.left * gScaleX, r.top * gScaleY, r.width * gScaleX, r.height * gScaleY);
    spot->move(spot->Left() + panelLeft, spot->Top() + panelTop);
}

void FrmYanShi::MenuCSH() {
    const StepRecord r(engine::gStepLine);
    const layout::PanelPlace bar = layout::menuBarPlace(
        r.at(StepRecord::kMenuBarPosMark), r.value(StepRecord::kMenuBarLeft), r.value(StepRecord::kMenuBarTop));
    PicMenu->move(bar.left * gScaleX, bar.top * gScaleY);
    const auto titles = layout::menuBarLayout(r.menuBarCode(), gScaleX, gScaleY);
    if (!titles)
        return;
    for (int i = 1; i <= 10; ++i) {
        const layout::Rect& t = (*titles)[std::size_t(i - 1)];
        if (forms::Label* spot = LblZHU[i]) {
            spot->move(t.left, t.top, t.width, t.height);
            spot->move(spot->Left() + PicMenu->Left(), spot->Top() + PicMenu->Top());
        }
    }
}

void FrmYanShi::HuiRenwuCSH() {
    const auto links =
        layout::taskPaneLayout(layout::taskPaneVariant(StepRecord(engine::gStepLine).at(StepRecord::kPaneCode)));
    for (int i = 26; i <= 40; ++i)
        placeHotSpot(i, links[std::size_t(i - 26)], PicHui->Left(), PicHui->Top());
    ImgHui->setHeight(15 * gScaleY);
}

void FrmYanShi::CtrlCSH() {
    // The form has no control-panel picture: the items lie where they would inside the desktop's
    // panel at its place.
    const auto items =
        layout::controlPanelLayout(layout::controlPanelView(StepRecord(engine::gStepLine).viewCodeSecond()));
    for (int i = 41; i <= 60; ++i)
        placeHotSpot(i, items[std::size_t(i - 41)], layout::kCtrlPanel.left * gScaleX,
                     layout::kCtrlPanel.top * gScaleY);
}

} // namespace demo
