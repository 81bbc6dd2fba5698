#include "SessionWindows.h"

#include "desktop/HotSpots.h"
#include "engine/FrmMain.h"
#include "forms/Form.h"
#include "forms/Timer.h"
#include "session/FrmTm.h"
#include "session/UnsavedRecords.h"

namespace home {

void showSessionWindows(bool) {
    // The desktop form asks its neighbours (hot spots, the bar) for help while it builds a scene,
    // so they are handed to it before it is first shown.
    desktop::install();
    session::install();
    session::UnsavedRecords::sessionStarts();
    // Touching the bar loads it with the first question; its timers show the question again once
    // the starting click has returned, and the button set of the session's mode.
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.TimerREDO->setEnabled(true);
    bar.TimKsModel->setEnabled(true);
    bar.show();
    forms::form<engine::FrmMain>().show();
}

} // namespace home
