#include "ExamTestCase.h"

#include "exam/FrmCZTS.h"
#include "exam/FrmChengji.h"
#include "forms/PictureBox.h"
#include "shell/App.h"
#include "shell/QlMsgBox.h"

#include <QWindow>

using engine::FrmMain;
using session::FrmTm;

namespace {

// A close request as the window system sends it: the title bar's close box, Alt+F4.
void closeFromOutside(QWidget& window) {
    window.windowHandle()->close();
}

} // namespace

// A close request from the window system on each window of the examination's road: every window
// either does what its own way out does or refuses, and the program never runs on without a
// window nor with a form unloaded under another that still works on it.
class TestCloseRequests : public ExamTestCase {
    Q_OBJECT

private slots:
    void closeRequest_data();
    void closeRequest();
};

void TestCloseRequests::closeRequest_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("answer"); // to the question the close asks, if it asks one
    QTest::newRow("home form, exit cancelled") << "home" << 0;
    QTest::newRow("home form, exit confirmed") << "home" << 1;
    QTest::newRow("login's entry page, exit cancelled") << "login" << int(forms::vbNo);
    QTest::newRow("login's entry page, exit confirmed") << "login" << int(forms::vbYes);
    QTest::newRow("login with its strip running") << "strip" << 0;
    QTest::newRow("desktop during the exam") << "desktop" << 0;
    QTest::newRow("question bar during the exam") << "bar" << 0;
    QTest::newRow("view-answer warning") << "warning" << 0;
    QTest::newRow("score report") << "report" << 0;
}

void TestCloseRequests::closeRequest() {
    QFETCH(QString, window);
    QFETCH(int, answer);
    shell::QlMsgBox::clear();

    if (window == u"home") {
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        home.show();
        shell::QlMsgBox::setNextAnswer(answer);
        closeFromOutside(home);
        // The exit button's question, and only a confirmed exit ends the program.
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, QStringLiteral("退出系统"));
        QCOMPARE(shell::applicationEnding(), answer == 1);
        if (answer == 1)
            return shell::reviveApplication();
        QVERIFY(home.isVisible());
        QCOMPARE(&forms::form<home::FrmFengmian>(), &home);
    } else if (window == u"login") {
        exam::FrmLogon& logon = m_run->startPaper();
        forms::MsgBoxSeam::setNextAnswer(answer);
        closeFromOutside(logon);
        QCOMPARE(forms::MsgBoxSeam::shown().size(), 1);
        QCOMPARE(forms::MsgBoxSeam::shown()[0].prompt, QStringLiteral("确实要退出考试系统吗？"));
        if (answer == forms::vbNo) {
            QVERIFY(logon.isVisible());
            QVERIFY(logon.Picture1->Visible());
        } else {
            QVERIFY(!forms::isLoaded<exam::FrmLogon>());
            QVERIFY(forms::form<home::FrmFengmian>().isVisible());
        }
    } else if (window == u"strip") {
        // After the login click there is no way back: the strip runs on and the exam starts.
        exam::FrmLogon& logon = m_run->startPaper();
        ExamRun::click(logon.CmdLog);
        ExamRun::advance(300);
        closeFromOutside(logon);
        QVERIFY(logon.isVisible());
        ExamRun::advance(ExamRun::kStripMs + 600);
        QVERIFY(!forms::isLoaded<exam::FrmLogon>());
        QVERIFY(forms::form<FrmTm>().isVisible());
        QVERIFY(forms::form<FrmTm>().TimeKS->Enabled());
        QVERIFY(forms::MsgBoxSeam::shown().isEmpty());
    } else if (window == u"desktop" || window == u"bar") {
        FrmTm& bar = m_run->startExam();
        FrmMain& desk = forms::form<FrmMain>();
        closeFromOutside(window == u"bar" ? static_cast<QWidget&>(bar) : desk);
        QVERIFY(forms::isLoaded<FrmMain>() && &forms::form<FrmMain>() == &desk);
        QVERIFY(forms::isLoaded<FrmTm>() && &forms::form<FrmTm>() == &bar);
        QVERIFY(desk.isVisible());
        QVERIFY(bar.isVisible());
        ExamRun::click(bar.CmdGN[1]); // the exam goes on
        ExamRun::advance(600);
        QCOMPARE(engine::gQuestionNo, 2);
        QVERIFY(bar.TimeKS->Enabled());
    } else if (window == u"warning") {
        FrmTm& bar = m_run->startExam();
        ExamRun::whenShown<exam::FrmCZTS>([] { closeFromOutside(forms::form<exam::FrmCZTS>()); });
        ExamRun::click(bar.CmdGN[10]);
        QVERIFY(!forms::isLoaded<exam::FrmCZTS>());
        QCOMPARE(engine::gSessionMode, engine::kModeExam);
        QVERIFY(bar.isVisible());
    } else if (window == u"report") {
        // The report has recorded the attempt at its load; closing it is its way home.
        m_run->startExam();
        m_run->handIn();
        closeFromOutside(forms::form<exam::FrmChengji>());
        QVERIFY(!forms::isLoaded<exam::FrmChengji>());
        QVERIFY(!forms::isLoaded<FrmMain>());
        QVERIFY(!forms::isLoaded<FrmTm>());
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        QVERIFY(home.isVisible());
        ExamRun::advance(100);
        QVERIFY(home.PicKaCH->Visible());
    }
}

QTEST_MAIN(TestCloseRequests)
#include "tst_closerequests.moc"
