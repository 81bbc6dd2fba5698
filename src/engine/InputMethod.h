#pragma once

#include <QtGlobal>

#include <functional>

namespace engine {

// The input method that the answer boxes switch to when they get the focus. The option and the
// chosen keyboard layout belong to the home form and the question bar, the switching to the platform;
// they install these when the program starts. Anything not installed counts as "no input method".
struct InputMethod {
    std::function<bool()> useIme;                 // gUseIme
    std::function<quint32()> layout;              // gImeLayout, 0 until one is chosen
    std::function<void(quint32 layout)> activate; // ActivateKeyboardLayout(layout, 1)
};

InputMethod& inputMethod();

} // namespace engine
