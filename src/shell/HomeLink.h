#pragma once

#include <QString>

#include <functional>

// What the shell's windows read of the home form, which lives above the shell: the home form sets
// these hooks when it loads and clears them when it unloads.
namespace shell {

// The caption of the home form's bank-version label LblInfo(0) ("题库版本：V..."); empty without a
// home form.
inline std::function<QString()> gHomeBankVersionCaption;

inline QString homeBankVersionCaption() {
    return gHomeBankVersionCaption ? gHomeBankVersionCaption() : QString();
}

} // namespace shell
