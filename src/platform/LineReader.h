#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// How far a text file is read. No bank or record file comes near these (the longest line the
// program itself writes, a wrong-question book of every possible code, is 40,000 characters), so a
// file beyond them is malformed: it may come from a broken disk or an update server, and reading it
// whole would hold the window up and take memory without end.
inline constexpr qsizetype kMaxLineBytes = 64 * 1024;
inline constexpr int kMaxLines = 65536;
inline constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

struct LineRead {
    QStringList lines;
    // Empty when the lines asked for were read as they are; otherwise what was wrong with them.
    QString fault;
};

// Reads GBK lines from the start of the file (CR LF or LF; a final line end adds no empty line),
// at most `maxLines` of them, without reading further than the last line it returns. A line longer
// than kMaxLineBytes reads as an empty line (its bytes are passed over once, never kept), so the
// lines after it keep their numbers. Reading stops after kMaxLines lines or kMaxReadBytes bytes.
// Either is a fault; a file that simply has more lines than asked for is not. nullopt when the
// file cannot be opened or read.
std::optional<LineRead> readLines(const QString& path, int maxLines = kMaxLines);

// Told of every read that met a fault; the application reports it. Null: nobody is told.
using ReadFaultHandler = void (*)(const QString& path, const QString& fault);
void setReadFaultHandler(ReadFaultHandler handler);
// readLines, and the fault (if any) handed to the handler.
std::optional<QStringList> readLinesReported(const QString& path, int maxLines = kMaxLines);

} // namespace platform
