#pragma once

#include "forms/Form.h"

namespace forms {
class Label;
class Shape;
} // namespace forms
namespace shell {
class qlvtButton;
}

namespace exam {

// The view-answer warning of an examination. Closing it (its close button, a click on it or its
// texts) changes nothing. Confirming, after a second question, turns the examination into a
// practice whose result is not recorded and starts the demonstration of the current question.
class FrmCZTS : public forms::Form {
    Q_OBJECT
public:
    FrmCZTS();

    forms::Shape* Shape1 = nullptr;
    forms::Shape* Shape2 = nullptr;
    forms::Label* Label3 = nullptr;
    forms::Label* Label2 = nullptr;
    shell::qlvtButton* Command1 = nullptr; // closes the warning
    shell::qlvtButton* Command2 = nullptr; // 我想立即看答案

    void Command2_Click();

protected:
    void formLoad() override;
};

} // namespace exam
