#pragma once

#include "BarSession.h"
#include "FormsTestSupport.h"
#include "SampleProgramFolder.h"

#include "demo/FrmYanShi.h"
#include "engine/ActionCode.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "exam/ExamWindows.h"
#include "exam/FrmEnd1.h"
#include "exam/FrmEnd2.h"
#include "exam/FrmLogon.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "home/FrmFengmian.h"
#include "session/FrmTm.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

#include <functional>

// A mock examination on a copy of the sample program folder, driven as a candidate would: the
// home form starts a fixed paper, the login is filled in and clicked, timers run on virtual time.
// The copy is made once for a test program (its pictures are then decoded once); every run starts
// with an empty records folder.
class ExamRun {
public:
    static constexpr int kStripMs = 700; // the login's strip is full on its 7th tick

    explicit ExamRun(testsupport::SampleProgramFolder& sample) : folder(sample) {
        QDir records(folder.file(QStringLiteral("ksdata")));
        records.removeRecursively();
        records.mkpath(QStringLiteral("."));
        forms::MsgBoxSeam::clear();
        testsupport::resetBarState();
        engine::resetSession();
        exam::install();
        demo::install();
    }
    ~ExamRun() {
        testsupport::disposeForms();
        testsupport::resetBarState();
        engine::resetSession();
        forms::MsgBoxSeam::clear();
    }
    ExamRun(const ExamRun&) = delete;
    ExamRun& operator=(const ExamRun&) = delete;

    // A left click in the middle of a control, through its window.
    static void click(QWidget* control) {
        QTest::mouseClick(control->window(), Qt::LeftButton, {}, testsupport::inWindow(control));
    }
    static void advance(qint64 ms) { forms::VirtualTime::advance(ms); }

    // Runs `action` as soon as `ready` holds, from the event loop that is running then (a modal
    // loop that is about to open, or the ticks of an advance).
    static void when(std::function<bool()> ready, std::function<void()> action) {
        testsupport::whenIdle([ready, action] {
            if (ready())
                action();
            else
                when(ready, action);
        });
    }
    // Runs `action` once form T is loaded and showing.
    template <class T> static void whenShown(std::function<void()> action) {
        when([] { return forms::isLoaded<T>() && forms::form<T>().isVisible(); }, std::move(action));
    }

    // Fixed paper `paper` from the papers page: the login shows its entry page.
    exam::FrmLogon& startPaper(int paper = 0) {
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        home.show();
        home.ClickBotn_Click(17);
        click(home.ClickBotn[70 + paper]);
        advance(100);
        return forms::form<exam::FrmLogon>();
    }

    // A new random paper, generated on the papers page's introduction: the login shows its entry page.
    exam::FrmLogon& startRandomPaper() {
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        home.show();
        home.ClickBotn_Click(5);
        home.ClickBotn_Click(30);
        click(home.ClickBotn[21]);
        advance(100);
        return forms::form<exam::FrmLogon>();
    }

    // The first unit's practice of all its questions, from its row on the unit page and 开始学习;
    // the bar and the desktop show question 1 unless the start was refused.
    static void startUnitPractice() {
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        home.show();
        home.ClickBotn_Click(16);
        click(home.ClickBotn[50]);
        click(home.ClickBotn[20]);
        advance(600);
    }

    // The login clicked and its strip run: the bar and the desktop show question 1 with the
    // examination's button set.
    session::FrmTm& login() {
        click(forms::form<exam::FrmLogon>().CmdLog);
        advance(kStripMs);
        advance(600); // the bar's deferred question load and button set
        return forms::form<session::FrmTm>();
    }

    session::FrmTm& startExam(int paper = 0) {
        startPaper(paper);
        return login();
    }

    // 交卷 of the final dialog, clicked once it takes presses (a double-click's time after it shows).
    static void confirmHandIn() {
        advance(doubleClickInterval());
        click(forms::form<exam::FrmEnd2>().Command1);
    }
    static int doubleClickInterval() { return QGuiApplication::styleHints()->mouseDoubleClickInterval(); }

    // The hand-in as a candidate does it: the bar's button, then 交卷 in both dialogs.
    void handIn() {
        whenShown<exam::FrmEnd1>([] {
            whenShown<exam::FrmEnd2>(confirmHandIn);
            click(forms::form<exam::FrmEnd1>().Command1);
        });
        click(forms::form<session::FrmTm>().CmdGN[8]);
    }

    // Plays the current question with real mouse events on the desktop's target area as long as its
    // steps are clicks or double-clicks there; true when the question ends solved.
    static bool playClicks() {
        engine::FrmMain& desk = forms::form<engine::FrmMain>();
        for (int guard = 0; guard < 10; ++guard) {
            advance(100); // the scene of the step
            if (engine::gQuestionState.value(engine::gQuestionNo) >= engine::kStateSolved)
                return true;
            const engine::ActionKind kind = engine::StepRecord(engine::gStepLine).actionKind();
            const QPoint at = testsupport::inWindow(desk.Label1);
            if (kind == engine::ActionKind::LeftClick)
                QTest::mouseClick(&desk, Qt::LeftButton, {}, at);
            else if (kind == engine::ActionKind::DoubleClick)
                QTest::mouseDClick(&desk, Qt::LeftButton, {}, at);
            else
                return false;
        }
        return false;
    }

    QString record(const QString& name) const { return session::QuestionRecords::readLine(name); }

    testsupport::SampleProgramFolder& folder;
};
