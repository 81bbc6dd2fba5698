#pragma once

#include <QString>

#include <functional>

// The application's own life cycle, as the shell sees it.
namespace shell {

// Ends the application at once: every window goes away and every event loop, the modal ones
// included, returns; no unload handler runs. The caller returns straight after the call.
void endApplication();
bool applicationEnding();
// Tests only: undoes endApplication, so that the next test runs in a live application.
void reviveApplication();

// The name of the single-instance lock; tests give their own so they never meet a real run.
inline QString gInstanceName = QStringLiteral("xpexam");

// Shows the home form. The home form lives above the shell, so the program's start sets this hook.
inline std::function<void()> gShowHomeForm;

// Does one short piece of the work the home form's first showing would otherwise do itself and
// that shows nothing and reports nothing (creating its controls, decoding its first pictures,
// reading its files); false once nothing is left. The splash runs it while it waits for its tick.
// Set by the program's start beside gShowHomeForm.
inline std::function<bool()> gWarmUpStep;

} // namespace shell
