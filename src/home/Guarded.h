#pragma once

#include "shell/ErrorReport.h"

#include <QString>

#include <exception>

namespace home {

// Runs one event handler's body; nothing it throws gets past the handler: it is reported under
// the handler's tag and the handler ends.
template <class Body> void guarded(const QString& tag, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        shell::raiseError(tag, shell::kErrInvalidCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        shell::raiseError(tag, shell::kErrInvalidCall);
    }
}

} // namespace home
