#pragma once

#include "FrmEnd.h"

namespace exam {

// The first hand-in confirmation: warns when questions are still open.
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

} // namespace exam
