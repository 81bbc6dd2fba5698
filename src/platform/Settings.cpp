#include "Settings.h"

#include "System.h"

#include <QSettings>

namespace platform {

QString Settings::serverBase() {
    // Read on every call: the file is tiny, and tests point the program folder elsewhere.
    const QSettings settings(programFolder() + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    return settings.value(QStringLiteral("server/base")).toString().trimmed();
}

QString Settings::serverUrl(const QString& path) {
    QString base = serverBase();
    if (base.isEmpty())
        return QString();
    while (base.endsWith(u'/'))
        base.chop(1);
    if (!path.startsWith(u'/'))
        base += u'/';
    return base + path;
}

} // namespace platform
