#pragma once

#include <QtGlobal>

namespace forms {

// A clock for tests that replaces real time for every forms::Timer. While it is on, no timer counts
// on real time: each enabled timer with an interval is due `Interval` ms after it was (re)started,
// and advance(ms) moves the clock forward, firing every due timer in the order real time would
// (earliest due first; equal due times in the order the countdowns were started), each as often as
// its interval fits. A handler that enables, disables or re-times a timer affects the rest of the
// same advance, as it would in real time; a disabled timer never fires. Posted events are delivered
// after each tick, as the event loop would between two ticks.
class VirtualTime {
public:
    // Switches the clock on or off. Timers running at that moment restart their countdown on the new
    // clock. Tests switch it on in initTestCase (or init) before creating forms.
    static void setEnabled(bool on);
    static bool enabled();

    static qint64 now();            // ms since the clock was switched on
    static void advance(qint64 ms); // fires what falls due up to now() + ms, then sets now() to that
    static int ticksFired();        // ticks fired by advance() since the clock was switched on
};

} // namespace forms
