/*
 * Paints the frame control and passes its mouse input on. The whole widget is filled with
 * BackColor, and with BorderStyle 1 a two-colour rectangle is drawn starting half a text line
 * down. A non-empty caption is then written at the top-left over a strip cleared to BackColor, so
 * the border line stops short of the text. copyFrom takes the caption and border style only when
 * the source is also a Frame, then always applies Control's own copy. Mouse events go to the
 * matching Control handlers with the position in the frame's own pixel coordinates.
 */
#include "forms/Frame.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Frame::Frame(QWidget* container, const QString& name, int index) : QWidget(container), Control(this, Layer::Windowed) {
    setName(name);
    setIndex(index);
    finishInit();
}

void Frame::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void Frame::setBorderStyle(int style) {
    // Any style other than 0 or 1 is ignored: the old style stays and no repaint is requested.
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    update();
}

void Frame::copyFrom(const Control& other) {
    if (const auto* frame = dynamic_cast<const Frame*>(&other)) {
        m_caption = frame->m_caption;
        m_borderStyle = frame->m_borderStyle;
    }
    Control::copyFrom(other);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BackColor());
    const QFontMetrics metrics(font());
    // The border's top edge runs through the middle of the caption line; a font 16 pixels high
    // puts it at y = 8.
    const int top = metrics.height() / 2;
    if (m_borderStyle == 1) {
        // The box stops 2 pixels short on the right and bottom so that its light copy, drawn one
        // pixel down and right, stays inside. For a 100x60 frame with top 8 the box is 98x50 at
        // (0,8), and the copy ends at (98,58), within the last pixel (99,59).
        const QRect box = rect().adjusted(0, top, -2, -2);
        painter.setPen(QColor(208, 208, 191));
        painter.drawRect(box.translated(1, 1));
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(box);
    }
    if (m_caption.isEmpty())
        return;
    const QString text = m_caption;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    // The caption starts 8 pixels in and may take the width less 16, never below 0. boundingRect
    // shrinks this to the text's own extent on a single line.
    const QRect textBox = metrics.boundingRect(QRect(8, 0, std::max(0, width() - 16), metrics.height()), flags, text);
    // Clearing 2 pixels either side of the text erases the border line behind the caption and
    // leaves a small gap around it.
    painter.fillRect(textBox.adjusted(-2, 0, 2, 0), BackColor());
    painter.setPen(isEnabled() ? ForeColor() : QColor(172, 168, 153));
    painter.drawText(textBox, flags, text);
}

void Frame::mousePressEvent(QMouseEvent* event) {
    mousePressed(this, event, event->position());
}
void Frame::mouseMoveEvent(QMouseEvent* event) {
    mouseMoved(this, event, event->position());
}
void Frame::mouseReleaseEvent(QMouseEvent* event) {
    mouseReleased(this, event, event->position());
}
void Frame::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseDoubleClicked(this, event, event->position());
}

} // namespace forms
