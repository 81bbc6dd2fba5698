#pragma once

#include "forms/Control.h"

#include <QPen>
#include <QWidget>

namespace forms {

// The toolkit's shape: a drawing that never takes the mouse (a press reaches what lies beneath).
// Shape 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square (squares and
// circles centred in the control). BorderStyle 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot,
// 5 dash-dot-dot, 6 inside solid; dashes need BorderWidth 1, as in the toolkit. The border, of
// BorderWidth pixels, lies inside the control. FillStyle 0 solid, 1 none, 2-7 hatches (horizontal,
// vertical, upward diagonal, downward diagonal, cross, diagonal cross) in FillColor, over BackColor
// when BackStyle is 1.
class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    Shape(QWidget* container, const QString& name, int index = -1);

    int ShapeKind() const { return m_shape; }
    void setShape(int shape);
    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    QColor FillColor() const { return m_fillColor; }
    void setFillColor(const QColor& color);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);

    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shape = 0;
    QColor m_borderColor{0, 0, 0};
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    int m_fillStyle = 1;
    QColor m_fillColor{0, 0, 0};
    int m_backStyle = 0;
};

// The pen of a shape or line border: toolkit BorderStyle and width; Qt::NoPen for style 0.
QPen borderPen(int style, int width, const QColor& color);

} // namespace forms
