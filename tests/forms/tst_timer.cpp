#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Timer.h"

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
};

void TestTimer::changes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("starts");
    QTest::newRow("enabling an enabled timer does not restart it") << QStringList{"enable"} << true << 1;
    QTest::newRow("disabling stops it") << QStringList{"disable"} << false << 1;
    QTest::newRow("disable then enable starts anew") << QStringList{"disable", "enable"} << true << 2;
    QTest::newRow("a new interval restarts the countdown") << QStringList{"interval 200"} << true << 2;
    QTest::newRow("the same interval restarts it too") << QStringList{"interval 100"} << true << 2;
    QTest::newRow("interval 0 stops it") << QStringList{"interval 0"} << false << 1;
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
    QTest::ignoreMessage(QtWarningMsg, "forms: an event handler failed: tick failed");
    timer.fire();
}

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
