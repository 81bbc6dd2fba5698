#include "SampleBank.h"

#include "InstallFolder.h"
#include "SampleScenes.h"
#include "engine/ActionCode.h"
#include "engine/StepRecord.h"
#include "engine/TabLayouts.h"
#include "support/StepRecordBuilder.h"

#include <QHash>
#include <QPoint>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace mkinstall {

namespace {

constexpr int kTwips = 15; // twips to a pixel of the design screen
constexpr int kFirstUnitFile = 20;
constexpr int kIndexOffset = 50;
constexpr int kUnitCount = 5;
constexpr int kListRow = 16; // pixels of one entry of a drop-down list
constexpr int kScreenWidth = 800;
constexpr int kHintHeight = 22;
constexpr int kHintBottom = 566; // a hint stays above the taskbar
// The question bar's corner of the design screen: it is docked at the lower right, its left edge
// and top here.
constexpr int kBarLeft = 468;
constexpr int kBarTop = 357;

// What a step asks of the user.
enum class Act {
    Click,         // a left click on the spot
    DoubleClick,   // a double-click on the spot
    TypeThenClick, // the answer typed into the box, then a click on the spot
    TypeEnter,     // the answer typed into the box, then Enter
    Auto,          // nothing: the step moves on by itself after a second
    RightMenu,     // a right click on the spot, then the entry of its menu that the code names
    Key,           // the key (and Shift, Ctrl or Alt) of a key code, anywhere
    Button,        // a click on the spot with the button and keys of a "9SBB" code
    Hover,         // the pointer moved onto the spot
    Drag,          // the source spot dragged onto the spot
    Band,          // a rubber band drawn from the source spot, closing on the spot (Shift held, unless the code says)
    ListPick,      // the answer picked from the drop-down list over the box
    TypeLive,      // the answer typed into the box, checked while typing
    Select,        // the hint's text selected in the box that shows the answer
    TypeInPlace,   // the answer typed into the box, over the text the box shows
    Chrome,        // the path of the desktop's own menus, task pane, control panel or Start menu
    Slide,         // the slider's thumb, a picture of its own, dragged as far as the spot
    Tab,           // a tab of the dialog chosen, then a click on the spot of its page
    RightClick,    // a right click on the spot
    PointAt,       // the pointer brought to the spot; in practice a click there follows the jump
    Rename,        // the new name typed over the old one in the rename box
    TypeOrClick,   // the answer typed into the box, then Enter or a click on the spot
    TypeExact,     // the answer typed into the box, letter case and all, checked while typing
    TypeCell,      // the answer typed into the box, then Enter or a click on the spot, the cell's way
};

struct Step {
    const char16_t* scene;
    Act act;
    const char16_t* spot; // clicked spot; for the typing kinds the box
    // What the hint says; the program words a typing step's hint itself ("输入 … 并按回车键"), so
    // there it is only the text to type, and for Select the text to select.
    const char16_t* hint;
    const char16_t* answer = nullptr; // accepted answers, "|" between two; a ListPick's entries; Select's box text
    // The answer box of the kinds typed then confirmed; the source of Drag and Band; a Click's second
    // spot.
    const char16_t* box = nullptr;
    // The code of RightMenu, Key and Button (and of a Band or Drag that is not the usual one); a
    // ListPick's right entry; the ten-character step slot of Chrome; the old name Rename shows.
    const char16_t* code = nullptr;
    // Chrome: the view code, the menu-bar letter and the pane digit, "00A0" for a window's menu bar.
    // Slide: the thumb's start. Tab: the dialog, where its pages are laid.
    const char16_t* frame = nullptr;
    // Slide: the scene of the thumb. Tab: the page of the tab to choose, with the spot shown.
    const char16_t* picture = nullptr;
    int jump = 0;       // TargetJump: the step a click on the spot goes to (0: the next)
    int sourceJump = 0; // a Click's second way: the step a click on the `box` spot goes to
    int dropJump = 0;   // Drag: the step the drop goes to (0: the next)
    // A right-click menu code the spot offers besides the step's own action ("R" and these four).
    const char16_t* menuOverride = nullptr;
};

// A dialog whose tabs the desktop lays over its picture: its letter in the tab-layout file, the scene
// it stands in (on its first tab), its place there, its tabs and their pages.
struct TabSet {
    QChar letter;
    const char16_t* scene;
    const char16_t* dialog;
    QList<const char16_t*> tabs;
    QList<const char16_t*> pages;
};

const QList<TabSet>& tabSets() {
    static const QList<TabSet> sets{
        {u'A',
         u"datetime",
         u"dlg.frame",
         {u"tab.datetime", u"tab.timezone", u"tab.internet"},
         {u"datetime.page.date", u"datetime.page.zone", u"datetime.page.internet"}},
    };
    return sets;
}

// The step that chooses tab `toClick` of tab set `letter` (the first tab shown) and then clicks
// `spot` on its page.
Step tabStep(QChar letter, int toClick, const char16_t* spot, const char16_t* hint) {
    for (const TabSet& set : tabSets())
        if (set.letter == letter && toClick >= 1 && toClick <= set.tabs.size())
            return {set.scene, Act::Tab, spot, hint, nullptr, nullptr, nullptr, set.dialog, set.pages[toClick - 1]};
    return {u"", Act::Tab, spot, hint};
}

struct Question {
    int unit;
    const char16_t* text;
    QList<Step> steps;
    const char16_t* end;               // the scene shown when the question is solved
    const char16_t* picture = nullptr; // the question's own picture, shown beside its text
};

// Frequent first steps.
const Step kOpenStart{u"desktop", Act::Click, u"start", u"单击“开始”按钮"};
Step startItem(const char16_t* spot, const char16_t* hint) {
    return {u"startmenu", Act::Click, spot, hint};
}
Step rightMenu(const char16_t* scene, const char16_t* spot, const char16_t* code, const char16_t* hint) {
    return {scene, Act::RightMenu, spot, hint, nullptr, nullptr, code};
}
Step key(const char16_t* scene, const char16_t* code, const char16_t* hint) {
    return {scene, Act::Key, nullptr, hint, nullptr, nullptr, code};
}
// The step with its target's jump, its source spot's jump or its drop's jump set.
Step jumping(Step step, int target, const char16_t* source = nullptr, int sourceStep = 0) {
    step.jump = target;
    step.box = source;
    step.sourceJump = sourceStep;
    return step;
}
Step dropping(Step step, int dropStep) {
    step.dropJump = dropStep;
    return step;
}
Step offering(Step step, const char16_t* menuCode) {
    step.menuOverride = menuCode;
    return step;
}
// The chrome's menu bar, task pane and control panel lie at their own places: a scene under them
// shows a maximised window that has them there.
Step chrome(const char16_t* scene, const char16_t* frame, const char16_t* slot, const char16_t* hint) {
    return {scene, Act::Chrome, nullptr, hint, nullptr, nullptr, slot, frame};
}

// clang-format off
const QList<Question>& questionTable() {
    static const QList<Question> table{
        // Unit 0: Windows XP basics
        {0, u"打开“我的电脑”窗口。", {{u"desktop", Act::DoubleClick, u"icon.mycomputer", u"双击桌面上的“我的电脑”图标"}}, u"mycomputer"},
        {0, u"打开“我的文档”窗口。", {{u"desktop", Act::DoubleClick, u"icon.mydocs", u"双击桌面上的“我的文档”图标"}}, u"mydocs"},
        {0, u"打开“回收站”。", {{u"desktop", Act::DoubleClick, u"icon.recycle", u"双击桌面上的“回收站”图标"}}, u"recycle"},
        {0, u"打开“网上邻居”。", {{u"desktop", Act::DoubleClick, u"icon.network", u"双击桌面上的“网上邻居”图标"}}, u"network"},
        {0, u"打开“开始”菜单。", {kOpenStart}, u"startmenu"},
        {0, u"利用“开始”菜单打开“我的电脑”。", {kOpenStart, startItem(u"sm.mycomputer", u"单击“我的电脑”")}, u"mycomputer"},
        {0, u"利用“开始”菜单打开“控制面板”。", {kOpenStart, startItem(u"sm.control", u"单击“控制面板”")}, u"controlpanel"},
        {0, u"利用“开始”菜单打开“帮助和支持中心”。", {kOpenStart, startItem(u"sm.help", u"单击“帮助和支持”")}, u"help"},
        {0, u"利用“开始”菜单注销当前用户。", {kOpenStart, startItem(u"sm.logoff", u"单击“注销”"),
                                             {u"logoff", Act::Click, u"btn.logoff", u"单击“注销”按钮"}}, u"welcome"},
        {0, u"利用“开始”菜单关闭计算机。", {kOpenStart, startItem(u"sm.shutdown", u"单击“关闭计算机”"),
                                           {u"shutdown", Act::Click, u"btn.turnoff", u"单击“关闭”按钮"},
                                           {u"goodbye", Act::Auto, nullptr, u"正在关机，请稍候"}}, u"goodbye"},
        {0, u"利用“开始”菜单重新启动计算机。", {kOpenStart, startItem(u"sm.shutdown", u"单击“关闭计算机”"),
                                               {u"shutdown", Act::Click, u"btn.restart", u"单击“重新启动”按钮"}}, u"restarting"},
        {0, u"打开 Internet Explorer 浏览器。", {{u"desktop", Act::DoubleClick, u"icon.ie", u"双击桌面上的“Internet Explorer”图标"}}, u"ie"},

        // Unit 1: files and folders
        {1, u"在“我的电脑”窗口中打开“本地磁盘 (C:)”。", {{u"mycomputer", Act::DoubleClick, u"item.c", u"双击“本地磁盘 (C:)”"}}, u"drivec"},
        {1, u"在“我的文档”中打开“我的图片”文件夹。", {{u"mydocs", Act::DoubleClick, u"item.pictures", u"双击“我的图片”文件夹"}}, u"mypictures"},
        {1, u"在“我的文档”中新建一个文件夹，名称为“学习资料”。", {{u"mydocs", Act::Click, u"task.newfolder", u"单击“创建一个新文件夹”"},
                                                               {u"mydocs.newfolder", Act::TypeEnter, u"field.name", u"学习资料", u"学习资料"}}, u"mydocs.done"},
        {1, u"清空回收站。", {{u"recycle", Act::Click, u"task.empty", u"单击“清空回收站”"},
                             {u"recycle.confirm", Act::Click, u"btn.yes", u"单击“是”"}}, u"recycle.empty"},
        {1, u"还原回收站中的所有项目。", {{u"recycle", Act::Click, u"task.restore", u"单击“还原所有项目”"}}, u"recycle.empty"},
        {1, u"在“我的电脑”中打开“共享文档”。", {{u"mycomputer", Act::DoubleClick, u"item.shared", u"双击“共享文档”"}}, u"shared"},
        {1, u"通过“我的电脑”的“工具”菜单打开“文件夹选项”对话框。", {{u"mycomputer", Act::Click, u"menu.tools", u"单击“工具”菜单"},
                                                                   {u"mycomputer.tools", Act::Click, u"menu.folderoptions", u"单击“文件夹选项”"}}, u"folderoptions"},
        {1, u"在“我的电脑”中搜索文件名含“报告”的文件。", {{u"mycomputer", Act::Click, u"tb.search", u"单击工具栏上的“搜索”按钮"},
                                                          {u"search", Act::TypeThenClick, u"btn.search", u"报告", u"报告", u"field.name"}}, u"search.results"},
        {1, u"在“本地磁盘 (C:)”中打开“Program Files”文件夹。", {{u"drivec", Act::DoubleClick, u"item.programfiles", u"双击“Program Files”文件夹"}}, u"programfiles"},
        {1, u"在“我的电脑”窗口中打开“本地磁盘 (D:)”。", {{u"mycomputer", Act::DoubleClick, u"item.d", u"双击“本地磁盘 (D:)”"}}, u"drived"},
        {1, u"在“我的文档”中打开“我的音乐”文件夹。", {{u"mydocs", Act::DoubleClick, u"item.music", u"双击“我的音乐”文件夹"}}, u"mymusic"},
        {1, u"关闭“我的电脑”窗口。", {{u"mycomputer", Act::Click, u"win.close", u"单击窗口右上角的“关闭”按钮"}}, u"desktop"},

        // Unit 2: Control Panel and settings
        {2, u"在控制面板中打开“日期、时间、语言和区域设置”。", {{u"controlpanel", Act::Click, u"cat.datetime", u"单击“日期、时间、语言和区域设置”"}}, u"datetime.category"},
        {2, u"在控制面板中打开“日期和时间 属性”对话框。", {{u"controlpanel", Act::Click, u"cat.datetime", u"单击“日期、时间、语言和区域设置”"},
                                                         {u"datetime.category", Act::Click, u"task.changedate", u"单击“更改日期和时间”"}}, u"datetime"},
        {2, u"在控制面板中打开“外观和主题”。", {{u"controlpanel", Act::Click, u"cat.appearance", u"单击“外观和主题”"}}, u"appearance"},
        {2, u"在“外观和主题”中选择一个屏幕保护程序。", {{u"appearance", Act::Click, u"task.screensaver", u"单击“选择一个屏幕保护程序”"}}, u"display.screensaver"},
        {2, u"在控制面板中打开“用户帐户”。", {{u"controlpanel", Act::Click, u"cat.users", u"单击“用户帐户”"}}, u"users"},
        {2, u"在控制面板中打开“添加/删除程序”。", {{u"controlpanel", Act::Click, u"cat.addremove", u"单击“添加/删除程序”"}}, u"addremove"},
        {2, u"在控制面板中打开“打印机和其它硬件”。", {{u"controlpanel", Act::Click, u"cat.printers", u"单击“打印机和其它硬件”"}}, u"printers"},
        {2, u"把控制面板切换到经典视图。", {{u"controlpanel", Act::Click, u"task.classic", u"单击“切换到经典视图”"}}, u"controlpanel.classic"},
        {2, u"通过“我的电脑”查看系统信息。", {{u"mycomputer", Act::Click, u"task.sysinfo", u"单击“查看系统信息”"}}, u"sysprops"},
        {2, u"在“日期和时间 属性”对话框中打开“时区”选项卡。", {{u"datetime", Act::Click, u"tab.timezone", u"单击“时区”选项卡"}}, u"datetime.zone"},
        {2, u"在“日期和时间 属性”对话框中切换到“时区”选项卡，再单击“确定”按钮。", {tabStep(u'A', 2, u"btn.ok", u"单击“确定”按钮")}, u"desktop"},
        {2, u"在“鼠标 属性”对话框中把指针移动速度调到最快。", {{u"mouse", Act::Slide, u"slider.fast", u"把滑块向右拖到“快”的一端",
                                                              nullptr, nullptr, u"8002", u"slider.thumb", u"mouse.thumb"}}, u"mouse.fast"},

        // Unit 3: accessories
        {3, u"利用“开始”菜单打开“记事本”。", {kOpenStart, startItem(u"sm.notepad", u"单击“记事本”")}, u"notepad"},
        {3, u"利用“开始”菜单打开“计算器”。", {kOpenStart, startItem(u"sm.calc", u"单击“计算器”")}, u"calc"},
        {3, u"利用“开始”菜单打开“画图”程序。", {kOpenStart, startItem(u"sm.paint", u"单击“画图”")}, u"paint"},
        {3, u"利用“运行”命令打开记事本（程序名 notepad）。", {kOpenStart, startItem(u"sm.run", u"单击“运行”"),
                                                            {u"run", Act::TypeThenClick, u"btn.ok", u"notepad", u"notepad|notepad.exe", u"field.open"}}, u"notepad"},
        {3, u"利用“运行”命令打开计算器（程序名 calc）。", {kOpenStart, startItem(u"sm.run", u"单击“运行”"),
                                                          {u"run", Act::TypeThenClick, u"btn.ok", u"calc", u"calc|calc.exe", u"field.open"}}, u"calc"},
        {3, u"利用“运行”命令打开画图（程序名 mspaint）。", {kOpenStart, startItem(u"sm.run", u"单击“运行”"),
                                                            {u"run", Act::TypeThenClick, u"btn.ok", u"mspaint", u"mspaint|mspaint.exe", u"field.open"}}, u"paint"},
        {3, u"在记事本中输入文字“你好”，然后按回车键。", {{u"notepad", Act::TypeEnter, u"area.text", u"你好", u"你好"}}, u"notepad.typed"},
        {3, u"在计算器中单击数字键“7”。", {{u"calc", Act::Click, u"key.7", u"单击数字键“7”"}}, u"calc.seven"},
        {3, u"打开记事本的“格式”菜单。", {{u"notepad", Act::Click, u"menu.format", u"单击“格式”菜单"}}, u"notepad.format"},
        {3, u"在画图程序中选择“铅笔”工具。", {{u"paint", Act::Click, u"tool.pencil", u"单击工具箱中的“铅笔”"}}, u"paint.pencil"},

        // Unit 4: tasks of several steps
        {4, u"打开“我的电脑”，再打开“本地磁盘 (C:)”。", {{u"desktop", Act::DoubleClick, u"icon.mycomputer", u"双击“我的电脑”图标"},
                                                        {u"mycomputer", Act::DoubleClick, u"item.c", u"双击“本地磁盘 (C:)”"}}, u"drivec"},
        {4, u"打开“我的文档”，再打开“我的音乐”文件夹。", {{u"desktop", Act::DoubleClick, u"icon.mydocs", u"双击“我的文档”图标"},
                                                        {u"mydocs", Act::DoubleClick, u"item.music", u"双击“我的音乐”文件夹"}}, u"mymusic"},
        {4, u"通过“开始”菜单打开控制面板中的“用户帐户”。", {kOpenStart, startItem(u"sm.control", u"单击“控制面板”"),
                                                            {u"controlpanel", Act::Click, u"cat.users", u"单击“用户帐户”"}}, u"users"},
        {4, u"通过“开始”菜单的“搜索”查找文件名含“报告”的文件。", {kOpenStart, startItem(u"sm.search", u"单击“搜索”"),
                                                                  {u"search", Act::TypeThenClick, u"btn.search", u"报告", u"报告", u"field.name"}}, u"search.results"},
        {4, u"打开“回收站”并清空它。", {{u"desktop", Act::DoubleClick, u"icon.recycle", u"双击“回收站”图标"},
                                       {u"recycle", Act::Click, u"task.empty", u"单击“清空回收站”"},
                                       {u"recycle.confirm", Act::Click, u"btn.yes", u"单击“是”"}}, u"recycle.empty"},
        {4, u"通过控制面板为计算机选择一个屏幕保护程序。", {kOpenStart, startItem(u"sm.control", u"单击“控制面板”"),
                                                          {u"controlpanel", Act::Click, u"cat.appearance", u"单击“外观和主题”"},
                                                          {u"appearance", Act::Click, u"task.screensaver", u"单击“选择一个屏幕保护程序”"}}, u"display.screensaver"},
        {4, u"利用“运行”命令打开记事本，并输入文字“你好”后按回车键。", {kOpenStart, startItem(u"sm.run", u"单击“运行”"),
                                                                        {u"run", Act::TypeThenClick, u"btn.ok", u"notepad", u"notepad|notepad.exe", u"field.open"},
                                                                        {u"notepad", Act::TypeEnter, u"area.text", u"你好", u"你好"}}, u"notepad.typed"},
        {4, u"在“我的电脑”中打开 C 盘里的“WINDOWS”文件夹。", {{u"mycomputer", Act::DoubleClick, u"item.c", u"双击“本地磁盘 (C:)”"},
                                                             {u"drivec", Act::DoubleClick, u"item.windows", u"双击“WINDOWS”文件夹"}}, u"windows"},

        // Right-click menus, keys, drags, hovers, lists and typing
        {0, u"在桌面上按 F1 键打开“帮助和支持中心”。", {key(u"desktop", u"6012", u"按 F1 键")}, u"help"},
        {0, u"打开“开始”菜单，再将鼠标指向“所有程序”。", {kOpenStart, {u"startmenu", Act::Hover, u"sm.allprograms", u"将鼠标指向“所有程序”"}}, u"startmenu.allprograms"},
        {0, u"在桌面上先选中“我的文档”，再按住 Ctrl 键单击“我的电脑”，同时选中这两个图标。", {{u"desktop", Act::Click, u"icon.mydocs", u"单击“我的文档”图标"},
                                                                                          {u"desktop.selected.mydocs", Act::Button, u"icon.mycomputer", u"按住 Ctrl 键单击“我的电脑”图标", nullptr, nullptr, u"9201"}}, u"desktop.selected.two"},
        {0, u"按住 Shift 键在桌面上拖出方框，框选左侧的所有图标。", {{u"desktop", Act::Band, u"area.icons", u"按住 Shift 键，从空白处向左拖到图标上再松开", nullptr, u"area.free"}}, u"desktop.selected.all"},
        {0, u"用鼠标在桌面上拖出方框，框选左侧的所有图标。", {{u"desktop", Act::Band, u"area.icons", u"从空白处向左拖到图标上再松开", nullptr, u"area.free", u"0040"}}, u"desktop.selected.all"},
        {0, u"右击桌面上的“我的电脑”图标，再从弹出的菜单中打开它的属性。", {{u"desktop", Act::RightClick, u"icon.mycomputer", u"右击“我的电脑”图标"},
                                                                        {u"desktop.menu.mycomputer", Act::Click, u"menu.properties", u"单击“属性”"}}, u"sysprops"},
        {0, u"利用“开始”菜单打开“我的文档”。", {jumping({u"desktop", Act::PointAt, u"start", u"单击“开始”按钮"}, 2),
                                               startItem(u"sm.mydocs", u"单击“我的文档”")}, u"mydocs"},
        {0, u"利用右键菜单打开桌面上的“回收站”。", {offering({u"desktop", Act::DoubleClick, u"icon.recycle", u"右击“回收站”图标，选择“打开”（双击图标也可以）"}, u"3420")}, u"recycle"},
        {0, u"利用右键菜单查看“我的电脑”的属性。", {rightMenu(u"desktop", u"icon.mycomputer", u"3390", u"右击“我的电脑”图标，选择“属性”")}, u"sysprops"},
        {1, u"在桌面上新建一个文件夹，名称为“学习资料”。", {rightMenu(u"desktop", u"area.free", u"3150", u"右击桌面空白处，选择“新建”中的“文件夹”"),
                                                          {u"desktop.newfolder", Act::TypeEnter, u"field.name", u"学习资料", u"学习资料"}}, u"desktop.folder"},
        {1, u"利用桌面上“回收站”的右键菜单清空回收站。", {rightMenu(u"desktop", u"icon.recycle", u"3440", u"右击“回收站”图标，选择“清空回收站”"),
                                                        {u"recycle.confirm", Act::Click, u"btn.yes", u"单击“是”"}}, u"desktop"},
        {1, u"用鼠标把桌面上的“通知.doc”拖到“回收站”中删除。", {dropping({u"desktop.file", Act::Drag, u"icon.recycle", u"把“通知.doc”拖到“回收站”图标上", nullptr, u"icon.file"}, 2)}, u"desktop"},
        {1, u"关闭“我的电脑”窗口（可以使用“文件”菜单，也可以单击“关闭”按钮）。", {jumping({u"mycomputer", Act::Click, u"menu.file", u"单击“文件”菜单（或窗口右上角的“关闭”按钮）"}, 0, u"win.close", 3),
                                                                                 {u"mycomputer.file", Act::Click, u"menu.close", u"单击“关闭”"}}, u"desktop"},
        {1, u"利用右键菜单将桌面上的“通知.doc”重命名为“会议通知.doc”。", {rightMenu(u"desktop.file", u"icon.file", u"3262", u"右击“通知.doc”，选择“重命名”"),
                                                                        {u"desktop.file.rename", Act::Rename, u"field.name", u"会议通知.doc", u"会议通知.doc", nullptr, u"通知.doc"}}, u"desktop.file.renamed"},
        {1, u"选中桌面上的“通知.doc”，按 Shift+Delete 键将它直接删除。", {{u"desktop.file", Act::Click, u"icon.file", u"单击“通知.doc”图标"},
                                                                       key(u"desktop.file.selected", u"6146", u"按 Shift+Delete 键")}, u"desktop"},
        {1, u"利用右键菜单查看“本地磁盘 (C:)”的属性。", {rightMenu(u"mycomputer", u"item.c", u"8190", u"右击“本地磁盘 (C:)”，选择“属性”")}, u"driveprops"},
        {1, u"在“我的文档”中为新建的文件夹输入名称“学习资料”，再单击窗口空白处确认。", {{u"mydocs.newfolder", Act::TypeCell, u"area.blank", u"输入“学习资料”，按回车键或单击窗口空白处", u"学习资料", u"field.name"}}, u"mydocs.done"},
        {2, u"在“显示 属性”对话框中把屏幕保护程序改为“三维文字”。", {{u"display.screensaver", Act::ListPick, u"field.saver", u"在下拉列表中选择“三维文字”",
                                                                       u"Windows XP|(无)|三维文字|变幻线|飞越星空|字幕", nullptr, u"三维文字"}}, u"display.3dtext"},
        {2, u"按图片所示，在“显示 属性”对话框中选择屏幕保护程序。", {{u"display.screensaver", Act::ListPick, u"field.saver", u"在下拉列表中选择图片中的屏幕保护程序",
                                                                   u"Windows XP|(无)|三维文字|变幻线|飞越星空|字幕", nullptr, u"三维文字"}}, u"display.3dtext", u"pic.screensaver"},
        {2, u"在“日期和时间 属性”对话框中把年份改为 2027。", {{u"datetime", Act::TypeLive, u"field.year", u"2027", u"2027"}}, u"datetime.2027"},
        {3, u"在记事本中按 Ctrl+A 键选定全部文字。", {key(u"notepad.typed", u"6265", u"按 Ctrl+A 键")}, u"notepad.selected"},
        {3, u"在记事本中用鼠标选中文字“你好”。", {{u"notepad.typed", Act::Select, u"area.text", u"你好", u"你好"}}, u"notepad.selected"},
        {3, u"利用“运行”命令打开命令提示符（程序名 cmd），输入后按回车键或单击“确定”。", {kOpenStart, startItem(u"sm.run", u"单击“运行”"),
                                                                                        {u"run", Act::TypeOrClick, u"btn.ok", u"cmd", u"cmd|cmd.exe", u"field.open"}}, u"cmd"},
        {3, u"在记事本中输入“Windows XP”，注意字母的大小写。", {{u"notepad", Act::TypeExact, u"area.text", u"Windows XP", u"Windows XP"}}, u"notepad.xp"},
        {4, u"在“搜索”窗口中输入文件名“报告”，再单击“搜索”按钮。", {{u"search", Act::TypeInPlace, u"field.name", u"报告", u"报告"},
                                                                {u"search", Act::Click, u"btn.search", u"单击“搜索”按钮"}}, u"search.results"},

        // The desktop's own menus, task pane, control panel and Start menu
        {0, u"单击任务栏上的“开始”按钮，从“开始”菜单打开“我的电脑”。", {chrome(u"desktop", u"0000", u"H770000000", u"单击“开始”按钮，再单击“我的电脑”")}, u"mycomputer"},
        {0, u"从“开始”菜单的“所有程序”中打开“附件”里“系统工具”中的“磁盘清理”。", {chrome(u"desktop", u"0000", u"H841004020",
                                                                                     u"单击“开始”按钮，依次单击“所有程序”、“附件”、“系统工具”和“磁盘清理”")}, u"diskcleanup"},
        {0, u"双击桌面上的“我的电脑”图标打开它。", {chrome(u"desktop", u"00M0", u"S620000000", u"双击“我的电脑”图标")}, u"mycomputer"},
        {1, u"在“我的电脑”窗口中利用“工具”菜单打开“文件夹选项”对话框。", {chrome(u"mycomputer.max", u"00A0", u"HA50400000", u"单击“工具”菜单，再单击“文件夹选项”")}, u"folderoptions"},
        {1, u"利用“我的电脑”窗口的“查看”菜单，将图标按“类型”排列。", {chrome(u"mycomputer.max", u"00A0", u"HA30903000", u"单击“查看”菜单，再单击“排列图标”和“类型”")}, u"mycomputer.max.bytype"},
        {1, u"利用任务窗格中的“创建一个新文件夹”在“我的文档”中新建文件夹“学习资料”。", {chrome(u"mydocs.max", u"00O2", u"H260000000", u"单击左侧的“创建一个新文件夹”"),
                                                                                          {u"mydocs.max.newfolder", Act::TypeEnter, u"field.name", u"学习资料", u"学习资料"}}, u"mydocs.max.done"},
        {2, u"在控制面板的分类视图中单击“添加/删除程序”。", {chrome(u"controlpanel.max", u"N0O0", u"H430000000", u"单击“添加/删除程序”")}, u"addremove"},
    };
    return table;
}
// clang-format on

class BankWriter {
public:
    explicit BankWriter(const QList<Scene>& scenes) {
        for (const Scene& scene : scenes)
            m_scenes.insert(scene.name, &scene);
        m_bank.units.resize(kUnitCount);
    }

    SampleBank build() {
        QList<int> counts(kUnitCount, 0);
        for (const Question& q : questionTable()) {
            if (q.unit < 0 || q.unit >= kUnitCount)
                continue;
            const int number = ++counts[q.unit];
            SampleBank::Unit& unit = m_bank.units[q.unit];
            for (const Step& step : q.steps)
                unit.steps << record(step, q);
            unit.steps << endRecord(q);
            // A question with a picture names it after the word "picture", before its text.
            const QString text = q.picture
                                     ? QStringLiteral("picture") + sceneId(q.picture, q) + QString::fromUtf16(q.text)
                                     : QString::fromUtf16(q.text);
            unit.index << QStringLiteral("%1%2%3")
                              .arg(q.unit * 100 + number, 4, 10, QChar(u'0'))
                              .arg(q.steps.size() + 1, 2, 10, QChar(u'0'))
                              .arg(text);
        }
        QString countLine;
        for (int c : counts)
            countLine += QStringLiteral("%1").arg(c, 2, 10, QChar(u'0'));
        m_bank.paperList = {QStringLiteral("%1%2").arg(kPapers, 2, 10, QChar(u'0')).arg(kUnitCount, 2, 10, QChar(u'0')),
                            countLine};
        m_bank.paperList << papers(counts);
        m_bank.styleTable = styleTable();
        return m_bank;
    }

private:
    static constexpr int kPapers = 4;

    // Four fixed papers of 40 distinct codes each: every paper walks all the codes of the bank with
    // its own stride (prime to their number, so no code repeats) and takes the first 40.
    static QStringList papers(const QList<int>& counts) {
        QStringList codes;
        for (int u = 0; u < counts.size(); ++u)
            for (int q = 1; q <= counts[u]; ++q)
                codes << QStringLiteral("%1").arg(u * 100 + q, 4, 10, QChar(u'0'));
        const int n = int(codes.size());
        QStringList lines;
        int stride = 1;
        for (int p = 0; p < kPapers; ++p) {
            do
                stride += 2;
            while (gcd(stride, n) != 1);
            QString line;
            for (int i = 0; i < SampleBank::kPaperQuestions && i < n; ++i)
                line += codes[(p * 7 + i * stride) % n];
            lines << line;
        }
        return lines;
    }

    static int gcd(int a, int b) { return b == 0 ? a : gcd(b, a % b); }

    // Entries 0-9 fonts, 10-19 text colours, 20-29 box colours: every answer box black on white.
    static QStringList styleTable() {
        QStringList lines;
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("0宋体");
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("0000000000");
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("0255255255");
        for (int i = 30; i <= 40; ++i)
            lines << QStringLiteral("0");
        return lines;
    }

    int textLine(const QString& text) {
        if (const auto found = m_textLines.constFind(text); found != m_textLines.constEnd())
            return *found;
        const int line = int(m_bank.texts.size()) + 1;
        m_bank.texts << QStringLiteral("%1").arg(line, 3, 10, QChar(u'0')) + text;
        m_textLines.insert(text, line);
        return line;
    }

    QRect spot(const Step& step, const char16_t* name, const Question& q) {
        const Scene* scene = m_scenes.value(QString::fromUtf16(step.scene));
        const QRect r = scene ? scene->spots.value(QString::fromUtf16(name)) : QRect();
        if (r.isNull())
            std::fprintf(stderr, "mkinstall: question \"%s\": scene \"%s\" has no spot \"%s\"\n",
                         qPrintable(QString::fromUtf16(q.text)), qPrintable(QString::fromUtf16(step.scene)),
                         qPrintable(QString::fromUtf16(name)));
        return r;
    }

    QString sceneId(const char16_t* name, const Question& q) {
        const Scene* scene = m_scenes.value(QString::fromUtf16(name));
        if (!scene) {
            std::fprintf(stderr, "mkinstall: question \"%s\": no scene \"%s\"\n",
                         qPrintable(QString::fromUtf16(q.text)), qPrintable(QString::fromUtf16(name)));
            return QStringLiteral("888888");
        }
        return scene->id;
    }

    static constexpr int kDialogImage = 1;
    static constexpr int kSliderImage = 5;

    // The tab set whose pages hold the step's picture, and the number of that page's tab.
    static std::pair<const TabSet*, int> tabOf(const Step& step) {
        for (const TabSet& set : tabSets())
            for (int i = 0; i < set.pages.size(); ++i)
                if (step.picture && QStringView(set.pages[i]) == QStringView(step.picture))
                    return {&set, i + 1};
        return {nullptr, 1};
    }

    // The desktop's own chrome stays away: no menu bar, toolbar or task pane, and the Start button
    // of the pictures is the one clicked.
    static testsupport::StepRecordBuilder base() {
        testsupport::StepRecordBuilder b;
        b.viewCode(u"0F").menuBarCode(u'O').paneCode(0);
        return b;
    }

    static void target(testsupport::StepRecordBuilder& b, const QRect& r, int jump = 0) {
        b.target(r.left() * kTwips, r.top() * kTwips, r.width() * kTwips, r.height() * kTwips, jump);
    }
    static void source(testsupport::StepRecordBuilder& b, const QRect& r, int jump = 0) {
        b.source(r.left() * kTwips, r.top() * kTwips, r.width() * kTwips, r.height() * kTwips, jump);
    }
    // The answer box of a text area is one line high, at the area's top.
    static QRect oneLine(const QRect& box) {
        return QRect(box.left(), box.top(), box.width(), std::min(box.height(), 24));
    }
    static void answerBox(testsupport::StepRecordBuilder& b, const QRect& r) {
        b.textBox(r.left() * kTwips, r.top() * kTwips, r.width() * kTwips, r.height() * kTwips);
    }

    QString record(const Step& step, const Question& q) {
        testsupport::StepRecordBuilder b = base();
        b.backgroundPicture(sceneId(step.scene, q));
        QRect hintNear;
        std::optional<QPoint> hintAt; // a place of its own, taken as it is
        switch (step.act) {
        case Act::Click:
        case Act::DoubleClick:
        case Act::RightClick:
        case Act::PointAt: {
            const QRect r = spot(step, step.spot, q);
            b.actionCode(step.act == Act::Click         ? u"0001"
                         : step.act == Act::DoubleClick ? u"0002"
                         : step.act == Act::RightClick  ? u"0003"
                                                        : u"0004");
            target(b, r, step.jump);
            // A second way through the step: a click on the source spot goes to its own step.
            if (step.box && step.sourceJump)
                source(b, spot(step, step.box, q), step.sourceJump);
            hintNear = r;
            break;
        }
        case Act::TypeThenClick:
        case Act::TypeOrClick:
        case Act::TypeCell: {
            const QRect r = spot(step, step.spot, q);
            const QRect box = oneLine(spot(step, step.box, q));
            b.actionCode(step.act == Act::TypeThenClick ? u"0026" : step.act == Act::TypeOrClick ? u"0022" : u"0028");
            target(b, r);
            answerBox(b, box);
            b.answerLine(textLine(QString::fromUtf16(step.answer)));
            hintNear = box;
            break;
        }
        case Act::Rename: {
            // The rename box shows the old name and takes the new one whole.
            const QRect box = oneLine(spot(step, step.spot, q));
            b.actionCode(u"0021");
            answerBox(b, box);
            b.defaultTextLine(textLine(QString::fromUtf16(step.code)));
            b.answerLine(textLine(QString::fromUtf16(step.answer)));
            hintNear = box;
            break;
        }
        case Act::TypeEnter: {
            const QRect line = oneLine(spot(step, step.spot, q));
            b.actionCode(u"0024");
            b.textBox(line.left() * kTwips, line.top() * kTwips, line.width() * kTwips, line.height() * kTwips);
            b.answerLine(textLine(QString::fromUtf16(step.answer)));
            hintNear = line;
            break;
        }
        case Act::Auto:
            b.actionCode(u"8888");
            hintNear = QRect(300, 200, 200, 20);
            break;
        case Act::RightMenu:
        case Act::Button:
        case Act::Hover: {
            const QRect r = spot(step, step.spot, q);
            b.actionCode(step.act == Act::Hover ? QStringView(u"0030") : QStringView(step.code));
            target(b, r);
            hintNear = r;
            break;
        }
        case Act::Key:
            b.actionCode(step.code);
            hintNear = QRect(300, 200, 200, 20);
            break;
        case Act::Drag:
        case Act::Band: {
            // The press must land on the source; "EE" keeps it from counting as a plain click.
            const QRect r = spot(step, step.spot, q);
            const QRect from = spot(step, step.box, q);
            b.set(engine::StepRecord::kMenuBarAndPane, engine::StepRecord::kEE);
            b.actionCode(step.code ? QStringView(step.code) : step.act == Act::Drag ? u"0050" : u"0041");
            target(b, r);
            source(b, from);
            if (step.dropJump)
                b.dropJump(step.dropJump);
            hintNear = r;
            break;
        }
        case Act::ListPick: {
            // The entries' line, the first of them shown, the right one counted from 0.
            const QRect box = spot(step, step.spot, q);
            const QString entries = QString::fromUtf16(step.answer);
            b.actionCode(QStringLiteral("L%1").arg(textLine(entries), 3, 10, QChar(u'0')));
            // The list hangs open from the field, tall enough for every entry.
            const int rows = int(entries.count(u'|')) + 1;
            const QRect list(box.left(), box.top(), box.width(), rows * kListRow + 4);
            answerBox(b, list);
            b.answerLine(int(entries.split(u'|').indexOf(QString::fromUtf16(step.code))));
            // Under the open list, which covers what lies under the field.
            hintNear = list;
            break;
        }
        case Act::TypeLive:
        case Act::TypeExact:
        case Act::Select:
        case Act::TypeInPlace: {
            const QRect line = oneLine(spot(step, step.spot, q));
            answerBox(b, line);
            if (step.act == Act::Select) {
                // The box shows the text; the hint names the part to select.
                b.actionCode(u"0023");
                b.defaultTextLine(textLine(QString::fromUtf16(step.answer)));
            } else {
                b.actionCode(step.act == Act::TypeLive ? u"0020" : step.act == Act::TypeExact ? u"0025" : u"0027");
                b.answerLine(textLine(QString::fromUtf16(step.answer)));
            }
            hintNear = line;
            break;
        }
        case Act::Chrome: {
            // The chrome draws its own menus and panes over the picture and checks the slot itself.
            const QString frame = QString::fromUtf16(step.frame);
            b.viewCode(frame.left(2)).menuBarCode(frame.at(2)).paneCode(frame.mid(3, 1).toInt());
            // A menu path is walked by the code of its own; opening an icon has no code.
            b.actionCode(QStringView(step.code).startsWith(u'H') ? QStringView(engine::ActionCode::kMenuPath)
                                                                 : QStringView(u"0000"));
            b.slotB(step.code);
            // The chrome's panels stand above the hint label: the hint goes where none of them is.
            const int element = QStringView(step.code).mid(1, 2).toInt();
            if (frame.at(0) == u'N')
                hintAt = QPoint(220, 90); // over the address bar, above the control panel
            else if (frame.at(2) == u'M')
                hintAt = QPoint(110, 574); // on the taskbar, under the icon panel
            else if (element >= 70 && element <= 91)
                hintAt = QPoint(400, 70); // above the Start menu's cascades
            else
                hintNear = QRect(220, 500, 200, 20);
            break;
        }
        case Act::Slide: {
            // The thumb stands in Image5 where the scene's own would be; the drag passes when it is
            // released at or beyond the spot's edge in the code's direction.
            const QRect thumb = spot(step, step.frame, q);
            const QRect limit = spot(step, step.spot, q);
            b.actionCode(step.code);
            b.image(kSliderImage, thumb.left() * kTwips, thumb.top() * kTwips, sceneId(step.picture, q));
            b.dragLimit(limit.left() * kTwips, limit.top() * kTwips);
            // The hint frames the thumb's way along the track; the drag code collapses the area
            // itself, so the frame is all that is left of it.
            target(b, thumb.united(limit));
            hintNear = thumb;
            break;
        }
        case Act::Tab: {
            // The dialog stands in Image1 on its first tab; the chosen tab shows the step's page with
            // the spot open on it.
            const QRect dialog = spot(step, step.frame, q);
            const QRect r = spot(step, step.spot, q);
            const auto [set, toClick] = tabOf(step);
            b.actionCode(u"0001");
            b.image(kDialogImage, dialog.left() * kTwips, dialog.top() * kTwips, sceneId(step.picture, q));
            b.tabRecord(set ? set->letter : QChar(u'A'), 1, toClick, kDialogImage);
            target(b, r);
            hintNear = r;
            break;
        }
        }
        if (step.menuOverride)
            b.menuOverride(step.menuOverride);
        b.hintLine(textLine(QString::fromUtf16(step.hint)));
        const int width = hintWidth(step);
        if (hintAt) {
            b.hint(hintLeft(hintAt->x(), hintAt->y(), width) * kTwips, hintAt->y() * kTwips);
            return b.str();
        }
        // The hint covers none of the places the step asks the candidate to click or type into,
        // and none of the scene's push buttons either: a hint over "确定" hides what the dialog
        // offers.
        QList<QRect> keepClear = testsupport::hotSpotPixels(engine::StepRecord(b.str()));
        if (const Scene* scene = m_scenes.value(QString::fromUtf16(step.scene)))
            for (auto it = scene->spots.cbegin(); it != scene->spots.cend(); ++it)
                if (it.key().startsWith(u"btn."))
                    keepClear << it.value();
        const QPoint at = hintPlace(hintNear, width, keepClear);
        b.hint(at.x() * kTwips, at.y() * kTwips);
        return b.str();
    }

    // A hint's left edge near `from`: on the screen, and left of the question bar on the bar's rows.
    static int hintLeft(int from, int top, int width) {
        int left = std::clamp(from, 0, std::max(0, kScreenWidth - width));
        if (top + kHintHeight > kBarTop)
            left = std::min(left, std::max(0, kBarLeft - width));
        return left;
    }

    // The hint goes under the spot, or above it near the bottom of the screen, and never under the
    // question bar, which stands docked at the screen's lower right. Where that covers something to
    // keep clear, it goes beside the spot on its right, else on the nearest free row above or under
    // it.
    static QPoint hintPlace(const QRect& near, int width, const QList<QRect>& keepClear) {
        const auto leftAt = [&](int top, int from) { return hintLeft(from, top, width); };
        const auto free = [&](int top, int from) {
            const QRect hint(leftAt(top, from), top, width, kHintHeight);
            return top >= 0 && top + kHintHeight <= kHintBottom &&
                   std::none_of(keepClear.cbegin(), keepClear.cend(),
                                [&](const QRect& r) { return r.intersects(hint); });
        };
        const int below = near.bottom() + 6;
        const int above = near.top() - 30;
        const int preferred = near.bottom() + 40 < 560 ? below : std::max(0, above);
        if (free(preferred, near.left()))
            return {leftAt(preferred, near.left()), preferred};
        const int beside = near.right() + 8;
        for (int top = near.top(); top + kHintHeight <= near.bottom(); top += 4)
            if (free(top, beside))
                return {leftAt(top, beside), top};
        for (int farther = 0; farther < kHintBottom; farther += 4) {
            for (const int top : {above - farther, below + farther})
                if (free(top, near.left()))
                    return {leftAt(top, near.left()), top};
        }
        return {leftAt(preferred, near.left()), preferred};
    }

    // About how wide the hint label grows: a bold 11-point character is some 15 pixels, and the
    // typing steps' wording adds a few words of its own.
    static int hintWidth(const Step& step) {
        const bool typing = step.act == Act::TypeThenClick || step.act == Act::TypeEnter || step.act == Act::TypeLive ||
                            step.act == Act::TypeExact || step.act == Act::Rename || step.act == Act::TypeOrClick ||
                            step.act == Act::TypeInPlace;
        return int(QString::fromUtf16(step.hint).size()) * 15 + (typing ? 150 : 0) + 10;
    }

    QString endRecord(const Question& q) {
        testsupport::StepRecordBuilder b = base();
        b.backgroundPicture(sceneId(q.end, q));
        b.actionCode(u"9999");
        // An empty hint in a place of its own, so that no hint of the last step stays up.
        b.hint(15, 15);
        return b.str();
    }

    QHash<QString, const Scene*> m_scenes;
    QHash<QString, int> m_textLines;
    SampleBank m_bank;
};

QRect sceneSpot(const QList<Scene>& scenes, const char16_t* scene, const char16_t* name) {
    for (const Scene& s : scenes)
        if (s.name == QStringView(scene) && s.spots.contains(QString::fromUtf16(name)))
            return s.spots.value(QString::fromUtf16(name));
    std::fprintf(stderr, "mkinstall: tab set: scene \"%s\" has no spot \"%s\"\n", qPrintable(QString::fromUtf16(scene)),
                 qPrintable(QString::fromUtf16(name)));
    return {};
}

QString sceneIdOf(const QList<Scene>& scenes, const char16_t* name) {
    for (const Scene& s : scenes)
        if (s.name == QStringView(name))
            return s.id;
    return QStringLiteral("000000");
}

// Every tab set "A" to "U" is present; those the sample's dialogs use hold their strip, measured on the
// scene that shows the dialog, in twips from the dialog's corner. The rest have no tabs.
QStringList tabLayoutLines(const QList<Scene>& scenes) {
    constexpr int kLineLength = 152;
    QStringList lines(engine::TabLayouts::kEntryCount, QString(kLineLength, u'0'));
    for (const TabSet& set : tabSets()) {
        const int entry = set.letter.unicode() - u'A';
        if (entry < 0 || entry >= lines.size() || set.tabs.isEmpty() || set.tabs.size() > engine::TabLayout::kMaxTabs)
            continue;
        const QRect dialog = sceneSpot(scenes, set.scene, set.dialog);
        QList<QRect> tabs;
        for (const char16_t* tab : set.tabs)
            tabs << sceneSpot(scenes, set.scene, tab);
        // The chosen tab stands higher than the others; the strip reaches from its top to their bottom.
        int top = tabs.first().top(), bottom = tabs.first().bottom();
        for (const QRect& t : tabs) {
            top = std::min(top, t.top());
            bottom = std::max(bottom, t.bottom());
        }
        const auto twips = [](int pixels, int width) {
            return QStringLiteral("%1").arg(std::max(0, pixels) * kTwips, width, 10, QChar(u'0'));
        };
        const int count = int(tabs.size());
        // Column 1 is not read.
        QString line = QStringLiteral("0") + QChar(count <= 9 ? u'0' + count : u'A' + count - 10);
        line += twips(top - dialog.top(), 4) + twips(bottom - top + 1, 3);
        for (int i = 0; i < count; ++i)
            line += sceneIdOf(scenes, set.pages[i]) + twips(tabs[i].left() - dialog.left(), 4);
        // The width of the last tab is read from where a next one would begin.
        line += QStringLiteral("000000") + twips(tabs.last().right() + 1 - dialog.left(), 4);
        lines[entry] = line.leftJustified(kLineLength, u'0');
    }
    return lines;
}

} // namespace

SampleBank sampleBank() {
    const QList<Scene> scenes = sampleScenes();
    return BankWriter(scenes).build();
}

void writeSampleBank(InstallFolder& out) {
    const QList<Scene> scenes = sampleScenes();
    const SampleBank bank = BankWriter(scenes).build();
    const QString folder = InstallFolder::bankFolderName() + u'/';
    for (int u = 0; u < bank.units.size(); ++u) {
        out.writeText(folder + QStringLiteral("2888%1.mxy").arg(kFirstUnitFile + u), bank.units[u].steps);
        out.writeText(folder + QStringLiteral("2888%1.mxy").arg(kFirstUnitFile + kIndexOffset + u),
                      bank.units[u].index);
    }
    out.writeText(folder + QStringLiteral("288890.mxy"), bank.texts);
    out.writeText(folder + QStringLiteral("288891.mxy"), bank.paperList);
    out.writeText(folder + QStringLiteral("288905.mxy"), bank.styleTable);
    out.writeText(folder + QStringLiteral("288906.mxy"), tabLayoutLines(scenes));
    for (const Scene& scene : scenes)
        out.writePicture(scene.id, scene.image);
}

} // namespace mkinstall
