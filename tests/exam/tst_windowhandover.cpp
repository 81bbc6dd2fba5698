/*
 * Drives four roads through the program's windows with the real buttons and a WindowWatch running
 * from the moment the home page shows. The two roads that enter a session first check that only
 * the main window and the paper are on screen. At the end of each road the test compares the
 * windows left on screen and the windows that went, in order, against the data row. It also
 * requires the watch's blank list to stay empty, so no moment passed with no window shown.
 */
#include "ExamTestCase.h"
#include "WindowWatch.h"

#include "exam/FrmChengji.h"
#include "forms/PictureBox.h"

using testsupport::shownWindows;
using testsupport::WindowWatch;

// A session's start and return through the real buttons: the next window shows before the one it
// takes over from goes, so that some window of the program is on screen at every moment.
class TestWindowHandOver : public ExamTestCase {
    Q_OBJECT

private slots:
    void alwaysAWindow_data();
    void alwaysAWindow();
};

void TestWindowHandOver::alwaysAWindow_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("hidden"); // the windows that went, in order
    QTest::addColumn<QStringList>("shown");  // the windows at the end of the road
    const QStringList home{"FrmFengmian"};
    const QStringList session{"FrmMain", "FrmTm"};
    // An examination passes the home page, the login, the paper and both end windows before the
    // main window and the score report go.
    const QStringList exam{"FrmFengmian", "FrmLogon", "FrmTm", "FrmEnd1", "FrmEnd2", "FrmMain", "FrmChengji"};
    QTest::newRow("a unit practice, started and finished")
        << "practice" << QStringList{"FrmFengmian", "FrmMain", "FrmTm"} << home;
    QTest::newRow("an examination, from its paper to the score report's home button") << "exam" << exam << home;
    QTest::newRow("an examination, then the score report's review") << "review" << exam << session;
    QTest::newRow("the login left by its exit button") << "exit" << QStringList{"FrmFengmian", "FrmLogon"} << home;
}

void TestWindowHandOver::alwaysAWindow() {
    QFETCH(QString, road);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, shown);
    home::FrmFengmian& home = forms::form<home::FrmFengmian>();
    home.show();
    WindowWatch watch;
    if (road == u"practice") {
        home.ClickBotn_Click(16);
        ExamRun::click(home.ClickBotn[20]);
        ExamRun::advance(600);
        QCOMPARE(shownWindows(), (QStringList{"FrmMain", "FrmTm"}));
        ExamRun::click(forms::form<session::FrmTm>().CmdGN[5]);
        ExamRun::advance(100);
        QVERIFY(forms::form<home::FrmFengmian>().PicTiKu->Visible());
    } else if (road == u"exit") {
        exam::FrmLogon& logon = m_run->startPaper();
        // The exit button puts a question first; the queued yes answers it so the login closes and
        // the home page returns.
        forms::MsgBoxSeam::setNextAnswer(forms::vbYes);
        ExamRun::click(logon.CmdExit);
    } else {
        m_run->startExam();
        QCOMPARE(shownWindows(), (QStringList{"FrmMain", "FrmTm"}));
        m_run->handIn();
        QCOMPARE(shownWindows(), QStringList{"FrmChengji"});
        exam::FrmChengji& report = forms::form<exam::FrmChengji>();
        // Command2 leads back home and Command1 reopens the session for review, as the rows'
        // expected windows show.
        ExamRun::click(road == u"exam" ? report.Command2 : report.Command1);
        ExamRun::advance(600);
    }
    QCOMPARE(shownWindows(), shown);
    QCOMPARE(watch.hidden, hidden);
    // Joining the blanks into one string puts any moments with no window into the failure message
    // instead of a bare count.
    QCOMPARE(watch.blanks.join(u' '), QString());
}

QTEST_MAIN(TestWindowHandOver)
#include "tst_windowhandover.moc"
