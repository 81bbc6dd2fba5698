#pragma once

#include "forms/Control.h"

#include <QPixmap>
#include <QWidget>

namespace forms {

// The toolkit's picture box: an opaque panel filled with BackColor, its Picture drawn at its own
// size from the top-left corner of the client area, and a container for other controls, which are
// placed in its client coordinates. BorderStyle 1 draws a sunken two-pixel border; the client area
// lies inside it. AutoSize makes the box take its picture's size (plus the border). It takes the
// focus when clicked and then raises the key events.
class PictureBox : public QWidget, public Control {
    Q_OBJECT
public:
    PictureBox(QWidget* container, const QString& name, int index = -1);

    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture); // an empty pixmap clears it
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    QPoint clientOrigin() const override;
    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void fitToPicture();
    void placeChildren();

    QPixmap m_picture;
    bool m_autoSize = false;
    int m_borderStyle = 0;
};

} // namespace forms
