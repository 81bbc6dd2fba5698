#pragma once

#include "FrmEnd.h"

namespace exam {

// The final hand-in confirmation: hands in.
class FrmEnd2 : public FrmEnd {
    Q_OBJECT
public:
    FrmEnd2();
    void Command1_Click() override;
};

} // namespace exam
