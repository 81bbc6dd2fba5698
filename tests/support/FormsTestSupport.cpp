/*
 * Helpers for widget tests that drive the program through real window input. The event log is
 * switched on for a scope and compared entry by entry, and scripted clicks and keys go through the
 * window with QTest. Actions can be queued to run once a modal loop or menu starts, and drawn text
 * lines are found by scanning pixel rows. runRowOnScreen reruns this test program as a child, on
 * an offscreen screen of another size, and reports what it printed.
 */
#include "FormsTestSupport.h"

#include "forms/Control.h"
#include "forms/EventLog.h"
#include "forms/Form.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// Cleared before it is enabled, so the scope starts with an empty log.
EventLogScope::EventLogScope() {
    forms::EventLog::clear();
    forms::EventLog::enable(true);
}

EventLogScope::~EventLogScope() {
    forms::EventLog::enable(false);
    forms::EventLog::clear();
}

QString logDifference(const QStringList& actual, const QStringList& expected) {
    const qsizetype common = std::min(actual.size(), expected.size());
    qsizetype first = 0;
    // first stops at the first differing entry, or at the shorter length when one log is a prefix
    // of the other: got [A,B] and expected [A,B,C] give 2, shown as "(end)" against "C".
    while (first < common && actual[first] == expected[first])
        ++first;
    if (first == common && actual.size() == expected.size())
        return {};
    QString text = QStringLiteral("event logs differ at entry %1: got \"%2\", expected \"%3\"\n")
                       .arg(first)
                       .arg(first < actual.size() ? actual[first] : QStringLiteral("(end)"))
                       .arg(first < expected.size() ? expected[first] : QStringLiteral("(end)"));
    text += QStringLiteral("  got:      ") + actual.join(QStringLiteral(" | ")) + u'\n';
    text += QStringLiteral("  expected: ") + expected.join(QStringLiteral(" | "));
    return text;
}

QStringList withoutMoves(const QStringList& entries) {
    QStringList kept;
    // Any entry containing ".MouseMove" anywhere in its text is dropped.
    for (const QString& entry : entries)
        if (!entry.contains(QStringLiteral(".MouseMove")))
            kept.append(entry);
    return kept;
}

void whenIdle(std::function<void()> action) {
    // A zero-time single shot fires the next time any event loop handles timers, which is inside a
    // modal or menu loop that starts before control returns.
    QTimer::singleShot(0, qApp, std::move(action));
}

QPoint inWindow(const QWidget* widget, QPoint at) {
    // (-1, -1) stands for the default, the centre of the widget's rect, so that exact point cannot
    // be asked for.
    const QPoint local = at == QPoint(-1, -1) ? widget->rect().center() : at;
    return widget->mapTo(widget->window(), local);
}

void pressLeft(QWindow* window, QPoint at, Qt::KeyboardModifiers modifiers) {
    // The level before the press; a higher level when the guard fires means the press entered a
    // nested loop that is still running.
    const int level = QThread::currentThread()->loopLevel();
    QTimer guard;
    guard.setSingleShot(true);
    // The guard is destroyed when this function returns, so it can fire only inside a loop entered
    // during mousePress; with no such loop it never fires.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (QThread::currentThread()->loopLevel() > level)
            QTest::mouseRelease(window, Qt::LeftButton, modifiers, at);
    });
    // Started before the press, because the press itself may block in the nested loop.
    guard.start(0);
    QTest::mousePress(window, Qt::LeftButton, modifiers, at);
}

namespace {

// The control named `name`, or "Name(i)" for element i of a control array.
QWidget* controlNamed(QWidget* root, const QString& name) {
    // The reserved name "window" selects root itself.
    if (name == u"window")
        return root;
    // A direct match wins, and a name not ending in ')' stops here even when nothing matched.
    if (QWidget* named = root->findChild<QWidget*>(name); named || !name.endsWith(u')'))
        return named;
    // For "Cmd(2)" this gives array "Cmd" and index 2, and the first child named "Cmd" whose
    // Index() is 2 is returned.
    const QString array = name.section(u'(', 0, 0);
    const int index = name.section(u'(', 1).chopped(1).toInt();
    for (QWidget* w : root->findChildren<QWidget*>(array))
        if (const forms::Control* c = forms::asControl(w); c && c->Index() == index)
            return w;
    return nullptr;
}

QPoint placeOf(QWidget* root, const QString& where) {
    const QString name = where.section(u'@', 0, 0);
    QWidget* widget = controlNamed(root, name);
    if (!widget) {
        qWarning("play: no control %s", qPrintable(name));
        // A missing control gives (0, 0), so the step still runs, at the window's corner.
        return {};
    }
    if (!where.contains(u'@'))
        return inWindow(widget);
    // For "Pic@10,20" the point (10, 20) of Pic is mapped into window coordinates; a missing
    // coordinate reads as 0.
    const QStringList xy = where.section(u'@', 1).split(u',');
    return inWindow(widget, QPoint(xy.value(0).toInt(), xy.value(1).toInt()));
}

} // namespace

void play(QWidget* root, const QString& script) {
    QWindow* window = root->window()->windowHandle();
    // A root that has not been shown yet has no native window, and then nothing is played.
    if (!window) {
        qWarning("play: %s has no window", qPrintable(root->objectName()));
        return;
    }
    // Empty steps, such as the one after a trailing ';', are skipped; the first word is the action
    // and the rest is its argument.
    for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
        const QString action = step.trimmed().section(u' ', 0, 0);
        const QString what = step.trimmed().section(u' ', 1);
        if (action == u"key") {
            // Only the first key combination of the sequence is sent.
            const QKeyCombination key = QKeySequence::fromString(what)[0];
            QTest::keyClick(window, key.key(), key.keyboardModifiers());
        } else if (action == u"type") {
            // Each character goes as its Latin-1 code; one outside Latin-1 becomes 0.
            for (const QChar c : what)
                QTest::keyClick(window, c.toLatin1());
        } else if (action == u"click") {
            const QPoint at = placeOf(root, what);
            // pressLeft keeps a press that enters a move loop from stalling the script; the
            // release then follows at the same point.
            pressLeft(window, at);
            QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        } else if (action == u"dclick") {
            QTest::mouseDClick(window, Qt::LeftButton, {}, placeOf(root, what));
        } else if (action == u"press") {
            pressLeft(window, placeOf(root, what));
        } else if (action == u"move") {
            QTest::mouseMove(window, placeOf(root, what));
        } else if (action == u"release") {
            QTest::mouseRelease(window, Qt::LeftButton, {}, placeOf(root, what));
        } else {
            qWarning("play: unknown step %s", qPrintable(step));
        }
    }
}

void clickThrough(QWidget* widget, std::function<void()> whenOpen) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = inWindow(widget);
    // The move runs the events waiting, so what waits for the click's loop is queued after it.
    QTest::mouseMove(window, at);
    // Queued only after the move has flushed the pending events, so it runs in the loop the click
    // opens.
    if (whenOpen)
        whenIdle(std::move(whenOpen));
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

std::function<void()> popupPicker(const QString& pick, PopupSeen* seen) {
    return [pick, seen] {
        // Looked up when the action runs; if the active pop-up is not a QMenu, or there is none,
        // nothing happens.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* wanted = nullptr;
        if (seen) {
            seen->shown = true;
            seen->geometry = menu->geometry();
        }
        for (QAction* action : menu->actions()) {
            if (seen)
                seen->entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            // Separators never match, and when several entries share the text, the last one is
            // chosen.
            if (!pick.isEmpty() && !action->isSeparator() && action->text() == pick)
                wanted = action;
        }
        if (wanted) {
            menu->setActiveAction(wanted);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        if (menu->isVisible())
            menu->close(); // never leave the test waiting in the menu
    };
}

void disposeForms() {
    forms::Form::endAll();
    // Delivers deleteLater requests now, rather than when an event loop next gets to them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<int> inkLineTops(const QImage& image, const QColor& background) {
    // Converted so that each scan line can be read as 32-bit QRgb values, whatever the source
    // format.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto inked = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c(row[x]);
            // A pixel is ink when its channel differences summed exceed 96: grey 200,200,200 on
            // white gives 165 and counts, but 230,230,230 gives 75 and does not.
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                96)
                return true;
        }
        return false;
    };
    QList<int> tops;
    bool inBand = false;
    for (int y = 0; y < rgb.height(); ++y) {
        const bool ink = inked(y);
        // A top is recorded only where a blank row is followed by an inked one; ink in row 0
        // reports 0.
        if (ink && !inBand)
            tops << y;
        inBand = ink;
    }
    return tops;
}

QString runRowOnScreen(QSize size) {
    // A child that did not get its screen would start a child of its own, and so on.
    static const char* const kChildMark = "XP_SCREEN_ROW_CHILD";
    // Reaching this in the child means its screen still lacked the size, so the failure is
    // returned instead of starting another child.
    if (qEnvironmentVariableIsSet(kChildMark))
        return QStringLiteral("the platform gave no %1 x %2 screen").arg(size.width()).arg(size.height());
    // The directory and the config in it are removed when this function returns, after the child
    // has ended.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    // One screen at the origin, 96 dpi and device pixel ratio 1, so logical pixels equal device
    // pixels.
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("screen")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson()) < 0)
        return QStringLiteral("cannot write ") + config;
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QLatin1String(kChildMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // QtTest runs only the function:tag given on the command line, so the child runs just this
    // row.
    const QString row = QLatin1String(QTest::currentTestFunction()) + u':' + QLatin1String(QTest::currentDataTag());
    child.start(QCoreApplication::applicationFilePath(), {row});
    // A child still running after 60 seconds is killed and waited for before the failure is
    // returned.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("the child for %1 did not end").arg(row);
    }
    // Passes only on a normal exit with code 0; otherwise the merged output follows a line naming
    // the screen size.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return {};
    return QStringLiteral("on a %1 x %2 screen:\n").arg(size.width()).arg(size.height()) +
           QString::fromLocal8Bit(child.readAll());
}

} // namespace testsupport
