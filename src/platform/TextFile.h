#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Line-oriented GBK text files. Reading accepts CR LF and LF (a final line end adds no empty line);
// writing writes CR LF after every line.
class TextFile {
public:
    // All lines, or nullopt when the file cannot be opened. Reading keeps to the limits of
    // LineReader.h: a line too long reads as empty, and a fault is handed to the read-fault handler.
    static std::optional<QStringList> readAll(const QString& path);
    // The first `count` lines at most, read no further than that.
    static std::optional<QStringList> readFirst(const QString& path, int count);
    // The lines of GBK text as readAll reads them from a file.
    static QStringList splitLines(const QByteArray& bytes);
    // Line n counted from 1; nullopt when the file cannot be opened or has fewer lines.
    static std::optional<QString> readLine(const QString& path, int n);
    // The last line; nullopt when the file cannot be opened or is empty.
    static std::optional<QString> lastLine(const QString& path);
    // Appends the lines (each followed by CR LF), creating the file when missing.
    static bool append(const QString& path, const QStringList& lines);
    // Writes the file whole or not at all (WholeFile): a temporary file in the same folder renamed
    // over the old one once every byte reached the disk. false when anything failed; the old file is
    // then exactly as it was.
    static bool writeWhole(const QString& path, const QStringList& lines);
    static bool writeWholeBytes(const QString& path, const QByteArray& bytes);
    // writeWhole for the user's records: the folder a record lives in is made again first when it
    // is gone (a user cleaning up, an antivirus taking the folder away while the program runs), so
    // the record is written whole in a new folder instead of being lost.
    static bool writeRecord(const QString& path, const QStringList& lines);
    // The same lines as readAll, kept from the last read while the file stays the same (for the
    // bank files read again on every step: a step is a look-up, not a read of the whole file).
    // Every write through this class forgets what was kept of its file; a file changed behind the
    // program's back is seen by its stamp (tests that rewrite files within one clock tick say so).
    static std::optional<QStringList> readAllKept(const QString& path);
    static void forgetKept(const QString& path = QString()); // empty: every file
    // Removes the temporary files that a whole-file write leaves behind when the program is killed
    // between creating and renaming them ("name.ext.XXXXXX"); the records themselves are untouched.
    static void removeStaleTemporaries(const QString& folder);
};

// What tells one version of a file from the next: a file replaced by an update has another inode,
// one written in place another time stamp or size. nullopt when the path is no regular file.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 modifiedNs = 0;
    qint64 size = 0;
    bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStamp(const QString& path);

// The Windows file system ignores letter case and the data were made there: a file whose exact name
// is missing is looked for once more ignoring case. Returns the path that exists, or folder/name.
QString findFile(const QString& folder, const QString& name);

// A folder's entries by their names ignoring case, as listed once: `entry` gives the entry whose
// name equals `name` ignoring case (the first in name order where several do, possible on Linux,
// never on Windows), or an empty string. `added` records an entry made since the listing.
class FolderNames {
public:
    FolderNames() = default;
    explicit FolderNames(const QString& folder);
    QString entry(const QString& name) const { return m_byFolded.value(name.toCaseFolded()); }
    void added(const QString& name);

private:
    QHash<QString, QString> m_byFolded;
};

// A file name built from data (picture ids, cursor digits, element codes, listed names) must be
// ASCII letters, digits and '_' and, when length > 0, exactly that long; anything else is treated as
// a missing file by the caller.
bool isSafeName(QStringView name, int length = 0);

} // namespace platform
