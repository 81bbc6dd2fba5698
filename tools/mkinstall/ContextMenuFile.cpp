#include "ContextMenuFile.h"

#include "InstallFolder.h"

#include "engine/ContextMenuFile.h"

namespace mkinstall {

namespace {

using engine::ContextMenuFile;

// One menu: the five headers with their sub-menus and the four top-level lists, in the order the
// record stands in the file. nullptr is "0", no header or no list.
struct Menu {
    int group;  // 1 (codes 3xxx) to 4 (6xxx and 8xxx)
    int record; // 1 to 9: a code's hundreds digit
    const char16_t* header1;
    const char16_t* sub1;
    const char16_t* list1; // a code's tens digit 2
    const char16_t* header2;
    const char16_t* sub2;
    const char16_t* list2; // 4
    const char16_t* header3;
    const char16_t* sub3;
    const char16_t* list3; // 6
    const char16_t* header4;
    const char16_t* sub4;
    const char16_t* header5;
    const char16_t* sub5;
    const char16_t* list4; // 9
};

// A code names record R, list A and entry I as GRAI: 3150 is "新建" > "文件夹" on the desktop.
const Menu kMenus[] = {
    // Desktop background
    {1, 1, u"排列图标(I)", u"名称(N)|大小(S)|类型(T)|修改时间(M)|-|按组排列(G)|自动排列(A)|对齐到网格(L)", u"刷新(E)",
     nullptr, nullptr, u"粘贴(P)|粘贴快捷方式(S)", u"新建(W)",
     u"文件夹(F)|快捷方式(S)|-|公文包|文本文档|Microsoft Word 文档|压缩(zipped)文件夹", u"属性(R)", nullptr, nullptr,
     nullptr, nullptr, nullptr},
    // A file or folder
    {1, 2, nullptr, nullptr, u"打开(O)|资源管理器(X)|搜索(E)...|-|共享和安全(H)...", u"发送到(N)",
     u"压缩(zipped)文件夹|桌面快捷方式|邮件接收者|我的文档|3.5 软盘 (A:)", u"剪切(T)|复制(C)", nullptr, nullptr,
     u"创建快捷方式(S)|删除(D)|重命名(M)", nullptr, nullptr, nullptr, nullptr, u"属性(R)"},
    // My Computer
    {1, 3, nullptr, nullptr, u"打开(O)|资源管理器(X)|搜索(E)...|管理(G)", nullptr, nullptr,
     u"映射网络驱动器(N)...|断开网络驱动器(I)...", nullptr, nullptr, u"创建快捷方式(S)|删除(D)|重命名(M)", nullptr,
     nullptr, nullptr, nullptr, u"属性(R)"},
    // Recycle Bin
    {1, 4, nullptr, nullptr, u"打开(O)|资源管理器(X)", nullptr, nullptr, u"清空回收站(B)", nullptr, nullptr,
     u"创建快捷方式(S)", nullptr, nullptr, nullptr, nullptr, u"属性(R)"},
    // Taskbar
    {1, 5, u"工具栏(T)", u"地址|链接|语言栏|桌面|快速启动|-|新建工具栏(N)...",
     u"层叠窗口(S)|横向平铺窗口(H)|纵向平铺窗口(E)|显示桌面(S)", nullptr, nullptr, u"任务管理器(K)", nullptr, nullptr,
     u"锁定任务栏(L)|属性(R)", nullptr, nullptr, nullptr, nullptr, nullptr},
    // A text box
    {2, 1, nullptr, nullptr, u"撤消(U)", nullptr, nullptr, u"剪切(T)|复制(C)|粘贴(P)|删除(D)", nullptr, nullptr,
     u"全选(A)", nullptr, nullptr, nullptr, nullptr, nullptr},
    // A drive
    {4, 1, nullptr, nullptr, u"打开(O)|资源管理器(X)|搜索(E)...", nullptr, nullptr, u"共享和安全(H)...|格式化(A)...",
     nullptr, nullptr, u"复制(C)|创建快捷方式(S)|重命名(M)", nullptr, nullptr, nullptr, nullptr, u"属性(R)"},
};

QString orAbsent(const char16_t* text) {
    return text ? QString::fromUtf16(text) : QString::fromUtf16(ContextMenuFile::kAbsent);
}

} // namespace

QStringList contextMenuLines() {
    QStringList lines(4 * ContextMenuFile::kGroupLines, QString::fromUtf16(ContextMenuFile::kAbsent));
    for (const Menu& m : kMenus) {
        const int first = (m.group - 1) * ContextMenuFile::kGroupLines + (m.record - 1) * ContextMenuFile::kRecordLines;
        // Line 1 of a record is not read; it names the menu for whoever edits the file.
        const QString record[ContextMenuFile::kRecordLines] = {QStringLiteral("%1%2").arg(m.group + 2).arg(m.record),
                                                               orAbsent(m.header1),
                                                               orAbsent(m.sub1),
                                                               orAbsent(m.list1),
                                                               orAbsent(m.header2),
                                                               orAbsent(m.sub2),
                                                               orAbsent(m.list2),
                                                               orAbsent(m.header3),
                                                               orAbsent(m.sub3),
                                                               orAbsent(m.list3),
                                                               orAbsent(m.header4),
                                                               orAbsent(m.sub4),
                                                               orAbsent(m.header5),
                                                               orAbsent(m.sub5),
                                                               orAbsent(m.list4)};
        for (int i = 0; i < ContextMenuFile::kRecordLines; ++i)
            lines[first + i] = record[i];
    }
    return lines;
}

void writeContextMenuFile(InstallFolder& out) {
    out.writeText(QString::fromUtf16(ContextMenuFile::kFileName), contextMenuLines());
}

} // namespace mkinstall
