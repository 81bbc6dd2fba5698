#include "forms/Timer.h"

#include "forms/Dispatch.h"
#include "forms/EventLog.h"
#include "forms/VirtualTime.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimer>

namespace forms {

namespace {

struct Clock {
    bool on = false;
    qint64 now = 0;
    quint64 order = 0;
    int fired = 0;
    QSet<Timer*> timers; // every live timer, so switching the clock can move their countdowns
};

Clock& clock() {
    static Clock c;
    return c;
}

} // namespace

Timer::Timer(QObject* parent, const QString& name, int index)
    : QObject(parent), m_name(name), m_index(index), m_timer(new QTimer(this)) {
    setObjectName(name);
    connect(m_timer, &QTimer::timeout, this, &Timer::fire);
    clock().timers.insert(this);
}

Timer::~Timer() {
    clock().timers.remove(this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    apply();
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds < 0)
        return;
    m_interval = milliseconds;
    apply();
}

void Timer::apply() {
    const bool run = m_enabled && m_interval > 0;
    if (run)
        ++m_starts;
    if (clock().on) {
        m_timer->stop();
        m_virtualDue = run ? clock().now + m_interval : -1;
        m_virtualOrder = ++clock().order;
    } else {
        m_virtualDue = -1;
        if (run)
            m_timer->start(m_interval);
        else
            m_timer->stop();
    }
}

bool Timer::isRunning() const {
    return clock().on ? m_virtualDue >= 0 : m_timer->isActive();
}
int Timer::remainingTime() const {
    if (clock().on)
        return m_virtualDue < 0 ? -1 : int(m_virtualDue - clock().now);
    return m_timer->remainingTime();
}

void Timer::fire() {
    if (EventLog::enabled())
        EventLog::add((m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index) : m_name) +
                      QStringLiteral(".Timer"));
    runHandler(onTimer);
}

void VirtualTime::setEnabled(bool on) {
    Clock& c = clock();
    if (c.on == on)
        return;
    c.on = on;
    c.now = 0;
    c.fired = 0;
    // Running countdowns move to the new clock; apply() does not count this as a restart.
    for (Timer* t : std::as_const(c.timers)) {
        const int starts = t->m_starts;
        t->apply();
        t->m_starts = starts;
    }
}

bool VirtualTime::enabled() {
    return clock().on;
}

qint64 VirtualTime::now() {
    return clock().now;
}

int VirtualTime::ticksFired() {
    return clock().fired;
}

void VirtualTime::advance(qint64 ms) {
    Clock& c = clock();
    if (!c.on || ms < 0)
        return;
    const qint64 end = c.now + ms;
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : std::as_const(c.timers)) {
            if (t->m_virtualDue < 0 || t->m_virtualDue > end)
                continue;
            if (!next || t->m_virtualDue < next->m_virtualDue ||
                (t->m_virtualDue == next->m_virtualDue && t->m_virtualOrder < next->m_virtualOrder))
                next = t;
        }
        if (!next)
            break;
        c.now = next->m_virtualDue;
        // A repeating timer is due again one interval later, counted from this tick as real time does.
        next->m_virtualDue = c.now + next->m_interval;
        next->m_virtualOrder = ++c.order;
        ++c.fired;
        next->fire();
        // What the event loop would do before the next tick: posted events, then deferred deletes
        // (an unloaded form goes, and with it its timers).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    c.now = end;
}

} // namespace forms
