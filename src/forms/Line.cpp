/*
 * Draws a straight line between two ends kept in twips, on a widget sized to the box around them.
 * Each endpoint setter goes through setPoints, which stores all four values, resizes the widget
 * through applyGeometry and repaints. setBorderWidth resizes too, because the margin equals the
 * pen width. paintEvent maps the ends back into the widget's own pixels.
 */
#include "forms/Line.h"

#include "forms/Shape.h"
#include "forms/Twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms {

Line::Line(QWidget* container, const QString& name, int index) : QWidget(container), Control(this, Layer::Graphical) {
    setName(name);
    setIndex(index);
    // Mouse events pass through to whatever lies beneath, so the line's box never catches clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    finishInit();
}

void Line::setX1(double twips) {
    setPoints(twips, m_y1, m_x2, m_y2);
}
void Line::setY1(double twips) {
    setPoints(m_x1, twips, m_x2, m_y2);
}
void Line::setX2(double twips) {
    setPoints(m_x1, m_y1, twips, m_y2);
}
void Line::setY2(double twips) {
    setPoints(m_x1, m_y1, m_x2, twips);
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    // A NaN end is refused as a whole: none of the four values is kept.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return;
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    applyGeometry();
    update();
}

void Line::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

void Line::setBorderWidth(int pixels) {
    if (pixels < 1 || pixels > 8192)
        return;
    m_borderWidth = pixels;
    applyGeometry();
    update();
}

void Line::setBorderStyle(int style) {
    if (style < 0 || style > 6)
        return;
    m_borderStyle = style;
    update();
}

// The widget is the box around both ends, with room for the pen on every side.
void Line::applyGeometry() {
    const int margin = m_borderWidth;
    const int x1 = twipsToPixels(m_x1), y1 = twipsToPixels(m_y1);
    const int x2 = twipsToPixels(m_x2), y2 = twipsToPixels(m_y2);
    const QPoint origin = originInContainer();
    // Example: ends at 0 and 10 pixels with width 2 give left = origin − 2 and width 10 + 4 + 1 =
    // 15; the +1 counts the end pixel itself.
    setGeometry(origin.x() + std::min(x1, x2) - margin, origin.y() + std::min(y1, y2) - margin,
                std::abs(x2 - x1) + 2 * margin + 1, std::abs(y2 - y1) + 2 * margin + 1);
}

void Line::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (const auto* line = dynamic_cast<const Line*>(&other)) {
        m_borderColor = line->m_borderColor;
        m_borderWidth = line->m_borderWidth;
        m_borderStyle = line->m_borderStyle;
        // setPoints comes after the border width is copied, so the box is sized with the copied
        // margin.
        setPoints(line->m_x1, line->m_y1, line->m_x2, line->m_y2);
    }
}

void Line::paintEvent(QPaintEvent*) {
    const QPen pen = borderPen(m_borderStyle, m_borderWidth, m_borderColor);
    if (pen.style() == Qt::NoPen)
        return;
    QPainter painter(this);
    painter.setPen(pen);
    const QPoint offset = geometry().topLeft();
    const QPoint origin = originInContainer();
    // Container pixels minus the widget's top-left: in the example above, x 0 lands at 2, just
    // inside the margin.
    const QPoint from = QPoint(twipsToPixels(m_x1), twipsToPixels(m_y1)) + origin - offset;
    const QPoint to = QPoint(twipsToPixels(m_x2), twipsToPixels(m_y2)) + origin - offset;
    painter.drawLine(from, to);
}

} // namespace forms
