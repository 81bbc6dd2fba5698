/*
 * Implements the picture box control: a widget that paints BackColor, its pixmap at the client
 * origin and an optional sunken two-pixel border, and passes mouse, key and focus events to the
 * Control base's handlers. The client origin, (2, 2) with BorderStyle 1 and (0, 0) otherwise, is
 * used by painting, by mouse coordinates and by child placement. Changing the border style
 * therefore refits the size, places the children again and repaints. AutoSize is applied by
 * fitToPicture whenever the picture, AutoSize or the border style changes.
 */
#include "forms/PictureBox.h"

#include "forms/Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {
// Pixels of border on each side, matching the two one-pixel rings that paintEvent draws.
constexpr int kBorder = 2;
}

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : QWidget(container), Control(this, Layer::Windowed) {
    setName(name);
    setIndex(index);
    setFocusPolicy(Qt::StrongFocus);
    finishInit();
}

QPoint PictureBox::clientOrigin() const {
    return m_borderStyle == 1 ? QPoint(kBorder, kBorder) : QPoint();
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_picture = picture;
    fitToPicture();
    update();
}

void PictureBox::setAutoSize(bool on) {
    m_autoSize = on;
    // Turning AutoSize off keeps the present size; only turning it on (with a picture) resizes.
    fitToPicture();
}

void PictureBox::setBorderStyle(int style) {
    // Other values are ignored and the style stays as it was.
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    fitToPicture();
    placeChildren();
    update();
}

void PictureBox::fitToPicture() {
    // Example: a 100×50 picture with BorderStyle 1 sizes the box to 104×54 pixels; an empty
    // picture leaves the size alone.
    if (!m_autoSize || m_picture.isNull())
        return;
    const int border = m_borderStyle == 1 ? 2 * kBorder : 0;
    setSizeFromPixels(m_picture.width() + border, m_picture.height() + border);
}

void PictureBox::placeChildren() {
    // Only children that asControl recognises are placed again, so they follow the new client
    // origin.
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (Control* control = asControl(child))
            control->applyGeometry();
}

void PictureBox::copyFrom(const Control& other) {
    // The picture fields are copied only from another PictureBox; the base properties are copied
    // in every case by Control::copyFrom.
    if (const auto* box = dynamic_cast<const PictureBox*>(&other)) {
        m_picture = box->m_picture;
        m_autoSize = box->m_autoSize;
        m_borderStyle = box->m_borderStyle;
    }
    Control::copyFrom(other);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget, border included, is filled first, so a picture smaller than the client
    // area leaves BackColor around it.
    painter.fillRect(rect(), BackColor());
    const QPoint origin = clientOrigin();
    if (!m_picture.isNull())
        painter.drawPixmap(origin, m_picture);
    // Outer ring grey at top and left, white at bottom and right; inner ring dark grey and face
    // colour the same way, which makes the sunken look. The rect is shrunk by one so the lines
    // fall on the last pixel row and column.
    if (m_borderStyle == 1) {
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(outer.topLeft(), outer.topRight());
        painter.drawLine(outer.topLeft(), outer.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(outer.bottomLeft(), outer.bottomRight());
        painter.drawLine(outer.topRight(), outer.bottomRight());
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(kFaceColor);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    // Positions reach the handlers in client coordinates: with the border, a press at widget pixel
    // (2, 2) arrives as (0, 0).
    mousePressed(this, event, event->position() - clientOrigin());
}
void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    mouseMoved(this, event, event->position() - clientOrigin());
}
void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    mouseReleased(this, event, event->position() - clientOrigin());
}
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseDoubleClicked(this, event, event->position() - clientOrigin());
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    keyPressed(this, event);
}
void PictureBox::keyReleaseEvent(QKeyEvent* event) {
    keyReleased(this, event);
}

bool PictureBox::event(QEvent* event) {
    // QWidget::event moves the focus on Tab and Backtab before keyPressEvent runs; when the box is
    // a tab stop the keys go to its own key handler, and returning true keeps the focus where it
    // is.
    if (event->type() == QEvent::KeyPress && TabStopsHere()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    // The base handler runs before focusEntered.
    QWidget::focusInEvent(event);
    focusEntered();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    focusLeft(event);
}

} // namespace forms
