#pragma once

#include "forms/Form.h"

namespace forms {
class Label;
}

namespace session {

// The question bar, docked at the bottom-right corner of the desktop and above it: it shows one
// question of the session at a time and hands it to the desktop form.
class FrmTm : public forms::Form {
    Q_OBJECT
public:
    FrmTm();

    forms::Label* LblBiao = nullptr; // caption line of the current question
    forms::Label* LblUnit = nullptr; // the unsolved questions

    // Loads question gQuestionNo: its last pictures back on the desktop, its resume step, the two
    // labels; the desktop builds the scene on its deferred tick.
    void DqExam();

    // The caption of LblUnit for the session state as it stands.
    static QString unsolvedList();

protected:
    void formLoad() override;
};

// Hands the bar to the desktop form.
void install();

} // namespace session
