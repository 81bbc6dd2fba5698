/*
 * Tests the login form of a fixed paper, driven through ExamRun on virtual time. It covers the
 * entry page after the paper starts, and how the seat and identity boxes are trimmed and padded
 * into the session globals and the confirmation page. It also covers which keys the identity box
 * takes, the examination starting on the strip's seventh tick, and the exit question. Each test
 * function gets a fresh ExamRun from ExamTestCase, so every case starts with empty records and a
 * clean session. A FakeClock fixes the current time wherever a date or start time is checked.
 */
#include "ExamTestCase.h"
#include "FakeClock.h"

#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "shell/Globals.h"

using exam::FrmLogon;

class TestExamLogin : public ExamTestCase {
    Q_OBJECT

private slots:
    void entryPage();
    void padding_data();
    void padding();
    void identityKeys_data();
    void identityKeys();
    void examStartsOnSeventhTick();
    void exit_data();
    void exit();
};

// The session start shows the login for a paper; its first tick leaves the entry page alone, with
// the sample values in the boxes.
void TestExamLogin::entryPage() {
    // startPaper advances only 100 ms, one tick, while the strip needs kStripMs (700), so the
    // entry page is still untouched here.
    FrmLogon& logon = m_run->startPaper(0);
    QVERIFY(logon.isVisible());
    QVERIFY(!forms::isLoaded<home::FrmFengmian>());
    QVERIFY(!forms::isLoaded<session::FrmTm>());
    QCOMPARE(engine::gSessionKind, 0);
    QCOMPARE(engine::gSessionMode, engine::kModeExam);
    QVERIFY(logon.Picture1->Visible());
    QVERIFY(!logon.Picture2->Visible());
    QCOMPARE(logon.TxtZwh->Text(), QStringLiteral("18"));
    // The sample identity number cannot be anyone's.
    QCOMPARE(logon.TxtSFZ->Text(), QString(18, u'0'));
    QVERIFY(!logon.Picture1->Picture().isNull());
    QVERIFY(!logon.Picture2->Picture().isNull());
    QCOMPARE(logon.CmdLog->MousePointer(), 99);
    QVERIFY(logon.CmdLog->MouseIcon());
    QCOMPARE(logon.CmdLog->MouseIcon()->hotSpot(), QPoint(6, 0));
}

void TestExamLogin::padding_data() {
    QTest::addColumn<QString>("seat");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("seatNo");
    QTest::addColumn<QString>("idNumber");
    // The seat is trimmed, then cut to its last two digits or left-padded with zeros, as " 5 "
    // gives "5" and then "05", and "123" gives "23". The identity is left-padded with zeros to 18
    // characters, so the 15-character row gains three.
    QTest::newRow("one digit gets a zero") << "7"
                                           << "110101199001011234"
                                           << "07"
                                           << "110101199001011234";
    QTest::newRow("empty boxes give zeros and the filler") << ""
                                                           << ""
                                                           << "00" << QString(18, u'0');
    QTest::newRow("three digits keep the last two") << "123"
                                                    << "11010119900101123X"
                                                    << "23"
                                                    << "11010119900101123X";
    QTest::newRow("blanks around are trimmed") << " 5 "
                                               << "110101900101123"
                                               << "05"
                                               << "000110101900101123";
}

void TestExamLogin::padding() {
    QFETCH(QString, seat);
    QFETCH(QString, identity);
    QFETCH(QString, seatNo);
    QFETCH(QString, idNumber);
    // The clock is fixed before the click because the confirmation page takes its date caption
    // from the current time.
    testsupport::FakeClock clock(QDateTime(QDate(2021, 5, 4), QTime(9, 30, 0)));
    FrmLogon& logon = m_run->startPaper(0);
    logon.TxtZwh->setText(seat);
    logon.TxtSFZ->setText(identity);
    // No advance follows the click, so the globals and the confirmation page are checked as they
    // are set by the click itself, before any strip tick.
    ExamRun::click(logon.CmdLog);

    QCOMPARE(session::gSeatNo, seatNo);
    QCOMPARE(session::gIdNumber, idNumber);
    // The sitting and archive numbers are not taken from the boxes, so they stay the same in every
    // row.
    QCOMPARE(session::gSittingNo, QStringLiteral("18"));
    QCOMPARE(session::gArchiveNo, QStringLiteral("888888"));
    QVERIFY(!logon.Picture1->Visible());
    QVERIFY(logon.Picture2->Visible());
    QCOMPARE(logon.LblZwh->Caption(), seatNo);
    QCOMPARE(logon.LblSfz->Caption(), idNumber);
    QCOMPARE(logon.LblName->Caption(), shell::gExamineeName);
    QCOMPARE(logon.LblKm->Caption(), shell::gModuleName);
    QCOMPARE(logon.LblCC->Caption(), QStringLiteral("18"));
    QCOMPARE(logon.LblDah->Caption(), QStringLiteral("888888"));
    QCOMPARE(logon.LblDate->Caption(), QStringLiteral("2021年05月04日"));

    // The bar's examinee panel shows the same values.
    session::FrmTm& bar = m_run->login();
    QCOMPARE(bar.KsZWH1->Caption(), seatNo);
    QCOMPARE(bar.KsSFZ1->Caption(), idNumber);
}

void TestExamLogin::identityKeys_data() {
    QTest::addColumn<int>("held"); // digits in the box before the key
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("length"); // after the key
    QTest::addColumn<QString>("last");
    // The box starts with `held` '1' characters, so for every refused key the last character is
    // still '1'. X and x pass only when they become the 18th character.
    QTest::newRow("a digit passes") << 3 << "5" << 4 << "5";
    QTest::newRow("X refused as the 17th character") << 16 << "X" << 16 << "1";
    QTest::newRow("X accepted as the 18th character") << 17 << "X" << 18 << "X";
    QTest::newRow("x accepted and stays lower case") << 17 << "x" << 18 << "x";
    QTest::newRow("another letter refused") << 17 << "A" << 17 << "1";
    QTest::newRow("punctuation refused") << 5 << "-" << 5 << "1";
    QTest::newRow("backspace always works") << 5 << "\b" << 4 << "1";
}

void TestExamLogin::identityKeys() {
    QFETCH(int, held);
    QFETCH(QString, key);
    QFETCH(int, length);
    QFETCH(QString, last);
    FrmLogon& logon = m_run->startPaper(0);
    logon.TxtSFZ->setText(QString(held, u'1'));
    QWidget* editor = logon.TxtSFZ->editor();
    editor->setFocus();
    // End puts the caret after the held digits, so the key acts at the end of the text.
    QTest::keyClick(editor, Qt::Key_End);
    if (key == u"\b")
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClick(editor, key.at(0).toLatin1());
    QCOMPARE(logon.TxtSFZ->Text().size(), length);
    QCOMPARE(logon.TxtSFZ->Text().right(1), last);
}

// The strip is full on its seventh tick: then the login closes, the examination starts with the
// time of that tick, and the bar shows the examination's buttons and the full time.
void TestExamLogin::examStartsOnSeventhTick() {
    testsupport::FakeClock clock(QDateTime(QDate(2021, 5, 4), QTime(9, 30, 0)));
    // The flag is set beforehand so that clearing it at the exam's start can be seen.
    session::gBarMayUnload = true;
    FrmLogon& logon = m_run->startPaper(0);
    ExamRun::click(logon.CmdLog);
    // Six ticks of 100 ms leave the strip one short of full, so the login is still loaded and the
    // bar is not.
    ExamRun::advance(600);
    QVERIFY(forms::isLoaded<FrmLogon>());
    QVERIFY(!forms::isLoaded<session::FrmTm>());
    // The clock moves one second before the seventh tick, so the recorded start time shows it is
    // read at that tick and not at the click.
    clock.setNow(QDateTime(QDate(2021, 5, 4), QTime(9, 30, 1)));
    ExamRun::advance(100);
    QVERIFY(!forms::isLoaded<FrmLogon>());
    QCOMPARE(session::gExamStartTime, QStringLiteral("2021-05-04 09:30:01"));
    QVERIFY(!session::gBarMayUnload);
    // This 600 ms is the bar's deferred question load and button set.
    ExamRun::advance(600);
    session::FrmTm& bar = forms::form<session::FrmTm>();
    QVERIFY(bar.isVisible());
    QVERIFY(forms::form<engine::FrmMain>().isVisible());
    QCOMPARE(engine::gQuestionNo, 1);
    // The hand-in button (index 8) shows, and the practice's end button (index 5) stays hidden in
    // an examination.
    QVERIFY(bar.CmdGN[8]->Visible());
    QVERIFY(!bar.CmdGN[5]->Visible());
    QVERIFY(!bar.PicUnit->Visible());
    QCOMPARE(bar.LblTime->Caption(), QStringLiteral("剩余50分钟"));
    QVERIFY(bar.TimeKS->Enabled());
}

void TestExamLogin::exit_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the entry page and its boxes") << int(forms::vbNo);
    QTest::newRow("Yes goes back to the home form's cover") << int(forms::vbYes);
}

void TestExamLogin::exit() {
    QFETCH(int, answer);
    FrmLogon& logon = m_run->startPaper(0);
    logon.TxtZwh->setText(QStringLiteral("7"));
    // The log is cleared so that the one box counted is the exit's question.
    forms::MsgBoxSeam::clear();
    forms::MsgBoxSeam::setNextAnswer(answer);
    ExamRun::click(logon.CmdExit);

    QCOMPARE(forms::MsgBoxSeam::shown().size(), 1);
    const forms::MsgBoxSeam::Box box = forms::MsgBoxSeam::shown().constFirst();
    QCOMPARE(box.prompt, QStringLiteral("确实要退出考试系统吗？"));
    // The default button is the second one, No, so a stray Enter does not leave the examination.
    QCOMPARE(box.flags, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2);
    QCOMPARE(box.title, shell::gInfo[0] + QStringLiteral("衡鉴电脑科"));
    if (answer == forms::vbNo) {
        QVERIFY(logon.isVisible());
        QVERIFY(logon.Picture1->Visible());
        // The text typed before the exit survives a No.
        QCOMPARE(logon.TxtZwh->Text(), QStringLiteral("7"));
        return;
    }
    QVERIFY(!forms::isLoaded<FrmLogon>());
    home::FrmFengmian& home = forms::form<home::FrmFengmian>();
    QVERIFY(home.isVisible());
    // Going back home leaves the home form's TimFH timer disabled, and no bar is loaded.
    QVERIFY(!home.TimFH->Enabled());
    QVERIFY(!forms::isLoaded<session::FrmTm>());
}

QTEST_MAIN(TestExamLogin)
#include "tst_examlogin.moc"
