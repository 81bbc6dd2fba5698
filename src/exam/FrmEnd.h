#pragma once

#include "forms/Form.h"

namespace forms {
class Frame;
class Label;
} // namespace forms
namespace shell {
class qlvtButton;
}

namespace exam {

// The window of the two hand-in confirmations: a fixed-border dialog centred on the screen with a
// red message, the hand-in button Command1 and the back button Command2. Back unloads the dialog
// and brings the bar back docked at the desktop's corner; the close box acts as back. After a
// time-up there is no way back: the back button is hidden and the close box does nothing.
class FrmEnd : public forms::Form {
    Q_OBJECT
public:
    explicit FrmEnd(const QString& name);

    forms::Frame* Frame1 = nullptr;
    forms::Label* Label1 = nullptr;
    shell::qlvtButton* Command1 = nullptr;
    shell::qlvtButton* Command2 = nullptr;

    virtual void Command1_Click() = 0;
    void Command2_Click();
    // Takes the way back away (the clock has run out).
    void closeWayBack();

protected:
    void formLoad() override;
    void closeRequested() override;
};

} // namespace exam
