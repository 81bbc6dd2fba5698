/*
 * Draws the shape control and builds the border pen used by shapes and lines. The setters reject
 * out-of-range values and repaint. paintEvent picks the drawing area (for shapes 1, 3 and 5, the
 * largest square centred in the control) and insets it by half the pen width so the border stays
 * inside the control. It then paints up to three layers over the same outline: BackColor when
 * BackStyle is 1, the fill unless FillStyle is 1, and the border unless the pen is none.
 */
#include "forms/Shape.h"

#include <QPainter>

#include <algorithm>

namespace forms {

QPen borderPen(int style, int width, const QColor& color) {
    // Indexed by the toolkit BorderStyle; style 6, inside solid, draws as solid because paintEvent
    // insets every border.
    static constexpr Qt::PenStyle kStyles[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    // Out-of-range styles are clamped: -3 gives no pen and 9 gives a solid line.
    Qt::PenStyle penStyle = kStyles[std::clamp(style, 0, 6)];
    // Widths above one turn any dashed style solid: style 2 at width 3 draws a solid line.
    if (width > 1 && penStyle != Qt::NoPen)
        penStyle = Qt::SolidLine;
    // Square caps and mitred joins keep rectangle corners filled; the width is at least one pixel.
    QPen pen(color, std::max(1, width), penStyle, Qt::SquareCap, Qt::MiterJoin);
    return pen;
}

Shape::Shape(QWidget* container, const QString& name, int index) : QWidget(container), Control(this, Layer::Graphical) {
    setName(name);
    setIndex(index);
    // Presses pass through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    finishInit();
}

void Shape::setShape(int shape) {
    if (shape < 0 || shape > 5)
        return;
    m_shape = shape;
    update();
}

void Shape::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

void Shape::setBorderWidth(int pixels) {
    // Widths outside 1 to 8192 are ignored.
    if (pixels < 1 || pixels > 8192)
        return;
    m_borderWidth = pixels;
    update();
}

void Shape::setBorderStyle(int style) {
    if (style < 0 || style > 6)
        return;
    m_borderStyle = style;
    update();
}

void Shape::setFillStyle(int style) {
    if (style < 0 || style > 7)
        return;
    m_fillStyle = style;
    update();
}

void Shape::setFillColor(const QColor& color) {
    m_fillColor = color;
    update();
}

void Shape::setBackStyle(int style) {
    if (style != 0 && style != 1)
        return;
    m_backStyle = style;
    update();
}

void Shape::copyFrom(const Control& other) {
    if (const auto* shape = dynamic_cast<const Shape*>(&other)) {
        m_shape = shape->m_shape;
        m_borderColor = shape->m_borderColor;
        m_borderWidth = shape->m_borderWidth;
        m_borderStyle = shape->m_borderStyle;
        m_fillStyle = shape->m_fillStyle;
        m_fillColor = shape->m_fillColor;
        m_backStyle = shape->m_backStyle;
    }
    Control::copyFrom(other);
}

void Shape::paintEvent(QPaintEvent*) {
    static constexpr Qt::BrushStyle kFills[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                                Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                                Qt::CrossPattern, Qt::DiagCrossPattern};
    QRectF area = rect();
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const qreal side = std::min(area.width(), area.height());
        // Example: a 200×100 control with shape 3 gets a 100×100 area from x 50 to 150.
        area = QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    const QPen pen = borderPen(m_borderStyle, m_borderWidth, m_borderColor);
    // A pen 4 wide on a 100×100 area strokes the rect from (2, 2) to (98, 98), so the stroke's
    // outer edge meets the control's edge.
    const qreal inset = pen.style() == Qt::NoPen ? 0 : pen.widthF() / 2;
    const QRectF outline = area.adjusted(inset, inset, -inset, -inset);
    // Taken from the area, not the outline: a 100×100 area gives corners of radius about 16.7.
    const qreal radius = std::min(area.width(), area.height()) / 6;

    QPainter painter(this);
    auto draw = [&](const QRectF& box) {
        if (m_shape == 2 || m_shape == 3)
            painter.drawEllipse(box);
        else if (m_shape == 4 || m_shape == 5)
            painter.drawRoundedRect(box, radius, radius);
        else
            painter.drawRect(box);
    };
    // Fill layers are drawn without a pen so they add no outline of their own.
    painter.setPen(Qt::NoPen);
    if (m_backStyle == 1) {
        painter.setBrush(BackColor());
        draw(outline);
    }
    // The setter keeps FillStyle within 0 to 7, the range of kFills; style 1 (no brush) is
    // skipped.
    if (m_fillStyle != 1) {
        painter.setBrush(QBrush(m_fillColor, kFills[m_fillStyle]));
        draw(outline);
    }
    // The border is drawn last, over the fills.
    if (pen.style() != Qt::NoPen) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        draw(outline);
    }
}

} // namespace forms
