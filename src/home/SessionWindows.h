#pragma once

namespace home {

// Shows the question bar and the simulated desktop for the session just prepared, the bar loading
// its first question. The one place where a session's windows are opened.
void showSessionWindows(bool examination);

} // namespace home
