#pragma once

#include <QCursor>

#include <optional>

// The windows of a mock examination around the question bar: the login, the hand-in dialogs, the
// view-answer warning and the score report, and what joins them (the clock's time-up, the hand-in).
namespace exam {

// Hands the examination's windows to the question bar (hand-in, view-answer, time-up) and to the
// session start (the login of kinds 0 and 8).
void install();

// The login's pointing hand: "hand.CUR" of the program folder (hot spot at the fingertip).
std::optional<QCursor> loginPointer();

// Whether the clock has run out in the examination on the desktop: from then on the hand-in
// dialogs offer no way back. The login clears it.
bool timeIsUp();
void setTimeIsUp(bool up);

// The bar's hand-in command and the time-up: FrmEnd1, modally.
void showHandIn();
// The clock has run out: a running demonstration or its hand-over ends, an open hand-in dialog
// only loses its way back; otherwise every other dialog of the session is closed as its cancel
// would close it, then the time-up message and FrmEnd1 show.
void timeUp();
// Closes every open modal dialog and pop-up menu as its cancel would (a message box answers its
// escape button, or its last one: "No"); the hand-in dialogs are left alone.
void closeOpenDialogs();

// The bar's place after a dialog or a review: docked at the desktop's bottom-right corner, shown.
void showBarDocked();

// The final hand-in: the clock back to 50, the bar and the desktop unloaded, the score report shown.
void handIn();

} // namespace exam
