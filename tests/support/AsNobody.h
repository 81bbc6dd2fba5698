#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// Permissions do not stop root. Run as root, AsNobody runs the handlers of its scope with the
// file-system identity of "nobody" (this thread only, set back at the end of the scope), so that a
// folder's or a file's permissions stop their writes as they stop a candidate's own account. Run as
// an ordinary user, the permissions already stop the test itself, and AsNobody changes nothing.
class AsNobody {
public:
    static constexpr uid_t kNobody = 65534;

    // Whether files can be given to another user (lockOneRecord and the like): only root can.
    static bool canGiveAway() { return ::geteuid() == 0; }

    AsNobody() : m_switched(canGiveAway()) {
        if (!m_switched)
            return;
        ::setfsgid(kNobody);
        ::setfsuid(kNobody);
    }
    ~AsNobody() {
        if (!m_switched)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    static bool setMode(const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }

    // The program folder open to nobody: readable throughout, its bank folder writable.
    static bool openProgramFolder(const QString& root) {
        return setMode(root, 0755) && setMode(root + QStringLiteral("/tk"), 0777);
    }

    // The records folder shared as a sticky folder (as /tmp is) in which every record but `locked`
    // belongs to nobody: nobody can replace each of them, but neither replace nor remove that one.
    // Needs canGiveAway().
    static bool lockOneRecord(const QString& root, const QString& locked) {
        const QString records = root + QStringLiteral("/ksdata");
        if (!setMode(records, 01777))
            return false;
        QDirIterator it(records, QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName() != locked + QStringLiteral(".mxy") &&
                ::chown(QFile::encodeName(path).constData(), kNobody, kNobody) != 0)
                return false;
        }
        return true;
    }

private:
    bool m_switched;
};
