/*
 * Turns Qt mouse and key events into the toolkit's events. The protected handlers translate
 * buttons, modifiers and keys; the raise functions then log the event and run the handler through
 * runHandler, doing nothing once the object is muted. m_leftDown and m_afterDblClick decide
 * whether a left release also raises Click. For keys, the window's form raises its events first
 * when it has KeyPreview. QPointer guards stop the sequence as soon as a handler has destroyed the
 * widget.
 */
#include "forms/EventSource.h"

#include "forms/Dispatch.h"
#include "forms/EventLog.h"
#include "forms/Keys.h"
#include "forms/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

// One position for all objects: the global point of the last press of a left, right or middle
// button.
QPointF gLastPress;

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The bits add up: left and middle held give 1 | 4 = 5.
int buttonsHeld(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace

QPointF lastPressPosition() {
    return gLastPress;
}

QString EventSource::logName() const {
    return m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index) : m_name;
}

void EventSource::logEvent(const QString& event, const QString& args) const {
    if (!EventLog::enabled())
        return;
    QString entry = logName() + u'.' + event;
    if (!args.isEmpty())
        entry += u' ' + args;
    EventLog::add(entry);
}

void EventSource::raiseMouse(const char* event, const std::function<void(int, int, double, double)>& handler,
                             int button, int shift, QPointF pos) {
    if (m_muted)
        return;
    // The argument string is only built while logging is on.
    if (EventLog::enabled())
        logEvent(QString::fromLatin1(event), QStringLiteral("%1 %2").arg(button).arg(shift));
    // Pixel coordinates are scaled by kTwipsPerPixel into twips before the handler sees them.
    runHandler(handler, button, shift, pos.x() * kTwipsPerPixel, pos.y() * kTwipsPerPixel);
}

void EventSource::raiseClick() {
    if (m_muted)
        return;
    logEvent(QStringLiteral("Click"));
    runHandler(onClick);
}

void EventSource::raiseDblClick() {
    if (m_muted)
        return;
    logEvent(QStringLiteral("DblClick"));
    runHandler(onDblClick);
}

void EventSource::raiseKeyDown(int& keyCode, int shift) {
    if (m_muted)
        return;
    if (EventLog::enabled())
        logEvent(QStringLiteral("KeyDown"), QStringLiteral("%1 %2").arg(keyCode).arg(shift));
    runHandler(onKeyDown, keyCode, shift);
}

void EventSource::raiseKeyUp(int& keyCode, int shift) {
    if (m_muted)
        return;
    if (EventLog::enabled())
        logEvent(QStringLiteral("KeyUp"), QStringLiteral("%1 %2").arg(keyCode).arg(shift));
    runHandler(onKeyUp, keyCode, shift);
}

void EventSource::raiseKeyPress(int& keyAscii) {
    if (m_muted)
        return;
    logEvent(QStringLiteral("KeyPress"), QString::number(keyAscii));
    runHandler(onKeyPress, keyAscii);
}

void EventSource::mousePressed(QWidget* self, const QMouseEvent* event, QPointF pos) {
    const int button = buttonCode(event->button());
    // Other buttons map to 0 and raise nothing, and they leave the last press position as it was.
    if (button == 0)
        return;
    gLastPress = event->globalPosition();
    if (button == 1) {
        // A new left press starts a fresh click and drops any double-click still pending.
        m_leftDown = true;
        m_afterDblClick = false;
    }
    raiseMouse("MouseDown", onMouseDown, button, shiftState(event->modifiers()), pos);
}

void EventSource::mouseMoved(QWidget* self, const QMouseEvent* event, QPointF pos) {
    raiseMouse("MouseMove", onMouseMove, buttonsHeld(event->buttons()), shiftState(event->modifiers()), pos);
}

void EventSource::mouseReleased(QWidget* self, const QMouseEvent* event, QPointF pos) {
    const int button = buttonCode(event->button());
    if (button == 0)
        return;
    // Decided before MouseUp runs, because the flags are reset next and the handler may change
    // them. Click needs the left button, a left press seen on this object, a release that does not
    // end a double-click, and an object whose Click comes from the mouse.
    const bool click = button == 1 && m_leftDown && !m_afterDblClick && m_clickFromMouse;
    if (button == 1) {
        m_leftDown = false;
        m_afterDblClick = false;
    }
    // MouseUp may unload the form and destroy the widget; the guard keeps the Click check from
    // touching it then.
    QPointer<QWidget> alive(self);
    raiseMouse("MouseUp", onMouseUp, button, shiftState(event->modifiers()), pos);
    // The release still arrives here when the pointer has left the object, so its global position
    // is mapped back and tested against the object's rectangle.
    if (click && alive && QRectF(self->rect()).contains(self->mapFromGlobal(event->globalPosition())))
        raiseClick();
}

void EventSource::mouseDoubleClicked(QWidget* self, const QMouseEvent* event, QPointF pos) {
    // A double-click of another button is handled as a plain press.
    if (event->button() != Qt::LeftButton) {
        mousePressed(self, event, pos);
        return;
    }
    m_leftDown = true;
    // The next left release ends the double-click: it raises MouseUp but no Click.
    m_afterDblClick = true;
    if (m_dblClickFromMouse)
        raiseDblClick();
}

EventSource* EventSource::previewer(QWidget* self) {
    auto* form = dynamic_cast<EventSource*>(self->window());
    // The form is the widget's window; a form is not its own previewer, so its own keys are raised
    // only once.
    return form && form != this && form->m_keyPreview ? form : nullptr;
}

EventSource::KeyResult EventSource::keyPressed(QWidget* self, const QKeyEvent* event) {
    KeyResult result{virtualKey(event), keyAscii(event)};
    const int shift = keyShiftState(event);
    QPointer<QWidget> alive(self);
    // The form's KeyDown runs even without a virtual-key code, and it receives the code by
    // reference, so a 0 it sets reaches the test below.
    if (EventSource* form = previewer(self)) {
        form->raiseKeyDown(result.keyCode, shift);
        if (!alive)
            return {};
    }
    // Zero here means no virtual key or a KeyDown that swallowed it; either way the control's
    // KeyDown is skipped.
    if (result.keyCode != 0) {
        raiseKeyDown(result.keyCode, shift);
        if (!alive)
            return {};
    }
    // KeyPress still runs after a swallowed KeyDown as long as there is a character.
    if (result.ascii != 0) {
        // The previewer is looked up again because a KeyDown handler may have changed KeyPreview.
        if (EventSource* form = previewer(self)) {
            form->raiseKeyPress(result.ascii);
            if (!alive)
                return {};
        }
        // The form's KeyPress may have set the character to 0, which drops it.
        if (result.ascii != 0)
            raiseKeyPress(result.ascii);
    }
    // An empty result tells the caller the widget is gone and nothing more is to be done.
    return alive ? result : KeyResult{};
}

void EventSource::keyReleased(QWidget* self, const QKeyEvent* event) {
    // Auto-repeated releases are dropped, so a held key raises KeyUp once.
    if (event->isAutoRepeat())
        return;
    int keyCode = virtualKey(event);
    const int shift = keyShiftState(event);
    QPointer<QWidget> alive(self);
    if (EventSource* form = previewer(self)) {
        form->raiseKeyUp(keyCode, shift);
        if (!alive)
            return;
    }
    if (keyCode != 0)
        raiseKeyUp(keyCode, shift);
}

} // namespace forms
