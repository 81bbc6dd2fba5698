#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Stand-in for the current user's registry hive: an INI file under the user's configuration folder,
// one group per key. The program only ever writes it.
class Registry {
public:
    virtual ~Registry() = default;
    // Type 1/2 text, 3 raw bytes, 4 32-bit number; `data` holds the bytes as stored. 0 on success,
    // otherwise an error code (nothing written).
    virtual long setValue(const QString& key, const QString& name, int type, const QByteArray& data) = 0;
};

Registry& registry();
void setRegistry(Registry* registry); // nullptr restores the INI-file registry

} // namespace platform
