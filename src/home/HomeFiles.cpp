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

std::optional<QString> fileLine(const QString& path, int n) {
    return platform::TextFile::readLine(path, n);
}

} // namespace home
