#pragma once

#include <QString>
#include <QStringList>

namespace forms {

// A record of the events the forms layer raises, for tests that pin the order of events. Off by
// default; while on, every raised event adds one entry, whether or not a handler is set:
// "LblZHU(12).MouseDown 1 0" (button, shift), "Text1.KeyDown 13 0" (key code, shift),
// "Text1.KeyPress 13" (character code), "Text1.Change", "Label1.Click", "Timer1.Timer",
// "FrmMain.Load". A control without an index leaves out "(i)".
class EventLog {
public:
    static void enable(bool on);
    static bool enabled();
    static void clear();
    static QStringList entries();
    static void add(const QString& entry);
};

} // namespace forms
