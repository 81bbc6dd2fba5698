/*
 * Builds the view-answer warning window of an examination and acts on its two buttons. The
 * constructor lays out two offset border shapes, the warning texts and the buttons, and wires
 * every click except Command2's to unload the form. formLoad sizes the buttons by the screen
 * scale, loads their pictures and centres the window on top of the others. Command2_Click asks a
 * second time and, on Yes, switches the session to practice, reshapes the question bar, shows the
 * desktop and starts the demonstration from step 1.
 */
#include "FrmCZTS.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"
#include "shell/UiPicture.h"
#include "shell/qlvtButton.h"

namespace exam {

FrmCZTS::FrmCZTS() : forms::Form(QStringLiteral("FrmCZTS")) {
    setFixedBorder();
    move(0, 0, 4815, 5130);
    Shape1 = new forms::Shape(this, QStringLiteral("Shape1"));
    Shape1->move(60, 60, 4695, 5010);
    Shape1->setBorderColor(QColor(128, 128, 128));
    Shape2 = new forms::Shape(this, QStringLiteral("Shape2"));
    // Shape2 sits 15 units right of and below Shape1, in white against Shape1's grey, so the two
    // draw a two-tone frame.
    Shape2->move(75, 75, 4695, 5010);
    Shape2->setBorderColor(Qt::white);
    const QString font = QStringLiteral("宋体");
    Label3 = new forms::Label(this, QStringLiteral("Label3"));
    Label3->move(240, 360, 1080, 240);
    Label3->setFontName(font);
    Label3->setFontSize(12);
    Label3->setForeColor(QColor(0, 0, 255));
    Label3->setAutoSize(true);
    Label3->setCaption(QStringLiteral("请注意!!!"));
    Label2 = new forms::Label(this, QStringLiteral("Label2"));
    Label2->move(240, 840, 4380, 3540);
    Label2->setFontName(font);
    Label2->setFontSize(12);
    Label2->setForeColor(QColor(255, 0, 0));
    Label2->setWordWrap(true);
    Label2->setCaption(QStringLiteral(
        "1.正式考试时不能看答案。\r\n\r\n2."
        "如果有不会做的题目，在结束考试后，可以点“本次错题复习”或者“本次考题复习”，这时，"
        "所有试题都可以查看答案（手把手教和操作演示都可以）。\r\n\r\n3.如果你实在等不及了，可以点“我想立即看答案”。"));
    Command1 = new shell::qlvtButton(this, QStringLiteral("Command1"));
    Command1->move(360, 4440);
    Command2 = new shell::qlvtButton(this, QStringLiteral("Command2"));
    Command2->move(2520, 4440);

    // One closing lambda serves Command1, the form and both labels, so a click anywhere but
    // Command2 dismisses the warning and leaves the session unchanged.
    const auto close = [this] { unload(); };
    Command1->onClick = close;
    onClick = close;
    Label2->onClick = close;
    Label3->onClick = close;
    Command2->onClick = [this] { Command2_Click(); };
}

void FrmCZTS::formLoad() {
    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setCaption(shell::ProductCaption());
    setTopmost(true);
    // Example: with gScaleX at 1.25 the width 1920 becomes 2400; Command2 then copies Command1's
    // scaled size so that both buttons match.
    Command1->setWidth(1920 * shell::gScaleX);
    Command1->setHeight(450 * shell::gScaleY);
    Command2->setWidth(Command1->Width());
    Command2->setHeight(Command1->Height());
    shell::loadUiPicture(*Command1, QStringLiteral("l01038"));
    shell::loadUiPicture(*Command2, QStringLiteral("l01039"));
    centreOnScreen();
}

void FrmCZTS::Command2_Click() {
    const int answer = forms::msgBox(
        QStringLiteral("立即看答案将不能测试您的实际水平，如果你坚持现在看答案，成绩将不记入本次练习记录！\r\n"
                       "您现在就要看答案吗？"),
        forms::vbYesNo, QStringLiteral("不建议您立即看答案"));
    // Any answer but Yes keeps the examination as it was, with the warning still open.
    if (answer != forms::vbYes)
        return;
    engine::gSessionMode = engine::kModePractice;
    session::FrmTm& bar = forms::form<session::FrmTm>();
    shell::loadUiPicture(*bar.CmdGN[3], QStringLiteral("l01003"));
    shell::loadUiPicture(*bar.CmdGN[11], QStringLiteral("l01011"));
    bar.PicUnit->setVisible(true);
    // Of CmdGN 5 to 10, only 5 to 7 stay visible; 8, 9 and 10 are hidden for the practice.
    for (int i = 5; i <= 10; ++i)
        bar.CmdGN[i]->setVisible(i <= 7);
    // The session goes on as a practice, so the bar must stay loaded; handIn sets this back to
    // true.
    session::gBarMayUnload = false;
    // "-1" means the start time is not recorded, so the score report stores the current time and
    // keeps the paper's best score unchanged.
    session::gExamStartTime = QStringLiteral("-1");
    unload();
    forms::form<engine::FrmMain>().show();
    shell::gDemoRunning = true;
    // The demonstration begins at step 1 of the current question once the bar's timers are enabled
    // below.
    engine::gStepNo = 1;
    bar.TimStartYS->setEnabled(true);
    bar.TimKsModel->setEnabled(true);
}

} // namespace exam
