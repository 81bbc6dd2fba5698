#include "Registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// Windows error codes, so callers see what the registry functions would return.
constexpr long kErrorAccessDenied = 5;
constexpr long kErrorInvalidData = 13;

class IniRegistry : public Registry {
public:
    long setValue(const QString& key, const QString& name, int type, const QByteArray& data) override {
        Q_UNUSED(type); // the data already hold the bytes as the type stores them
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/xpexam");
        if (!QDir().mkpath(folder))
            return kErrorAccessDenied;
        QSettings ini(folder + QStringLiteral("/registry.ini"), QSettings::IniFormat);
        if (ini.status() != QSettings::NoError || !ini.isWritable())
            return ini.status() == QSettings::FormatError ? kErrorInvalidData : kErrorAccessDenied;
        QString group = key;
        group.replace(u'\\', u'/');
        ini.beginGroup(group);
        // The unnamed value of a key is written "@", as registry exports do.
        ini.setValue(name.isEmpty() ? QStringLiteral("@") : name, data);
        ini.endGroup();
        ini.sync();
        return ini.status() == QSettings::NoError ? 0 : kErrorAccessDenied;
    }
};

Registry* g_registry = nullptr;

} // namespace

Registry& registry() {
    static IniRegistry iniRegistry;
    return g_registry ? *g_registry : iniRegistry;
}

void setRegistry(Registry* registry) {
    g_registry = registry;
}

} // namespace platform
