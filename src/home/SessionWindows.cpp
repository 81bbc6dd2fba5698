#include "SessionWindows.h"

#include "desktop/HotSpots.h"
#include "engine/FrmMain.h"
#include "forms/Form.h"
#include "session/FrmTm.h"

namespace home {

void showSessionWindows(bool) {
    // The desktop form asks its neighbours (hot spots, the bar) for help while it builds a scene,
    // so they are handed to it before it is first shown.
    desktop::install();
    session::install();
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.show();
    forms::form<engine::FrmMain>().show();
    bar.DqExam();
}

} // namespace home
