#include "forms/Picture.h"

#include "platform/TextFile.h"

#include <QCache>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace forms {

namespace {

struct CachedPicture {
    platform::FileStamp stamp;
    QPixmap pixmap;
};

QCache<QString, CachedPicture>& cache() {
    // Pixmaps must go before the window system does: emptied by the application's own clean-up.
    static QCache<QString, CachedPicture>* instance = [] {
        qAddPostRoutine(clearPictureCache);
        return new QCache<QString, CachedPicture>(kPictureCacheBytes);
    }();
    return *instance;
}

qint64 costOf(const QPixmap& pixmap) {
    return std::max<qint64>(1, qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8));
}

} // namespace

std::optional<QPixmap> loadPicture(const QString& path, int* error) {
    if (error)
        *error = 0;
    if (path.isEmpty())
        return QPixmap();
    QString found = path;
    auto stamp = platform::fileStamp(found);
    if (!stamp) {
        const QFileInfo info(path);
        found = platform::findFile(info.path(), info.fileName());
        stamp = platform::fileStamp(found);
    }
    if (!stamp) {
        if (error)
            *error = kErrFileNotFound;
        return std::nullopt;
    }
    if (const CachedPicture* cached = cache().object(found); cached && cached->stamp == *stamp)
        return cached->pixmap;
    QImageReader reader(found);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        cache().remove(found);
        if (error)
            *error = kErrInvalidPicture;
        return std::nullopt;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    const qint64 cost = costOf(pixmap);
    if (cost <= kPictureCacheBytes)
        cache().insert(found, new CachedPicture{*stamp, pixmap}, cost);
    else
        cache().remove(found);
    return pixmap;
}

void clearPictureCache() {
    cache().clear();
}

int pictureCacheCount() {
    return int(cache().count());
}

} // namespace forms
