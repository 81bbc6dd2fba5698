#pragma once

#include "forms/Control.h"

#include <QWidget>

namespace forms {

// The toolkit's line: from (X1, Y1) to (X2, Y2), twips in its container's coordinates, BorderWidth
// pixels wide in BorderColor with the BorderStyle of a shape. It never takes the mouse. Left, Top,
// Width and Height do not apply to it.
class Line : public QWidget, public Control {
    Q_OBJECT
public:
    Line(QWidget* container, const QString& name, int index = -1);

    double X1() const { return m_x1; }
    double Y1() const { return m_y1; }
    double X2() const { return m_x2; }
    double Y2() const { return m_y2; }
    void setX1(double twips);
    void setY1(double twips);
    void setX2(double twips);
    void setY2(double twips);
    void setPoints(double x1, double y1, double x2, double y2);

    QColor BorderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    void applyGeometry() override;
    void copyFrom(const Control& other) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_borderColor{0, 0, 0};
    int m_borderWidth = 1;
    int m_borderStyle = 1;
};

} // namespace forms
