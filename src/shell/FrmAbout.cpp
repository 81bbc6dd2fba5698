/*
 * Builds the about box's labels, etched line and buttons in the constructor, then places and fills
 * them in formLoad. Every position and font size there is a design-twip figure scaled by gScaleX
 * or gScaleY. A click on the folder label opens the program folder, either LblClick button unloads
 * the box, and a left press on lblMove drags it.
 */
#include "FrmAbout.h"

#include "Globals.h"
#include "HomeLink.h"
#include "SmallDialog.h"
#include "UiPicture.h"
#include "forms/Image.h"
#include "platform/System.h"

#include <QDir>

namespace shell {

namespace {
// Colour of the product title, element 1.
const QColor kBlue{12, 127, 233};
// The dark half of the etched line; the white half is drawn beside it.
const QColor kGrey{128, 128, 128};
// Element of Label1 that shows the program folder; Label1_Click compares against it.
constexpr int kFolderLabel = 3;
} // namespace

FrmAbout::FrmAbout() : forms::Form(QStringLiteral("FrmAbout")) {
    setWindowFlag(Qt::Tool); // no taskbar button of its own
    // Only elements 0 to 4 and 6 are made, so Label1[5] must not be used; the folder label's
    // auto-size is undone below.
    for (int i : {0, 1, 2, 3, 4, 6}) {
        forms::Label& label = Label1.create(i, this);
        label.setAutoSize(true);
        label.setFontName(QStringLiteral("宋体"));
    }
    Line1.create(4, this).setBorderColor(kGrey);
    Line1.create(3, this).setBorderColor(Qt::white);
    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));
    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    LblClick.create(0, this);
    LblClick.create(1, this);

    Label1[2]->setForeColor(Qt::white);
    Label1[1]->setForeColor(kBlue);
    Label1[4]->setForeColor(QColor(255, 0, 0));
    Label1[4]->setFontBold(true);
    // The folder line keeps its box and wraps inside it.
    Label1[kFolderLabel]->setAutoSize(false);
    Label1[kFolderLabel]->setWordWrap(true);
    Label1[kFolderLabel]->setMouseIcon(QCursor(Qt::PointingHandCursor));
    Label1[kFolderLabel]->setMousePointer(99);

    Label1.onClick = [this](int index) { Label1_Click(index); };
    LblClick.onClick = [this](int index) { LblClick_Click(index); };
    lblMove->onMouseDown = [this](int button, int, double, double) { lblMove_MouseDown(button); };
}

void FrmAbout::formLoad() {
    // A missing picture leaves its place empty; the texts show all the same.
    layOutSmallDialog(*this, *lblMove, *ImgLogo1, *LblClick[0]);
    setTopmost(true);

    const QString product = gInfo[0] + gInfo[9];
    forms::Label& title = *Label1[1];
    title.move(480 * gScaleX, 720 * gScaleY);
    title.setFontSize(10 * gScaleX);
    title.setCaption(product);
    // The title's left edge becomes the left margin of every later line: with gScaleX at 1 it is
    // 480.
    const double left = title.Left();

    Label1[2]->move(600 * gScaleX, 180 * gScaleY);
    Label1[2]->setFontSize(10 * gScaleX);
    Label1[2]->setCaption(title.Caption());

    Label1[4]->move(left, 1080 * gScaleY);
    Label1[4]->setFontSize(12 * gScaleX);
    Label1[4]->setCaption(QStringLiteral("── ") + gSoftName);

    Label1[0]->move(left, 1500 * gScaleY);
    Label1[0]->setFontSize(10 * gScaleX);
    Label1[0]->setCaption(homeBankVersionCaption());

    // A fixed 5490 by 540 twip box, so a long folder path wraps instead of widening the form.
    Label1[kFolderLabel]->move(left, 1800 * gScaleY, 5490 * gScaleX, 540 * gScaleY);
    Label1[kFolderLabel]->setFontSize(10 * gScaleX);
    Label1[kFolderLabel]->setCaption(QStringLiteral("系统工作目录: ") +
                                     QDir::toNativeSeparators(platform::programFolder()));

    Line1[4]->setPoints(360 * gScaleX, 2385 * gScaleY, 5760 * gScaleX, 2385 * gScaleY);
    // The white line repeats the grey one 15 twips lower and further right: at scale 1, grey runs
    // 360 to 5760 at 2385 and white runs 375 to 5775 at 2400.
    Line1[3]->setPoints(Line1[4]->X1() + 15 * gScaleX, Line1[4]->Y1() + 15 * gScaleY, Line1[4]->X2() + 15 * gScaleX,
                        Line1[4]->Y2() + 15 * gScaleY);

    Label1[6]->move(left, 3600 * gScaleY);
    Label1[6]->setFontSize(10 * gScaleX);
    Label1[6]->setCaption(gInfo[7]);

    // The "确定" button at the bottom right, skinned with picture l20001.
    LblClick[1]->move(4680 * gScaleX, 3480 * gScaleY, 1350 * gScaleX, 450 * gScaleY);
    loadUiPicture(*LblClick[1], QStringLiteral("l20001"));
    // Centred last, once every size is set.
    centreOnScreen();
}

void FrmAbout::Label1_Click(int index) {
    // Only the folder line reacts; clicks on the other labels do nothing.
    if (index == kFolderLabel)
        platform::openFolder(platform::programFolder());
}

void FrmAbout::LblClick_Click(int) {
    // Both buttons only close the box.
    unload();
}

void FrmAbout::lblMove_MouseDown(int button) {
    // Button 1 is the left button; other buttons do not drag.
    if (button == 1)
        beginDrag();
}

} // namespace shell
