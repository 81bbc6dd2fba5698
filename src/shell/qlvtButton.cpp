#include "qlvtButton.h"

#include "Globals.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include <cmath>

namespace shell {

namespace {

constexpr int kWatchdogInterval = 100;
const QColor kFaceBackground{255, 128, 255};

qlvtButton::PointerProbe& pointerProbe() {
    static qlvtButton::PointerProbe probe;
    return probe;
}

} // namespace

qlvtButton::qlvtButton(QWidget* container, const QString& name, int index)
    : QWidget(container), forms::Control(this, Layer::Windowed) {
    setName(name);
    setIndex(index);
    setObjectName(logName());

    // The strip and the caption are drawn on the button; the mouse always reaches the button itself.
    m_imgBack = new forms::Image(this, QStringLiteral("ImgBack"));
    m_imgBack->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblCaption = new forms::Label(this, QStringLiteral("LblCaption"));
    m_lblCaption->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblCaption->setAutoSize(true);

    // Named after the button, so that a log of events says whose watchdog ticked.
    m_timer1 = new forms::Timer(this, logName() + QStringLiteral(".Timer1"));
    m_timer1->setInterval(kWatchdogInterval);
    m_timer1->onTimer = [this] { watchdogTick(); };

    // Every button of the program's forms is saved with white 宋体 9 pt.
    setForeColor(Qt::white);
    setFontName(QStringLiteral("宋体"));
    setFontSize(9);
    setBackColor(kFaceBackground);
    finishInit();
    centreCaption(false);
}

QPixmap qlvtButton::Picture() const {
    return m_imgBack->Picture();
}

void qlvtButton::setPicture(const QPixmap& strip) {
    m_imgBack->setPicture(strip);
}

QString qlvtButton::Caption() const {
    return m_lblCaption->Caption();
}

void qlvtButton::setCaption(const QString& caption) {
    m_lblCaption->setCaption(caption);
    centreCaption(false);
}

void qlvtButton::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    m_leftDown = false;
    showFrame(enabled ? Frame::Normal : Frame::Disabled);
    centreCaption(false);
}

void qlvtButton::setGuardShowing(bool on) {
    if (on == guardShowing())
        return;
    if (!on) {
        delete m_showGuard;
        m_showGuard = nullptr;
        return;
    }
    // A timer rather than a time stamp: it counts on the forms clock, which tests advance.
    m_showGuard = new forms::Timer(this, logName() + QStringLiteral(".ShowGuard"));
    m_showGuard->setEnabled(false);
    m_showGuard->onTimer = [this] { m_showGuard->setEnabled(false); };
}

bool qlvtButton::guarding() const {
    return m_showGuard && m_showGuard->isRunning();
}

double qlvtButton::captionOffset(double faceSize, double captionSize) {
    const double half = platform::roundHalfEven((faceSize - captionSize) / 2);
    return std::trunc(half / forms::kTwipsPerPixel) * forms::kTwipsPerPixel;
}

void qlvtButton::setPointerProbe(PointerProbe probe) {
    pointerProbe() = std::move(probe);
}

bool qlvtButton::IsMouseOver() const {
    if (const PointerProbe& probe = pointerProbe())
        return probe(*this);
    // The button's parts let the mouse through, so the widget found is the button itself.
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    return under && (under == this || isAncestorOf(under));
}

void qlvtButton::applyGeometry() {
    forms::Control::applyGeometry();
    if (!m_imgBack || (Width() == m_sizedWidth && Height() == m_sizedHeight))
        return;
    m_sizedWidth = Width();
    m_sizedHeight = Height();
    // The strip keeps its place across: a resized button shows the frame at the old offset.
    m_imgBack->setTop(0);
    centreCaption(false);
}

void qlvtButton::copyFrom(const forms::Control& other) {
    if (const auto* button = dynamic_cast<const qlvtButton*>(&other)) {
        m_imgBack->setPicture(button->Picture());
        m_lblCaption->setCaption(button->Caption());
    }
    forms::Control::copyFrom(other);
    showFrame(forms::Control::Enabled() ? Frame::Normal : Frame::Disabled);
    centreCaption(false);
}

void qlvtButton::styleChanged() {
    forms::Control::styleChanged();
    if (!m_lblCaption)
        return;
    // The caption takes the new look at once but is centred again only at its next event: one still
    // to be centred is centred for the size it has in the look it had.
    const forms::Label& caption = *m_lblCaption;
    if (caption.FontName() != FontName() || caption.FontSize() != FontSize() || caption.FontBold() != FontBold() ||
        caption.FontUnderline() != FontUnderline())
        placePendingCaption();
    m_lblCaption->setFontName(FontName());
    m_lblCaption->setFontSize(FontSize());
    m_lblCaption->setFontBold(FontBold());
    m_lblCaption->setFontUnderline(FontUnderline());
    m_lblCaption->setForeColor(ForeColor());
}

void qlvtButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
}

void qlvtButton::showFrame(Frame frame) {
    m_frame = frame;
    m_imgBack->setLeft(-static_cast<int>(frame) * Width());
}

forms::Label* qlvtButton::LblCaption() const {
    placePendingCaption();
    return m_lblCaption;
}

void qlvtButton::showEvent(QShowEvent* event) {
    placePendingCaption();
    if (m_showGuard) {
        // Counted from this showing, whatever an earlier one left running.
        m_showGuard->setEnabled(false);
        m_showGuard->setInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        m_showGuard->setEnabled(true);
    }
    QWidget::showEvent(event);
}

void qlvtButton::centreCaption(bool pressed) {
    if (!isVisible()) {
        m_captionPending = true;
        m_pendingPressed = pressed;
        return;
    }
    placeCaption(pressed);
}

void qlvtButton::placePendingCaption() const {
    if (m_captionPending)
        const_cast<qlvtButton*>(this)->placeCaption(m_pendingPressed);
}

void qlvtButton::placeCaption(bool pressed) {
    m_captionPending = false;
    double left = captionOffset(Width(), m_lblCaption->Width());
    double top = captionOffset(Height(), m_lblCaption->Height());
    if (pressed) {
        left += 15 * gScaleX;
        top += 15 * gScaleY;
    }
    m_lblCaption->move(left, top);
}

void qlvtButton::startWatchdog() {
    m_timer1->setEnabled(true);
}

void qlvtButton::watchdogTick() {
    if (IsMouseOver())
        return;
    if (m_frame != Frame::Normal && m_frame != Frame::Disabled) {
        showFrame(Frame::Normal);
        centreCaption(false);
    }
    m_timer1->setEnabled(false);
}

bool qlvtButton::inside(const QMouseEvent* event) const {
    return QRectF(rect()).contains(event->position());
}

void qlvtButton::mousePressEvent(QMouseEvent* event) {
    if (muted())
        return;
    if (event->button() != Qt::LeftButton) {
        // Only the left button works the button; another one counts as the pointer passing by.
        mouseMoveEvent(event);
        return;
    }
    if (guarding())
        return;
    m_leftDown = true;
    showFrame(Frame::Pressed);
    centreCaption(true);
    startWatchdog();
}

void qlvtButton::mouseMoveEvent(QMouseEvent* event) {
    if (muted())
        return;
    if (m_leftDown) {
        // A held button shows whether letting go here would click.
        const Frame wanted = inside(event) ? Frame::Pressed : Frame::Normal;
        if (wanted != m_frame) {
            showFrame(wanted);
            centreCaption(wanted == Frame::Pressed);
        }
    } else if (m_frame == Frame::Normal) {
        showFrame(Frame::Hover);
        centreCaption(false);
    }
    startWatchdog();
}

void qlvtButton::mouseReleaseEvent(QMouseEvent* event) {
    if (muted() || event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    showFrame(Frame::Normal);
    centreCaption(false);
    m_timer1->setEnabled(false);
    if (inside(event))
        raiseClick(); // may unload the form; nothing of the button is touched after it
}

// The second press of a double-click is a press like any other: two quick clicks are two clicks.
void qlvtButton::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

} // namespace shell
