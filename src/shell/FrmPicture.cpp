#include "FrmPicture.h"

#include "BarLink.h"
#include "Globals.h"
#include "forms/Image.h"
#include "forms/Timer.h"

namespace shell {

namespace {
constexpr double kMargin = 60; // design twips of red around the picture
} // namespace

FrmPicture::FrmPicture() : forms::Form(QStringLiteral("FrmPicture")) {
    // A tool window keeps it off the taskbar.
    setWindowFlag(Qt::Tool);
    setBackColor(QColor(255, 0, 0));
    Image1 = new forms::Image(this, QStringLiteral("Image1"));
    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->onTimer = [this] { Timer1_Timer(); };

    onMouseDown = [this](int button, int, double, double) { dragWithLeft(button); };
    Image1->onMouseDown = [this](int button, int, double, double) { dragWithLeft(button); };
}

void FrmPicture::formLoad() {
    Image1->move(kMargin * gScaleX, kMargin * gScaleY);
    Timer1->setEnabled(true);
}

void FrmPicture::Timer1_Timer() {
    setWidth(2 * kMargin * gScaleX + Image1->Width());
    setHeight(2 * kMargin * gScaleY + Image1->Height());
    setTopmost(true);
    move((screenWidth() - Width()) / 2, (screenHeight() - Height()) / 2);
    Timer1->setEnabled(false);
}

void FrmPicture::closeRequested() {
    // Unloaded, the window would lose the question's picture while the bar still offers to hide
    // it; a close hides it as the bar's button does.
    if (gHideQuestionPicture)
        gHideQuestionPicture();
    else
        setVisible(false);
}

void FrmPicture::dragWithLeft(int button) {
    if (button == 1)
        beginDrag();
}

} // namespace shell
