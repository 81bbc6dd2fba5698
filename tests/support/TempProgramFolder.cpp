/*
 * Points the program folder at a temporary directory for as long as the object lives, and clears
 * it on destruction. write creates any missing subfolders and writes whole text files, scrambled
 * on request. setServer writes a settings.ini with a server base.
 */
#include "TempProgramFolder.h"

#include "platform/Scramble.h"
#include "platform/System.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

namespace testsupport {

TempProgramFolder::TempProgramFolder() {
    platform::setProgramFolder(m_dir.path());
}

TempProgramFolder::~TempProgramFolder() {
    platform::setProgramFolder(QString());
}

void TempProgramFolder::write(const QString& relative, const QStringList& lines, bool scrambled) {
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList out;
    for (int i = 0; i < lines.size(); ++i)
        out << (scrambled ? platform::scramble(lines[i], i % 2 == 1) : lines[i]);
    platform::TextFile::writeWhole(path, out);
}

void TempProgramFolder::setServer(const QString& base) {
    write(QStringLiteral("settings.ini"), {QStringLiteral("[server]"), QStringLiteral("base=") + base});
}

} // namespace testsupport
