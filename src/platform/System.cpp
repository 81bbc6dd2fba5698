#include "System.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QLockFile>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <memory>
#include <sys/utsname.h>
#include <unistd.h>

namespace platform {

namespace {

QString g_programFolder;

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
Clock* g_clock = nullptr;

class DesktopLauncher : public Launcher {
public:
    bool open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};
Launcher* g_launcher = nullptr;

Launcher& launcher() {
    static DesktopLauncher desktop;
    return g_launcher ? *g_launcher : desktop;
}

} // namespace

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

QString programFolder() {
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
    g_programFolder = folder;
}

QString versionFromRelease(QStringView release) {
    // "6.1.0-18-amd64" -> "6.1": the numbers are given back as numbers, as the Windows call returns them.
    const auto number = [&release](qsizetype& at) -> int {
        const qsizetype start = at;
        while (at < release.size() && release[at].unicode() >= u'0' && release[at].unicode() <= u'9' && at - start < 9)
            ++at;
        return at == start ? -1 : release.mid(start, at - start).toInt();
    };
    qsizetype at = 0;
    const int major = number(at);
    if (major < 0 || at >= release.size() || release[at] != u'.')
        return QStringLiteral("Unknown");
    ++at;
    const int minor = number(at);
    if (minor < 0)
        return QStringLiteral("Unknown");
    return QString::number(major) + u'.' + QString::number(minor);
}

QString osVersion() {
    utsname name{};
    if (uname(&name) != 0)
        return QStringLiteral("Unknown");
    return versionFromRelease(QString::fromLocal8Bit(name.release));
}

bool openUrl(const QString& url) {
    const QUrl link(url.trimmed(), QUrl::TolerantMode);
    const QString scheme = link.scheme().toLower();
    // Links come from data files and the server: never let one start a local program or open a file.
    if (!link.isValid() || (scheme != u"http" && scheme != u"https") || link.host().isEmpty())
        return false;
    return launcher().open(link);
}

bool openFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    return launcher().open(QUrl::fromLocalFile(path));
}

Clock& clock() {
    static SystemClock systemClock;
    return g_clock ? *g_clock : systemClock;
}

void setClock(Clock* clock) {
    g_clock = clock;
}

void setLauncher(Launcher* launcher) {
    g_launcher = launcher;
}

QString instanceLockPath(const QString& name) {
    QString fileName;
    for (QChar c : name)
        fileName += (c.unicode() < 0x80 && c.isLetterOrNumber()) ? c : QChar(u'_');
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty() && QDir().mkpath(folder))
        return folder + u'/' + fileName + QStringLiteral(".lock");
    // The shared temporary folder is every user's: the name carries the user, so that one user's run
    // never refuses another's.
    return QDir::tempPath() + u'/' + fileName + u'-' + QString::number(::getuid()) + QStringLiteral(".lock");
}

bool acquireInstanceLock(const QString& name) {
    // Held until the process ends; a second call from the same process finds it held by itself.
    static QHash<QString, std::shared_ptr<QLockFile>> held;
    if (held.contains(name))
        return true;
    auto lock = std::make_shared<QLockFile>(instanceLockPath(name));
    // No age limit: only a lock whose process is gone counts as stale, however long a run lasts.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    held.insert(name, lock);
    return true;
}

} // namespace platform
