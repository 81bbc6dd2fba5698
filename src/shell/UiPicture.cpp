/*
 * Builds a window picture's path from gDataPath, the id and ".mxy".
 */
#include "UiPicture.h"

#include "Globals.h"

namespace shell {

QString uiPicturePath(const QString& id) {
    return gDataPath + id + QStringLiteral(".mxy");
}

} // namespace shell
