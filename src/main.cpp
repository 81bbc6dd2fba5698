/*
 * Prepares the process and application, hands the shell its home-form and warm-up hooks, installs
 * the exam and demo parts, then shows the splash and runs the event loop; every form is ended
 * before the exit code returns.
 */
#include "demo/FrmYanShi.h"
#include "exam/ExamWindows.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "platform/InputMethods.h"
#include "platform/System.h"
#include "shell/App.h"
#include "shell/FrmStart.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    platform::prepareProcess();
    QApplication app(argc, argv);
    forms::installFontSubstitutes();
    platform::chooseSystemInputMethods();
    shell::gShowHomeForm = home::showHomeForm;
    shell::gWarmUpStep = home::warmUpStep;
    exam::install();
    demo::install();

    shell::FrmStart& splash = forms::form<shell::FrmStart>();
    int code = 0;
    // When the application is already ending, no event loop runs and the exit code stays 0.
    if (!shell::applicationEnding()) {
        splash.show();
        code = app.exec();
    }
    forms::Form::endAll();
    return code;
}
