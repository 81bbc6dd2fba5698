#include "FrmEnd2.h"

#include "ExamWindows.h"
#include "forms/Label.h"
#include "shell/qlvtButton.h"

namespace exam {

FrmEnd2::FrmEnd2() : FrmEnd(QStringLiteral("FrmEnd2")) {
    Label1->setCaption(QStringLiteral("按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?"));
    // 交卷 shows under the first dialog's 继续交卷, and handing in cannot be undone: a double-click
    // there must not hand in unseen. Back is harmless and stays as quick as ever.
    Command1->setGuardShowing(true);
}

void FrmEnd2::Command1_Click() {
    handIn();
}

} // namespace exam
