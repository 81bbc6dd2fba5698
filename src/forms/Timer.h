#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace forms {

// The toolkit's timer control. It ticks every Interval milliseconds while Enabled and Interval > 0.
// Enabling a timer that is already enabled does not restart its countdown; disabling stops it;
// changing the Interval of a running timer restarts the countdown with the new interval; Interval 0
// stops it (Enabled keeps its value). New timers are enabled with Interval 0, as the toolkit's were.
// Each tick runs onTimer (logged "Timer1.Timer"); fire() runs it as a tick would, for tests.
// Under forms::VirtualTime (tests) the countdown runs on that clock instead of real time.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, const QString& name, int index = -1);
    ~Timer() override;

    QString Name() const { return m_name; }
    int Index() const { return m_index; }

    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isRunning() const;
    int remainingTime() const;                       // milliseconds to the next tick, -1 when not running
    int countdownStarts() const { return m_starts; } // how often the countdown was (re)started

    std::function<void()> onTimer;
    void fire();

private:
    friend class VirtualTime;
    void apply(); // (re)starts or stops the countdown

    // Countdown on the virtual clock: due time and start order; m_virtualDue < 0 when not running.
    qint64 m_virtualDue = -1;
    quint64 m_virtualOrder = 0;

    QString m_name;
    int m_index;
    bool m_enabled = true;
    int m_interval = 0;
    int m_starts = 0;
    QTimer* m_timer;
};

} // namespace forms
