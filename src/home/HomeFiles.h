#pragma once

#include <QString>

#include <optional>

// Where the home form's files live: bank files in the question-bank folder, the user's records in
// the records folder "ksdata" of the program folder; all of them end in ".mxy".
namespace home {

// Bank file names.
inline const QString kBankVersionFile = QStringLiteral("288895");
inline const QString kModuleCheckFile = QStringLiteral("288899");
inline const QString kPaperListFile = QStringLiteral("288891");
inline const QString kTextsFile = QStringLiteral("288890");

// Record file names.
inline const QString kRandomPaperFile = QStringLiteral("288891");
inline const QString kPaperHistoryFile = QStringLiteral("288892");
inline const QString kLearnedFlagsFile = QStringLiteral("288893");
inline const QString kAdvertFile = QStringLiteral("170100");

// The bank file `name`.mxy, found ignoring letter case as on the system the bank was made for.
QString bankFile(const QString& name);
// The record file `name`.mxy.
QString recordFile(const QString& name);

// Whether a record can be written in the records folder now: a record's temporary file can be made
// there (the folder made again first when it is gone, as every record writer does).
bool recordsWritable();
// The notice of a start refused because its records could not be kept; its title is the one of
// every refused start (kUnwritableSlotTitle).
inline const QString kUnwritableRecordsPrompt =
    QStringLiteral("\r\n\r\n记录文件夹不能写入，学习记录无法保存。\r\n请把本软件安装在可以写入的文件夹中。");

// Line n (from 1) of a file; nullopt when the file cannot be read or is shorter.
std::optional<QString> fileLine(const QString& path, int n);

} // namespace home
