/*
 * Tests the forms Timer in three ways. A table of Enabled and Interval changes checks when the
 * countdown starts or stops, counted by countdownStarts. fire must run the onTimer handler, log
 * the event even when there is no handler, and turn a thrown exception into a warning. With
 * VirtualTime on, advance must fire timers in real-time order and follow enable, disable and
 * deleteLater calls made inside handlers. Each virtual-time test switches VirtualTime on first and
 * off again before its comparison.
 */
#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"

using namespace forms;

// Each row: the timer starts enabled with Interval 100 (one countdown start), then the steps run;
// the row gives whether it runs afterwards and how many countdowns were started in all.
class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void changes_data();
    void changes();
    void newTimerDoesNotRun();
    void fireRunsTheHandlerAndLogs();
    void throwingHandlerIsContained();
    void virtualTimeFiresInRealTimeOrder();
    void virtualTimeFollowsChangesMadeByHandlers();
};

void TestTimer::changes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("starts");
    QTest::newRow("enabling an enabled timer does not restart it") << QStringList{"enable"} << true << 1;
    QTest::newRow("disabling stops it") << QStringList{"disable"} << false << 1;
    // Expects two starts: the setInterval(100) in changes gives the first, and enabling after the
    // disable gives the second.
    QTest::newRow("disable then enable starts anew") << QStringList{"disable", "enable"} << true << 2;
    QTest::newRow("a new interval restarts the countdown") << QStringList{"interval 200"} << true << 2;
    QTest::newRow("the same interval restarts it too") << QStringList{"interval 100"} << true << 2;
    QTest::newRow("interval 0 stops it") << QStringList{"interval 0"} << false << 1;
    // Interval 0 stops the countdown, and enabling with Interval 0 starts nothing, so starts stays
    // 1 until interval 50 brings it to 2.
    QTest::newRow("interval 0 keeps Enabled; a new interval starts it")
        << QStringList{"interval 0", "enable", "interval 50"} << true << 2;
    QTest::newRow("a negative interval is refused") << QStringList{"interval -5"} << true << 1;
    QTest::newRow("an interval while disabled starts nothing") << QStringList{"disable", "interval 300"} << false << 1;
}

void TestTimer::changes() {
    QFETCH(QStringList, steps);
    QFETCH(bool, running);
    QFETCH(int, starts);
    Timer timer(nullptr, QStringLiteral("Timer1"));
    // A new timer is Enabled with Interval 0 and not running, so this call is the one countdown
    // start that every row counts from.
    timer.setInterval(100);
    QVERIFY(timer.isRunning());
    QCOMPARE(timer.countdownStarts(), 1);
    for (const QString& step : steps) {
        if (step == QLatin1String("enable"))
            timer.setEnabled(true);
        else if (step == QLatin1String("disable"))
            timer.setEnabled(false);
        else
            timer.setInterval(step.section(u' ', 1).toInt());
    }
    QCOMPARE(timer.isRunning(), running);
    QCOMPARE(timer.countdownStarts(), starts);
    // remainingTime is expected to be non-negative exactly while the timer runs, and negative once
    // it has stopped.
    QCOMPARE(timer.remainingTime() >= 0, running);
}

void TestTimer::newTimerDoesNotRun() {
    Timer timer(nullptr, QStringLiteral("Timer1"));
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), 0);
    QVERIFY(!timer.isRunning());
}

void TestTimer::fireRunsTheHandlerAndLogs() {
    testsupport::EventLogScope log;
    Timer plain(nullptr, QStringLiteral("Timer1"));
    // The third argument gives an element timer, logged with its index in brackets as "TimerX(3)".
    Timer element(nullptr, QStringLiteral("TimerX"), 3);
    int ticks = 0;
    plain.onTimer = [&] { ++ticks; };
    plain.fire();
    element.fire(); // no handler: still logged
    QCOMPARE(ticks, 1);
    XP_COMPARE_LOG(EventLog::entries(), (QStringList{"Timer1.Timer", "TimerX(3).Timer"}));
}

void TestTimer::throwingHandlerIsContained() {
    Timer timer(nullptr, QStringLiteral("Timer1"));
    timer.onTimer = [] { throw std::runtime_error("tick failed"); };
    // ignoreMessage hides this exact warning; the test passes only if fire returns without the
    // exception escaping.
    QTest::ignoreMessage(QtWarningMsg, "forms: an event handler failed: tick failed");
    timer.fire();
}

// Two timers of 300 and 500 ms over 1500 ms tick as real time would: 300, 500, 600, 900, 1000, 1200,
// 1500 (at 1500 the 500 ms one first: its countdown restarted at 1000, the other's at 1200), and a
// disabled one never.
void TestTimer::virtualTimeFiresInRealTimeOrder() {
    VirtualTime::setEnabled(true);
    QStringList ticks;
    Timer fast(nullptr, QStringLiteral("Fast"));
    Timer slow(nullptr, QStringLiteral("Slow"));
    Timer off(nullptr, QStringLiteral("Off"));
    fast.onTimer = [&] { ticks << QStringLiteral("fast %1").arg(VirtualTime::now()); };
    slow.onTimer = [&] { ticks << QStringLiteral("slow %1").arg(VirtualTime::now()); };
    off.onTimer = [&] { ticks << QStringLiteral("off"); };
    fast.setInterval(300);
    slow.setInterval(500);
    off.setInterval(100);
    off.setEnabled(false);
    // Splitting 1500 ms into 1499 and 1 shows that time carries across advance calls and that the
    // ticks due exactly at 1500 are fired by the second call.
    VirtualTime::advance(1499);
    VirtualTime::advance(1);
    VirtualTime::setEnabled(false);
    XP_COMPARE_LOG(ticks, (QStringList{"fast 300", "slow 500", "fast 600", "fast 900", "slow 1000", "fast 1200",
                                       "slow 1500", "fast 1500"}));
}

// A one-shot pattern (the handler disables its own timer and enables another) chains within one
// advance; a timer deleted by a handler is not fired again.
void TestTimer::virtualTimeFollowsChangesMadeByHandlers() {
    VirtualTime::setEnabled(true);
    QStringList ticks;
    // Created with new because its own handler calls deleteLater on it.
    auto* first = new Timer(nullptr, QStringLiteral("First"));
    Timer second(nullptr, QStringLiteral("Second"));
    second.setEnabled(false);
    // Setting an interval while disabled starts nothing, so second waits until first's handler
    // enables it.
    second.setInterval(1000);
    first->onTimer = [&] {
        ticks << QStringLiteral("first %1").arg(VirtualTime::now());
        second.setEnabled(true);
        first->deleteLater();
    };
    second.onTimer = [&] {
        ticks << QStringLiteral("second %1").arg(VirtualTime::now());
        second.setEnabled(false);
    };
    first->setInterval(100);
    VirtualTime::advance(5000);
    // advance moves now to the full target even after every timer has stopped.
    QCOMPARE(VirtualTime::now(), qint64(5000));
    VirtualTime::setEnabled(false);
    // first fires at 100 and enables second, whose 1000 ms countdown then fires at 1100; second
    // disables itself, so nothing more fires before 5000.
    XP_COMPARE_LOG(ticks, (QStringList{"first 100", "second 1100"}));
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
