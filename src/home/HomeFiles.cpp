/*
 * Maps bank names to files in the question-bank folder and record names to files in the program
 * folder's ksdata folder, probes whether that folder can be written, and reads one line of a file.
 */
#include "HomeFiles.h"

#include "platform/System.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "shell/Globals.h"

#include <QDir>
#include <QFileInfo>

namespace home {

QString bankFile(const QString& name) {
    return platform::findFile(shell::gDataPath, name + QStringLiteral(".mxy"));
}

QString recordFile(const QString& name) {
    return platform::findFile(platform::programFolder() + QStringLiteral("/ksdata/"), name + QStringLiteral(".mxy"));
}

bool recordsWritable() {
    const QString probe = recordFile(kLearnedFlagsFile);
    // The folder is made first, so a deleted ksdata folder is not taken for an unwritable one; the
    // probe is then cancelled, keeping only whether the open worked.
    QDir().mkpath(QFileInfo(probe).path());
    platform::WholeFile file(probe);
    const bool writable = file.open();
    file.cancel();
    return writable;
}

std::optional<QString> fileLine(const QString& path, int n) {
    return platform::TextFile::readLine(path, n);
}

} // namespace home
