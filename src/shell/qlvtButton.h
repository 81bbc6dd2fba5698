#pragma once

#include "forms/Control.h"
#include "forms/ControlArray.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace forms {
class Image;
class Label;
class Timer;
} // namespace forms

namespace shell {

// The program's own push button. Its face is one horizontal picture strip of four frames of the
// button's size (normal, hover, pressed, disabled), slid behind the button so that one frame shows;
// an optional caption (white 宋体 9 pt by default) is centred over it. It raises only Click.
//
// Behaviour:
// - A move over an idle button shows the hover frame; the 100 ms watchdog Timer1 then polls the
//   pointer and puts the normal frame back, and stops, at the first tick that finds the pointer
//   gone. A button costs nothing until the pointer reaches it.
// - A left press shows the pressed frame and sinks the caption one pixel right and down. While the
//   button is held, moves show the pressed frame over the button and the normal frame away from it.
// - The release of that press shows the normal frame and stops the watchdog; Click follows only
//   when the pointer is still over the button. A press released elsewhere, or made with another
//   button, never clicks: the button confirms destructive actions and a slip must not count.
// - setEnabled(false) shows the disabled frame; a disabled button takes no mouse input, and the
//   watchdog leaves its frame alone. setEnabled(true) shows the normal frame.
// - Where the strip does not cover the face, the background colour (255, 128, 255) shows.
// - A button set to guard its showing takes no press for the system's double-click interval after it
//   shows (on the forms clock): the pressed frame stays away and its release clicks nothing.
class qlvtButton : public QWidget, public forms::Control {
    Q_OBJECT
public:
    enum class Frame { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    qlvtButton(QWidget* container, const QString& name, int index = -1);

    // The strip. It is shown at its own size; the frame shown is its left edge at -frame * Width.
    QPixmap Picture() const;
    void setPicture(const QPixmap& strip);

    QString Caption() const;
    void setCaption(const QString& caption);

    // Hides QWidget::setEnabled so that the frame follows the state.
    void setEnabled(bool enabled);

    // For a button that does what cannot be undone and shows where another button was pressed a
    // moment before (a dialog's confirmation under the previous dialog's button): the second press
    // of a double-click meant for that other button must not count as a press of this one.
    void setGuardShowing(bool on);
    bool guardShowing() const { return m_showGuard != nullptr; }

    Frame frame() const { return m_frame; }
    forms::Image* ImgBack() const { return m_imgBack; }
    forms::Label* LblCaption() const;
    forms::Timer* Timer1() const { return m_timer1; }

    // Where the caption goes along one side: half the free room, taken to the nearest whole twip
    // (halves to even) and cut toward zero to whole pixels of 15 twips.
    static double captionOffset(double faceSize, double captionSize);

    // Whether the pointer is over the button: the topmost widget under the pointer is the button.
    // Tests put a probe in its place; an empty probe restores the real test.
    using PointerProbe = std::function<bool(const qlvtButton&)>;
    static void setPointerProbe(PointerProbe probe);
    bool IsMouseOver() const;

    void applyGeometry() override;
    void copyFrom(const forms::Control& other) override;
    using forms::Control::move;

protected:
    void styleChanged() override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showFrame(Frame frame);
    // Centres the caption, or, while the button cannot be seen, marks it to be centred when it shows:
    // a form sets up many buttons on pages it does not show, and centring measures the caption.
    void centreCaption(bool pressed);
    void placeCaption(bool pressed);
    void placePendingCaption() const;
    void startWatchdog();
    void watchdogTick();
    bool guarding() const;
    bool inside(const QMouseEvent* event) const;

    forms::Image* m_imgBack = nullptr;
    forms::Label* m_lblCaption = nullptr;
    forms::Timer* m_timer1 = nullptr;
    forms::Timer* m_showGuard = nullptr; // runs for the double-click interval after each showing
    Frame m_frame = Frame::Normal;
    bool m_leftDown = false;
    double m_sizedWidth = -1, m_sizedHeight = -1; // the size the caption was last centred for
    mutable bool m_captionPending = false;        // centring put off while hidden
    bool m_pendingPressed = false;
};

// The forms hold their buttons as arrays addressed by index (ClickBotn, CmdGN, LblClick, CmTNO):
// qlvtButtonArray CmdGN{"CmdGN"}; CmdGN.create(6, this); CmdGN.onClick = [](int index) { ... };
using qlvtButtonArray = forms::ControlArray<qlvtButton>;

} // namespace shell
