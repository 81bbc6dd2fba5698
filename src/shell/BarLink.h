#pragma once

#include <functional>

// What the shell's windows do to the question bar, which lives above the shell: the bar sets this
// hook when it is installed.
namespace shell {

// Brings the desktop form back and the bar from its strip to its full size, docked at the desktop's
// bottom-right corner. Nothing without a bar.
inline std::function<void()> gRestoreQuestionBar;

// Hides the question's picture window as the bar's own hide button does (the button then offers to
// show it again). Nothing without a bar.
inline std::function<void()> gHideQuestionPicture;

} // namespace shell
