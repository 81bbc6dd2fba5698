#pragma once

#include "forms/Form.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>

namespace testsupport {

// The program's windows on screen, by name, in name order.
inline QStringList shownWindows() {
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<forms::Form*>(w) && w->isVisible())
            shown += w->objectName();
    shown.sort();
    return shown;
}

// Watches every window of the program that is hidden: the moments at which none is left on screen.
class WindowWatch : public QObject {
public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    QStringList hidden; // every program window hidden, in order
    QStringList blanks; // those that left no program window on screen

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            if (auto* form = qobject_cast<forms::Form*>(watched); form && form->isWindow()) {
                hidden += form->objectName();
                if (shownWindows().isEmpty())
                    blanks += form->objectName();
            }
        return false;
    }
};

} // namespace testsupport
