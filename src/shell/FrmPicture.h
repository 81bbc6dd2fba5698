#pragma once

#include "forms/Form.h"

namespace forms {
class Image;
class Timer;
} // namespace forms

namespace shell {

// The window that shows a question's picture: borderless, pure red behind a 4-pixel margin around
// the picture, no taskbar button, above the other windows. The question bar puts the picture into
// Image1, shows or hides the window and enables Timer1; each enabling runs one pass that fits the
// window to the picture and centres it on the screen. A left press anywhere on it drags it. It is
// hidden, never unloaded, until the program ends.
class FrmPicture : public forms::Form {
    Q_OBJECT
public:
    FrmPicture();

    forms::Image* Image1 = nullptr;
    forms::Timer* Timer1 = nullptr;

protected:
    void formLoad() override;
    void closeRequested() override;

private:
    void Timer1_Timer();
    void dragWithLeft(int button);
};

} // namespace shell
