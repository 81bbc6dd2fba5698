#pragma once

#include "platform/System.h"

#include <QList>
#include <QUrl>

namespace testsupport {

// Records the links and folders handed to the desktop instead of opening them; installed while it
// lives. Answers `result` to each.
class FakeLauncher : public platform::Launcher {
public:
    FakeLauncher() { platform::setLauncher(this); }
    ~FakeLauncher() override { platform::setLauncher(nullptr); }
    FakeLauncher(const FakeLauncher&) = delete;
    FakeLauncher& operator=(const FakeLauncher&) = delete;

    bool open(const QUrl& url) override {
        opened.append(url);
        return result;
    }

    QList<QUrl> opened;
    bool result = true;
};

} // namespace testsupport
