#pragma once

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "qlvtButton.h"

namespace forms {
class CheckBox;
class Image;
} // namespace forms

namespace shell {

// The input-method dialog: explains what to do when an input method does not get on with the program
// and holds the option "调用输入法" (gUseIme and its file, ImeOption.h). Every change of the check box
// is stored at once; a file that cannot be written is reported and the option holds for the rest of
// the run all the same. Both buttons only close it. Modal, destroyed when it closes; every way of
// closing brings the desktop and the question bar back (gRestoreQuestionBar).
class FrmIME : public forms::Form {
    Q_OBJECT
public:
    FrmIME();

    forms::Image* ImgLogo1 = nullptr;
    forms::Label* lblMove = nullptr;
    qlvtButtonArray LblClick{QStringLiteral("LblClick")}; // 0 the close button, 1 "确定"
    forms::CheckBox* Check1 = nullptr;
    // 0 the explanation, 2 the title on the band.
    forms::ControlArray<forms::Label> Label1{QStringLiteral("Label1")};

    static const QString kExplanation;

protected:
    void formLoad() override;
    void formUnload(bool& cancel) override;

private:
    void Check1_Click();
    void LblClick_Click(int index);
    void lblMove_MouseDown(int button);
};

} // namespace shell
