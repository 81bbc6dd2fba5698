#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// One file written whole or not at all. The bytes go to a temporary file beside the target
// ("name.ext.XXXXXX", created with the permissions a new file gets); commit() moves it over the
// target only after every write, the flush to the disk and the close succeeded. Any failure on the
// way (a full disk, a file-size limit, an input/output error, a rename that cannot be made) removes
// the temporary file and leaves the target byte for byte as it was. Nothing is buffered here: each
// write() reaches the operating system before it returns, so a failure is seen by the write that
// caused it. Destroying the writer without a commit abandons the file.
class WholeFile {
public:
    explicit WholeFile(const QString& target);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Creates the temporary file; false when the folder is missing or not writable.
    bool open();
    // False once any write failed; later writes are refused, so a commit can never follow one.
    bool write(QByteArrayView bytes);
    bool commit();
    void cancel();

    qint64 written() const { return m_written; }
    const QString& target() const { return m_target; }

private:
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_failed = false;
    qint64 m_written = 0;
    qint64 m_unflushed = 0; // written since the disk was last asked to start writing
    static constexpr qint64 kFlushAheadBytes = 8 * 1024 * 1024;
};

} // namespace platform
