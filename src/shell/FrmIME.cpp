#include "FrmIME.h"

#include "BarLink.h"
#include "ErrorReport.h"
#include "Globals.h"
#include "ImeOption.h"
#include "SmallDialog.h"
#include "UiPicture.h"
#include "forms/CheckBox.h"
#include "forms/Image.h"

#include <QApplication>
#include <QPalette>

namespace shell {

namespace {
const QString kTag = QStringLiteral("imeoption");
constexpr int kText = 0;
constexpr int kTitle = 2;
} // namespace

const QString FrmIME::kExplanation =
    QStringLiteral("如果在输入文字的时候，本系统提示出错并且需要关闭，说明你另外安装的输入法与本软件不兼容。"
                   "这时请取消下面的“调用输入法”，改用 Ctrl+Shift 或 Ctrl+空格 键，或者点击屏幕下方面板上的"
                   "输入法图标，手动切换输入法。");

FrmIME::FrmIME() : forms::Form(QStringLiteral("FrmIME")) {
    setWindowFlag(Qt::Tool); // no taskbar button of its own
    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));
    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    LblClick.create(0, this);
    LblClick.create(1, this);

    forms::Label& title = Label1.create(kTitle, this);
    title.setAutoSize(true);
    title.setFontName(QStringLiteral("宋体"));
    title.setForeColor(Qt::white);
    title.setCaption(QStringLiteral("输入法调用提示"));

    forms::Label& text = Label1.create(kText, this);
    text.setFontName(QStringLiteral("宋体"));
    text.setWordWrap(true);
    text.setForeColor(QApplication::palette().color(QPalette::ButtonText));
    text.setCaption(kExplanation);

    Check1 = new forms::CheckBox(this, QStringLiteral("Check1"));
    Check1->setFontName(QStringLiteral("宋体"));
    Check1->setCaption(QStringLiteral("调用输入法"));
    Check1->setForeColor(QColor(255, 0, 0));
    Check1->setBackColor(QColor(255, 255, 225));

    Check1->onClick = [this] { Check1_Click(); };
    LblClick.onClick = [this](int index) { LblClick_Click(index); };
    lblMove->onMouseDown = [this](int button, int, double, double) { lblMove_MouseDown(button); };
}

void FrmIME::formLoad() {
    // A missing picture leaves its place empty; the dialog works the same.
    layOutSmallDialog(*this, *lblMove, *ImgLogo1, *LblClick[0]);
    LblClick[1]->move(4620 * gScaleX, 3480 * gScaleY, 1350 * gScaleX, 450 * gScaleY);
    loadUiPicture(*LblClick[1], QStringLiteral("l20001"));

    Label1[kText]->move(720 * gScaleX, 1440 * gScaleY, 4695 * gScaleX, 1215 * gScaleY);
    Label1[kText]->setFontSize(9 * gScaleX);
    Check1->move(2400 * gScaleX, 2520 * gScaleY, 1455 * gScaleX, 255 * gScaleY);
    Check1->setFontSize(9 * gScaleX);
    Label1[kTitle]->move(600 * gScaleX, 180 * gScaleY);
    Label1[kTitle]->setFontSize(10 * gScaleX);

    // Ticking the box is a change of its value and stores the option as a click would; a file
    // without a line leaves the box clear and the running option as it is.
    if (readImeOption().value_or(false))
        Check1->setValue(1);
    centreOnScreen();
}

void FrmIME::Check1_Click() {
    const bool on = Check1->Value() != 0;
    // The choice holds for this run even when it cannot be kept for the next.
    gUseIme = on;
    if (!writeImeOption(on))
        raiseError(kTag, kErrPathAccess);
}

void FrmIME::LblClick_Click(int) {
    unload();
}

void FrmIME::lblMove_MouseDown(int button) {
    if (button == 1)
        beginDrag();
}

void FrmIME::formUnload(bool&) {
    if (gRestoreQuestionBar)
        gRestoreQuestionBar();
}

} // namespace shell
