/*
 * Builds the skinned message box's widgets in the constructor and lays them out in formLoad, in
 * design twips scaled by gScaleX and gScaleY. All four LblClick buttons share LblClick_Click,
 * which sets gMsgResult to 1 only for index 1 and unloads the box for any index. keepConfirmOnly
 * reads the form's width and the button's width that formLoad sets, so it works after loading.
 */
#include "FrmQLMSGBOX.h"

#include "Globals.h"
#include "ProductInfo.h"
#include "UiPicture.h"
#include "forms/Image.h"
#include "forms/Label.h"

namespace shell {

namespace {
// Index 1 is "确定"; index 0, the cancelling button, has no name here.
constexpr int kConfirm = 1;
constexpr int kMinimise = 2;
constexpr int kClose = 3;
} // namespace

FrmQLMSGBOX::FrmQLMSGBOX() : forms::Form(QStringLiteral("FrmQLMSGBOX")) {
    // Made from back to front: each new widget lies above the ones before it.
    LblTitle = new forms::Label(this, QStringLiteral("LblTitle"));
    LblTitle->setAutoSize(true);
    LblTitle->setForeColor(Qt::white);
    LblTitle->setFontName(QStringLiteral("宋体"));
    LblTitle->setFontSize(10);
    LblTitle->setCaption(QStringLiteral("澄溪知源提示信息"));

    Image1 = new forms::Image(this, QStringLiteral("Image1"));

    LblPrompt = new forms::Label(this, QStringLiteral("LblPrompt"));
    LblPrompt->setWordWrap(true);
    LblPrompt->setForeColor(Qt::black); // the system's button-text colour
    LblPrompt->setFontName(QStringLiteral("宋体"));
    LblPrompt->setFontSize(10);
    LblPrompt->setCaption(QStringLiteral("你要清除全部题目吗？"));

    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));

    // Makes the four buttons, indices 0 to 3.
    for (int i = 0; i <= kClose; ++i)
        LblClick.create(i, this);
    LblClick.onClick = [this](int index) { LblClick_Click(index); };
    lblMove->onMouseDown = [this](int button, int, double, double) { lblMove_MouseDown(button); };
}

void FrmQLMSGBOX::formLoad() {
    // A missing picture leaves its place empty; the box works without it.
    if (auto icon = forms::loadPicture(uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setCaption(ProductCaption());
    setWidth(5550 * gScaleX);
    setHeight(3750 * gScaleY);
    // The skin picture fills the form behind every widget.
    loadUiPicture(*this, QStringLiteral("l20069"));
    ImgLogo1->move(120 * gScaleX, 90 * gScaleY);
    loadUiPicture(*ImgLogo1, QStringLiteral("l20067"));
    setTopmost(true);
    LblTitle->move(600 * gScaleX, 180 * gScaleY);
    LblTitle->setFontSize(10 * gScaleX);
    LblPrompt->move(1200 * gScaleX, 720 * gScaleY, 4080 * gScaleX, 1920 * gScaleY);
    LblPrompt->setFontSize(10 * gScaleX);
    Image1->move(240 * gScaleX, 690 * gScaleY);
    // The drag band ends at 4500, short of the close button at 5130, so a press there closes
    // instead of dragging.
    lblMove->move(0, 0, 4500 * gScaleX, 540 * gScaleY);
    LblClick[0]->move(3960 * gScaleX, 2880 * gScaleY, 1350 * gScaleX, 450 * gScaleY);
    LblClick[1]->move(2460 * gScaleX, 2880 * gScaleY, 1350 * gScaleX, 450 * gScaleY);
    // Placed from the form's width, so it must come after setWidth: 5550 minus 420 gives 5130 at
    // scale 1.
    LblClick[kClose]->move(Width() - 420 * gScaleX, 90 * gScaleY, 330 * gScaleX, 330 * gScaleY);
    LblClick[kMinimise]->move(4560 * gScaleX, 120 * gScaleY, 330 * gScaleX, 330 * gScaleY);
    LblClick[kMinimise]->hide();
    for (int i = 0; i <= kClose; ++i)
        loadUiPicture(*LblClick[i], QStringLiteral("l2000") + QString::number(i));
    centreOnScreen();
}

void FrmQLMSGBOX::keepConfirmOnly() {
    LblClick[0]->hide();
    // Centres the confirming button: (5550 - 1350) / 2 puts it at 2100 at scale 1.
    LblClick[kConfirm]->setLeft((Width() - LblClick[kConfirm]->Width()) / 2);
}

void FrmQLMSGBOX::LblClick_Click(int index) {
    // Other buttons leave gMsgResult as the caller set it.
    if (index == kConfirm)
        gMsgResult = 1;
    unload();
}

void FrmQLMSGBOX::lblMove_MouseDown(int button) {
    // Button 1 is the left button.
    if (button == 1)
        beginDrag();
}

} // namespace shell
