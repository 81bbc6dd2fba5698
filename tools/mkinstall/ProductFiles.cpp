#include "ProductFiles.h"

#include "InstallFolder.h"

#include <QFileInfo>

namespace mkinstall {

namespace {

constexpr int kUnitLines = 21; // units 0 to 20
constexpr int kInfoEntries = 41;

} // namespace

QStringList productInfoLines() {
    QStringList lines{
        // The question bar's caption begins with the first two characters of the module name.
        QStringLiteral("XP"),
        QStringLiteral("Windows XP 考试练习系统"),
        InstallFolder::bankFolderName(),
        QString::number(kModuleNo),
    };
    const QStringList units{
        QStringLiteral("Windows XP 基本操作"), QStringLiteral("文件和文件夹管理"), QStringLiteral("控制面板与系统设置"),
        QStringLiteral("附件程序的使用"),      QStringLiteral("综合操作"),
    };
    for (int u = 0; u < kUnitLines; ++u)
        lines << units.value(u);
    return lines;
}

QString makerName() {
    // One brand throughout: the maker is the product's namesake.
    return QStringLiteral("澄溪知源信息科技有限公司");
}

QStringList configOverrideLines() {
    QStringList e(kInfoEntries);
    e[0] = QStringLiteral("澄溪知源");
    // The links and contact details are placeholders: the sample installation names no real server.
    e[1] = QStringLiteral("https://example.com/");
    e[2] = QStringLiteral("https://example.com/xp/");
    e[3] = QStringLiteral("https://example.com/chat/10000");
    e[4] = QStringLiteral("https://example.com/chat/10001");
    e[5] = QStringLiteral("https://example.com/help/");
    e[6] = QStringLiteral("https://example.com/download/");
    e[7] = makerName();
    e[8] = QStringLiteral("澄溪1");
    e[9] = QStringLiteral("全域岗位人员电脑应用技能测评练习系统");
    e[10] = QStringLiteral("400-000-0000");
    e[11] = QStringLiteral("10000");
    e[12] = QStringLiteral("qlvt");
    e[15] = QStringLiteral("qlvt");
    e[16] = QStringLiteral("example.com");
    e[26] = QStringLiteral("2015");
    e[29] = QStringLiteral("&H666666");
    e[30] = QStringLiteral("240");
    e[31] = QStringLiteral("5040");
    e[32] = QStringLiteral("7440");
    e[33] = QStringLiteral("9930");
    e[34] = QStringLiteral("2");
    return e;
}

QStringList advertLines() {
    // Text ("◎" breaks the line), colour as a number (blue 12, 127, 233 as 0xBBGGRR), link.
    return {QStringLiteral("题库每月更新，考前请单击“更新”取得最新题目"), QString::number(0xe97f0c),
            QStringLiteral("https://example.com/xp/")};
}

void writeProductFiles(InstallFolder& out) {
    const QString bank = InstallFolder::bankFolderName() + u'/';
    out.writeScrambled(QStringLiteral("ver.txt"), productInfoLines());
    out.writeScrambled(bank + QStringLiteral("288901.mxy"), configOverrideLines());
    // "0": the first start of the sample installation writes its registry values once.
    out.writeText(bank + QStringLiteral("288892.mxy"), {QStringLiteral("0")});
    out.writeText(bank + QStringLiteral("288895.mxy"), {QStringLiteral("202612010900")});
    out.writeText(bank + QStringLiteral("288899.mxy"), {QString::number(kModuleNo)});
    // No server: the program then never makes a network request.
    out.writeText(QStringLiteral("settings.ini"), {QStringLiteral("[server]"), QStringLiteral("base=")});
    // Created only; records a user already has there are left alone.
    out.makeDir(QStringLiteral("ksdata"));
    // The advert strip's text until an update downloads the server's: without a server it stays, so
    // the home form has its strip; one already there (a downloaded one) is left alone.
    const QString advert = QStringLiteral("ksdata/170100.mxy");
    if (!QFileInfo::exists(out.root() + u'/' + advert))
        out.writeText(advert, advertLines());
}

} // namespace mkinstall
