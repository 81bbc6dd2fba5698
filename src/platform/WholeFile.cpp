#include "WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString randomSuffix() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return suffix;
}

} // namespace

WholeFile::WholeFile(const QString& target) : m_target(target) {}

WholeFile::~WholeFile() {
    cancel();
}

bool WholeFile::open() {
    if (m_fd >= 0 || m_target.isEmpty())
        return false;
    // The name pattern is the one that removeStaleTemporaries() clears after a kill; the mode is
    // left to the umask, as for any file the program creates.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = m_target + u'.' + randomSuffix();
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // A file that is replaced keeps its permissions.
            struct stat old {};
            if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode))
                ::fchmod(fd, old.st_mode & 07777);
            m_fd = fd;
            m_temporary = candidate;
            m_failed = false;
            m_written = 0;
            m_unflushed = 0;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool WholeFile::write(QByteArrayView bytes) {
    if (m_fd < 0 || m_failed)
        return false;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) { // a full disk, a size limit or an input/output error: the file can never be whole
            m_failed = true;
            return false;
        }
        data += n;
        left -= n;
        m_written += n;
        m_unflushed += n;
    }
    // A large file is handed to the disk as it grows, without waiting, so that the flush before the
    // rename never has a whole body's worth of data to write and does not hold the program up.
    if (m_unflushed >= kFlushAheadBytes) {
        ::sync_file_range(m_fd, m_written - m_unflushed, m_unflushed, SYNC_FILE_RANGE_WRITE);
        m_unflushed = 0;
    }
    return true;
}

bool WholeFile::commit() {
    if (m_fd < 0)
        return false;
    // A disk that takes the data but cannot keep it says so at the sync or the close, not at the
    // write: both are checked before the old file is given up.
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    if (ok)
        ok = ::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) == 0;
    if (!ok)
        ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
    return ok;
}

void WholeFile::cancel() {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
}

} // namespace platform
