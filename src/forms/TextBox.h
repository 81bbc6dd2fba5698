#pragma once

#include "forms/Control.h"

#include <QKeyEvent>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace forms {

// The toolkit's text box: one line, or several when created multi-line (fixed for its life, as in the
// toolkit). Text, SelStart, SelLength and SelText count characters. Change is raised whenever the
// text really changes, by typing or by the program setting Text (setting the same text raises
// nothing). GotFocus and LostFocus follow the focus; the key events follow EventSource's rules.
// Tab moves the focus on unless TabStopsHere is set; then it goes to the key events (and a
// multi-line box types it). Characters coming from an input method are typed without KeyPress.
// MaxLength 0 means no limit; it limits typing into a single-line box (and cuts text the program
// sets). Locked makes the text read-only. Alignment 0 left, 1 right, 2 centre. BorderStyle 0 none,
// 1 a single frame. Default colours: black on white.
class TextBox : public QWidget, public Control {
    Q_OBJECT
public:
    TextBox(QWidget* container, const QString& name, int index = -1, bool multiLine = false);

    bool MultiLine() const { return m_plain != nullptr; }
    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);
    bool Locked() const { return m_locked; }
    void setLocked(bool on);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // A multi-line box sets its lines apart as body text (kBodyLineSpacing) instead of at the face's
    // own line height.
    bool BodyLineSpacing() const { return m_bodyLineSpacing; }
    void setBodyLineSpacing(bool on);

    QWidget* editor() const; // the widget that takes the keys and the focus
    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Keys that the inner widget leaves end here; they never travel on to the form.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void styleChanged() override;

private:
    bool filterKeyPress(QKeyEvent* event);
    void forwardKey(QKeyEvent* event);
    void textEdited();
    void applyLineStep();

    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    QString m_lastText;
    bool m_locked = false;
    int m_maxLength = 0;
    int m_alignment = 0;
    int m_borderStyle = 1;
    bool m_bodyLineSpacing = false;
    bool m_forwarding = false;
};

} // namespace forms
