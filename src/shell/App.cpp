#include "App.h"

#include <QApplication>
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

} // namespace shell
