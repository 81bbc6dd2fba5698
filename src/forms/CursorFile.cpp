/*
 * Turns the bytes of an icon or cursor file into a mouse pointer. cursorFromBytes checks the
 * six-byte directory and its first 16-byte entry, lets Qt's icon reader decode the image and, for
 * cursors, takes the hot spot from that entry. loadCursorFile first finds the file, retrying
 * through platform::findFile when the path names no file. It reads at most 16 MiB, and when the
 * bytes are no cursor or icon it falls back on loadPicture with the hot spot in the middle.
 */
#include "forms/CursorFile.h"

#include "forms/Picture.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace forms {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;

quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

} // namespace

std::optional<QCursor> cursorFromBytes(const QByteArray& bytes) {
    // Shorter input cannot hold the directory and the first entry, whose last field read below
    // ends at byte 21.
    if (bytes.size() < kDirectorySize + kEntrySize)
        return std::nullopt;
    const int type = u16(bytes, 2);
    // Word 0 must be 0, word 2 is the type (1 icon, 2 cursor) and word 4 the number of entries, at
    // least one.
    if (u16(bytes, 0) != 0 || (type != 1 && type != 2) || u16(bytes, 4) == 0)
        return std::nullopt;
    const qsizetype entry = kDirectorySize;
    const quint32 size = u32(bytes, entry + 8);
    const quint32 offset = u32(bytes, entry + 12);
    // Written as size > length - offset so that offset plus size cannot wrap around 32 bits; with
    // 100 bytes and offset 90, sizes up to 10 pass.
    if (offset > static_cast<quint32>(bytes.size()) || size > static_cast<quint32>(bytes.size()) - offset)
        return std::nullopt;

    // The toolkit's icon reader decodes the entry (PNG or DIB with its mask); only the hot spot,
    // which it does not report, is read from the directory entry here.
    QByteArray copy = bytes;
    // QBuffer needs a non-const array, hence the copy above.
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    int hotX = image.width() / 2;
    int hotY = image.height() / 2;
    // In a cursor entry the words at 4 and 6 hold the hot spot; clamping to the last pixel keeps a
    // spot beyond the decoded image inside it.
    if (type == 2) {
        hotX = std::min<int>(u16(bytes, entry + 4), image.width() - 1);
        hotY = std::min<int>(u16(bytes, entry + 6), image.height() - 1);
    }
    return QCursor(QPixmap::fromImage(image), hotX, hotY);
}

std::optional<QCursor> loadCursorFile(const QString& path) {
    QString found = path;
    if (!QFileInfo(found).isFile()) {
        const QFileInfo info(path);
        found = platform::findFile(info.path(), info.fileName());
    }
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(16 * 1024 * 1024);
    if (auto cursor = cursorFromBytes(bytes))
        return cursor;
    const auto picture = loadPicture(found);
    if (!picture || picture->isNull())
        return std::nullopt;
    return QCursor(*picture, picture->width() / 2, picture->height() / 2);
}

} // namespace forms
