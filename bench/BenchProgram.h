#pragma once

// The program as it starts, in a benchmark's child process: the start form, its splash time, then
// the home form, which ends the process once painted.

#include "BenchChild.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "platform/System.h"
#include "shell/App.h"
#include "shell/FrmStart.h"

#include <QApplication>

namespace bench {

inline int runProgramToHome(int argc, char** argv, const QString& programFolder) {
    QApplication app(argc, argv);
    platform::setProgramFolder(programFolder);
    forms::installFontSubstitutes();
    shell::gShowHomeForm = [] {
        home::showHomeForm();
        auto& homeForm = forms::form<home::FrmFengmian>();
        qApp->installEventFilter(new QuitOnPaint(&homeForm));
    };
    forms::form<shell::FrmStart>().show();
    return app.exec();
}

} // namespace bench
