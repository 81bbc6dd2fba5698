#pragma once

#include <QObject>
#include <QtGlobal>

#include <exception>
#include <type_traits>
#include <utility>

namespace forms {

// Event handlers of the program run through runHandler(). No error may leave a handler (the toolkit
// skipped a failing statement and went on), so whatever a handler throws is caught and written to
// the warning log. The handler is copied before it runs, so it may replace itself.
//
// Unloaded forms and control-array elements may still have code of theirs on the stack, even
// beneath a nested modal loop. disposeLater() keeps such an object until no handler is running any
// more and then hands it to deleteLater(); with no handler running it calls deleteLater() at once.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    static int depth(); // handlers running right now, nested ones counted
};

void disposeLater(QObject* object);

template <class Fn, class... Args> void runHandler(const Fn& handler, Args&&... args) {
    if constexpr (std::is_constructible_v<bool, const Fn&>) {
        if (!handler)
            return;
    }
    DispatchScope scope;
    try {
        Fn call = handler;
        call(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        qWarning("forms: an event handler failed: %s", e.what());
    } catch (...) {
        qWarning("forms: an event handler failed");
    }
}

} // namespace forms
