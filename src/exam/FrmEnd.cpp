#include "FrmEnd.h"

#include "ExamWindows.h"
#include "engine/Session.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"
#include "shell/qlvtButton.h"

#include <QCloseEvent>

namespace exam {

namespace {

const QColor kBack(235, 233, 216);

bool isOpen(int state) {
    // Never shown (visited bit clear) or still flagged.
    return state % 2 == 0 || state == 3 || state == 7;
}

} // namespace

FrmEnd::FrmEnd(const QString& name) : forms::Form(name) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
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
    if (timeIsUp())
        closeWayBack();
}

void FrmEnd::closeWayBack() {
    Command2->setVisible(false);
}

void FrmEnd::Command2_Click() {
    if (timeIsUp())
        return;
    unload();
    showBarDocked();
}

void FrmEnd::closeEvent(QCloseEvent* event) {
    event->ignore();
    // The hand-in button has hidden the bar: closing must bring it back, never strand the exam.
    Command2_Click();
}

FrmEnd1::FrmEnd1() : FrmEnd(QStringLiteral("FrmEnd1")) {}

QString FrmEnd1::message() {
    bool open = false;
    for (int q = 1; q <= engine::gQuestionCount && q <= engine::kMaxQuestions; ++q)
        open = open || isOpen(engine::gQuestionState.value(q));
    return open ? QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?")
                : QStringLiteral("\r\n您是否确定交卷?");
}

void FrmEnd1::formLoad() {
    FrmEnd::formLoad();
    Label1->setCaption(message());
}

void FrmEnd1::Command1_Click() {
    unload();
    forms::form<FrmEnd2>().showModal();
}

FrmEnd2::FrmEnd2() : FrmEnd(QStringLiteral("FrmEnd2")) {
    Label1->setCaption(QStringLiteral("按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?"));
}

void FrmEnd2::Command1_Click() {
    handIn();
}

} // namespace exam
