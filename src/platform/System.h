#pragma once

#include <QDateTime>
#include <QString>

namespace platform {

// What the program sets for its own process before anything else runs. A write past a file-size
// limit (ulimit -f, a container's limit) would end the process with SIGXFSZ before the writer could
// see the error; with the signal ignored the write fails with EFBIG, as on a full disk, and the
// record writers keep the old file and remove their temporary one.
void prepareProcess();

// The folder of the executable: the program folder that holds ver.txt, the bank and ksdata/.
// Tests point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder); // empty restores the executable's folder

// "major.minor" of the running kernel, or "Unknown".
QString osVersion();
// The "major.minor" part of a kernel release text ("6.1.0-18-amd64" gives "6.1"), or "Unknown".
QString versionFromRelease(QStringView release);

// Opens a web link in the user's browser; only http and https links are opened. Returns whether
// the link was handed on.
bool openUrl(const QString& url);
// Opens a folder in the file manager.
bool openFolder(const QString& path);

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
Clock& clock();
void setClock(Clock* clock); // nullptr restores the system clock

// Desktop opening of links and folders goes through here, so tests can see what was asked.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool open(const QUrl& url) = 0;
};
void setLauncher(Launcher* launcher); // nullptr restores the desktop launcher

// Single-instance test. The lock lives in the user's runtime folder and is tied to the running
// process, so a run that crashed never leaves it stuck. Returns false when another instance holds it.
bool acquireInstanceLock(const QString& name);
// The lock file that acquireInstanceLock uses for `name`.
QString instanceLockPath(const QString& name);

} // namespace platform
