#pragma once

#include <functional>

// The application's own life cycle, as the shell sees it.
namespace shell {

// Ends the application at once: every window goes away and every event loop, the modal ones
// included, returns; no unload handler runs. The caller returns straight after the call.
void endApplication();
bool applicationEnding();

// Shows the home form. The home form lives above the shell, so the program's start sets this hook.
inline std::function<void()> gShowHomeForm;

} // namespace shell
