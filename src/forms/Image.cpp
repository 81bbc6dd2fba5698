/*
 * Shows a picture on its container and passes the mouse on. With Stretch off, the picture is drawn
 * at its own size from the top-left. Setting a non-empty picture then also resizes the control to
 * the picture's pixel size. With Stretch on, the picture is scaled to the whole rectangle and the
 * control's size is left alone. setStretch only repaints and never resizes. Mouse events go to the
 * Control handlers in the control's own coordinates, over the whole rectangle.
 */
#include "forms/Image.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Image::Image(QWidget* container, const QString& name, int index) : QWidget(container), Control(this, Layer::Graphical) {
    setName(name);
    setIndex(index);
    finishInit();
}

void Image::setPicture(const QPixmap& picture) {
    m_picture = picture;
    // An empty pixmap, or Stretch on, keeps the current size, so clearing the picture never
    // shrinks the control.
    if (!m_stretch && !m_picture.isNull())
        setSizeFromPixels(m_picture.width(), m_picture.height());
    update();
}

void Image::setStretch(bool on) {
    m_stretch = on;
    update();
}

void Image::copyFrom(const Control& other) {
    if (const auto* image = dynamic_cast<const Image*>(&other)) {
        m_picture = image->m_picture;
        m_stretch = image->m_stretch;
    }
    Control::copyFrom(other);
}

void Image::paintEvent(QPaintEvent*) {
    // With no picture nothing is painted, so the container shows through.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.drawPixmap(rect(), m_picture);
    } else {
        painter.drawPixmap(0, 0, m_picture);
    }
}

void Image::mousePressEvent(QMouseEvent* event) {
    mousePressed(this, event, event->position());
}
void Image::mouseMoveEvent(QMouseEvent* event) {
    mouseMoved(this, event, event->position());
}
void Image::mouseReleaseEvent(QMouseEvent* event) {
    mouseReleased(this, event, event->position());
}
void Image::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseDoubleClicked(this, event, event->position());
}

} // namespace forms
