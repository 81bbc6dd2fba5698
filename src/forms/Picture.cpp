/*
 * Loads pictures through a process-wide cache bounded by decoded size, keyed by the resolved file
 * path and checked against the file's stamp, so an unchanged file is decoded once. pictureFile
 * resolves a path, first in its exact spelling and then by a case-insensitive match in its folder.
 * Every public function goes through it, so cache keys and decode counts use the same name. A hit
 * needs both the key and an equal stamp; a miss decodes by content, counts the decode and stores
 * the result again. The cache is created on first use and emptied by a post routine when the
 * application object is destroyed.
 */
#include "forms/Picture.h"

#include "platform/TextFile.h"

#include <QCache>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace forms {

namespace {

// The stamp the file had when decoded; a different current stamp means the file changed and the
// entry is stale.
struct CachedPicture {
    platform::FileStamp stamp;
    QPixmap pixmap;
};

QCache<QString, CachedPicture>& cache() {
    // Pixmaps must go before the window system does: emptied by the application's own clean-up.
    static QCache<QString, CachedPicture>* instance = [] {
        qAddPostRoutine(clearPictureCache);
        // The capacity is in the same units costOf returns, bytes of decoded pixels.
        return new QCache<QString, CachedPicture>(kPictureCacheBytes);
    }();
    return *instance;
}

QHash<QString, int>& decodes() {
    static QHash<QString, int> counts;
    return counts;
}

// Width × height × bytes per pixel, at least one byte per pixel and at least 1 in all: a 1024×768
// pixmap of depth 32 costs 3,145,728, so five such fit within 16 MiB.
qint64 costOf(const QPixmap& pixmap) {
    return std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8));
}

// The file a picture path names: that spelling, or else the one name in its folder that differs
// only in letter case.
QString pictureFile(const QString& path, std::optional<platform::FileStamp>& stamp) {
    // An empty stamp means nothing exists in exactly this spelling.
    stamp = platform::fileStamp(path);
    if (stamp)
        return path;
    const QFileInfo info(path);
    // The stamp of whatever findFile returns decides; an empty stamp on return means no file was
    // found either way.
    const QString found = platform::findFile(info.path(), info.fileName());
    stamp = platform::fileStamp(found);
    return found;
}

} // namespace

bool pictureFileExists(const QString& path) {
    std::optional<platform::FileStamp> stamp;
    pictureFile(path, stamp);
    return stamp.has_value();
}

std::optional<QPixmap> loadPicture(const QString& path, int* error) {
    if (error)
        *error = 0;
    // An empty path returns before any lookup: a null pixmap, with error 0.
    if (path.isEmpty())
        return QPixmap();
    std::optional<platform::FileStamp> stamp;
    const QString found = pictureFile(path, stamp);
    if (!stamp) {
        if (error)
            *error = kErrFileNotFound;
        return std::nullopt;
    }
    // A stale stamp counts as a miss, and the entry is replaced below.
    if (const CachedPicture* cached = cache().object(found); cached && cached->stamp == *stamp)
        return cached->pixmap;
    QImageReader reader(found);
    reader.setDecideFormatFromContent(true);
    // Counted before reading, so a failed decode counts too.
    ++decodes()[found];
    QImage image = reader.read();
    if (image.isNull()) {
        // A file that no longer decodes loses any older picture kept for it.
        cache().remove(found);
        if (error)
            *error = kErrInvalidPicture;
        return std::nullopt;
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    const qint64 cost = costOf(pixmap);
    // A picture costlier than the whole bound is not kept, and any older entry for the path is
    // dropped with it.
    if (cost <= kPictureCacheBytes)
        cache().insert(found, new CachedPicture{*stamp, pixmap}, cost);
    else
        cache().remove(found);
    return pixmap;
}

void forgetPicture(const QString& path) {
    std::optional<platform::FileStamp> stamp;
    // Resolved the same way as in loadPicture, so any spelling that loads the file also forgets
    // it.
    cache().remove(pictureFile(path, stamp));
}

void clearPictureCache() {
    cache().clear();
}

int pictureCacheCount() {
    return int(cache().count());
}

int pictureDecodeCount(const QString& path) {
    std::optional<platform::FileStamp> stamp;
    // A path never decoded gives 0.
    return decodes().value(pictureFile(path, stamp));
}

qint64 pictureCacheBytes() {
    return cache().totalCost();
}

} // namespace forms
