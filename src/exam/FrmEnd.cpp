/*
 * Base window for the hand-in dialogs: a fixed-border notice with a red text frame and two
 * buttons. The constructor lays the controls out and routes both clicks. formLoad scales the
 * buttons, loads their pictures and centres the window. Once the clock has run out, it also hides
 * Command2, the dialog's way back into the exam.
 */
#include "FrmEnd.h"

#include "ExamWindows.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"
#include "shell/qlvtButton.h"

namespace exam {

namespace {
const QColor kBack(235, 233, 216);
} // namespace

FrmEnd::FrmEnd(const QString& name) : forms::Form(name) {
    setFixedBorder();
    setCaption(QStringLiteral("重要提示"));
    setBackColor(kBack);
    move(0, 0, 4410, 2670);
    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
    Frame1->setBackColor(kBack);
    Frame1->move(90, 60, 4215, 1935);
    Label1 = new forms::Label(Frame1, QStringLiteral("Label1"));
    Label1->move(150, 240, 3855, 1575);
    Label1->setWordWrap(true);
    Label1->setForeColor(QColor(255, 0, 0));
    Label1->setFontName(QStringLiteral("宋体"));
    Label1->setFontSize(15);
    Label1->setFontBold(true);
    Command1 = new shell::qlvtButton(this, QStringLiteral("Command1"));
    Command1->move(600, 2160);
    Command2 = new shell::qlvtButton(this, QStringLiteral("Command2"));
    Command2->move(2400, 2160);
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
}

void FrmEnd::formLoad() {
    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    for (shell::qlvtButton* button : {Command1, Command2}) {
        button->setWidth(1320 * shell::gScaleX);
        button->setHeight(420 * shell::gScaleY);
    }
    shell::loadUiPicture(*Command1, QStringLiteral("l01041"));
    shell::loadUiPicture(*Command2, QStringLiteral("l01042"));
    centreOnScreen();
    // A dialog that opens after the time-up starts without a way back; for a dialog that is
    // already open, timeUp calls closeWayBack itself.
    if (timeIsUp())
        closeWayBack();
}

void FrmEnd::closeWayBack() {
    Command2->setVisible(false);
}

void FrmEnd::Command2_Click() {
    // Checked again because closing the window also comes here; after the time-up the dialog
    // simply stays open.
    if (timeIsUp())
        return;
    unload();
    // Back to the exam: the bar shows again, docked at the desktop.
    showBarDocked();
}

void FrmEnd::closeRequested() {
    // The hand-in button has hidden the bar: closing must bring it back, never strand the exam.
    Command2_Click();
}

} // namespace exam
