#include "HomeFiles.h"

#include "platform/System.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

namespace home {

QString bankFile(const QString& name) {
    return platform::findFile(shell::gDataPath, name + QStringLiteral(".mxy"));
}

QString recordFile(const QString& name) {
    return platform::findFile(platform::programFolder() + QStringLiteral("/ksdata/"), name + QStringLiteral(".mxy"));
}

QString paperWrongFile(int slot) {
    return recordFile(QStringLiteral("1824%1").arg(slot, 2, 10, QChar(u'0')));
}

std::optional<QString> fileLine(const QString& path, int n) {
    return platform::TextFile::readLine(path, n);
}

} // namespace home
