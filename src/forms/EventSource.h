#pragma once

#include <QPointF>
#include <QString>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace forms {

// The events shared by forms and controls, raised the way the toolkit raised them. The owning form's
// code sets the handlers; an event whose handler is not set is still logged (EventLog).
//
// Mouse: Button is 1 left, 2 right, 4 middle (for MouseMove the buttons held, added together); Shift
// is 1 Shift, 2 Ctrl, 4 Alt; X and Y are twips from the object's top-left corner. Moves arrive also
// without a button held. The object that received a press receives the moves and the release, even
// away from it. Click is raised after MouseUp when the left button goes up inside the object after
// a press on it; another button, or a release outside, raises no Click. A double-click raises
// MouseDown, MouseUp, Click, DblClick, MouseUp in that order: the second press raises only DblClick
// and its release only MouseUp. A double-click of another button counts as a plain press.
// Controls whose Click means "the value changed" (list and check boxes) raise it themselves.
//
// Keys: KeyDown and KeyUp carry the virtual-key code (Keys.h) and the shift state; setting the code to
// 0 in KeyDown stops the control's own handling of the key (typed characters still go through
// KeyPress). KeyPress carries the character code; setting it to 0 drops the character, another value
// types that character instead. When the form has KeyPreview set, its KeyDown, KeyPress and KeyUp
// run first, and a code it sets to 0 does not reach the control. Repeated keys raise KeyDown and
// KeyPress each time and KeyUp once.
class EventSource {
public:
    EventSource() = default;
    virtual ~EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;

    QString Name() const { return m_name; }
    virtual void setName(const QString& name) { m_name = name; }
    int Index() const { return m_index; } // -1 when not an element of a control array
    void setIndex(int index) { m_index = index; }
    QString logName() const; // "Name(Index)" or "Name"

    // A form with KeyPreview sees the keys of its controls first.
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // A muted object raises no events any more: set when its form unloads.
    void setMuted(bool muted) { m_muted = muted; }
    bool muted() const { return m_muted; }

    std::function<void(int button, int shift, double x, double y)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void()> onClick, onDblClick;
    std::function<void(int&keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;

    // Raise an event as the toolkit would; public so that forms can raise events of their controls
    // in code and tests can drive them.
    void raiseClick();
    void raiseDblClick();
    void raiseKeyDown(int& keyCode, int shift);
    void raiseKeyUp(int& keyCode, int shift);
    void raiseKeyPress(int& keyAscii);

protected:
    // Mouse and key events arriving at `self`, at `pos` in self's pixel coordinates.
    void mousePressed(QWidget* self, const QMouseEvent* event, QPointF pos);
    void mouseMoved(QWidget* self, const QMouseEvent* event, QPointF pos);
    void mouseReleased(QWidget* self, const QMouseEvent* event, QPointF pos);
    void mouseDoubleClicked(QWidget* self, const QMouseEvent* event, QPointF pos);

    // What is left of a key going down after KeyDown and KeyPress (with the form's preview).
    struct KeyResult {
        int keyCode = 0; // 0: KeyDown swallowed the key
        int ascii = 0;   // 0: no character to type
    };
    KeyResult keyPressed(QWidget* self, const QKeyEvent* event);
    void keyReleased(QWidget* self, const QKeyEvent* event);

    void logEvent(const QString& event, const QString& args = {}) const;

    // Click and DblClick come from the mouse (labels, images, picture boxes, frames, forms, text
    // boxes); list and check boxes raise Click for a change of their value instead.
    bool m_clickFromMouse = true;
    bool m_dblClickFromMouse = true;

private:
    void raiseMouse(const char* event, const std::function<void(int, int, double, double)>& handler, int button,
                    int shift, QPointF pos);
    EventSource* previewer(QWidget* self);

    QString m_name;
    int m_index = -1;
    bool m_keyPreview = false;
    bool m_muted = false;
    bool m_leftDown = false;      // the left button went down on this object
    bool m_afterDblClick = false; // the next left release ends a double-click
};

// Where the last mouse button went down, in global pixel coordinates (a window drag starts there).
QPointF lastPressPosition();

} // namespace forms
