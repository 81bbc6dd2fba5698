/*
 * Keeps the entries in one process-wide list; add appends only while enabled, and clear empties
 * the list without changing whether logging is on.
 */
#include "forms/EventLog.h"

namespace forms {

namespace {
bool gEnabled = false;
QStringList& log() {
    static QStringList entries;
    return entries;
}
} // namespace

void EventLog::enable(bool on) {
    gEnabled = on;
}
bool EventLog::enabled() {
    return gEnabled;
}
void EventLog::clear() {
    log().clear();
}
QStringList EventLog::entries() {
    return log();
}

void EventLog::add(const QString& entry) {
    if (gEnabled)
        log().append(entry);
}

} // namespace forms
