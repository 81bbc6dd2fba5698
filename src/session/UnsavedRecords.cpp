/*
 * Two file flags hold whether a write failed and whether the candidate was told; sessionStarts
 * clears both, so tell shows its message at most once a session.
 */
#include "UnsavedRecords.h"

#include "shell/QlMsgBox.h"

namespace session {

namespace {
bool s_failed = false;
bool s_told = false;
} // namespace

void UnsavedRecords::sessionStarts() {
    s_failed = false;
    s_told = false;
}

bool UnsavedRecords::note(bool written) {
    if (!written)
        s_failed = true;
    return written;
}

void UnsavedRecords::tell() {
    if (!s_failed || s_told)
        return;
    s_told = true;
    shell::QlMsgBox::tell(kTitle, kPrompt);
}

} // namespace session
