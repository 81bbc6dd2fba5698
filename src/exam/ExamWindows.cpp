#include "ExamWindows.h"

#include "FrmCZTS.h"
#include "FrmChengji.h"
#include "FrmEnd1.h"
#include "FrmEnd2.h"
#include "FrmLogon.h"
#include "engine/FrmMain.h"
#include "forms/CursorFile.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "platform/System.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "session/UnsavedRecords.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace exam {

namespace {
bool s_timeIsUp = false;
} // namespace

void install() {
    session::gShowHandIn = [] { showHandIn(); };
    session::gShowViewAnswer = [] { forms::form<FrmCZTS>().showModal(); };
    session::gTimeUp = [] { timeUp(); };
    session::gShowExamLogin = [] {
        setTimeIsUp(false);
        forms::form<FrmLogon>().show();
    };
}

std::optional<QCursor> loginPointer() {
    return forms::loadCursorFile(platform::programFolder() + QStringLiteral("/hand.CUR"));
}

bool timeIsUp() {
    return s_timeIsUp;
}

void setTimeIsUp(bool up) {
    s_timeIsUp = up;
}

void showHandIn() {
    forms::form<FrmEnd1>().showModal();
}

void closeOpenDialogs() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->isModal())
            continue;
        if (dynamic_cast<FrmEnd*>(window))
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            QAbstractButton* cancel = box->escapeButton();
            if (!cancel && !box->buttons().isEmpty())
                cancel = box->buttons().constLast();
            if (cancel)
                cancel->click();
            else
                box->reject();
        } else if (auto* form = dynamic_cast<forms::Form*>(window)) {
            form->unload();
        } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        }
    }
}

void timeUp() {
    setTimeIsUp(true);
    if (forms::isLoaded<session::FrmTm>()) {
        // A hand-over that has not shown the demonstration yet must not hide the exam later.
        session::FrmTm& bar = forms::form<session::FrmTm>();
        bar.TimStartYS->setEnabled(false);
        bar.DemoStartTicks = 0;
    }
    if (shell::gDemoRunning && session::gStopDemo)
        session::gStopDemo();
    shell::gDemoRunning = false;

    // A hand-in already under way goes on, only without its way back into the exam.
    bool handInOpen = false;
    if (forms::isLoaded<FrmEnd1>()) {
        forms::form<FrmEnd1>().closeWayBack();
        handInOpen = true;
    }
    if (forms::isLoaded<FrmEnd2>()) {
        forms::form<FrmEnd2>().closeWayBack();
        handInOpen = true;
    }
    if (handInOpen)
        return;
    closeOpenDialogs();
    forms::msgBox(QStringLiteral("时间已到，自动交卷！"), forms::vbOKOnly, shell::gModuleName);
    showHandIn();
}

void showBarDocked() {
    session::FrmTm& bar = forms::form<session::FrmTm>();
    if (forms::isLoaded<engine::FrmMain>()) {
        engine::FrmMain& desk = forms::form<engine::FrmMain>();
        desk.dockBar();
        bar.show();
        desk.raiseWindows();
        return;
    }
    bar.show();
}

void handIn() {
    session::gMinutesLeft = session::kExamMinutes;
    if (forms::isLoaded<session::FrmTm>())
        forms::form<session::FrmTm>().showClock();
    if (forms::isLoaded<FrmEnd2>())
        forms::form<FrmEnd2>().unload();
    // The picture window belongs to the bar; nothing could hide it once the bar is gone.
    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    session::gBarMayUnload = true;
    {
        // The bar and the desktop leave the screen only once the score report shows.
        const forms::WindowHandOver handOver;
        if (forms::isLoaded<session::FrmTm>())
            forms::form<session::FrmTm>().unload();
        if (forms::isLoaded<engine::FrmMain>())
            forms::form<engine::FrmMain>().unload();
        setTimeIsUp(false);
        forms::form<FrmChengji>().show();
    }
    // The report has written the examination's records as it loaded; a failure is told over it,
    // once the examination's windows have gone.
    session::UnsavedRecords::tell();
}

} // namespace exam
