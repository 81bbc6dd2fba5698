#include "forms/Picture.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QImageReader>

namespace forms {

std::optional<QPixmap> loadPicture(const QString& path, int* error) {
    if (error)
        *error = 0;
    if (path.isEmpty())
        return QPixmap();
    QString found = path;
    if (!QFileInfo(found).isFile()) {
        const QFileInfo info(path);
        found = platform::findFile(info.path(), info.fileName());
    }
    if (!QFileInfo(found).isFile()) {
        if (error)
            *error = kErrFileNotFound;
        return std::nullopt;
    }
    QImageReader reader(found);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = kErrInvalidPicture;
        return std::nullopt;
    }
    return QPixmap::fromImage(image);
}

} // namespace forms
