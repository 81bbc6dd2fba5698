#include "App.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {
bool gEnding = false;
}

void endApplication() {
    gEnding = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Quits the main loop and every nested one; a call made before the main loop runs is seen by
    // main() through applicationEnding().
    QCoreApplication::exit(0);
}

bool applicationEnding() {
    return gEnding;
}

void reviveApplication() {
    gEnding = false;
    // The exit also told every event loop started after it to return at once; a run of the main
    // loop ends with that cleared.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace shell
