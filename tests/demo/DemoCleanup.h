#pragma once

#include "demo/FrmYanShi.h"
#include "forms/Form.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QEvent>

namespace testsupport {

// What every demonstration case leaves behind: the form unloaded (if the case did not play to the
// end), its deferred deletes done, no demonstration running and the scale back at 96 dots per inch.
inline void closeDemonstration() {
    if (forms::isLoaded<demo::FrmYanShi>())
        forms::form<demo::FrmYanShi>().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::gDemoRunning = false;
    shell::gScaleX = 1;
    shell::gScaleY = 1;
}

} // namespace testsupport
