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
    void closeEvent(QCloseEvent* event) override;
};

// The first confirmation: warns when questions are still open.
class FrmEnd1 : public FrmEnd {
    Q_OBJECT
public:
    FrmEnd1();
    // The message for the session as it stands: a question counts as open when it was never shown
    // or is still flagged.
    static QString message();
    // Goes on to the final confirmation.
    void Command1_Click() override;

protected:
    void formLoad() override;
};

// The final confirmation: hands in.
class FrmEnd2 : public FrmEnd {
    Q_OBJECT
public:
    FrmEnd2();
    void Command1_Click() override;
};

} // namespace exam
