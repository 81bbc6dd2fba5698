#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The update server's list of bank files ("288895.txt", kept as the bank's version file "288895").
//
// Line 1 begins with the bank version, twelve digits YYYYMMDDHHMM. Every later line, trimmed of
// spaces, that does not begin with "20" and has at least 19 characters is an entry: column 1 the
// kind (the folder of the file), columns 2-13 the file's stamp YYYYMMDDHHMM, column 14 on the name.
// Versions and stamps are compared as text, character code by character code.
//
// Parsing is pure (no files, no network): the dialog feeds it what it downloaded.
namespace shell {

// The folder an entry goes to. A kind letter other than D, K, E or M keeps the folder of the entry
// before it; before any of them the program folder.
enum class UpdateFolder { Program, Bank, Records, Chrome };

struct UpdateEntry {
    int line = 0; // 1-based line of the list
    QChar kind;   // column 1 as written
    UpdateFolder folder = UpdateFolder::Program;
    QString stamp;      // columns 2-13
    QString name;       // column 14 to the end
    QString localName;  // the name, with ".mxy" added when it has no "."
    QString remoteName; // the name without its last four characters when it has a ".", then ".rar"
    bool safe = false;  // the name may become a file name (isSafeUpdateName)
};

struct UpdateList {
    QString version; // the first 12 characters of line 1, trimmed
    QList<UpdateEntry> entries;
    // Whether the bytes are an update list at all: line 1 begins with a version (isUpdateVersion).
    // Anything else (an error page, a status line, garbage) must never become the bank's version.
    bool valid() const;
};

// Twelve ASCII digits beginning with "20": a version or stamp YYYYMMDDHHMM.
bool isUpdateVersion(QStringView text);

UpdateList parseUpdateList(const QStringList& lines);
// The same for the bytes of a list file (GBK, CR LF or LF).
UpdateList parseUpdateList(const QByteArray& bytes);

// A listed name becomes a path only when it is made of ASCII letters, digits, "_", "-" and "."
// alone, does not start with "." and holds no "..": so it can never leave its folder.
bool isSafeUpdateName(QStringView name);

// The kind-folder text of the list's format ("ksdata\", "" for the program folder), which the server
// mirrors under the module folder; `dataFolderName` is the bank folder's own name.
QString updateFolderText(UpdateFolder folder, const QString& dataFolderName);

// Versions and stamps are twelve characters long.
inline constexpr int kUpdateVersionLength = 12;

// The stamp of a file that does not exist: older than every listed stamp.
inline const QString kMissingFileStamp = QStringLiteral("190011011030");

} // namespace shell
