// Dialog tabs (the two-row strip and the tab clicks; the scene rules lay the strip) and the combo
// field's step back.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "engine/TabLayout.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"

#include <algorithm>

namespace engine {

using checks::guarded;

// Hooks tab labels 0 to 13 to LblXXK_Click: label 0 steps back through the combo field, and labels
// 1 to TabLayout::kMaxTabs show a dialog page. A page click loads that page's picture into the
// dialog image, redraws the two-row strip when the tabs overflow one row, and then either shows
// the clicked tab's scene or points the hint and Shape1 at TabToClick.
void FrmMain::wireTabs() {
    for (int i = 0; i <= 13; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->onClick = [this, i] { guarded("LblXXK_Click", [&] { LblXXK_Click(i); }); };
}

void FrmMain::DoubleXXK() {
    m_scene->doubleXXK();
}

void FrmMain::LblXXK_Click(int index) {
    if (index == 0) {
        int back = 1;
        if (ComboRecord.startsWith(u'Q')) {
            // A ComboRecord such as "Q3" steps back three; a last character of "0" or a non-digit
            // gives 0, which falls back to one step.
            back = QStringView(ComboRecord).right(1).toInt();
            if (back == 0)
                back = 1;
        }
        // Never below the question's first step.
        gStepNo = std::max(1, gStepNo - back);
        setData();
        return;
    }
    if (index < 1 || index > TabLayout::kMaxTabs)
        return;

    forms::Image* images[] = {Image1, Image2, Image3, Image4, Image5};
    // A DialogImage outside 1 to 5 gives no dialog, so no page picture is loaded.
    forms::Image* dialog = DialogImage >= 1 && DialogImage <= 5 ? images[DialogImage - 1] : nullptr;
    const TabLayout layout(TabLine);
    if (dialog)
        loadInto(dialog, bankPicturePath(layout.pagePicture(index)));
    if (TabCount > TabLayout::kTabsInOneRow) {
        TabRow = TabLayout::rowOf(index);
        DoubleXXK();
    }
    if (index == TabToClick) {
        m_scene->showClickedTab(StepRecord(gStepLine));
    } else {
        LHelp->setCaption(Scene::chooseTabHint(TabToClick));
        // The target area keeps its place but shrinks to one by one.
        Label1->move(Label1->Left(), Label1->Top(), 1, 1);
        Scene::copyRect(Shape1, LblXXK[TabToClick]);
    }
    QString caption = LHelp->Caption();
    // Both branches leave '|' as the line-break mark in the hint, so it is turned into CRLF only
    // here.
    caption.replace(u'|', QStringLiteral("\r\n"));
    LHelp->setCaption(caption);
}

} // namespace engine
