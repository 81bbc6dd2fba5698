// The question bar's timers: the session mode's button set, the examination clock and the
// demonstration hand-over.

#include "FrmTm.h"

#include "FrmTmParts.h"
#include "SessionState.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

namespace session {

using namespace engine;
using namespace frmtm;

void FrmTm::TimKsModel_Timer() {
    PicUnit->setVisible(gSessionMode != kModeExam);
    const bool practice = PicUnit->Visible();
    for (int i = 5; i <= 7; ++i)
        CmdGN[i]->setVisible(practice);
    for (int i = 8; i <= 10; ++i)
        CmdGN[i]->setVisible(!practice);
    TimKsModel->setEnabled(false);
}

void FrmTm::showClock() {
    LblTime->setCaption(QStringLiteral("剩余%1分钟").arg(gMinutesLeft));
    LblTimeJD->setWidth((kExamMinutes - gMinutesLeft) * PTime->Width() / kExamMinutes);
}

void FrmTm::TimeKS_Timer() {
    // The clock counts only in an examination; any other session stops it at its first tick.
    if (!isExamKind(gSessionKind)) {
        TimeKS->setEnabled(false);
        return;
    }
    gMinutesLeft = qMax(gMinutesLeft - 1, 0);
    showClock();
    if (gMinutesLeft > 0)
        return;
    // Off before the time-up's dialogs: they are modal, and the clock must not tick again under them.
    TimeKS->setEnabled(false);
    if (gTimeUp)
        gTimeUp();
}

void FrmTm::StartDemo() {
    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    Image2->setCaption(kShowPicture);
    shell::gDemoRunning = true;
    if (const auto lines = platform::TextFile::readAllKept(gIndexFile); lines && !lines->isEmpty())
        gIndexLine = lines->value(qBound(1, gQuestionNo, int(lines->size())) - 1);
    // The demonstration's question note is copied from here as stored: a "|" stays a "|".
    const QString text = gIndexLine.mid(6);
    RtbTM->setText(text);
    Image2->setVisible(false);
    if (text.startsWith(QStringLiteral("picture"))) {
        const QString name = text.mid(7, 6);
        if (platform::isSafeName(name, 6))
            shell::loadUiPicture(*forms::form<shell::FrmPicture>().Image1, name);
        Image2->setCaption(kShowPicture);
        RtbTM->setText(text.mid(13));
        Image2->setVisible(true);
    }
    TimStartYS->setEnabled(true);
}

void FrmTm::TimStartYS_Timer() {
    // The second tick: the click (and the warning's modal loop) that started the hand-over has ended.
    if (++DemoStartTicks < 2)
        return;
    DemoStartTicks = 0;
    TimStartYS->setEnabled(false);
    FrmMain* desk = forms::isLoaded<FrmMain>() ? &forms::form<FrmMain>() : nullptr;
    if (desk) {
        // The hidden desktop takes no part while the demonstration plays: no scene build, no
        // auto-advance and no hint frames of its own may run meanwhile.
        for (forms::Timer* timer : {desk->Timer2, desk->Timer3, desk->TimerDisFK})
            timer->setEnabled(false);
    }
    shell::gDemoRunning = true;
    // The demonstration is loaded and shown first, the desktop and the bar hidden after it, so that
    // the screen never shows a moment without a window of the program while it loads.
    if (gShowDemo)
        gShowDemo();
    // A demonstration that has already ended has handed the windows back.
    if (!shell::gDemoRunning)
        return;
    if (desk && forms::isLoaded<FrmMain>())
        desk->setVisible(false);
    setVisible(false);
}

} // namespace session
