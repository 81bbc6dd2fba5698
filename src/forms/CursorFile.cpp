#include "forms/CursorFile.h"

#include "forms/Picture.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace forms {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kInfoHeaderSize = 40;

quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
qint32 s32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// A DIB as stored in icon files: the header's height counts the XOR image and the AND mask.
QImage decodeDib(const QByteArray& dib) {
    if (dib.size() < kInfoHeaderSize)
        return {};
    const quint32 headerSize = u32(dib, 0);
    const qint32 width = s32(dib, 4);
    const qint32 doubledHeight = s32(dib, 8);
    const int bits = u16(dib, 14);
    const quint32 compression = u32(dib, 16);
    quint32 colours = u32(dib, 32);
    if (headerSize < kInfoHeaderSize || width <= 0 || width > 1024 || doubledHeight <= 0 || doubledHeight > 2048 ||
        compression != 0)
        return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return {};
    const int height = doubledHeight / 2;
    if (bits <= 8 && (colours == 0 || colours > (1u << bits)))
        colours = 1u << bits;
    if (bits > 8)
        colours = 0;
    const qsizetype paletteAt = headerSize;
    const qsizetype xorAt = paletteAt + 4 * static_cast<qsizetype>(colours);
    const qsizetype xorStride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    const qsizetype andAt = xorAt + xorStride * height;
    const qsizetype andStride = ((static_cast<qsizetype>(width) + 31) / 32) * 4;
    if (dib.size() < andAt)
        return {};
    const bool hasMask = dib.size() >= andAt + andStride * height;

    auto bit = [&](qsizetype rowAt, int x) { return (static_cast<uchar>(dib[rowAt + x / 8]) >> (7 - x % 8)) & 1; };
    auto paletteColour = [&](int i) -> QRgb {
        const qsizetype at = paletteAt + 4 * static_cast<qsizetype>(i);
        return qRgb(static_cast<uchar>(dib[at + 2]), static_cast<uchar>(dib[at + 1]), static_cast<uchar>(dib[at]));
    };

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = xorAt + xorStride * (height - 1 - y); // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            QRgb pixel = 0;
            switch (bits) {
            case 1:
                pixel = paletteColour(bit(row, x));
                break;
            case 4: {
                const auto byte = static_cast<uchar>(dib[row + x / 2]);
                pixel = paletteColour(x % 2 == 0 ? byte >> 4 : byte & 0x0F);
                break;
            }
            case 8:
                pixel = paletteColour(static_cast<uchar>(dib[row + x]));
                break;
            case 24: {
                const qsizetype at = row + 3 * x;
                pixel =
                    qRgb(static_cast<uchar>(dib[at + 2]), static_cast<uchar>(dib[at + 1]), static_cast<uchar>(dib[at]));
                break;
            }
            default: {
                const qsizetype at = row + 4 * x;
                pixel = qRgba(static_cast<uchar>(dib[at + 2]), static_cast<uchar>(dib[at + 1]),
                              static_cast<uchar>(dib[at]), static_cast<uchar>(dib[at + 3]));
                anyAlpha = anyAlpha || qAlpha(pixel) != 0;
                break;
            }
            }
            image.setPixel(x, y, pixel);
        }
    }
    if (bits == 32 && anyAlpha)
        return image;
    for (int y = 0; y < height; ++y) {
        const qsizetype maskRow = andAt + andStride * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool transparent = hasMask && bit(maskRow, x);
            if (!transparent)
                image.setPixel(x, y, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), 255));
            else if ((pixel & 0xFFFFFF) != 0) // screen-inverting pixel: drawn black here
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

} // namespace

std::optional<QCursor> cursorFromBytes(const QByteArray& bytes) {
    if (bytes.size() < kDirectorySize + kEntrySize)
        return std::nullopt;
    const int type = u16(bytes, 2);
    if (u16(bytes, 0) != 0 || (type != 1 && type != 2) || u16(bytes, 4) == 0)
        return std::nullopt;
    const qsizetype entry = kDirectorySize;
    const quint32 size = u32(bytes, entry + 8);
    const quint32 offset = u32(bytes, entry + 12);
    if (offset > static_cast<quint32>(bytes.size()) || size > static_cast<quint32>(bytes.size()) - offset)
        return std::nullopt;
    const QByteArray data = bytes.mid(offset, size);
    QImage image;
    if (data.startsWith("\x89PNG"))
        image.loadFromData(data, "PNG");
    else
        image = decodeDib(data);
    if (image.isNull())
        return std::nullopt;
    int hotX = image.width() / 2;
    int hotY = image.height() / 2;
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
