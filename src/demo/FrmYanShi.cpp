#include "FrmYanShi.h"

#include "engine/FrmMain.h"
#include "forms/Timer.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

namespace demo {

FrmYanShi::FrmYanShi() : forms::Form(QStringLiteral("FrmYanShi")) {
    TimEnd = new forms::Timer(this, QStringLiteral("TimEnd"));
    TimEnd->setInterval(100);
    TimEnd->setEnabled(false);
    TimEnd->onTimer = [this] { TimEnd_Timer(); };
}

void FrmYanShi::formLoad() {
    TimEnd->setEnabled(true);
}

void FrmYanShi::TimEnd_Timer() {
    TimEnd->setEnabled(false);
    shell::gDemoRunning = false;
    unload();
    forms::form<engine::FrmMain>().show();
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.TimerREDO->setEnabled(true);
    bar.show();
}

void install() {
    session::gShowDemo = [] { forms::form<FrmYanShi>().show(); };
    session::gStopDemo = [] {
        if (forms::isLoaded<FrmYanShi>())
            forms::form<FrmYanShi>().TimEnd_Timer();
    };
}

} // namespace demo
