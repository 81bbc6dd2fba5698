#pragma once

#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"

namespace home {

// The home form, the main window after start-up. It checks that the question bank belongs to this
// module (ending the application silently when it does not) and reads the bank version.
class FrmFengmian : public forms::Form {
    Q_OBJECT
public:
    FrmFengmian();

    // Builds the form from the bank files; ends the application on a module mismatch.
    void FengMainCsh();

    forms::Label* LblCaption = nullptr;
    forms::ControlArray<forms::Label> LblInfo;

protected:
    void formLoad() override;
};

// The bank's module number, read from line 1 of its module-check file the way the data's numbers
// are read; a missing or empty file reads 0.
int bankModuleNumber();

} // namespace home
