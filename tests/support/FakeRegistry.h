#pragma once

#include "platform/Registry.h"

#include <QList>

namespace testsupport {

// Stands in for the registry while it lives and records every write; answers `result` to each.
class FakeRegistry : public platform::Registry {
public:
    struct Call {
        QString key;
        QString name;
        int type = 0;
        QByteArray data;
    };

    FakeRegistry() { platform::setRegistry(this); }
    ~FakeRegistry() override { platform::setRegistry(nullptr); }
    FakeRegistry(const FakeRegistry&) = delete;
    FakeRegistry& operator=(const FakeRegistry&) = delete;

    long setValue(const QString& key, const QString& name, int type, const QByteArray& data) override {
        calls.append(Call{key, name, type, data});
        return result;
    }

    QList<Call> calls;
    long result = 0;
};

} // namespace testsupport
