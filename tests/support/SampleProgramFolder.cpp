#include "SampleProgramFolder.h"

#include "TestSupport.h"

#include "shell/Globals.h"
#include "shell/ProductInfo.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

SampleProgramFolder::SampleProgramFolder() {
    const QDir sample(sampleAppDir());
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString relative = sample.relativeFilePath(from);
        // Neither the program nor the records of a run made there belong to the copy.
        if (relative.startsWith(QStringLiteral("ksdata/")) || QFileInfo(from).isExecutable())
            continue;
        const QString to = file(relative);
        QDir().mkpath(QFileInfo(to).absolutePath());
        // The pictures are only read, so links to them are enough. The bank's own files ("2888..")
        // are copied: the program writes its session slots among them, and a write through a link
        // would change the sample itself.
        if (QFileInfo(from).fileName().startsWith(QStringLiteral("2888")))
            QFile::copy(from, to);
        else
            QFile::link(from, to);
    }
    QDir().mkpath(file(QStringLiteral("ksdata")));
    shell::readInfo();
}

QString SampleProgramFolder::bankFolder() const {
    return shell::gDataPath;
}

QString SampleProgramFolder::recordFile(const QString& name) const {
    return file(QStringLiteral("ksdata/") + name + QStringLiteral(".mxy"));
}

} // namespace testsupport
