#pragma once

// Mouse events of the tests go through the window, as real ones do, so that Qt's own routing (the
// press grab, double-click detection) is part of what is tested.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <functional>

class QColor;
class QImage;
class QWidget;
class QWindow;

namespace testsupport {

// Event log on and empty for the life of the scope; off and empty afterwards.
class EventLogScope {
public:
    EventLogScope();
    ~EventLogScope();
    EventLogScope(const EventLogScope&) = delete;
    EventLogScope& operator=(const EventLogScope&) = delete;
};

// Empty when the logs are equal; otherwise the first difference followed by both logs in full.
QString logDifference(const QStringList& actual, const QStringList& expected);

// The entries of the log without the mouse moves.
QStringList withoutMoves(const QStringList& entries);

// Runs `action` as soon as the event loop that is about to run (a modal loop, a menu) gets going.
void whenIdle(std::function<void()> action);

// A point of `widget` (its centre by default) in the coordinates of its window.
QPoint inWindow(const QWidget* widget, QPoint at = QPoint(-1, -1));

// A click of the left button at the centre of `widget`, through its window, the pointer moved there
// first as a user's would be. `whenOpen` (when given) runs as soon as an event loop that the click
// opens (a modal window, a menu) gets going.
void clickThrough(QWidget* widget, std::function<void()> whenOpen = {});

// What a pop-up menu showed and where.
struct PopupSeen {
    bool shown = false;
    QStringList entries; // the texts of its entries, "-" for a separator
    QRect geometry;      // on the screen
};

// An action for the loop of an open pop-up menu: records the menu into `seen` and chooses the entry
// with the text `pick`; an empty text, or one the menu does not hold, dismisses it. Nothing is
// recorded when no menu is open.
std::function<void()> popupPicker(const QString& pick, PopupSeen* seen = nullptr);

// Destroys forms left over by a test and the objects waiting for deletion.
void disposeForms();

// Presses the left button at `at` of the window. Should the press start a window move (a caption
// strip runs a loop until the button goes up), the button is let go inside that loop, so that the
// test goes on and sees the press taken by the strip.
void pressLeft(QWindow* window, QPoint at, Qt::KeyboardModifiers modifiers = {});

// Real input on the window of `root`, steps separated by ';':
//   "click C", "dclick C", "press C", "move C", "release C"  the left button at the centre of the
//       control named C (root itself for "window"), or at "C@x,y", pixels from its top-left corner;
//       a place is taken when its step comes, so it follows a control that moved
//   "key K"  a key stroke, K as in QKeySequence ("F1", "Ctrl+C", "A", "Return")
//   "type T" the characters of T, one stroke each
void play(QWidget* root, const QString& script);

// The lines of text drawn in `image` on a plain `background`: the top row of each band of rows that
// hold ink (a pixel clearly unlike the background), from the top. Lines set so close that their ink
// touches make one band.
QList<int> inkLineTops(const QImage& image, const QColor& background);

// The offscreen platform gives a test program one screen, of the size it started with. A row that
// needs another size runs in a child: this test program again, alone with that row, on an offscreen
// screen of `size`. Empty when the child passed; otherwise what it printed.
QString runRowOnScreen(QSize size);

} // namespace testsupport

// The rest of the test function runs on a screen of `screenSize`: here when this program's screen has that
// size, otherwise in a child (runRowOnScreen), whose failure fails the row.
#define XP_ON_SCREEN(screenSize)                                                                                       \
    do {                                                                                                               \
        if (QGuiApplication::primaryScreen()->size() != (screenSize)) {                                                \
            const QString xpChildFailure = testsupport::runRowOnScreen(screenSize);                                    \
            QVERIFY2(xpChildFailure.isEmpty(), qPrintable(xpChildFailure));                                            \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

#define XP_COMPARE_LOG(actual, expected)                                                                               \
    do {                                                                                                               \
        const QString xpDifference = testsupport::logDifference((actual), (expected));                                 \
        if (!xpDifference.isEmpty())                                                                                   \
            QFAIL(qPrintable(xpDifference));                                                                           \
    } while (false)
