#include "LineReader.h"

#include "Text.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

ReadFaultHandler g_faultHandler = nullptr;

} // namespace

std::optional<LineRead> readLines(const QString& path, int maxLines) {
    QFile file(path);
    // Read in pieces of its own size: the device's buffer would only copy them once more.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const bool everyLine = maxLines >= kMaxLines;
    maxLines = std::min(maxLines, kMaxLines);
    LineRead result;
    QStringList& lines = result.lines;
    const auto fault = [&result](const QString& what) {
        if (result.fault.isEmpty())
            result.fault = what;
    };
    const auto endLine = [&](QByteArray& bytes, bool skipped) {
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (skipped || bytes.size() > kMaxLineBytes) {
            fault(QStringLiteral("line %1 is longer than %2 bytes").arg(lines.size() + 1).arg(kMaxLineBytes));
            lines << QString();
        } else {
            lines << fromGbk(bytes);
        }
        bytes.clear();
    };

    QByteArray pending;    // the start of the line that the next piece continues
    bool skipping = false; // the current line is too long: its bytes are passed over, not kept
    qint64 total = 0;
    qint64 unread = 0; // bytes of the last piece after the last line taken
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    while (lines.size() < maxLines) {
        const qint64 n = file.read(piece.data(), piece.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            if (skipping || !pending.isEmpty())
                endLine(pending, skipping);
            return result;
        }
        total += n;
        const char* p = piece.constData();
        const char* const end = p + n;
        while (p < end && lines.size() < maxLines) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
            const char* stop = lf ? lf : end;
            if (!skipping) {
                pending.append(p, stop - p);
                // One byte over the limit may still be the CR of the line end.
                if (pending.size() > kMaxLineBytes + 1) {
                    skipping = true;
                    pending = QByteArray();
                }
            }
            p = lf ? lf + 1 : end;
            if (lf) {
                endLine(pending, skipping);
                skipping = false;
            }
        }
        unread = end - p;
        if (lines.size() < maxLines && total >= kMaxReadBytes && !file.atEnd()) {
            if (skipping)
                endLine(pending, true);
            fault(QStringLiteral("more than %1 bytes").arg(kMaxReadBytes));
            return result;
        }
    }
    // Every line was asked for and the file goes on past the last one kept.
    if (everyLine && (unread > 0 || !file.atEnd()))
        fault(QStringLiteral("more than %1 lines").arg(kMaxLines));
    return result;
}

void setReadFaultHandler(ReadFaultHandler handler) {
    g_faultHandler = handler;
}

std::optional<QStringList> readLinesReported(const QString& path, int maxLines) {
    auto read = readLines(path, maxLines);
    if (!read)
        return std::nullopt;
    if (!read->fault.isEmpty() && g_faultHandler)
        g_faultHandler(path, read->fault);
    return std::move(read->lines);
}

} // namespace platform
