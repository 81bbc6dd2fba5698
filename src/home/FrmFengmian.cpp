#include "FrmFengmian.h"

#include "forms/Label.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/App.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"

namespace home {

using namespace shell;

FrmFengmian::FrmFengmian() : forms::Form(QStringLiteral("FrmFengmian")), LblInfo(QStringLiteral("LblInfo")) {
    setBackColor(QColor(0x3a, 0x6e, 0xa5));
    LblCaption = new forms::Label(this, QStringLiteral("LblCaption"));
    LblCaption->setForeColor(Qt::white);
    LblCaption->setAutoSize(true);
    LblInfo.create(0, this);
}

void FrmFengmian::formLoad() {
    gScaleX = 1.0;
    gScaleY = 1.0;
    FengMainCsh();
}

int bankModuleNumber() {
    const auto line = platform::TextFile::readLine(platform::findFile(gDataPath, QStringLiteral("288899.mxy")), 1);
    bool ok = true;
    const int n = platform::toInt(platform::val(line.value_or(QString())), &ok);
    return ok ? n : -1;
}

void FrmFengmian::FengMainCsh() {
    const auto version = platform::TextFile::readLine(platform::findFile(gDataPath, QStringLiteral("288895.mxy")), 1);
    gBankVersion = platform::trimSpaces(version.value_or(QString()));

    if (bankModuleNumber() != gModuleNo) {
        endApplication();
        return;
    }

    setCaption(QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
    move(0, 0, 12000 * gScaleX, 9000 * gScaleY);
    centreOnScreen();
    LblCaption->move(240 * gScaleX, 120 * gScaleY);
    LblCaption->setFontSize(10 * gScaleX);
    LblCaption->setCaption(gSoftName);
    if (forms::Label* info = LblInfo[0]) {
        info->setCaption(QStringLiteral("题库版本：V") + version.value_or(QString()));
        info->setFontSize(9 * gScaleX);
        info->setForeColor(Qt::white);
        info->setAutoSize(true);
        info->move(240 * gScaleX, 8670 * gScaleY);
        info->setVisible(true);
    }
}

} // namespace home
