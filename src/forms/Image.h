#pragma once

#include "forms/Control.h"

#include <QPixmap>
#include <QWidget>

namespace forms {

// The toolkit's image control: a picture on its container, nothing drawn where there is none. With
// Stretch false the control takes the picture's size whenever the picture is set; with Stretch true
// the picture is scaled to the control. It takes the mouse over its whole rectangle, picture or not.
class Image : public QWidget, public Control {
    Q_OBJECT
public:
    Image(QWidget* container, const QString& name, int index = -1);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture); // an empty pixmap clears it
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);

    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
    bool m_stretch = false;
};

} // namespace forms
