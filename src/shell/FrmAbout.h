#pragma once

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "qlvtButton.h"

namespace forms {
class Image;
} // namespace forms

namespace shell {

// The about box: the product title, the module's software name, the home form's bank-version line,
// the program folder (a click opens it in the file manager) and the maker line, on the dialogs'
// skin with a close button at the top right and a "确定" button. Modal, above the other windows,
// and destroyed when it closes, so every opening reads the texts afresh.
class FrmAbout : public forms::Form {
    Q_OBJECT
public:
    FrmAbout();

    forms::Label* lblMove = nullptr;
    forms::Image* ImgLogo1 = nullptr;
    qlvtButtonArray LblClick{QStringLiteral("LblClick")};
    // Elements 0 bank version, 1 product title, 2 title on the band, 3 program folder,
    // 4 software name, 6 maker line.
    forms::ControlArray<forms::Label> Label1{QStringLiteral("Label1")};
    forms::ControlArray<forms::Line> Line1{QStringLiteral("Line1")}; // 3 and 4: an etched line

protected:
    void formLoad() override;

private:
    void Label1_Click(int index);
    void LblClick_Click(int index);
    void lblMove_MouseDown(int button);
};

} // namespace shell
