#include "forms/Timer.h"

#include "forms/Dispatch.h"
#include "forms/EventLog.h"

#include <QTimer>

namespace forms {

Timer::Timer(QObject* parent, const QString& name, int index)
    : QObject(parent), m_name(name), m_index(index), m_timer(new QTimer(this)) {
    setObjectName(name);
    connect(m_timer, &QTimer::timeout, this, &Timer::fire);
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
    if (m_enabled && m_interval > 0) {
        m_timer->start(m_interval);
        ++m_starts;
    } else
        m_timer->stop();
}

bool Timer::isRunning() const {
    return m_timer->isActive();
}
int Timer::remainingTime() const {
    return m_timer->remainingTime();
}

void Timer::fire() {
    if (EventLog::enabled())
        EventLog::add((m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index) : m_name) +
                      QStringLiteral(".Timer"));
    runHandler(onTimer);
}

} // namespace forms
