#include "ExamTestCase.h"

#include "exam/FrmCZTS.h"
#include "exam/FrmChengji.h"
#include "shell/FrmPicture.h"
#include "shell/QlMsgBox.h"

#include <QWindow>

using session::FrmTm;

namespace {
void closeFromOutside(QWidget& window) {
    window.windowHandle()->close();
}
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName() + QStringLiteral("/") + QString::fromLatin1(w->metaObject()->className());
    return names;
}
} // namespace

class TestCloseRequests : public ExamTestCase {
    Q_OBJECT

private slots:
    void probe_data();
    void probe();
};

void TestCloseRequests::probe_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("home") << "home";
    QTest::newRow("login") << "login";
    QTest::newRow("login strip") << "loginstrip";
    QTest::newRow("desk") << "desk";
    QTest::newRow("bar") << "bar";
    QTest::newRow("report") << "report";
    QTest::newRow("czts") << "czts";
}

void TestCloseRequests::probe() {
    QFETCH(QString, what);
    shell::QlMsgBox::clear();
    if (what == u"home") {
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        home.show();
        shell::QlMsgBox::setNextAnswer(0);
        closeFromOutside(home);
    } else if (what == u"login") {
        exam::FrmLogon& logon = m_run->startPaper();
        forms::MsgBoxSeam::setNextAnswer(forms::vbNo);
        closeFromOutside(logon);
    } else if (what == u"loginstrip") {
        exam::FrmLogon& logon = m_run->startPaper();
        ExamRun::click(logon.CmdLog);
        ExamRun::advance(300);
        forms::MsgBoxSeam::setNextAnswer(forms::vbNo);
        closeFromOutside(logon);
        ExamRun::advance(1000);
    } else if (what == u"desk") {
        m_run->startExam();
        closeFromOutside(forms::form<engine::FrmMain>());
        qDebug() << "desk loaded" << forms::isLoaded<engine::FrmMain>();
        ExamRun::advance(1000);
        ExamRun::click(forms::form<FrmTm>().CmdGN[1]);
        ExamRun::advance(1000);
    } else if (what == u"bar") {
        FrmTm& bar = m_run->startExam();
        closeFromOutside(bar);
    } else if (what == u"report") {
        m_run->startExam();
        m_run->handIn();
        closeFromOutside(forms::form<exam::FrmChengji>());
        ExamRun::advance(1000);
    } else if (what == u"czts") {
        FrmTm& bar = m_run->startExam();
        ExamRun::whenShown<exam::FrmCZTS>([] { closeFromOutside(forms::form<exam::FrmCZTS>()); });
        ExamRun::click(bar.CmdGN[10]);
    }
    qDebug() << what << "visible:" << visibleWindows() << "qlmsg" << shell::QlMsgBox::shown().size() << "msgbox"
             << forms::MsgBoxSeam::shown().size() << "desk" << forms::isLoaded<engine::FrmMain>() << "bar"
             << forms::isLoaded<FrmTm>() << "logon" << forms::isLoaded<exam::FrmLogon>() << "home"
             << forms::isLoaded<home::FrmFengmian>();
}

QTEST_MAIN(TestCloseRequests)
#include "tst_closerequests.moc"
