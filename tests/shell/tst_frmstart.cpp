/*
 * Checks the start-up splash FrmStart in three ways: its layout and the texts it reads from
 * ver.txt, its one-time hand-over to the home form on the first timer tick, and its refusal when
 * another process already holds the instance name. init gives every test function an instance name
 * tied to this process and clears the log file name and the gShowHomeForm hook, which handOver
 * sets to count calls. TempProgramFolder supplies the program folder that the form reads and
 * writes.
 */
#include "FakeClock.h"
#include "FakeRegistry.h"
#include "TempProgramFolder.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "shell/App.h"
#include "shell/FrmStart.h"
#include "shell/Globals.h"

#include <QtTest>

using namespace shell;
using namespace testsupport;

class TestFrmStart : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Built from the process id, so that copies of this test binary running at the same time
        // each use their own instance name.
        gInstanceName = QStringLiteral("xpexam-test-%1").arg(QCoreApplication::applicationPid());
        gLogFile.clear();
        // handOver's hook captures a local by reference, so it is cleared before any later test
        // function can call it.
        gShowHomeForm = nullptr;
    }

    void splash_data() {
        QTest::addColumn<QString>("softName");
        QTest::addColumn<QString>("text");
        QTest::newRow("named") << "考试系统"
                               << "正在启动考试系统，请稍候...";
        QTest::newRow("empty name") << ""
                                    << "正在启动，请稍候...";
    }
    void splash() {
        QFETCH(QString, softName);
        QFETCH(QString, text);
        TempProgramFolder dir;
        // The second line of ver.txt is the soft name that Label1's text is built from; an empty
        // name gives the shorter text of the second row.
        dir.write("ver.txt", {"Windows XP", softName, "tk", "7"}, true);
        dir.write("tk/288892.mxy", {"1"});
        FakeRegistry registry;
        FrmStart& splash = forms::form<FrmStart>();
        QCOMPARE(splash.Width(), 6000.0);
        QCOMPARE(splash.Height(), 3000.0);
        QCOMPARE(splash.Caption(), QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
        QCOMPARE(splash.Label1->Caption(), text);
        QCOMPARE(splash.Label1->Top(), 2160.0);
        QCOMPARE(splash.Label1->FontSize(), 11.0);
        QVERIFY(splash.Label1->Width() > 0);
        // Label1 is centred across the 6000-wide form: a label 3000 wide would sit at Left 1500.
        QCOMPARE(splash.Label1->Left(), (6000 - splash.Label1->Width()) / 2);
        QVERIFY(splash.Timer1->Enabled());
        QCOMPARE(splash.Timer1->Interval(), 100);
        QVERIFY(splash.FirstTick);
        // Loading the form alone creates ksdata, because no timer tick has happened yet.
        QVERIFY(QFileInfo(dir.file("ksdata")).isDir());
        // Unloaded by hand, because no tick closes the splash in this test.
        splash.unload();
    }

    // The first tick shows the home form, names the run's log and closes the splash; any later tick
    // does nothing.
    void handOver() {
        TempProgramFolder dir;
        dir.write("ver.txt", {"Windows XP", "考试系统", "tk", "7"}, true);
        FakeClock clock;
        int homeShown = 0;
        gShowHomeForm = [&] { ++homeShown; };
        FrmStart& splash = forms::form<FrmStart>();
        splash.show();
        // Follows the form object itself, which lives on after the unload until Qt deletes it
        // later; the last check waits for that.
        QPointer<FrmStart> alive(&splash);
        splash.Timer1->fire();
        QCOMPARE(homeShown, 1);
        // The log file is placed in the program folder's ksdata and named after the FakeClock's
        // time.
        QCOMPARE(gLogFile, dir.path() + "/ksdata/20240305140709.txt");
        QVERIFY(!forms::isLoaded<FrmStart>());
        // A tick after the unload must not show the home form a second time.
        splash.Timer1->fire();
        QCOMPARE(homeShown, 1);
        QTRY_VERIFY(alive.isNull());
    }

    // A second start shows only the refusal and ends: nothing is read or written.
    void secondInstance() {
        gInstanceName += QStringLiteral("-held"); // not yet taken by this process
        // The helper process holds the given instance name and prints "locked" once it does, so
        // reading that line makes sure the name is held before the form loads.
        QProcess holder;
        holder.start(QStringLiteral(XP_HOLDLOCK), {gInstanceName});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

        TempProgramFolder dir;
        dir.write("ver.txt", {"Windows XP", "考试系统", "tk", "7"}, true);
        dir.write("tk/288892.mxy", {"0"});
        FakeRegistry registry;
        gModuleName.clear();
        forms::MsgBoxSeam::clear();
        forms::MsgBoxSeam::setNextAnswer(forms::vbOK);
        // Only loading the form is needed, because the refusal happens during the load, before any
        // timer runs.
        forms::form<FrmStart>();
        const auto boxes = forms::MsgBoxSeam::shown();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].prompt,
                 QStringLiteral("考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销或重启。"));
        QCOMPARE(boxes[0].title, QStringLiteral("系统提示"));
        QCOMPARE(boxes[0].flags, int(forms::vbInformation));
        QVERIFY(applicationEnding());
        QVERIFY(gModuleName.isEmpty());
        QVERIFY(registry.calls.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.file("ksdata")));
        QVERIFY(gLogFile.isEmpty());

        // Closing its input lets the holder end, and the test waits for it to finish.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(10000));
    }
};

QTEST_MAIN(TestFrmStart)
#include "tst_frmstart.moc"
