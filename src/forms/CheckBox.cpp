/*
 * Wraps the toolkit's check box as a Control: its state-changed signal becomes the Click event.
 * The mouse, key and focus handlers first pass each event to the Control's hooks. A QPointer
 * guards each handler because a hook may destroy the box, and the base handler runs only if the
 * box survived and is not muted.
 */
#include "forms/CheckBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace forms {

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : QCheckBox(container), Control(this, Layer::Windowed) {
    setName(name);
    setIndex(index);
    m_clickFromMouse = false;
    m_dblClickFromMouse = false;
    setAutoFillBackground(true);
    // Every state change, from the user or from setValue, raises Click; copyFrom blocks signals,
    // so copying a state raises none.
    connect(this, &QCheckBox::stateChanged, this, [this] { raiseClick(); });
    finishInit();
}

int CheckBox::Value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// Values outside 0 to 2 are ignored. Setting 2 turns tristate on, and it stays on when the value
// later goes back to 0 or 1.
void CheckBox::setValue(int value) {
    if (value < 0 || value > 2)
        return;
    if (value == 2)
        setTristate(true);
    setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::copyFrom(const Control& other) {
    if (const auto* box = dynamic_cast<const CheckBox*>(&other)) {
        const QSignalBlocker quiet(this);
        setText(box->text());
        setTristate(box->isTristate());
        setCheckState(box->checkState());
    }
    Control::copyFrom(other);
}

void CheckBox::styleChanged() {
    Control::styleChanged();
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ForeColor());
    // A button fills its background with the button colour, not the window's.
    colours.setColor(QPalette::Window, BackColor());
    colours.setColor(backgroundRole(), BackColor());
    setPalette(colours);
}

void CheckBox::mousePressEvent(QMouseEvent* event) {
    QPointer<CheckBox> alive(this);
    mousePressed(this, event, event->position());
    if (alive && !muted())
        QCheckBox::mousePressEvent(event);
}

void CheckBox::mouseMoveEvent(QMouseEvent* event) {
    QPointer<CheckBox> alive(this);
    mouseMoved(this, event, event->position());
    if (alive && !muted())
        QCheckBox::mouseMoveEvent(event);
}

void CheckBox::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<CheckBox> alive(this);
    mouseReleased(this, event, event->position());
    if (alive && !muted())
        QCheckBox::mouseReleaseEvent(event);
}

void CheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The toolkit's check box knows no double-click: the second press toggles again.
    mousePressEvent(event);
}

bool CheckBox::event(QEvent* event) {
    // With TabStopsHere set, Tab and Backtab are caught here, before the widget's focus chain
    // moves on, and sent to keyPressEvent as ordinary keys.
    if (event->type() == QEvent::KeyPress && TabStopsHere()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QCheckBox::event(event);
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
    QPointer<CheckBox> alive(this);
    const KeyResult left = keyPressed(this, event);
    // A zero key code from keyPressed keeps the base handler out, so the box does not toggle; Tab
    // and Backtab never reach it, so they cannot move the focus from here.
    if (alive && !muted() && left.keyCode != 0 && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        QCheckBox::keyPressEvent(event);
    event->accept(); // never on to the form
}

void CheckBox::keyReleaseEvent(QKeyEvent* event) {
    QPointer<CheckBox> alive(this);
    keyReleased(this, event);
    if (alive && !muted())
        QCheckBox::keyReleaseEvent(event);
    event->accept();
}

// The base focus handling runs first; focusEntered and focusLeft then raise GotFocus and
// LostFocus.
void CheckBox::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    focusEntered();
}

void CheckBox::focusOutEvent(QFocusEvent* event) {
    QCheckBox::focusOutEvent(event);
    focusLeft(event);
}

} // namespace forms
