#pragma once

#include "forms/Form.h"

namespace forms {
class Timer;
}

namespace demo {

// The demonstration form as far as the question bar needs it: the bar's hand-over makes it visible
// (with gDemoRunning set), and its end timer TimEnd hands the session back. This form replays
// nothing yet: it ends at its first tick.
class FrmYanShi : public forms::Form {
    Q_OBJECT
public:
    FrmYanShi();

    forms::Timer* TimEnd = nullptr;

    // The end of a demonstration: its timers stop, gDemoRunning becomes false, the form unloads,
    // the desktop form is shown, the bar reloads the current question (TimerREDO) and is shown.
    void TimEnd_Timer();

protected:
    void formLoad() override;
};

// Hands the demonstration to the question bar: its show (the hand-over) and its stop (the
// examination's time-up ends a running demonstration as its own stop does).
void install();

} // namespace demo
