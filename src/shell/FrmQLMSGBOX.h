#pragma once

#include "forms/Form.h"
#include "qlvtButton.h"

namespace forms {
class Image;
class Label;
} // namespace forms

namespace shell {

// The answer of the own message box: the caller sets 0 before showing it, the confirming button
// sets 1, nothing else touches it.
inline int gMsgResult = 0;

// The program's own skinned message box: a title on the skin's band, a question or notice picture,
// the prompt, the confirming "确定" LblClick(1), the cancelling "取消" LblClick(0) and the close
// button LblClick(3) (LblClick(2), a minimise button, stays hidden). Every button closes the box;
// only LblClick(1) sets gMsgResult to 1. It is modal and above all other windows, has no keyboard
// answers, and is destroyed when it closes, so every showing starts afresh. Callers go through
// QlMsgBox::ask, which runs the whole protocol.
class FrmQLMSGBOX : public forms::Form {
    Q_OBJECT
public:
    FrmQLMSGBOX();

    // A notice that only informs: the cancelling button goes and the confirming one takes the
    // middle of the bottom row.
    void keepConfirmOnly();

    qlvtButtonArray LblClick{QStringLiteral("LblClick")};
    forms::Image* ImgLogo1 = nullptr;
    forms::Label* lblMove = nullptr;
    forms::Label* LblPrompt = nullptr;
    forms::Image* Image1 = nullptr;
    forms::Label* LblTitle = nullptr;

protected:
    void formLoad() override;

private:
    void LblClick_Click(int index);
    void lblMove_MouseDown(int button);
};

} // namespace shell
