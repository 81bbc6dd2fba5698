#include "ProductInfo.h"

#include "ErrorReport.h"
#include "Globals.h"
#include "forms/MsgBox.h"
#include "platform/Registry.h"
#include "platform/Scramble.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>

namespace shell {

namespace {

const QString kTag = QStringLiteral("readInfo");

// Reads a scrambled file into gInfo, line k to entry k + firstEntry. A missing file is reported and
// leaves the entries as they are.
void readScrambled(const QString& path, int firstEntry, std::array<QString, kInfoCount>& entries) {
    const auto lines = platform::TextFile::readFirst(path, kInfoCount - firstEntry);
    if (!lines) {
        raiseError(kTag, kErrFileNotFound);
        return;
    }
    int entry = firstEntry;
    for (const QString& line : *lines) {
        if (entry >= kInfoCount)
            break;
        const platform::DescrambleResult r = platform::descramble(line);
        for (int i = 0; i < r.invalidGroups; ++i)
            raiseError(kTag, kErrInvalidCall);
        entries[entry++] = r.text;
    }
}

QString twoDigitModule() {
    const QString s = QStringLiteral("0") + QString::number(gModuleNo);
    return s.right(2);
}

void writeFirstRunValues() {
    const QString firstRun = platform::findFile(gDataPath, QStringLiteral("288892.mxy"));
    const auto line = platform::TextFile::readLine(firstRun, 1);
    if (!line) {
        if (!QFileInfo::exists(firstRun))
            raiseError(kTag, kErrFileNotFound);
        return;
    }
    if (*line != QStringLiteral("0"))
        return;
    const QString key = QStringLiteral("Software\\") + gInfo[15];
    const QString nn = twoDigitModule();
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    int count = 0;
    SetRegValue(key, QStringLiteral("ProPath") + nn, 1, platform::programFolder() + QString(72, u'*'), count);
    SetRegValue(key, QStringLiteral("ProName") + nn, 1, exe.completeBaseName() + QString(36, u'*'), count);
    if (!platform::TextFile::writeWhole(firstRun, {QStringLiteral("1")}))
        raiseError(kTag, kErrPathAccess);
}

} // namespace

QString infoDefault(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("澄溪知源");
    case 7:
        return QStringLiteral("江城禾川信息科技有限公司");
    case 8:
        return QStringLiteral("澄溪1");
    case 9:
        return QStringLiteral("全域岗位人员电脑应用技能测评练习系统");
    case 12:
    case 15:
        return QStringLiteral("qlvt");
    case 26:
        return QStringLiteral("2015");
    case 29:
        return QStringLiteral("&H666666");
    case 30:
        return QStringLiteral("240");
    case 31:
        return QStringLiteral("5040");
    case 32:
        return QStringLiteral("7440");
    case 33:
        return QStringLiteral("9930");
    case 34:
        return QStringLiteral("2");
    default:
        // The maker's addresses, links and numbers (1 to 6, 10, 11, 16) come only from the bank's
        // override: no address is built into the program.
        return QString();
    }
}

QString ProductCaption() {
    return gInfo[0] + gInfo[9] + QStringLiteral("——") + gModuleName + QStringLiteral("模块");
}

void readInfo() {
    std::array<QString, kInfoCount> fromVer;
    for (int i = 0; i < kInfoCount; ++i)
        fromVer[i] = infoDefault(i);
    readScrambled(platform::findFile(platform::programFolder(), QStringLiteral("ver.txt")), 1, fromVer);

    gModuleName = platform::trimSpaces(fromVer[1]);
    gSoftName = platform::trimSpaces(fromVer[2]);
    // The bank folder is a name inside the program folder, never a path: a name that could lead
    // elsewhere ("..", "/") is reported and the program folder itself is used, as for an empty name.
    QString bankFolder = platform::trimSpaces(fromVer[3]);
    if (!bankFolder.isEmpty() && !platform::isSafeName(bankFolder)) {
        raiseError(kTag, kErrPathAccess);
        bankFolder.clear();
    }
    gDataPath = platform::programFolder() + u'/' + bankFolder + u'/';
    bool ok = true;
    gModuleNo = platform::toInt(platform::val(fromVer[4]), &ok);
    if (!ok || gModuleNo < -32768 || gModuleNo > 32767) {
        raiseError(kTag, kErrOverflow);
        gModuleNo = 0;
    }
    for (int u = 0; u <= 20; ++u)
        gUnitInfo[u][1] = platform::trimSpaces(fromVer[u + 5]);

    // ver.txt only feeds the derived values above; the table itself is the defaults overlaid by the
    // bank's override, so an override shorter than 41 lines never turns a unit name into a title.
    for (int i = 0; i < kInfoCount; ++i)
        gInfo[i] = infoDefault(i);
    readScrambled(platform::findFile(gDataPath, QStringLiteral("288901.mxy")), 0, gInfo);
    for (QString& entry : gInfo)
        entry = platform::trimSpaces(entry);

    forms::setAppTitle(ProductCaption());
    writeFirstRunValues();
}

long SetRegValue(const QString& subKey, const QString& valueName, int valueType, const QString& value, int& byteCount) {
    QByteArray data;
    switch (valueType) {
    case 1:
    case 2:
        // The whole GBK form is stored: counting characters instead of bytes would drop one byte
        // for every Chinese character in the path.
        data = platform::toGbk(value);
        byteCount = int(data.size());
        break;
    case 4: {
        const qint32 n = qint32(platform::toInt(platform::val(value)));
        byteCount = 4;
        const qint32 le = qToLittleEndian(n);
        data = QByteArray(reinterpret_cast<const char*>(&le), 4);
        break;
    }
    case 3: {
        const qint32 n = qint32(platform::toInt(platform::val(value)));
        byteCount = std::clamp(byteCount, 0, 4);
        const qint32 le = qToLittleEndian(n);
        data = QByteArray(reinterpret_cast<const char*>(&le), byteCount);
        break;
    }
    default:
        return 0;
    }
    return platform::registry().setValue(subKey, valueName, valueType, data);
}

} // namespace shell
