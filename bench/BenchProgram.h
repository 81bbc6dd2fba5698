#pragma once

// The program as it starts, in a benchmark's child process: the start form, its splash time (with
// the warm-up the program runs in it), then the home form, which ends the process once painted and
// prints the time from the splash's tick to that paint. `warmUpFirst` does the whole warm-up before
// the splash is shown, as on an idle machine, so that a profiler's slow run counts the work after
// the tick as it is there.

#include "BenchChild.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "platform/System.h"
#include "shell/App.h"
#include "shell/FrmStart.h"

#include <QApplication>

namespace bench {

inline int runProgramToHome(int argc, char** argv, const QString& programFolder, bool warmUpFirst = false,
                            bool warmUp = true) {
    QApplication app(argc, argv);
    platform::setProgramFolder(programFolder);
    forms::installFontSubstitutes();
    static bool warmUpDone = false;
    shell::gShowHomeForm = [] {
        if (warmUpDone)
            std::printf("warm\n");
        QElapsedTimer sinceTick;
        sinceTick.start();
        home::showHomeForm();
        auto& homeForm = forms::form<home::FrmFengmian>();
        qApp->installEventFilter(new QuitOnPaint(&homeForm, sinceTick));
    };
    if (warmUp)
        shell::gWarmUpStep = [] {
            const bool more = home::warmUpStep();
            warmUpDone = !more;
            return more;
        };
    auto& splash = forms::form<shell::FrmStart>();
    if (warmUpFirst)
        splash.warmUp();
    splash.show();
    return app.exec();
}

} // namespace bench
