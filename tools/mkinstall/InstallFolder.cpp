/*
 * Writes the files of a program folder and records each failure instead of stopping. Every writer
 * builds a full path from the cleaned root, makes any folder it needs, writes through
 * platform::TextFile and funnels every error into fail(). writeScrambled passes each line through
 * scrambleMixed before reusing writeText, and writePicture encodes PNG into the bank folder with
 * an optional preview copy.
 */
#include "InstallFolder.h"

#include "platform/Scramble.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdio>

namespace mkinstall {

// cleanPath drops a trailing slash, so path() can always add one: root "out/" gives
// path("ver.txt") == "out/ver.txt".
InstallFolder::InstallFolder(const QString& root, const QString& previewDir)
    : m_root(QDir::cleanPath(root)), m_previewDir(previewDir) {}

QString InstallFolder::bankDir() const {
    return path(bankFolderName());
}

QString InstallFolder::path(const QString& relPath) const {
    return m_root + u'/' + relPath;
}

// Records and prints the message, then returns false so every writer can end with `return
// fail(...)`; ok() turns false after the first call.
bool InstallFolder::fail(const QString& what) {
    m_failures << what;
    std::fprintf(stderr, "mkinstall: %s\n", qPrintable(what));
    return false;
}

bool InstallFolder::makeDir(const QString& relPath) {
    if (!QDir().mkpath(path(relPath)))
        return fail(QStringLiteral("cannot create folder %1").arg(path(relPath)));
    return true;
}

bool InstallFolder::writeText(const QString& relPath, const QStringList& lines) {
    const QString file = path(relPath);
    const QString folder = QFileInfo(file).absolutePath();
    // The parent of relPath is created first, so callers may name nested paths such as
    // "xptk/288901.mxy" without calling makeDir.
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create folder %1").arg(folder));
    if (!platform::TextFile::writeWhole(file, lines))
        return fail(QStringLiteral("cannot write %1").arg(file));
    return true;
}

bool InstallFolder::writeScrambled(const QString& relPath, const QStringList& lines) {
    QStringList scrambled;
    scrambled.reserve(lines.size());
    for (const QString& line : lines)
        scrambled << scrambleMixed(line);
    return writeText(relPath, scrambled);
}

bool InstallFolder::writeCursor(const QString& relPath, const QImage& image, QPoint hotSpot) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return fail(QStringLiteral("cannot encode pointer %1").arg(relPath));
    // The icon directory (reserved, type 2, one entry), then the entry: size, hot spot, bytes, offset.
    QByteArray bytes(6 + 16, '\0');
    const auto put16 = [&bytes](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    const auto put32 = [&bytes](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    put16(2, 2);
    put16(4, 1);
    // One byte each, so 256 is stored as 0 and larger sizes wrap, e.g. 300 becomes 44.
    bytes[6] = char(image.width() & 0xff);
    bytes[7] = char(image.height() & 0xff);
    put16(10, quint16(hotSpot.x()));
    put16(12, quint16(hotSpot.y()));
    put32(14, quint32(png.size()));
    // The PNG follows the 22-byte header directly, so its offset is the header's size.
    put32(18, quint32(bytes.size()));
    bytes += png;
    // Unlike writeText, no folder is created here, so relPath's folder must already exist.
    const QString file = path(relPath);
    if (!platform::TextFile::writeWholeBytes(file, bytes))
        return fail(QStringLiteral("cannot write %1").arg(file));
    return true;
}

bool InstallFolder::writePicture(const QString& id, const QImage& image) {
    // Checked before encoding, so a missing picture leaves no file in the bank and no preview.
    if (image.isNull())
        return fail(QStringLiteral("picture %1 was not drawn").arg(id));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return fail(QStringLiteral("cannot encode picture %1").arg(id));
    if (!QDir().mkpath(bankDir()))
        return fail(QStringLiteral("cannot create folder %1").arg(bankDir()));
    const QString file = bankDir() + u'/' + id + QStringLiteral(".mxy");
    if (!platform::TextFile::writeWholeBytes(file, png))
        return fail(QStringLiteral("cannot write %1").arg(file));

    // The preview copies only help a person look at the pictures; losing one is not an error.
    if (!m_previewDir.isEmpty()) {
        QDir().mkpath(m_previewDir);
        QFile preview(m_previewDir + u'/' + id + QStringLiteral(".png"));
        // Only printed: m_failures is untouched, so ok() stays true.
        if (!preview.open(QIODevice::WriteOnly) || preview.write(png) != png.size())
            std::fprintf(stderr, "mkinstall: cannot write preview %s\n", qPrintable(preview.fileName()));
    }
    return true;
}

QString scrambleMixed(const QString& text) {
    QString out;
    out.reserve(text.size() * 6);
    // Each UTF-16 unit is scrambled alone, with the flag true at odd indexes: "ab" scrambles 'a'
    // with false and 'b' with true.
    for (qsizetype i = 0; i < text.size(); ++i)
        out += platform::scramble(QStringView(text).mid(i, 1), i % 2 == 1);
    return out;
}

} // namespace mkinstall
