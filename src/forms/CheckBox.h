#pragma once

#include "forms/Control.h"

#include <QCheckBox>

namespace forms {

// The toolkit's check box. Value 0 unchecked, 1 checked, 2 greyed. Click means "the value changed":
// raised when the user toggles the box (after MouseUp) and when the program sets a different Value.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    CheckBox(QWidget* container, const QString& name, int index = -1);

    int Value() const;
    void setValue(int value);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void styleChanged() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace forms
