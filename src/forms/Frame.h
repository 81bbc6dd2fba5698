#pragma once

#include "forms/Control.h"

#include <QWidget>

namespace forms {

// The toolkit's frame: a container with an etched border and a caption at its top-left, filled with
// BackColor. Its controls are placed in its own coordinates (from its outer corner).
class Frame : public QWidget, public Control {
    Q_OBJECT
public:
    Frame(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style); // 0 none, 1 the etched border

    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_caption;
    int m_borderStyle = 1;
};

} // namespace forms
