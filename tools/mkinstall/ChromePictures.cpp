/*
 * Paints the simulated desktop's chrome and writes it out as PNG pictures: menu bars, pop-up menus
 * with their highlighted rows, toolbars, task panes, control-panel views, and the desktop and
 * Start-menu panels. Positions come from desktop::layout in units of 15 to a pixel, converted by
 * px, so the pictures line up with the layout's hot spots. ChromeWriter saves each picture either
 * as examdata/<name>.mxy through QSaveFile or into the bank through InstallFolder::writePicture,
 * and remembers any failure. writeChromePictures goes through every bar, button, cascade level,
 * pane and panel in turn. The exported …Picture functions return single pictures made by the same
 * painters.
 */
#include "ChromePictures.h"

#include "InstallFolder.h"
#include "SampleScenes.h"
#include "XpIcons.h"
#include "XpStyle.h"

#include "desktop/ChromeLayout.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace mkinstall {

namespace {

namespace L = desktop::layout;
using L::Rect;

// Luna menu colours.
const QColor kMenuFace{0xff, 0xff, 0xff};
const QColor kMenuBorder{0xac, 0xa8, 0x99};
// The selection blue fills highlighted menu rows and pressed menu titles, and tints the Start
// menu's hovered entries.
const QColor kMenuSelect{0x31, 0x6a, 0xc5};
const QColor kBarFace{0xec, 0xe9, 0xd8};
const QColor kLinkBlue{0x21, 0x5d, 0xc6};
const QColor kPaneBlue{0x7a, 0x96, 0xdf};
const QColor kPaneBox{0xd6, 0xdf, 0xf7};

QRectF px(const Rect& r) {
    // Layout units are fifteenths of a pixel, so a rectangle at left 1500 with width 300 becomes x
    // 100 with width 20.
    return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0);
}

// ---- Texts of the drawn menus --------------------------------------------------------------

QStringList words(const char* list) {
    // For example, "a|b|c" gives three items, in order.
    return QString::fromUtf8(list).split(u'|');
}

// Built once on first use. Each key is an element or submenu code, and item k of a menu is entry k
// - 1 of its list, so the order must follow the layout's rows.
const QHash<QString, QStringList>& menuTexts() {
    static const QHash<QString, QStringList> texts = {
        {"A1",
         words("打开(O)|资源管理器(X)|搜索(E)...|新建(W)|共享和安全(H)...|添加到压缩文件(A)...|用记事本打开|"
               "扫描病毒|打印(P)|发送到(N)|打开方式(H)|创建快捷方式(S)|删除(D)|重命名(M)|属性(R)|最近的文件|关闭(C)")},
        {"A2", words("撤消(U)|剪切(T)|复制(C)|粘贴(V)|粘贴快捷方式(S)|复制到文件夹(F)...|移动到文件夹(V)...|"
                     "全部选定(A)|反向选择(I)")},
        {"A3", words("工具栏(T)|状态栏(B)|浏览器栏(E)|缩略图(H)|幻灯片(D)|平铺(S)|图标(N)|列表(L)|排列图标(I)|"
                     "选择详细信息(C)...|自定义此文件夹(F)...|转到(O)|刷新(R)")},
        {"A4", words("添加到收藏夹(A)...|整理收藏夹(O)...|链接|MSN.com|Windows Media|电台指南|百度|新浪")},
        {"A5", words("映射网络驱动器(N)...|断开网络驱动器(D)...|同步(S)...|文件夹选项(O)...")},
        {"A6", words("帮助和支持中心(H)|这个 Windows 是正版吗?|关于 Windows(A)")},
        {"B1", words("新建(N)|打开(O)...|保存(S)|另存为(A)...|页面设置(U)...|打印(P)...|退出(X)")},
        {"B2", words("撤消(U)|剪切(T)|复制(C)|粘贴(P)|删除(L)|查找(F)...|查找下一个(N)|替换(R)...|转到(G)...|"
                     "全选(A)|时间/日期(D)")},
        {"B3", words("自动换行(W)|字体(F)...")},
        {"B4", words("状态栏(S)")},
        {"B5", words("帮助主题(H)|关于记事本(A)")},
        {"C1", words("新建(N)...|打开(O)...|关闭(C)|保存(S)|另存为(A)...|页面设置(U)...|打印预览(V)|打印(P)...|"
                     "发送(D)|属性(I)|退出(X)")},
        {"C2", words("撤消(U)|恢复(R)|剪切(T)|复制(C)|粘贴(P)|选择性粘贴(S)...|清除(A)|全选(L)|查找(F)...|替换(E)...|"
                     "定位(G)...")},
        {"C3", words("普通(N)|Web 版式(W)|页面(P)|大纲(O)|任务窗格(K)|标尺(L)|文档结构图(D)|缩略图(U)|页眉和页脚(H)|"
                     "脚注(F)|标记(A)|全屏显示(U)|工具栏(T)|显示比例(Z)...")},
        {"C4", words("分隔符(B)...|页码(U)...|日期和时间(T)...|自动图文集(A)|符号(S)...|批注(M)|引用(N)|图片(P)|"
                     "文本框(X)|超链接(I)...")},
        {"C5", words("字体(F)...|背景(K)|自动套用格式(A)|段落(P)...|项目符号和编号(N)...|边框和底纹(B)...|分栏(C)...|"
                     "制表位(T)...|首字下沉(D)...|文字方向(X)...|样式和格式(S)...")},
        {"C6", words("拼写和语法(S)...|信息检索(R)...|语言(L)|字数统计(W)...|修订(T)|比较并合并文档(D)...|宏(M)|"
                     "选项(O)...")},
        {"C7", words("Microsoft Office Word 帮助(H)|显示 Office 助手(O)|Microsoft Office Online(L)|"
                     "关于 Microsoft Office Word(A)")},
        {"C313", words("常用|格式|绘图|表格和边框|图片|自定义(C)...")},
        {"C502", words("无填充颜色(N)|其他颜色(M)...|填充效果(F)...|水印(W)...")},
        {"C503", words("表格(T)|段落(P)|文档(D)")},
        {"D1", words("新建(N)|打开(O)...|保存(S)|另存为(A)...|从扫描仪或照相机(M)...|打印预览(V)|页面设置(U)...|"
                     "打印(P)...|发送(E)...|设置为墙纸(平铺)(B)|设置为墙纸(居中)(K)|1 风景.bmp|2 图片.bmp|退出(X)")},
        {"D2", words("撤消(U)|重复(R)|剪切(T)|复制(C)|粘贴(P)|清除选定内容(L)|全选(A)|复制到(O)...|粘贴来源(F)...")},
        {"D3", words("工具箱(T)|颜料盒(C)|状态栏(S)|文字工具栏(E)|缩放(Z)|查看位图(V)")},
        {"D305", words("常规尺寸(N)|大尺寸(L)|自定义(U)...|显示网格(G)|显示缩略图(H)")},
        {"D4", words("翻转/旋转(F)...|拉伸/扭曲(S)...|反色(I)|属性(A)...|清除图像(C)|不透明处理(D)")},
        {"D5", words("编辑颜色(E)...")},
        {"D6", words("帮助主题(H)|关于画图(A)")},
        {"E1", words("新建(N)|打开(O)...|保存(S)|另存为(A)...|打印(P)...|页面设置(U)...|退出(X)")},
        {"E2", words("撤消(U)|剪切(T)|复制(C)|粘贴(P)|清除(L)|全选(A)|查找(F)...|替换(R)...")},
        {"E3", words("工具栏(T)|状态栏(S)|标尺(R)|格式栏(F)|选项(O)...|全屏(U)")},
        {"E4", words("帮助主题(H)|关于(A)")},
        {"F1", words("新建(N)|关闭(C)")},
        {"F2", words("剪切(T)|复制(C)|粘贴(P)")},
        {"F3", words("状态栏(B)|工具栏(T)|转到(O)|停止(P)|刷新(R)")},
        {"F302", words("标准按钮(S)|地址栏(A)|链接(L)|自定义(C)...")},
        {"F4", words("添加到收藏夹(A)...|整理收藏夹(O)...|链接|MSN.com|百度|新浪")},
        {"F5",
         words("邮件和新闻(M)|弹出窗口阻止程序(P)|管理加载项(A)...|同步(S)...|Windows Update(U)|Internet 选项(O)...")},
        {"F6", words("帮助目录和索引(C)|关于 Internet Explorer(A)")},
        {"G1", words("打开(O)|资源管理器(X)|搜索(E)...|创建快捷方式(S)|删除(D)|重命名(M)|属性(R)|发送到(N)|工作脱机(W)|"
                     "关闭(C)")},
        {"G2",
         words("撤消(U)|剪切(T)|复制(C)|粘贴(P)|粘贴快捷方式(S)|复制到文件夹(F)...|移动到文件夹(V)...|全部选定(A)|"
               "反向选择(I)|刷新(R)|删除(D)|重命名(M)|属性(R)")},
        {"G3", words("工具栏(T)|状态栏(B)|浏览器栏(E)|图标(N)|刷新(R)")},
        {"G4", words("添加到收藏夹(A)...|整理收藏夹(O)...")},
        {"G5", words("映射网络驱动器(N)...|断开网络驱动器(D)...|同步(S)...|文件夹选项(O)...")},
        {"G6", words("帮助和支持中心(H)|关于 Windows(A)")},
        {"S5", words("桌面|我的文档|我的电脑|3.5 软盘 (A:)|本地磁盘 (C:)|本地磁盘 (D:)|本地磁盘 (E:)|本地磁盘 (F:)|"
                     "DVD 驱动器 (G:)|共享文档|Administrator 的文档|网上邻居|回收站|控制面板")},
        {"S6", words("桌面|我的文档|我的电脑|3.5 软盘 (A:)|本地磁盘 (C:)|本地磁盘 (D:)|本地磁盘 (E:)|本地磁盘 (F:)|"
                     "DVD 驱动器 (G:)|共享文档|Administrator 的文档|网上邻居|回收站|控制面板")},
        {"S7", words("新建(N)|打开(O)...|保存(S)|另存为(A)...|打印(P)...|页面设置(U)...|退出(X)")},
        {"S8", words("撤消(U)|剪切(T)|复制(C)|粘贴(P)|清除(L)|全选(A)|查找(F)...|替换(R)...")},
        {"23", words("缩略图(H)|平铺(S)|图标(N)|列表(L)|详细信息(D)")},
        {"25", words("标准按钮|地址栏|链接|锁定工具栏(B)|自定义(C)...")},
        {"61", words("打开(O)|资源管理器(X)|搜索(E)...|共享和安全(H)...|发送到(N)|复制(C)|创建快捷方式(S)|属性(R)")},
        {"62", words("打开(O)|资源管理器(X)|搜索(E)...|管理(G)|映射网络驱动器(N)...|断开网络驱动器(I)...|"
                     "创建快捷方式(S)|删除(D)|重命名(M)|属性(R)")},
        {"64", words("打开(O)|资源管理器(X)|搜索计算机(C)...|映射网络驱动器(N)...|属性(R)")},
        {"65", words("打开(O)|资源管理器(X)|清空回收站(B)|创建快捷方式(S)|属性(R)")},
        {"69", words("排列图标(I)|刷新(E)|粘贴(P)|粘贴快捷方式(S)|撤消删除(U)|新建(W)|属性(R)")},
        {"70", words("打开(O)|资源管理器(X)|搜索(E)...|属性(R)|打开所有用户(P)|资源管理器所有用户(E)|帮助(H)")},
        {"95", words("打开(O)|资源管理器(X)|搜索(E)...|自动播放(Y)|共享和安全(H)...|格式化(A)...|复制(C)|"
                     "创建快捷方式(S)|重命名(M)|属性(R)")},
        {"S1", words("打开(O)|资源管理器(X)|搜索(E)...|共享和安全(H)...|新建(W)|添加到压缩文件(A)...|发送到(N)|"
                     "剪切(T)|复制(C)|创建快捷方式(S)|删除(D)|重命名(M)|属性(R)")},
        {"S2", words("打开(O)|资源管理器(X)|搜索(E)...|共享和安全(H)...|添加到压缩文件(A)...|发送到(N)|剪切(T)|"
                     "复制(C)|粘贴(P)|创建快捷方式(S)|删除(D)|重命名(M)|属性(R)")},
        {"S3", words("打开(O)|编辑(E)|打印(P)")},
        {"84", words("启动|Internet Explorer|Outlook Express|远程协助|Windows Media Player|Windows Messenger|"
                     "Windows Movie Maker|Microsoft Office|WinRAR|附件|Windows Catalog|Windows Update|"
                     "设定程序访问和默认值|打开 Office 文档|新建 Office 文档")},
        {"80", words("简历.doc|成绩表.xls|会议记录.txt|风景.jpg|通知.doc|课程表.xls|我的文档")},
        {"Z3", words("排列图标(I)|刷新(E)|粘贴(P)|粘贴快捷方式(S)|撤消删除(U)|新建(W)|属性(R)|查看(V)")},
        {"A104", words("文件夹(F)|快捷方式(S)|Microsoft Word 文档|文本文档|压缩(zipped)文件夹|公文包")},
        {"A110", words("3.5 软盘 (A:)|桌面快捷方式|邮件接收者|我的文档|压缩(zipped)文件夹|可移动磁盘 (G:)")},
        {"A111", words("记事本|写字板|画图|Windows 图片和传真查看器|Internet Explorer|Windows Media Player|"
                       "Microsoft Word|WinRAR|计算器|命令提示符|录音机|放大镜|选择程序(C)...")},
        {"A112", words("桌面快捷方式")},
        {"A301", words("标准按钮(S)|地址栏(A)|链接(L)|锁定工具栏(B)|自定义(C)...")},
        {"A303", words("搜索(S)|收藏夹(F)|媒体(M)|历史记录(H)|文件夹(O)|提示与技巧(T)|讨论(D)")},
        {"A309", words("名称(N)|大小(S)|类型(T)|修改时间(M)|按组排列(G)|自动排列(A)|对齐到网格(L)")},
        {"A312", words("后退(B)|前进(F)|向上一级(U)|主页(H)|我的电脑|我的文档|网上邻居|回收站|控制面板|桌面")},
        {"A403", words("免费的 Hotmail|自定义链接|Windows|Windows Media")},
        {"6901", words("名称(N)|大小(S)|类型(T)|修改时间(M)|按组排列(G)|自动排列(A)|对齐到网格(L)|显示桌面图标(D)|"
                       "在桌面上锁定 Web 项目(I)|运行桌面清理向导(R)")},
        {"8401", words("Microsoft Office 快捷工具栏|WinRAR 启动项")},
        {"8408", words("Microsoft Office Word|Microsoft Office Excel|Microsoft Office PowerPoint|"
                       "Microsoft Office Access|Microsoft Office 工具")},
        {"8409", words("WinRAR|WinRAR 帮助|使用说明")},
        {"8410", words("辅助工具|通讯|娱乐|系统工具|Windows 资源管理器|画图|计算器|记事本|命令提示符|写字板|通讯簿|"
                       "程序兼容性向导|同步|漫游 Windows XP|录音机")},
        {"SS01", words("放大镜|讲述人|屏幕键盘|辅助功能向导|辅助工具管理器")},
        {"SS02", words("网络连接|网络安装向导|新建连接向导|远程桌面连接|超级终端")},
        {"SS03", words("录音机|音量控制|Windows Media Player")},
        // The fourth level opens low on the screen: a short list stays clear of the docked question bar.
        {"SS04", words("备份|磁盘清理|磁盘碎片整理程序|系统还原")},
    };
    return texts;
}

// The window types' menu titles, at hot spots 1 on.
const QHash<QChar, QStringList>& barTitles() {
    // Title i of a bar goes on the i-th rectangle of the menu-bar layout, which is hot spot i.
    static const QHash<QChar, QStringList> titles = {
        {u'A', words("文件(F)|编辑(E)|查看(V)|收藏(A)|工具(T)|帮助(H)")},
        {u'B', words("文件(F)|编辑(E)|格式(O)|查看(V)|帮助(H)")},
        {u'C', words("文件(F)|编辑(E)|视图(V)|插入(I)|格式(O)|工具(T)|帮助(H)")},
        {u'D', words("文件(F)|编辑(E)|查看(V)|图像(I)|颜色(C)|帮助(H)")},
        {u'E', words("文件(F)|编辑(E)|查看(V)|帮助(H)")},
        {u'F', words("文件(F)|编辑(E)|查看(V)|收藏(A)|工具(T)|帮助(H)")},
        {u'G', words("文件(F)|编辑(E)|查看(V)|收藏(A)|工具(T)|帮助(H)")},
    };
    return titles;
}

// k counts from 1. For an unknown code, or for k beyond the list, the text is a numbered
// placeholder built from k, so a row is never left blank.
QString itemText(const QString& code, int k) {
    const QStringList list = menuTexts().value(code);
    if (k >= 1 && k <= list.size())
        return list[k - 1];
    return QStringLiteral("命令 %1").arg(k);
}

// ---- Drawing ---------------------------------------------------------------------------------

QImage opaque(QSize size, const QColor& fill) {
    // expandedTo guarantees at least 1 by 1 pixels, so a zero-sized rectangle still gives a valid
    // image. RGB32 images have no alpha.
    QImage image(size.expandedTo({1, 1}), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The icon a program or program group carries in the menus, as the Start menu's cascades show
// them; entries without one (the window menus' commands) show none.
std::optional<Icon> entryIcon(const QString& text) {
    // Looked up by the whole item text, so only exact matches get an icon.
    static const QHash<QString, Icon> icons = {
        {QStringLiteral("附件"), Icon::ProgramGroup},
        {QStringLiteral("WinRAR"), Icon::ProgramGroup},
        {QStringLiteral("Microsoft Office"), Icon::ProgramGroup},
        {QStringLiteral("启动"), Icon::ProgramGroup},
        {QStringLiteral("辅助工具"), Icon::ProgramGroup},
        {QStringLiteral("通讯"), Icon::ProgramGroup},
        {QStringLiteral("娱乐"), Icon::ProgramGroup},
        {QStringLiteral("系统工具"), Icon::ProgramGroup},
        {QStringLiteral("Microsoft Office 工具"), Icon::ProgramGroup},
        {QStringLiteral("新建 Office 文档"), Icon::WordFile},
        {QStringLiteral("打开 Office 文档"), Icon::Documents},
        {QStringLiteral("设定程序访问和默认值"), Icon::ControlPanel},
        {QStringLiteral("Windows Update"), Icon::Globe},
        {QStringLiteral("Windows Catalog"), Icon::Search},
        {QStringLiteral("Windows Movie Maker"), Icon::Video},
        {QStringLiteral("Windows Messenger"), Icon::Users},
        {QStringLiteral("Windows Media Player"), Icon::MediaPlayer},
        {QStringLiteral("远程协助"), Icon::Help},
        {QStringLiteral("Outlook Express"), Icon::Email},
        {QStringLiteral("Internet Explorer"), Icon::Internet},
        {QStringLiteral("Windows 资源管理器"), Icon::Computer},
        {QStringLiteral("画图"), Icon::Paint},
        {QStringLiteral("计算器"), Icon::Calculator},
        {QStringLiteral("记事本"), Icon::Notepad},
        {QStringLiteral("命令提示符"), Icon::CommandPrompt},
        {QStringLiteral("写字板"), Icon::WordFile},
        {QStringLiteral("通讯簿"), Icon::Email},
        {QStringLiteral("程序兼容性向导"), Icon::Help},
        {QStringLiteral("同步"), Icon::Network},
        {QStringLiteral("漫游 Windows XP"), Icon::Globe},
        {QStringLiteral("录音机"), Icon::Sound},
        {QStringLiteral("备份"), Icon::Floppy},
        {QStringLiteral("磁盘清理"), Icon::Drive},
        {QStringLiteral("磁盘碎片整理程序"), Icon::Performance},
        {QStringLiteral("系统还原"), Icon::System},
        {QStringLiteral("放大镜"), Icon::Search},
        {QStringLiteral("讲述人"), Icon::Sound},
        {QStringLiteral("屏幕键盘"), Icon::Keyboard},
        {QStringLiteral("辅助功能向导"), Icon::Accessibility},
        {QStringLiteral("辅助工具管理器"), Icon::Accessibility},
        {QStringLiteral("网络连接"), Icon::NetworkConnections},
        {QStringLiteral("网络安装向导"), Icon::Network},
        {QStringLiteral("新建连接向导"), Icon::NetworkConnections},
        {QStringLiteral("远程桌面连接"), Icon::Computer},
        {QStringLiteral("超级终端"), Icon::CommandPrompt},
        {QStringLiteral("音量控制"), Icon::Sound},
    };
    if (const auto found = icons.constFind(text); found != icons.constEnd())
        return *found;
    return std::nullopt;
}

void paintItem(QPainter& p, const QRectF& r, const QString& text, bool arrow, bool selected) {
    if (selected)
        p.fillRect(r, kMenuSelect);
    // Rows whose text matches no entry get no icon, but their text still starts at the same
    // indent.
    if (const auto icon = entryIcon(text)) {
        // The icon is at most 16 pixels and shrinks for rows under 18 pixels high, keeping one
        // pixel clear above and below.
        const double size = std::min(16.0, r.height() - 2);
        paintIcon(p, QRectF(r.left() + 2, r.center().y() - size / 2, size, size), *icon);
    }
    p.setPen(selected ? Qt::white : Qt::black);
    p.setFont(xp::font(12));
    // The text starts 20 pixels in, leaving room for an icon, and stops 14 pixels short of the
    // right edge, where a cascade arrow goes.
    p.drawText(r.adjusted(20, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    if (arrow) {
        // A right-pointing triangle 8 pixels tall marks a row that opens a cascade. It is drawn in
        // white on a highlighted row.
        const double x = r.right() - 9, y = r.center().y();
        QPainterPath tri;
        tri.moveTo(x, y - 4);
        tri.lineTo(x + 4, y);
        tri.lineTo(x, y + 4);
        tri.closeSubpath();
        p.fillPath(tri, selected ? QColor(Qt::white) : QColor(Qt::black));
    }
}

// A pop-up menu: white face, grey border, its items in the layout's rows and a separator line
// in every gap between groups.
QImage popupPicture(const std::vector<Rect>& rects, const std::function<QString(int)>& text,
                    const std::function<bool(int)>& arrow) {
    // The furthest right and bottom edges over all rows, in layout units.
    double right = 0, bottom = 0;
    for (const Rect& r : rects) {
        right = std::max(right, r.left + r.width);
        bottom = std::max(bottom, r.top + r.height);
    }
    // The layout extent plus 45 units (3 pixels) of margin, plus one pixel. For example, a right
    // edge of 2700 gives int(2745 / 15) + 1 = 184 pixels.
    QImage image = opaque(QSize(int((right + 45) / 15) + 1, int((bottom + 45) / 15) + 1), kMenuFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(kMenuBorder);
    // Inset by one pixel so that the right and bottom border lines fall inside the image.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    std::vector<int> order(rects.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // The rows are sorted by top only to find gaps between neighbours on screen. text and arrow
    // are still asked with each row's original position counted from 1.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return rects[std::size_t(a)].top < rects[std::size_t(b)].top; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Rect& r = rects[std::size_t(order[i])];
        paintItem(p, px(r), text(order[i] + 1), arrow(order[i] + 1), false);
        if (i + 1 < order.size()) {
            const Rect& next = rects[std::size_t(order[i + 1])];
            // A gap of 90 units (6 pixels) or more between a row's bottom and the next row's top
            // ends a group. The line goes halfway: a row ending at 1200 above one at 1350 puts it
            // at y = 2550 / 30 = 85.
            if (next.top - (r.top + r.height) >= 90) { // a group ends here
                const int y = int((r.top + r.height + next.top) / 30);
                p.setPen(kMenuBorder);
                p.drawLine(QPointF(3, y + 0.5), QPointF(image.width() - 4, y + 0.5));
            }
        }
    }
    return image;
}

QImage itemHighlight(const Rect& r, const QString& text, bool arrow) {
    // The image is exactly the row's size, so the program can lay it over the pop-up picture at
    // the row's hot spot.
    QImage image = opaque(QSize(int(r.width / 15), int(r.height / 15)), kMenuSelect);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintItem(p, QRectF(0, 0, image.width(), image.height()), text, arrow, true);
    return image;
}

// A menu title: "88" the hover and pressed look.
QImage titlePicture(const Rect& r, const QString& text, bool pressed) {
    // The pressed title is white text on the selection blue; otherwise it is black text on the bar
    // face.
    QImage image = opaque(QSize(int(r.width / 15), int(r.height / 15)), pressed ? kMenuSelect : kBarFace);
    QPainter p(&image);
    p.setPen(pressed ? Qt::white : Qt::black);
    p.setFont(xp::font(12));
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage menuBar(QChar bar) {
    // A fixed 794 by 20 strip, with a rule along its last pixel row.
    QImage image = opaque({794, 20}, kBarFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(xp::font(12));
    // Origin 1,1 gives the title hot spots. If the layout has none for this bar, no titles are
    // drawn but the rule still is.
    const auto spots = L::menuBarLayout(bar, 1, 1);
    const QStringList titles = barTitles().value(bar);
    for (int i = 0; i < titles.size() && spots; ++i)
        p.drawText(px((*spots)[std::size_t(i)]).adjusted(0, 0, 0, 0), Qt::AlignCenter, titles[i]);
    p.setPen(QColor(0xd6, 0xd2, 0xc2));
    p.drawLine(0, 19, 794, 19);
    return image;
}

// Toolbar buttons 11 to 23 by their hot spots: caption, glyph colour.
struct ToolButton {
    int hotSpot;
    const char* caption;
    QColor glyph;
};
// Buttons with an empty caption show only their glyph.
const ToolButton kToolButtons[] = {
    {11, "返回", QColor(0x3a, 0xa8, 0x3a)},   {12, "", QColor(0x3a, 0xa8, 0x3a)},
    {13, "", QColor(0x4a, 0x7a, 0xd8)},       {14, "搜索", QColor(0x4a, 0x7a, 0xd8)},
    {15, "文件夹", QColor(0xe8, 0xc0, 0x48)}, {16, "", QColor(0x80, 0x80, 0x80)},
    {17, "", QColor(0x4a, 0x7a, 0xd8)},       {18, "", QColor(0xc0, 0x90, 0x48)},
    {19, "", QColor(0x4a, 0x7a, 0xd8)},       {20, "", QColor(0xd0, 0x40, 0x30)},
    {21, "", QColor(0x80, 0x80, 0x80)},       {22, "", QColor(0x58, 0x98, 0xd8)},
    {23, "", QColor(0x4a, 0x7a, 0xd8)},
};

// An arrow from the middle of `r` towards `angle` degrees (0 right, 90 up), white on its ball.
void paintArrowBall(QPainter& p, const QRectF& r, const QColor& colour, double angle) {
    // The gradient's centre sits up and to the left, so the ball appears lit from there.
    QRadialGradient ball(QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3), r.width() * 0.7);
    ball.setColorAt(0, colour.lighter(160));
    ball.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(ball);
    p.drawEllipse(r);
    p.save();
    p.translate(r.center());
    // Screen y grows downward, so the angle is negated: 90 turns the arrow up and 180 turns it
    // left.
    p.rotate(-angle);
    // The arrow polygon points along +x and is sized for a 22-pixel ball, scaled to the ball
    // actually given.
    const double s = r.width() / 22;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{QPointF(7 * s, 0), QPointF(0, -6 * s), QPointF(0, -2.5 * s), QPointF(-6 * s, -2.5 * s),
                            QPointF(-6 * s, 2.5 * s), QPointF(0, 2.5 * s), QPointF(0, 6 * s)});
    p.restore();
}

// The glyph of a toolbar button: Explorer's back, forward, up, search, folders, move to, copy to,
// delete, undo, properties, cut, paste and views.
void paintToolGlyph(QPainter& p, const QRectF& g, const ToolButton& b) {
    switch (b.hotSpot) {
    case 11:
        paintArrowBall(p, g, b.glyph, 180);
        break;
    case 12:
        paintArrowBall(p, g, b.glyph, 0);
        break;
    case 13:
        paintIcon(p, g, Icon::Folder);
        // Up one level: a folder with a small green ball in its upper right, its arrow pointing
        // up.
        paintArrowBall(p, QRectF(g.left() + 8, g.top(), 13, 13), QColor(0x3a, 0xa8, 0x3a), 90);
        break;
    case 14:
        paintIcon(p, g, Icon::Search);
        break;
    case 15:
        paintIcon(p, g, Icon::Folder);
        break;
    case 16:
    case 17:
        // Hot spots 16 and 17 share a folder with a smaller file over it and differ only in that
        // file's icon.
        paintIcon(p, QRectF(g.left(), g.top() + 4, 18, 18), Icon::Folder);
        paintIcon(p, QRectF(g.left() + 8, g.top(), 14, 14), b.hotSpot == 16 ? Icon::TextFile : Icon::WordFile);
        break;
    case 18: {
        // A thick cross with round ends, corner to corner, 5 pixels in from the glyph's edges.
        p.setPen(QPen(b.glyph, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(g.topLeft() + QPointF(5, 5), g.bottomRight() - QPointF(5, 5));
        p.drawLine(QPointF(g.right() - 5, g.top() + 5), QPointF(g.left() + 5, g.bottom() - 5));
        break;
    }
    case 19: {
        QPainterPath curve;
        curve.moveTo(g.left() + 6, g.top() + 9);
        // A curve bending round to the lower right, with a filled arrowhead at its left start.
        curve.cubicTo(g.left() + 12, g.top() + 2, g.right() - 2, g.top() + 8, g.right() - 5, g.bottom() - 4);
        p.setPen(QPen(b.glyph, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
        p.setPen(Qt::NoPen);
        p.setBrush(b.glyph);
        p.drawPolygon(QPolygonF{QPointF(g.left() + 2, g.top() + 12), QPointF(g.left() + 5, g.top() + 4),
                                QPointF(g.left() + 11, g.top() + 10)});
        break;
    }
    case 20:
        paintIcon(p, g, Icon::TextFile);
        break;
    case 21: {
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(g.left() + 3, g.bottom() - 9, 7, 7));
        p.drawEllipse(QRectF(g.right() - 10, g.bottom() - 9, 7, 7));
        p.drawLine(QPointF(g.left() + 8, g.bottom() - 8), QPointF(g.right() - 6, g.top() + 2));
        p.drawLine(QPointF(g.right() - 8, g.bottom() - 8), QPointF(g.left() + 6, g.top() + 2));
        break;
    }
    case 22: {
        const QRectF board(g.left() + 3, g.top() + 3, 16, 18);
        p.setPen(QPen(QColor(0x80, 0x58, 0x28), 1));
        p.setBrush(QColor(0xd8, 0xa8, 0x60));
        p.drawRoundedRect(board, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(board.adjusted(3, 4, -3, -2));
        p.setBrush(QColor(0xb0, 0xb4, 0xbc));
        p.drawRect(QRectF(board.left() + 5, board.top() - 2, 6, 4));
        break;
    }
    default: {
        // The views: a grid of small icons.
        p.setPen(QPen(b.glyph.darker(140), 1));
        // The default case draws hot spot 23, and any hot spot the switch does not list, as a
        // two-by-two grid of squares.
        p.setBrush(b.glyph.lighter(130));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(QRectF(g.left() + 3 + col * 9, g.top() + 3 + row * 9, 7, 7));
        break;
    }
    }
}

void paintToolButton(QPainter& p, const QRectF& r, const ToolButton& b, int state) {
    // state 0 idle, 1 hover (raised), 2 pressed (sunken)
    if (state) {
        // Only hover and pressed get a frame. Hover is lighter than pressed, and state 0 draws the
        // glyph and caption on the bare toolbar.
        p.setPen(state == 1 ? QColor(0xce, 0xce, 0xc3) : QColor(0x9d, 0x9d, 0xa1));
        p.setBrush(state == 1 ? QColor(0xf5, 0xf4, 0xea) : QColor(0xe3, 0xe3, 0xdb));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    // A 22-pixel glyph, 4 pixels from the left edge and centred vertically; the caption starts 3
    // pixels to its right.
    const QRectF glyph(r.left() + 4, r.center().y() - 11, 22, 22);
    paintToolGlyph(p, glyph, b);
    p.setPen(Qt::black);
    p.setFont(xp::font(12));
    // An empty caption draws no text.
    if (*b.caption)
        p.drawText(QRectF(glyph.right() + 3, r.top(), r.right() - glyph.right() - 3, r.height()), Qt::AlignVCenter,
                   QString::fromUtf8(b.caption));
    // Hot spots 11 and 23 carry a small downward triangle 9 pixels from their right edge.
    if (b.hotSpot == 23 || b.hotSpot == 11) { // the drop-down mark
        QPainterPath tri;
        const double x = r.right() - 9, y = r.center().y();
        tri.moveTo(x, y - 2);
        tri.lineTo(x + 5, y - 2);
        tri.lineTo(x + 2.5, y + 1);
        tri.closeSubpath();
        p.fillPath(tri, Qt::black);
    }
}

QImage toolbar(bool second) {
    // A fixed 794 by 40 strip with a white line along its top.
    QImage image = opaque({794, 40}, kBarFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawLine(0, 0, 794, 0);
    // A button whose hot spot the layout does not know is left out of the strip.
    for (const ToolButton& b : kToolButtons)
        if (const auto r = L::fixedHotSpot(b.hotSpot))
            paintToolButton(p, px(*r), b, 0);
    // The second toolbar adds an address label and an empty white address box at fixed pixel
    // positions on the right.
    if (second) {
        p.setPen(Qt::black);
        p.setFont(xp::font(12));
        p.drawText(QRectF(610, 0, 40, 40), Qt::AlignVCenter, QStringLiteral("地址(D)"));
        p.setBrush(Qt::white);
        p.setPen(QColor(0x7f, 0x9d, 0xb9));
        p.drawRect(QRectF(660, 10, 126, 20));
    }
    return image;
}

QImage toolState(int hotSpot, int state) {
    const auto r = L::fixedHotSpot(hotSpot);
    // The picture is the button's own size, ready to be laid over the toolbar at its hot spot.
    QImage image = opaque(QSize(int(r->width / 15), int(r->height / 15)), kBarFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the entry with this hot spot is painted. A hot spot without an entry gives a plain
    // bar-coloured face.
    for (const ToolButton& b : kToolButtons)
        if (b.hotSpot == hotSpot)
            paintToolButton(p, QRectF(0, 0, image.width(), image.height()), b, state);
    return image;
}

// ---- Task pane, control panel --------------------------------------------------------------

const char* const kTaskLinks[15] = {"创建一个新文件夹",
                                    "将这个文件夹发布到 Web",
                                    "共享此文件夹",
                                    "重命名这个文件",
                                    "移动这个文件",
                                    "复制这个文件",
                                    "打印这个文件",
                                    "我的文档",
                                    "共享文档",
                                    "我的电脑",
                                    "网上邻居",
                                    "桌面",
                                    "以电子邮件形式发送此文件",
                                    "删除这个文件",
                                    ""};

// A link's text; the first variant is a folder with nothing selected, whose second and third rows
// are the folder's own tasks.
QString linkText(int variant, int hotSpot) {
    // Variant 1 replaces the texts of hot spots 30 and 27 with the folder's own tasks.
    if (variant == 1 && hotSpot == 30)
        return QStringLiteral("将这个文件夹发布到 Web");
    if (variant == 1 && hotSpot == 27)
        return QStringLiteral("共享此文件夹");
    // Hot spot 26 reads entry 0. taskPane never calls this for hot spot 39, which it labels
    // itself.
    return QString::fromUtf8(kTaskLinks[hotSpot - 26]);
}

QImage taskPane(int variant) {
    // The spots are indexed by hot spot minus 26. A row whose top is kTaskPaneUnused or more does
    // not appear in this variant.
    const auto spots = L::taskPaneLayout(variant);
    QImage image = opaque({200, 420}, kPaneBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Two boxes: the tasks (26-32, 38) and the other places (33-37), each under a white heading.
    const auto box = [&](int first, int last, const char* heading) {
        // top starts huge and bottom at zero. If no row in the range is used, top stays above
        // bottom and the box is skipped.
        double top = 1e9, bottom = 0;
        for (int i = first; i <= last; ++i)
            if (spots[std::size_t(i - 26)].top < L::kTaskPaneUnused) {
                top = std::min(top, spots[std::size_t(i - 26)].top);
                bottom = std::max(bottom, spots[std::size_t(i - 26)].top + spots[std::size_t(i - 26)].height);
            }
        // In variant 3 the task box also reaches down to spot index 12, hot spot 38, which lies
        // outside the 26 to 32 range.
        if (variant == 3 && first == 26)
            bottom = std::max(bottom, spots[12].top + spots[12].height);
        if (top > bottom)
            return;
        // The heading is 24 pixels tall and sits 30 pixels above the first used row.
        const QRectF head(8, top / 15 - 30, 184, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(head, 5, 5);
        p.setPen(kLinkBlue);
        p.setFont(xp::font(12, true));
        p.drawText(head.adjusted(10, 0, 0, 0), Qt::AlignVCenter, QString::fromUtf8(heading));
        // The light box runs from under the heading to 6 pixels below the last used row.
        p.fillRect(QRectF(8, head.bottom(), 184, bottom / 15 - head.bottom() + 6), kPaneBox);
    };
    // Each box is painted before any link text, so the links are drawn on top of it.
    box(26, 32, "文件和文件夹任务");
    box(33, 37, "其它位置");
    p.setFont(xp::font(12));
    for (int i = 26; i <= 39; ++i) {
        const Rect& r = spots[std::size_t(i - 26)];
        if (r.top >= L::kTaskPaneUnused)
            continue;
        const QRectF rect = px(r);
        // Hot spots 33 to 37 get these place icons in order, 38 gets the mail icon, the other
        // tasks get a folder, and 39 gets no icon.
        static constexpr Icon kPlaces[5] = {Icon::Documents, Icon::SharedFolder, Icon::Computer, Icon::Network,
                                            Icon::Display};
        // The icon and the text both lie on the link's hot spot, so the hint's frame holds them.
        if (i != 39)
            paintIcon(p, QRectF(rect.left() - 1, rect.top() + 1, 16, 16),
                      i >= 33 && i <= 37 ? kPlaces[i - 33]
                      : i == 38          ? Icon::Email
                                         : Icon::Folder);
        // Hot spot 39 is written in white and all other links in link blue.
        p.setPen(i == 39 ? QColor(Qt::white) : kLinkBlue);
        // The text may run to x = 190 and wrap up to 14 pixels below the row, so a second line
        // still fits.
        const QRectF room(rect.left() + 17, rect.top(), 190 - rect.left() - 17, rect.height() + 14);
        p.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   xp::wrapped(p.font(), i == 39 ? QStringLiteral("详细信息") : linkText(variant, i), room.width()));
    }
    return image;
}

// A task-pane box: its white heading and the light box under it, reaching down to `bottom`.
void paneBox(QPainter& p, double top, double bottom, const QString& heading) {
    const QRectF head(8, top, 184, 24);
    QPainterPath shape;
    // The path reaches 6 pixels under the heading so that its lower rounded corners are covered by
    // the box, leaving only the top corners round.
    shape.addRoundedRect(head.adjusted(0, 0, 0, 6), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(head, Qt::white, QColor(0xc6, 0xd3, 0xf7)));
    p.drawPath(shape);
    p.setPen(kLinkBlue);
    p.setFont(xp::font(12, true));
    p.drawText(head.adjusted(10, 0, 0, 0), Qt::AlignVCenter, heading);
    p.fillRect(QRectF(8, head.bottom(), 184, bottom - head.bottom()), kPaneBox);
}

// Icons of the control panel's items: the category view's, then the classic view's.
const Icon kCategoryIcons[10] = {
    Icon::Appearance, Icon::NetworkConnections, Icon::AddRemove,     Icon::Sound, Icon::Performance, Icon::Printer,
    Icon::Users,      Icon::DateTime,           Icon::Accessibility, Icon::System};
// Indexed by item hot spot minus 41, like kCategoryIcons, for view 1.
const Icon kClassicIcons[10] = {Icon::Accessibility, Icon::Printer,  Icon::AddRemove, Icon::ControlPanel,
                                Icon::Internet,      Icon::DateTime, Icon::Display,   Icon::Printer,
                                Icon::Mouse,         Icon::Keyboard};

QImage controlPanelView(int view) {
    // The panel ends where the taskbar begins.
    QImage image = opaque({800, 458}, Qt::white);
    // 800 by 458 pixels, white, so the panel ends where the taskbar begins.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The left 210 pixels are the link pane, shaded from light to darker blue downward.
    p.fillRect(QRect(0, 0, 210, image.height()),
               vertical(QRectF(0, 0, 210, image.height()), QColor(0x7b, 0xa2, 0xe7), kPaneBlue));
    const auto spots = L::controlPanelLayout(view);
    // Converts hot spot i (41 to 56) to pixels; the layout's list starts at hot spot 41.
    const auto spot = [&spots](int i) { return px(spots[std::size_t(i - 41)]); };
    const QStringList items = view == 0 ? words("外观和主题|网络和 Internet 连接|添加/删除程序|声音、语音和音频设备|"
                                                "性能和维护|打印机和其它硬件|用户帐户|日期、时间、语言和区域设置|"
                                                "辅助功能选项|安全中心")
                                        : words("辅助功能选项|添加硬件|添加或删除程序|管理工具|Internet 选项|"
                                                "日期和时间|显示|打印机和传真|鼠标|键盘");
    const QStringList links = view == 0 ? words("切换到经典视图|Windows Update|帮助和支持|其它控制面板选项")
                                        : words("切换到分类视图|Windows Update|帮助和支持|其它选项|网络|声音");
    // The pane: the view switch in a box of its own, the other links under "请参阅".
    const int lastLink = view == 0 ? 54 : 56;
    // Links run from hot spot 51 to 54 in view 0 (four links) and to 56 in view 1 (six links). The
    // first box holds only link 51; the second spans 52 to the last link. Each heading sits 30
    // pixels above its first link and the box ends 8 pixels below its last link.
    paneBox(p, spot(51).top() - 30, spot(51).bottom() + 8, QStringLiteral("控制面板"));
    paneBox(p, spot(52).top() - 30, spot(lastLink).bottom() + 8, QStringLiteral("请参阅"));
    p.setFont(xp::font(12));
    for (int i = 51; i <= lastLink; ++i) {
        const QRectF r = spot(i);
        // Rows narrower than two pixels are treated as absent, and rows beyond the view's text
        // list are skipped.
        if (r.width() <= 1 || i - 51 >= links.size())
            continue;
        // The icon overhangs 8 pixels to the left of the link's hot spot. The view-switch link
        // gets the control-panel icon and the rest the help icon.
        paintIcon(p, QRectF(r.left() - 8, r.top() + 2, 16, 16), i == 51 ? Icon::ControlPanel : Icon::Help);
        p.setPen(kLinkBlue);
        p.drawText(QRectF(r.left() + 12, r.top(), 170 - r.left(), r.height()), Qt::AlignVCenter, links[i - 51]);
    }
    // The heading over the items.
    const double itemsLeft = spot(41).left();
    // The heading and the gradient rule under it start at the first item's left edge and use the
    // larger bold font in view 0.
    p.setPen(QColor(0x4c, 0x60, 0xa0));
    p.setFont(xp::font(view == 0 ? 18 : 13, view == 0));
    p.drawText(QRectF(itemsLeft, 8, 500, 32), Qt::AlignVCenter,
               view == 0 ? QStringLiteral("选择一个类别") : QStringLiteral("控制面板"));
    QLinearGradient rule(itemsLeft, 0, 760, 0);
    rule.setColorAt(0, QColor(0x70, 0xbf, 0xff));
    rule.setColorAt(1, Qt::white);
    p.fillRect(QRectF(itemsLeft, 40, 760 - itemsLeft, 1), rule);
    // Items are hot spots 41 to 50. A slot that is absent or has no text is skipped.
    for (int i = 41; i <= 50; ++i) {
        const QRectF r = spot(i);
        if (r.width() <= 1 || i - 41 >= items.size())
            continue;
        // The icon is at most 44 pixels in the category view and 26 in the classic view, and
        // always 6 pixels less than the row height.
        const double art = std::min(r.height() - 6, view == 0 ? 44.0 : 26.0);
        paintIcon(p, QRectF(r.left(), r.center().y() - art / 2, art, art),
                  (view == 0 ? kCategoryIcons : kClassicIcons)[i - 41]);
        p.setPen(view == 0 ? kLinkBlue : QColor(Qt::black));
        p.setFont(xp::font(view == 0 ? 13 : 12));
        p.drawText(QRectF(r.left() + art + 8, r.top(), 800 - r.left() - art - 12, r.height()),
                   Qt::AlignVCenter | Qt::AlignLeft, items[i - 41]);
    }
    return image;
}

// ---- Desktop panels ------------------------------------------------------------------------

// The desktop above the taskbar (the Start button, a label of the form, must stay uncovered): the
// sample scenes' own desktop, whose icons stand on hot spots 61 to 65.
QImage iconPanel() {
    // Only the top 800 by 568 pixels are kept, so the part of the screen below stays uncovered.
    return desktopPicture().copy(0, 0, 800, 568);
}

QImage iconSelected(int k) {
    // The picture is cut out at hot spot 61 + k from the desktop that desktopPicture draws when
    // given {k}.
    const QRect r = px(*L::fixedHotSpot(61 + k)).toRect();
    return desktopPicture({k}).copy(r);
}

// Parallel to kMyPcIcons, and both are indexed by hot spot minus 92.
const char* const kMyPcItems[11] = {"共享文档",        "Administrator 的文档", "我的文档",      "本地磁盘 (C:)",
                                    "本地磁盘 (D:)",   "本地磁盘 (E:)",        "本地磁盘 (F:)", "3.5 软盘 (A:)",
                                    "DVD 驱动器 (G:)", "可移动磁盘 (H:)",      "控制面板"};
const Icon kMyPcIcons[11] = {Icon::SharedFolder, Icon::Documents, Icon::Documents,   Icon::Drive,
                             Icon::Drive,        Icon::Drive,     Icon::Drive,       Icon::Floppy,
                             Icon::CdDrive,      Icon::Removable, Icon::ControlPanel};

void paintMyPcItem(QPainter& p, const QRectF& r, int i, bool selected) {
    // A selected item gets a translucent blue tint (alpha 60) over the white, rather than the
    // solid menu selection.
    if (selected)
        p.fillRect(r, QColor(0x31, 0x6a, 0xc5, 60));
    // A 32-pixel icon, 3 pixels in and centred vertically; the text wraps within the width that
    // starts 40 pixels in.
    paintIcon(p, QRectF(r.left() + 3, r.top() + (r.height() - 32) / 2, 32, 32), kMyPcIcons[i]);
    p.setPen(selected ? kMenuSelect.darker(120) : QColor(Qt::black));
    p.setFont(xp::font(12));
    p.drawText(r.adjusted(40, 0, 0, 0), Qt::AlignVCenter | Qt::TextWordWrap,
               xp::wrapped(p.font(), QString::fromUtf8(kMyPcItems[i]), r.width() - 40));
}

QImage myComputerPanel() {
    QImage image = opaque({560, 440}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Section headings at fixed y positions, each with a gradient rule one pixel under its
    // 20-pixel text box.
    const struct {
        int y;
        const char* text;
    } heads[] = {{14, "在这台计算机上存储的文件"}, {114, "硬盘"}, {268, "有可移动存储的设备"}, {360, "其它"}};
    for (const auto& h : heads) {
        p.setPen(kLinkBlue);
        p.setFont(xp::font(13, true));
        p.drawText(QRectF(10, h.y, 400, 20), Qt::AlignVCenter, QString::fromUtf8(h.text));
        QLinearGradient g(10, 0, 540, 0);
        g.setColorAt(0, QColor(0x70, 0xbf, 0xff));
        g.setColorAt(1, Qt::white);
        p.fillRect(QRectF(10, h.y + 21, 530, 1), g);
    }
    // Hot spots 92 to 102 map to items 0 to 10, each drawn unselected in its layout rectangle.
    for (int i = 92; i <= 102; ++i)
        paintMyPcItem(p, px(*L::fixedHotSpot(i)), i - 92, false);
    return image;
}

QImage myPcSelected(int i) {
    const Rect r = *L::fixedHotSpot(i);
    // The selected item alone, on white, at the size of its hot spot.
    QImage image = opaque(QSize(int(r.width / 15), int(r.height / 15)), Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintMyPcItem(p, QRectF(0, 0, image.width(), image.height()), i - 92, true);
    return image;
}

// The Start menu's entries by hot spot: 71-81 the right column from the bottom up, 82 and 83 the
// buttons at the foot, 84 "所有程序", 85-91 the left column from the bottom up.
struct StartEntry {
    const char* text; // a pinned program's kind and name, "|" between
    Icon icon;
};
// Indexed by hot spot minus 71. A text with "|" is drawn as two lines, the bold first part over
// the grey second part.
const StartEntry kStartEntries[21] = {
    {"运行(R)...", Icon::Run},
    {"搜索(S)", Icon::Search},
    {"帮助和支持(H)", Icon::Help},
    {"打印机和传真", Icon::Printer},
    {"控制面板(C)", Icon::ControlPanel},
    {"网上邻居", Icon::Network},
    {"我的电脑", Icon::Computer},
    {"我的音乐", Icon::Music},
    {"我的图片", Icon::Pictures},
    {"我最近的文档(D)", Icon::RecentDocs},
    {"我的文档", Icon::Documents},
    {"注销(L)", Icon::LogOff},
    {"关闭计算机(U)", Icon::Shutdown},
    {"所有程序(P)", Icon::Folder},
    {"Windows Media Player", Icon::MediaPlayer},
    {"画图", Icon::Paint},
    {"记事本", Icon::Notepad},
    {"计算器", Icon::Calculator},
    {"命令提示符", Icon::CommandPrompt},
    {"电子邮件|Outlook Express", Icon::Email},
    {"Internet|Internet Explorer", Icon::Internet},
};
const QColor kStartRightFace{0xd3, 0xe5, 0xfa};
const QColor kStartRightText{0x00, 0x14, 0x50};

// One entry in its hot spot's rectangle; `hover` shows it highlighted as the pointer shows it.
void paintStartEntry(QPainter& p, const QRectF& r, int i, bool hover) {
    // i must be between 71 and 91, or the table lookup falls outside kStartEntries.
    const StartEntry& e = kStartEntries[i - 71];
    const QStringList parts = QString::fromUtf8(e.text).split(u'|');
    // Hot spots 71 to 81 are the light right column and 82 and 83 the blue foot; the rest sit in
    // the white left column.
    const bool right = i >= 71 && i <= 81;
    const bool foot = i == 82 || i == 83;
    if (hover)
        p.fillRect(r, foot ? QColor(0x2c, 0x6c, 0xe0) : kMenuSelect);
    // Hot spot 84 has no icon. Its bold label starts 60 pixels in, and a green round arrow is
    // centred 150 pixels from its left edge.
    if (i == 84) {
        p.setFont(xp::font(12, true));
        p.setPen(hover ? QColor(Qt::white) : QColor(Qt::black));
        p.drawText(r.adjusted(60, 0, 0, 0), Qt::AlignVCenter, parts[0]);
        QPainterPath arrow;
        const double x = r.left() + 150, y = r.center().y();
        arrow.addEllipse(QRectF(x - 8, y - 8, 16, 16));
        p.fillPath(arrow, QColor(0x2c, 0x9c, 0x3c));
        QPainterPath tri;
        tri.moveTo(x - 3, y - 5);
        tri.lineTo(x + 4, y);
        tri.lineTo(x - 3, y + 5);
        tri.closeSubpath();
        p.fillPath(tri, Qt::white);
        return;
    }
    // The right column's rows are low: its icons are small so that neighbours never touch.
    const double art = foot ? 24 : right ? 20 : 30;
    // Icon sizes: 24 pixels in the foot, 20 in the right column, 30 in the left. The text starts
    // 10 pixels past the icon.
    paintIcon(p, QRectF(r.left() + 4, r.center().y() - art / 2, art, art), e.icon);
    const QRectF text = r.adjusted(art + 10, 0, 0, 0);
    QColor colour = right ? kStartRightText : QColor(Qt::black);
    // The foot is always white text on blue, and a hovered entry turns white on the selection
    // colour.
    if (foot || hover)
        colour = Qt::white;
    p.setPen(colour);
    // A two-part entry puts its bold first part in the top half and its smaller second part in the
    // bottom half. The second part is grey unless hovered.
    if (parts.size() > 1) {
        p.setFont(xp::font(12, true));
        p.drawText(QRectF(text.left(), text.top() + 2, text.width(), text.height() / 2), Qt::AlignVCenter, parts[0]);
        p.setPen(hover ? QColor(Qt::white) : QColor(0x60, 0x60, 0x60));
        p.setFont(xp::font(11));
        p.drawText(QRectF(text.left(), text.center().y(), text.width(), text.height() / 2 - 2), Qt::AlignVCenter,
                   parts[1]);
        return;
    }
    // In the right column, entries 77 to 81 are bold and 71 to 76 are regular.
    p.setFont(xp::font(12, right && i >= 77));
    p.drawText(text, Qt::AlignVCenter, parts[0]);
}

// The user's picture: a sunflower on a rounded tile, as XP gives a new account.
void paintUserPicture(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(vertical(r, QColor(0x9c, 0xd0, 0xf8), QColor(0x4c, 0x9c, 0xe0)));
    p.drawRoundedRect(r, 4, 4);
    const QPointF c = r.center();
    const double s = r.width() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf8, 0xc8, 0x20));
    // Ten petals, one every 36 degrees around the centre, under a brown disc.
    for (int k = 0; k < 10; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 36);
        p.drawEllipse(QRectF(-s * 0.16, -s * 0.78, s * 0.32, s * 0.46));
        p.restore();
    }
    p.setBrush(QColor(0x7a, 0x48, 0x18));
    p.drawEllipse(c, s * 0.32, s * 0.32);
}

QImage startMenuPanel() {
    QImage image = opaque({380, 476}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A 64-pixel blue header holds the user picture and the account name in shadowed white.
    const QRectF head(0, 0, 380, 64);
    p.fillRect(head, vertical(head, QColor(0x3c, 0x8c, 0xf0), QColor(0x18, 0x54, 0xd0)));
    paintUserPicture(p, QRectF(8, 8, 48, 48));
    p.setFont(xp::font(16, true));
    xp::paintShadowedText(p, QRectF(66, 0, 300, 64), Qt::AlignVCenter, QStringLiteral("Administrator"), Qt::white);
    // The right column runs from x = 190 to the edge and from the header down to the foot at y =
    // 436.
    p.fillRect(QRectF(190, 64, 190, 372), kStartRightFace);
    p.setPen(QColor(0x8c, 0xaa, 0xe6));
    p.drawLine(QPointF(190.5, 64), QPointF(190.5, 436));
    const QRectF foot(0, 436, 380, 40);
    p.fillRect(foot, vertical(foot, QColor(0x3c, 0x84, 0xec), QColor(0x18, 0x50, 0xc8)));
    // Separators between the groups of each column.
    p.setPen(QColor(0xd0, 0xd8, 0xe8));
    // The half-pixel y values keep each 1-pixel separator on a single pixel row.
    for (double y : {155.5, 400.5})
        p.drawLine(QPointF(10, y), QPointF(180, y));
    p.setPen(QColor(0xa8, 0xc4, 0xec));
    for (double y : {216.5, 308.5})
        p.drawLine(QPointF(200, y), QPointF(370, y));
    // Every entry from 71 to 91 is painted unhovered at its layout hot spot.
    for (int i = 71; i <= 91; ++i)
        paintStartEntry(p, px(*L::fixedHotSpot(i)), i, false);
    return image;
}

QImage startPressed(int i) {
    const Rect r = *L::fixedHotSpot(i);
    // The whole panel is painted again and cut at the entry's hot spot, so the hovered entry sits
    // on the panel's own pixels.
    QImage image = startMenuPanel().copy(px(r).toRect());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintStartEntry(p, QRectF(0, 0, image.width(), image.height()), i, true);
    return image;
}

QImage cornerLogo() {
    QImage image = xp::newImage({116, 23});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    xp::paintEmblem(p, QRectF(0, 0, 23, 23));
    xp::paintShadowedText(p, QRectF(27, 0, 89, 23), Qt::AlignVCenter, QStringLiteral("澄溪知源"), Qt::white);
    return image;
}

// ---- Writing ---------------------------------------------------------------------------------

class ChromeWriter {
public:
    // The examdata folder is made once, up front, so that each chrome() call only has to open its
    // own file.
    explicit ChromeWriter(InstallFolder& out) : m_out(out) { QDir().mkpath(out.root() + QStringLiteral("/examdata")); }
    void chrome(const QString& name, const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The image is encoded to PNG in memory first, so the file receives it in one write.
        image.save(&buffer, "PNG");
        QSaveFile file(m_out.root() + QStringLiteral("/examdata/") + name + QStringLiteral(".mxy"));
        // QSaveFile only replaces the target on commit. A failed open, a short write or a failed
        // commit is reported on stderr and clears m_ok, but later pictures are still written.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "mkinstall: cannot write examdata/%s.mxy\n", qPrintable(name));
            m_ok = false;
        }
    }
    // writePicture is called before m_ok is tested, so a bank picture is still written after an
    // earlier failure, and m_ok never returns to true.
    void bank(const QString& id, const QImage& image) { m_ok = m_out.writePicture(id, image) && m_ok; }
    bool ok() const { return m_ok; }

private:
    InstallFolder& m_out;
    bool m_ok = true;
};

// The level-1 pop-up of an element with its item highlights, and its cascades.
void writeLevel1(ChromeWriter& w, const QString& element, QChar bar) {
    // Laid out from origin 1,1. An element with no rows in this layout gets no pop-up and no
    // highlights.
    const auto rects = L::level1Layout(element, 1, 1);
    if (rects.empty())
        return;
    const auto text = [&](int k) { return itemText(element, k); };
    // A row gets a cascade arrow when the submenu code for that row is in the layout's cascade
    // list.
    const auto arrow = [&](int k) { return L::inCascadeList(L::submenuCode(element, k)); };
    w.chrome(L::popupPicture(element), popupPicture(rects, text, arrow));
    for (int k = 1; k <= int(rects.size()); ++k) {
        // Elements that borrow another's highlights ("63", "S6", the first rows of "Z3") leave them
        // to their owner.
        const QString name = L::level1Highlight(element, bar, k);
        // Only highlights whose names start with this element's code are written here.
        if (name.startsWith(element))
            w.chrome(name, itemHighlight(rects[std::size_t(k - 1)], text(k), arrow(k)));
    }
}

// The hand-placed cascades have rows for fifteen entries; the pictures show the entries there are.
std::vector<Rect> usedRows(std::vector<Rect> rects, const QString& code) {
    // Rows beyond the code's entry count are dropped: 15 rows and a 4-entry list leave 4 rows. A
    // code with no texts keeps every row.
    const qsizetype entries = menuTexts().value(code).size();
    if (entries > 0 && entries < qsizetype(rects.size()))
        rects.resize(std::size_t(entries));
    return rects;
}

void writeLevel2(ChromeWriter& w, const QString& submenu) {
    const auto rects = usedRows(L::level2Layout(submenu, 1, 1), submenu);
    const auto text = [&](int k) { return itemText(submenu, k); };
    // Only the first four rows of "8410" open further cascades; every other level-2 row has no
    // arrow.
    const auto arrow = [&](int k) { return submenu == u"8410" && k <= 4; };
    w.chrome(submenu + QStringLiteral("77"), popupPicture(rects, text, arrow));
    for (int k = 1; k <= int(rects.size()); ++k)
        w.chrome(L::level2Highlight(submenu, k), itemHighlight(rects[std::size_t(k - 1)], text(k), arrow(k)));
}

void writeLevel3(ChromeWriter& w, int item2) {
    // item2 = 1 gives "SS01"; all four level-3 menus share one layout.
    const QString code = QStringLiteral("SS0%1").arg(item2);
    const auto rects = usedRows(L::level3Layout(1, 1), code);
    const auto text = [&](int k) { return itemText(code, k); };
    w.chrome(L::level3Picture(item2), popupPicture(rects, text, [](int) { return false; }));
    for (int k = 1; k <= int(rects.size()); ++k)
        w.chrome(L::level3Highlight(item2, k), itemHighlight(rects[std::size_t(k - 1)], text(k), false));
}

} // namespace

// The exported functions below return single pictures made by the same painters that
// writeChromePictures uses.
QImage menuBarPicture(QChar windowType) {
    return menuBar(windowType);
}
QImage toolbarPicture() {
    return toolbar(false);
}
QImage taskPanePicture(int variant) {
    return taskPane(variant);
}
QImage controlPanelPicture(int view) {
    return controlPanelView(view);
}
QImage startMenuPicture() {
    return startMenuPanel();
}
QImage startEntryPicture(int hotSpot) {
    return startPressed(hotSpot);
}
QImage popupMenuPicture(const QString& element) {
    // The same pop-up that writeLevel1 writes, but with every layout row kept and no highlights.
    return popupPicture(
        L::level1Layout(element, 1, 1), [&](int k) { return itemText(element, k); },
        [&](int k) { return L::inCascadeList(L::submenuCode(element, k)); });
}

bool writeChromePictures(InstallFolder& out) {
    ChromeWriter w(out);

    // Menu bars with their titles' hover pictures and menus.
    for (QChar bar : QStringView(u"ABCDEFG")) {
        // Each bar letter from A to G gets its bar picture named after the letter, then a pressed
        // title and a level-1 pop-up for each title.
        w.chrome(QString(bar) + QStringLiteral("00000"), menuBar(bar));
        const auto spots = L::menuBarLayout(bar, 1, 1);
        const QStringList titles = barTitles().value(bar);
        for (int i = 1; i <= titles.size(); ++i) {
            // Title i's element code names both the pressed-title picture and the pop-up that
            // writeLevel1 writes for it.
            const QString code = L::elementCode(bar, i);
            w.chrome(L::pressedPicture(code), titlePicture((*spots)[std::size_t(i - 1)], titles[i - 1], true));
            writeLevel1(w, code, bar);
        }
    }

    // Toolbars: hover ("88") and pressed ("99") buttons, the views drop-down and the background menu.
    w.chrome(QStringLiteral("1100W1"), toolbar(false));
    // Written once without the address box and once with it.
    w.chrome(QStringLiteral("1100W2"), toolbar(true));
    for (const ToolButton& b : kToolButtons) {
        const QString code = QString::number(b.hotSpot);
        // Each button's hover frame goes under the name that pressedPicture gives, and its sunken
        // frame under the name that selectedPicture gives.
        w.chrome(L::pressedPicture(code), toolState(b.hotSpot, 1));
        w.chrome(L::selectedPicture(code), toolState(b.hotSpot, 2));
    }
    // Pop-ups that belong to no menu bar; each is written with 'A' as its bar.
    for (const char16_t* code : {u"23", u"25", u"61", u"62", u"64", u"65", u"69", u"70", u"95", u"S1", u"S2", u"S3",
                                 u"S5", u"S6", u"S7", u"S8", u"84", u"80", u"Z3"})
        writeLevel1(w, QString::fromUtf16(code), u'A');
    // Level 2 and 3: every pop-up of the cascade list that has a picture of its own.
    for (const char16_t* sub :
         {u"A104", u"A110", u"A111", u"A112", u"A301", u"A303", u"A309", u"A312", u"A403", u"6901", u"8401", u"8408",
          u"8409", u"8410", u"F302", u"C313", u"C502", u"C503", u"D305"})
        writeLevel2(w, QString::fromUtf16(sub));
    // The four level-3 menus, "SS01" to "SS04".
    for (int item2 = 1; item2 <= 4; ++item2)
        writeLevel3(w, item2);

    // Task panes and control-panel views.
    for (int k = 1; k <= 4; ++k)
        w.chrome(QStringLiteral("41A00%1").arg(k), taskPane(k));
    // View 0 is the category view and view 1 the classic view.
    w.chrome(QStringLiteral("NN0000"), controlPanelView(0));
    w.chrome(QStringLiteral("NN0001"), controlPanelView(1));

    // Selected desktop icons, My Computer items and hovered Start entries.
    for (int k = 0; k < 5; ++k)
        w.chrome(L::selectedPicture(QString::number(61 + k)), iconSelected(k));
    // Item codes come from elementCode with '0' and the hot spot, 92 to 102.
    for (int i = 92; i <= 102; ++i)
        w.chrome(L::selectedPicture(L::elementCode(u'0', i)), myPcSelected(i));
    // Hot spots 71 to 91: each entry hovered, cut from the Start panel at its hot spot.
    for (int i = 71; i <= 91; ++i)
        w.chrome(L::pressedPicture(QString::number(i)), startPressed(i));

    // The panels of the bank.
    w.bank(QStringLiteral("9lX001"), iconPanel());
    // Bank pictures go through InstallFolder::writePicture; the bank's control panel is the
    // category view.
    w.bank(QStringLiteral("9lX002"), myComputerPanel());
    w.bank(QStringLiteral("9lX003"), controlPanelView(0));
    w.bank(QStringLiteral("9lX005"), startMenuPanel());
    w.bank(QStringLiteral("l62009"), cornerLogo());
    // True only if every examdata file and every bank picture was written.
    return w.ok();
}

} // namespace mkinstall
