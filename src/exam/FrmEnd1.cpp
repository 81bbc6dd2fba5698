/*
 * Builds the first hand-in dialog's message from the session's question states. On hand-in it
 * unloads this dialog and shows the final confirmation modally.
 */
#include "FrmEnd1.h"

#include "FrmEnd2.h"
#include "engine/Session.h"
#include "forms/Label.h"

namespace exam {

namespace {

bool isOpen(int state) {
    // Never shown (visited bit clear) or still flagged.
    return state % 2 == 0 || state == 3 || state == 7;
}

} // namespace

FrmEnd1::FrmEnd1() : FrmEnd(QStringLiteral("FrmEnd1")) {}

QString FrmEnd1::message() {
    bool open = false;
    // Questions run from 1 to the session count, capped at kMaxQuestions; a single open question
    // is enough to pick the warning text.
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

} // namespace exam
