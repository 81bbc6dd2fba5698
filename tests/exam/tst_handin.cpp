#include "ExamTestCase.h"

#include "exam/FrmCZTS.h"
#include "exam/FrmChengji.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "shell/FrmIME.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

using exam::FrmEnd1;
using exam::FrmEnd2;
using session::FrmTm;

namespace {

constexpr qint64 kMinute = 60000;

} // namespace

class TestHandIn : public ExamTestCase {
    Q_OBJECT

private slots:
    void clock_data();
    void clock();
    void openWarning();
    void wayBack_data();
    void wayBack();
    void doubleClickOnGoOn_data();
    void doubleClickOnGoOn();
    void fixedDialogs();
    void timeUp();
    void timeUpUnderDialog_data();
    void timeUpUnderDialog();
    void timeUpEndsDemonstration();
    void noClockAfterHandIn();
};

void TestHandIn::clock_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("fiftieths"); // of the track that the elapsed bar fills
    QTest::addColumn<bool>("running");
    QTest::newRow("first tick of an examination") << 0 << 1 << "剩余49分钟" << 1 << true;
    QTest::newRow("49 ticks of a random paper") << 8 << 49 << "剩余1分钟" << 49 << true;
    QTest::newRow("a practice stops the clock at its first tick") << 20 << 1 << "剩余50分钟" << 0 << false;
}

void TestHandIn::clock() {
    QFETCH(int, kind);
    QFETCH(int, minutes);
    QFETCH(QString, label);
    QFETCH(int, fiftieths);
    QFETCH(bool, running);
    FrmTm& bar = m_run->startExam();
    engine::gSessionKind = kind;
    ExamRun::advance(minutes * kMinute);
    QCOMPARE(bar.LblTime->Caption(), label);
    QCOMPARE(bar.LblTimeJD->Width(), fiftieths * bar.PTime->Width() / 50);
    QCOMPARE(bar.TimeKS->Enabled(), running);
    QVERIFY(forms::MsgBoxSeam::shown().isEmpty());
}

// The hand-in button hides the bar in the corner and asks; the warning line shows while a question
// was never shown or is still flagged, whatever the number of questions. One examination tries
// every state value of question 2 (every other question shown, not flagged), going back each time.
void TestHandIn::openWarning() {
    FrmTm& bar = m_run->startExam();
    for (int state = 0; state <= 7; ++state) {
        const bool warned = state % 2 == 0 || state == 3 || state == 7;
        for (int q = 1; q <= engine::gQuestionCount; ++q)
            engine::gQuestionState.set(q, q == 2 ? state : 1);
        QString message;
        bool barShown = true;
        ExamRun::whenShown<FrmEnd1>([&] {
            FrmEnd1& end1 = forms::form<FrmEnd1>();
            message = end1.Label1->Caption();
            barShown = bar.isVisible();
            ExamRun::click(end1.Command2);
        });
        ExamRun::click(bar.CmdGN[8]);
        QVERIFY2(message.startsWith(QStringLiteral("您还有题目未做或仍处于标识状态！")) == warned,
                 qPrintable(QStringLiteral("state %1").arg(state)));
        QVERIFY(message.endsWith(QStringLiteral("您是否确定交卷?")));
        QVERIFY(!barShown);
        QVERIFY(bar.isVisible());
    }
}

void TestHandIn::wayBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("back from the first dialog") << "end1 back";
    QTest::newRow("close box of the first dialog") << "end1 close";
    QTest::newRow("back from the final dialog") << "end2 back";
    QTest::newRow("close box of the final dialog") << "end2 close";
}

// Back, or the close box before a time-up, returns to the exam with the bar docked at the
// desktop's bottom-right corner and the clock running.
void TestHandIn::wayBack() {
    QFETCH(QString, how);
    FrmTm& bar = m_run->startExam();
    engine::FrmMain& desk = forms::form<engine::FrmMain>();
    auto leave = [how](exam::FrmEnd& dialog) {
        if (how.endsWith(u"close"))
            dialog.close();
        else
            ExamRun::click(dialog.Command2);
    };
    ExamRun::whenShown<FrmEnd1>([&] {
        if (how.startsWith(u"end1")) {
            leave(forms::form<FrmEnd1>());
            return;
        }
        ExamRun::whenShown<FrmEnd2>([&] { leave(forms::form<FrmEnd2>()); });
        ExamRun::click(forms::form<FrmEnd1>().Command1);
    });
    ExamRun::click(bar.CmdGN[8]);
    QVERIFY(!forms::isLoaded<FrmEnd1>());
    QVERIFY(!forms::isLoaded<FrmEnd2>());
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Left(), desk.Left() + desk.Width() - bar.Width());
    QCOMPARE(bar.Top(), desk.Top() + desk.Height() - bar.Height());
    QVERIFY(bar.TimeKS->Enabled());
    QVERIFY(!forms::isLoaded<exam::FrmChengji>());
}

void TestHandIn::doubleClickOnGoOn_data() {
    QTest::addColumn<int>("pressAfter"); // ms after the double-click interval since the final dialog showed
    QTest::addColumn<bool>("handsIn");
    QTest::newRow("a press just inside the interval, released after it") << -1 << false;
    QTest::newRow("a press just after the interval") << 1 << true;
}

// A double-click on 继续交卷 (presses 80 ms apart) leaves its second press on 交卷 of the final
// dialog, which shows at the same place on the first release: that press is not taken, nor any
// other within the double-click interval after the dialog showed; a click after it hands in.
void TestHandIn::doubleClickOnGoOn() {
    QFETCH(int, pressAfter);
    QFETCH(bool, handsIn);
    constexpr int kHalf = 40; // press to release, release to the next press
    const int interval = ExamRun::doubleClickInterval();
    QVERIFY(interval > 2 * kHalf);
    FrmTm& bar = m_run->startExam();
    bool samePlace = false;
    bool finalShown = false;
    bool examOn = false;
    bool handedInByPress = false;
    // Presses and releases the left button on the final dialog, `pressIn` then `releaseIn` ms later;
    // nothing once it has gone.
    auto pressOnFinal = [](QPoint at, qint64 pressIn, qint64 releaseIn) {
        ExamRun::advance(pressIn);
        if (!forms::isLoaded<FrmEnd2>())
            return;
        QTest::mousePress(forms::form<FrmEnd2>().windowHandle(), Qt::LeftButton, {}, at);
        ExamRun::advance(releaseIn);
        if (forms::isLoaded<FrmEnd2>())
            QTest::mouseRelease(forms::form<FrmEnd2>().windowHandle(), Qt::LeftButton, {}, at);
    };
    ExamRun::whenShown<FrmEnd1>([&] {
        FrmEnd1& end1 = forms::form<FrmEnd1>();
        const QPoint at = testsupport::inWindow(end1.Command1);
        const QPoint global = end1.mapToGlobal(at);
        ExamRun::whenShown<FrmEnd2>([&] {
            FrmEnd2& end2 = forms::form<FrmEnd2>();
            const QPoint there = end2.mapFromGlobal(global);
            samePlace = end2.childAt(there) == end2.Command1;
            pressOnFinal(there, kHalf, kHalf); // the double-click's second press
            finalShown = forms::isLoaded<FrmEnd2>() && end2.isVisible();
            examOn =
                !forms::isLoaded<exam::FrmChengji>() && forms::isLoaded<FrmTm>() && forms::isLoaded<engine::FrmMain>();
            pressOnFinal(there, interval + pressAfter - 2 * kHalf, kHalf);
            handedInByPress = forms::isLoaded<exam::FrmChengji>();
            pressOnFinal(there, 0, kHalf); // a deliberate click, past the interval by now
            if (forms::isLoaded<FrmEnd2>())
                ExamRun::click(end2.Command2); // a failed hand-in must not hold the test in the dialog
        });
        QTest::mousePress(end1.windowHandle(), Qt::LeftButton, {}, at);
        ExamRun::advance(kHalf);
        QTest::mouseRelease(end1.windowHandle(), Qt::LeftButton, {}, at);
    });
    ExamRun::click(bar.CmdGN[8]);
    QVERIFY(samePlace);
    QVERIFY(finalShown);
    QVERIFY(examOn);
    QCOMPARE(handedInByPress, handsIn);
    QVERIFY(forms::form<exam::FrmChengji>().isVisible());
    QVERIFY(!forms::isLoaded<FrmTm>());
    QVERIFY(!forms::isLoaded<engine::FrmMain>());
}

// The warning and both hand-in dialogs keep their size: the window system is told that the
// smallest and the largest size are the one they have.
void TestHandIn::fixedDialogs() {
    FrmTm& bar = m_run->startExam();
    QStringList sizes;
    auto note = [&sizes](forms::Form& dialog) {
        const QWindow* window = dialog.windowHandle();
        QVERIFY(window);
        sizes << QStringLiteral("%1 %2x%3 min %4x%5 max %6x%7")
                     .arg(dialog.Name())
                     .arg(dialog.width())
                     .arg(dialog.height())
                     .arg(window->minimumWidth())
                     .arg(window->minimumHeight())
                     .arg(window->maximumWidth())
                     .arg(window->maximumHeight());
    };
    ExamRun::whenShown<exam::FrmCZTS>([&] {
        note(forms::form<exam::FrmCZTS>());
        ExamRun::click(forms::form<exam::FrmCZTS>().Command1);
    });
    ExamRun::click(bar.CmdGN[10]);
    ExamRun::whenShown<FrmEnd1>([&] {
        note(forms::form<FrmEnd1>());
        ExamRun::whenShown<FrmEnd2>([&] {
            note(forms::form<FrmEnd2>());
            ExamRun::click(forms::form<FrmEnd2>().Command2);
        });
        ExamRun::click(forms::form<FrmEnd1>().Command1);
    });
    ExamRun::click(bar.CmdGN[8]);
    QCOMPARE(sizes, (QStringList{"FrmCZTS 321x342 min 321x342 max 321x342", "FrmEnd1 294x178 min 294x178 max 294x178",
                                 "FrmEnd2 294x178 min 294x178 max 294x178"}));
}

// The 50th tick: 剩余0分钟 with the track full, the message, then the hand-in without a way back;
// the bar stays where it is.
void TestHandIn::timeUp() {
    FrmTm& bar = m_run->startExam();
    forms::MsgBoxSeam::setNextAnswer(forms::vbOK);
    bool backShown = true;
    bool closeKept = false;
    QString label;
    double elapsed = 0;
    double track = -1;
    ExamRun::whenShown<FrmEnd1>([&] {
        FrmEnd1& end1 = forms::form<FrmEnd1>();
        label = bar.LblTime->Caption();
        elapsed = bar.LblTimeJD->Width();
        track = bar.PTime->Width();
        backShown = end1.Command2->isVisible();
        end1.close();
        closeKept = forms::isLoaded<FrmEnd1>() && end1.isVisible();
        ExamRun::whenShown<FrmEnd2>([] {
            FrmEnd2& end2 = forms::form<FrmEnd2>();
            QVERIFY(!end2.Command2->isVisible());
            end2.close();
            QVERIFY(end2.isVisible());
            ExamRun::confirmHandIn();
        });
        ExamRun::click(end1.Command1);
    });
    ExamRun::advance(50 * kMinute);
    QCOMPARE(label, QStringLiteral("剩余0分钟"));
    QCOMPARE(elapsed, track); // the bar itself is gone with the hand-in
    QVERIFY(!backShown);
    QVERIFY(closeKept);
    QCOMPARE(forms::MsgBoxSeam::shown().size(), 1);
    const forms::MsgBoxSeam::Box box = forms::MsgBoxSeam::shown().constFirst();
    QCOMPARE(box.prompt, QStringLiteral("时间已到，自动交卷！"));
    QCOMPARE(box.flags, int(forms::vbOKOnly));
    QCOMPARE(box.title, shell::gModuleName);
    QVERIFY(forms::form<exam::FrmChengji>().isVisible());
    QVERIFY(!forms::isLoaded<FrmTm>());
    QVERIFY(!forms::isLoaded<engine::FrmMain>());
}

void TestHandIn::timeUpUnderDialog_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("the view-answer warning") << "warning";
    QTest::newRow("the view-answer question box") << "question";
    QTest::newRow("the first hand-in dialog") << "end1";
    QTest::newRow("the input-method dialog") << "ime";
    QTest::newRow("the input-method menu") << "ime menu";
    QTest::newRow("a right-click menu of the desktop") << "right-click menu";
}

// A time-up under another dialog of the session is handled once: that dialog closes as its cancel
// would (a hand-in dialog only loses its way back), then the message and the hand-in show, and the
// report opens with no other dialog left.
void TestHandIn::timeUpUnderDialog() {
    QFETCH(QString, dialog);
    FrmTm& bar = m_run->startExam();
    ExamRun::advance(49 * kMinute);
    int messages = 0;
    bool otherDialogOpen = true;
    bool modalAtReport = true;
    // Inside the dialog: the last minute runs out.
    auto runOut = [&] {
        ExamRun::whenShown<FrmEnd1>([&] {
            otherDialogOpen = forms::isLoaded<exam::FrmCZTS>() || forms::isLoaded<shell::FrmIME>() ||
                              qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) ||
                              QApplication::activePopupWidget();
            FrmEnd1& end1 = forms::form<FrmEnd1>();
            QVERIFY(!end1.Command2->isVisible());
            ExamRun::whenShown<FrmEnd2>([&] {
                ExamRun::confirmHandIn();
                modalAtReport = QApplication::activeModalWidget() != nullptr;
            });
            ExamRun::click(end1.Command1);
        });
        forms::MsgBoxSeam::setNextAnswer(forms::vbOK); // the time-up's message
        ExamRun::advance(kMinute);
    };
    if (dialog == u"end1") {
        ExamRun::whenShown<FrmEnd1>([&] {
            // The time-up opens nothing new: the open dialog loses its way back and stays.
            ExamRun::advance(kMinute);
            FrmEnd1& end1 = forms::form<FrmEnd1>();
            otherDialogOpen = false;
            QVERIFY(!end1.Command2->isVisible());
            ExamRun::whenShown<FrmEnd2>([&] {
                ExamRun::confirmHandIn();
                modalAtReport = QApplication::activeModalWidget() != nullptr;
            });
            ExamRun::click(end1.Command1);
        });
        ExamRun::click(bar.CmdGN[8]);
    } else if (dialog == u"warning") {
        ExamRun::whenShown<exam::FrmCZTS>(runOut);
        ExamRun::click(bar.CmdGN[10]);
    } else if (dialog == u"ime") {
        ExamRun::whenShown<shell::FrmIME>(runOut);
        ExamRun::click(bar.CmdEn);
    } else if (dialog == u"ime menu") {
        shell::gUseIme = true;
        ExamRun::when([] { return QApplication::activePopupWidget() != nullptr; }, runOut);
        ExamRun::click(bar.LblIME);
        shell::gUseIme = false;
    } else if (dialog == u"right-click menu") {
        // The first question whose step opens the desktop's menu on a right click on its target.
        engine::FrmMain& desk = forms::form<engine::FrmMain>();
        auto opensMenu = [] {
            const int code = engine::StepRecord(engine::gStepLine).actionCodeNumber().value_or(0);
            return code >= 3000 && code <= 6000;
        };
        for (int q = 1; q < engine::gQuestionCount && !opensMenu(); ++q) {
            ExamRun::click(bar.CmdGN[1]);
            ExamRun::advance(100);
        }
        QVERIFY(opensMenu());
        ExamRun::when([] { return QApplication::activePopupWidget() != nullptr; }, runOut);
        QTest::mouseClick(&desk, Qt::RightButton, {}, testsupport::inWindow(desk.Label1));
    } else {
        ExamRun::whenShown<exam::FrmCZTS>([&] {
            ExamRun::when([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
                          runOut);
            ExamRun::click(forms::form<exam::FrmCZTS>().Command2);
        });
        ExamRun::click(bar.CmdGN[10]);
    }
    for (const forms::MsgBoxSeam::Box& box : forms::MsgBoxSeam::shown())
        messages += box.prompt == QStringLiteral("时间已到，自动交卷！") ? 1 : 0;
    QCOMPARE(messages, dialog == u"end1" ? 0 : 1);
    QVERIFY(!otherDialogOpen);
    QVERIFY(!modalAtReport);
    QVERIFY(!forms::isLoaded<exam::FrmCZTS>());
    QVERIFY(forms::form<exam::FrmChengji>().isVisible());
    // The cancelled view-answer changed nothing: the attempt is still recorded.
    QCOMPARE(engine::gSessionMode, engine::kModeExam);
}

// A demonstration running at the time-up ends as its own stop does before the hand-in.
void TestHandIn::timeUpEndsDemonstration() {
    FrmTm& bar = m_run->startExam();
    ExamRun::advance(49 * kMinute);
    bar.StartDemo();
    ExamRun::advance(200);
    QVERIFY(forms::isLoaded<demo::FrmYanShi>());
    QVERIFY(!bar.isVisible());
    forms::MsgBoxSeam::setNextAnswer(forms::vbOK);
    bool demoGone = false;
    bool barBack = false;
    ExamRun::whenShown<FrmEnd1>([&] {
        demoGone = !forms::isLoaded<demo::FrmYanShi>() && !shell::gDemoRunning;
        barBack = bar.isVisible() && forms::form<engine::FrmMain>().isVisible();
        QVERIFY(!forms::form<FrmEnd1>().Command2->isVisible());
        ExamRun::whenShown<FrmEnd2>(ExamRun::confirmHandIn);
        ExamRun::click(forms::form<FrmEnd1>().Command1);
    });
    bar.TimeKS->fire();
    QVERIFY(demoGone);
    QVERIFY(barBack);
    QVERIFY(forms::form<exam::FrmChengji>().isVisible());
}

// After the hand-in the clock never fires again, over the report, the home form or a later session.
void TestHandIn::noClockAfterHandIn() {
    m_run->startExam();
    m_run->handIn();
    QVERIFY(forms::form<exam::FrmChengji>().isVisible());
    QCOMPARE(session::gMinutesLeft, 50);
    forms::MsgBoxSeam::clear();
    ExamRun::advance(60 * kMinute);
    QVERIFY(forms::MsgBoxSeam::shown().isEmpty());
    QVERIFY(!forms::isLoaded<FrmEnd1>());
}

QTEST_MAIN(TestHandIn)
#include "tst_handin.moc"
