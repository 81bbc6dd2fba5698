// Dialog tabs (stage 16 of the scene build, the two-row strip and the tab clicks) and the combo
// field's step back.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Session.h"
#include "engine/TabLayout.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <algorithm>

namespace engine {

using checks::guarded;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// Width of tabs 6 and 12 in a strip of two rows, design twips.
constexpr double kRowEndTabWidth = 1050;
// The row of the selected tab lies this much lower, next to the page.
constexpr double kSecondRowOffset = 300;
constexpr int kTabsInOneRow = 9;
constexpr int kFirstRowTabs = 6;

QString chooseTabHint(int tab) {
    return QStringLiteral("请选择第") + QString::number(tab) + QStringLiteral("个选项卡");
}

void copyRect(forms::Control* to, const forms::Control* from) {
    if (to && from)
        to->move(from->Left(), from->Top(), from->Width(), from->Height());
}

} // namespace

void FrmMain::wireTabs() {
    for (int i = 0; i <= 13; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->onClick = [this, i] { guarded("LblXXK_Click", [&] { LblXXK_Click(i); }); };
}

void FrmMain::layTabStrip(const StepRecord& r) {
    forms::Image* images[] = {Image1, Image2, Image3, Image4, Image5};
    const int shown = r.shownTab();
    TabToClick = r.tabToClick();
    DialogImage = r.dialogImage();
    LHelp->setCaption(chooseTabHint(TabToClick));
    if (const auto layout = TabLayouts.forLetter(r.tabSetLetter()))
        TabLine = layout->line();
    const TabLayout layout(TabLine);

    if (DialogImage >= 1 && DialogImage <= 5) {
        forms::Image* dialog = images[DialogImage - 1];
        DialogLeft = platform::toInt(dialog->Left());
        DialogTop = platform::toInt(dialog->Top());
        if (shown != TabToClick)
            loadInto(dialog, bankPicturePath(layout.pagePicture(shown)));
    }

    TabCount = layout.tabCount();
    const double stripTop = layout.stripTop() * gScaleY + DialogTop;
    for (int i = 0; i <= TabCount; ++i)
        if (forms::Label* tab = LblXXK[i]) {
            tab->move(-1, stripTop, 1, layout.tabHeight() * gScaleY);
            tab->setCaption(QString());
        }
    for (int i = 1; i <= TabCount; ++i)
        if (forms::Label* tab = LblXXK[i]) {
            tab->setLeft(layout.tabLeft(i) * gScaleX + DialogLeft);
            tab->setWidth(layout.tabWidth(i) * gScaleX);
        }
    if (TabCount > kTabsInOneRow) {
        LblXXK[12]->setWidth(kRowEndTabWidth * gScaleX);
        LblXXK[6]->setWidth(kRowEndTabWidth * gScaleX);
        TabRow = shown > kFirstRowTabs ? 2 : 1;
        DoubleXXK();
    }
    if (forms::Label* combo = LblXXK[0])
        combo->move(layout.comboFieldLeft() * gScaleX + DialogLeft, layout.comboFieldTop() * gScaleY + DialogTop,
                    layout.comboFieldWidth() * gScaleX, layout.comboFieldHeight() * gScaleY);

    if (shown == TabToClick) {
        Label1->move(Label1->Left(), Label1->Top(), TargetWidth * gScaleX, TargetHeight * gScaleY);
        LHelp->setCaption(HintText);
        copyRect(Shape1, Label1);
    } else {
        Label1->move(Label1->Left(), Label1->Top(), 1, 1);
        copyRect(Shape1, LblXXK[TabToClick]);
    }
}

void FrmMain::DoubleXXK() {
    const TabLayout layout(TabLine);
    for (int i = 1; i <= TabCount; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->setTop(layout.stripTop() * gScaleY + DialogTop);
    const int first = TabRow == 2 ? kFirstRowTabs + 1 : 1;
    const int last = TabRow == 2 ? TabCount : kFirstRowTabs;
    for (int i = first; i <= last; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->setTop((layout.stripTop() + kSecondRowOffset) * gScaleY + DialogTop);
}

void FrmMain::LblXXK_Click(int index) {
    if (index == 0) {
        int back = 1;
        if (ComboRecord.startsWith(u'Q')) {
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
    forms::Image* dialog = DialogImage >= 1 && DialogImage <= 5 ? images[DialogImage - 1] : nullptr;
    const TabLayout layout(TabLine);
    if (dialog)
        loadInto(dialog, bankPicturePath(layout.pagePicture(index)));
    if (TabCount > kTabsInOneRow) {
        TabRow = index > kFirstRowTabs ? 2 : 1;
        DoubleXXK();
    }
    if (index == TabToClick) {
        if (dialog)
            loadInto(dialog, bankPicturePath(StepRecord(gStepLine).image(DialogImage).picture));
        Label1->setVisible(true);
        LHelp->setCaption(HintText);
        Label1->move(Label1->Left(), Label1->Top(), TargetWidth * gScaleX, TargetHeight * gScaleY);
        copyRect(Shape1, Label1);
    } else {
        LHelp->setCaption(chooseTabHint(TabToClick));
        Label1->move(Label1->Left(), Label1->Top(), 1, 1);
        copyRect(Shape1, LblXXK[TabToClick]);
    }
    QString caption = LHelp->Caption();
    caption.replace(u'|', QStringLiteral("\r\n"));
    LHelp->setCaption(caption);
}

} // namespace engine
