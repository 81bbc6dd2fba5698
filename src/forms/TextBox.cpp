/*
 * Implements the text box control by wrapping a QLineEdit, or a QPlainTextEdit for multi-line
 * boxes, chosen once in the constructor; every property branches on which editor exists. The box
 * filters the events of its editor and of the plain editor's viewport. Key presses go first to the
 * Control key handlers, and only what they leave is sent on to the editor, with m_forwarding set
 * so the filter lets that event through. Mouse events are mapped to the box's coordinates, and the
 * editor's focus events raise the Control focus handlers. Change is raised only when the text
 * differs from the last text seen.
 */
#include "forms/TextBox.h"

#include "forms/Fonts.h"
#include "forms/Keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace forms {

namespace {
// Also the single-line limit used when MaxLength is 0.
constexpr int kNoLimit = 32767;

bool isTab(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// The plain text editor's layout stacks a block's lines at the face's own line height. This one can
// set them a fixed step apart instead: each block's lines are moved to their step whenever the
// editor asks for the block's place (it asks before it paints, scrolls or hit-tests the block), and
// the block is as tall as its lines' steps. A step of 0 leaves the layout as it is.
class SteppedPlainLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // A new step dirties the whole document, so every block is laid out again and its rect asked
    // for again.
    void setStep(int step) {
        if (step == m_step)
            return;
        m_step = step;
        document()->markContentsDirty(0, document()->characterCount());
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override {
        QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block); // lays the block out first
        QTextLayout* layout = block.layout();
        // Nothing is moved with no step, a block not yet laid out or a layout without lines.
        if (m_step <= 0 || rect.isNull() || !layout || layout->lineCount() == 0)
            return rect;
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            // Line i sits at y = i × step within its block: with a step of 20, a three-line block
            // puts its lines at 0, 20 and 40 and is 60 tall.
            if (line.y() != qreal(i) * m_step)
                line.setPosition(QPointF(line.x(), qreal(i) * m_step));
        }
        // Only the last block carries the document margin below its lines; the others are exactly
        // their lines' steps tall.
        const qreal margin = block.next().isValid() ? 0 : document()->documentMargin();
        rect.setHeight(qreal(layout->lineCount()) * m_step + margin);
        return rect;
    }

private:
    int m_step = 0;
};
} // namespace

TextBox::TextBox(QWidget* container, const QString& name, int index, bool multiLine)
    : QWidget(container), Control(this, Layer::Windowed) {
    setName(name);
    setIndex(index);
    QWidget* editor = nullptr;
    if (multiLine) {
        m_plain = new QPlainTextEdit(this);
        // The stepped layout is set on a fresh document before the editor gets it; applyLineStep
        // finds it again by dynamic_cast, so another document without it gets no stepping.
        auto* document = new QTextDocument(m_plain);
        document->setDocumentLayout(new SteppedPlainLayout(document));
        m_plain->setDocument(document);
        // filterKeyPress resets this on every key press from TabStopsHere.
        m_plain->setTabChangesFocus(true);
        // The plain editor's mouse events arrive at its viewport, so the viewport is filtered as
        // well.
        m_plain->viewport()->installEventFilter(this);
        m_plain->viewport()->setMouseTracking(true);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::textEdited);
        editor = m_plain;
    } else {
        m_line = new QLineEdit(this);
        // Single-line boxes start at kNoLimit rather than QLineEdit's own default.
        m_line->setMaxLength(kNoLimit);
        m_line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        connect(m_line, &QLineEdit::textChanged, this, &TextBox::textEdited);
        editor = m_line;
    }
    editor->installEventFilter(this);
    editor->setMouseTracking(true);
    // Focusing the box focuses the editor, whose focus events raise the Control focus handlers.
    setFocusProxy(editor);
    setFocusPolicy(Qt::StrongFocus);
    setBackColor(Qt::white);
    finishInit();
}

QWidget* TextBox::editor() const {
    if (m_line)
        return m_line;
    return m_plain;
}

QString TextBox::Text() const {
    return m_line ? m_line->text() : m_plain->toPlainText();
}

void TextBox::setText(const QString& text) {
    // Multi-line text is replaced only when it differs, so an unchanged text keeps its cursor and
    // selection.
    if (m_line)
        m_line->setText(text);
    else if (text != m_plain->toPlainText())
        m_plain->setPlainText(text);
}

void TextBox::textEdited() {
    const QString text = Text();
    // Change is raised only when the text differs from the last one seen, so signals that leave
    // the text as it was raise nothing.
    if (text == m_lastText)
        return;
    m_lastText = text;
    raiseChange();
}

int TextBox::SelStart() const {
    // With a selection, SelStart is its lower end; without one it is the cursor position.
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_plain->textCursor().selectionStart();
}

void TextBox::setSelStart(int start) {
    // Clamped to 0 through the text length: 50 on a 10-character text puts the cursor at 10 with
    // no selection.
    const int position = std::clamp(start, 0, static_cast<int>(Text().size()));
    if (m_line) {
        m_line->setCursorPosition(position);
        m_line->deselect();
    } else {
        QTextCursor cursor = m_plain->textCursor();
        cursor.setPosition(position);
        m_plain->setTextCursor(cursor);
    }
}

int TextBox::SelLength() const {
    if (m_line)
        return static_cast<int>(m_line->selectedText().size());
    const QTextCursor cursor = m_plain->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextBox::setSelLength(int length) {
    const int start = SelStart();
    // The length is clamped to what follows SelStart: a 10-character text with SelStart 7 and
    // SelLength 5 selects 3 characters.
    const int count = std::clamp(length, 0, static_cast<int>(Text().size()) - start);
    if (m_line) {
        m_line->setSelection(start, count);
    } else {
        QTextCursor cursor = m_plain->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + count, QTextCursor::KeepAnchor);
        m_plain->setTextCursor(cursor);
    }
}

QString TextBox::SelText() const {
    if (m_line)
        return m_line->selectedText();
    // QTextCursor separates paragraphs with U+2029; replacing it with '\n' makes SelText match
    // Text.
    return m_plain->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void TextBox::setSelText(const QString& text) {
    if (m_line) {
        // Inserts at the cursor, replacing any selection.
        m_line->insert(text);
    } else {
        m_plain->insertPlainText(text);
    }
}

void TextBox::setLocked(bool on) {
    m_locked = on;
    if (m_line)
        m_line->setReadOnly(on);
    else
        m_plain->setReadOnly(on);
}

void TextBox::setMaxLength(int length) {
    // Negative lengths are ignored; 0 means no limit, and multi-line boxes only record the value.
    if (length < 0)
        return;
    m_maxLength = length;
    if (m_line)
        m_line->setMaxLength(length > 0 ? length : kNoLimit);
}

void TextBox::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2)
        return;
    m_alignment = alignment;
    // Alignment 0 is left, 1 right and 2 centre.
    const Qt::Alignment horizontal = alignment == 1   ? Qt::AlignRight
                                     : alignment == 2 ? Qt::AlignHCenter
                                                      : Qt::AlignLeft;
    if (m_line) {
        m_line->setAlignment(horizontal | Qt::AlignTop);
    } else {
        QTextOption option = m_plain->document()->defaultTextOption();
        option.setAlignment(horizontal);
        m_plain->document()->setDefaultTextOption(option);
    }
}

void TextBox::setBorderStyle(int style) {
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    if (m_line)
        m_line->setFrame(style == 1);
    else
        m_plain->setFrameShape(style == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::setBodyLineSpacing(bool on) {
    m_bodyLineSpacing = on;
    applyLineStep();
}

void TextBox::applyLineStep() {
    if (!m_plain)
        return;
    if (auto* layout = dynamic_cast<SteppedPlainLayout*>(m_plain->document()->documentLayout()))
        layout->setStep(m_bodyLineSpacing ? bodyLineStep(font()) : 0);
}

void TextBox::styleChanged() {
    Control::styleChanged();
    // Done after the base restyle, so a font change also respaces the lines; the palette then
    // makes the editor's text and base colours follow ForeColor and BackColor.
    applyLineStep();
    QWidget* box = editor();
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, ForeColor());
    palette.setColor(QPalette::Base, BackColor());
    box->setPalette(palette);
}

void TextBox::copyFrom(const Control& other) {
    if (const auto* box = dynamic_cast<const TextBox*>(&other)) {
        // Copied through the setters so the editor widget follows as well; copying a different
        // text raises Change.
        setText(box->Text());
        setLocked(box->m_locked);
        setMaxLength(box->m_maxLength);
        setAlignment(box->m_alignment);
        setBorderStyle(box->m_borderStyle);
        setBodyLineSpacing(box->m_bodyLineSpacing);
    }
    Control::copyFrom(other);
}

void TextBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hiding the whole window is another window taking over, which keeps the focus where it is.
    if (window()->isHidden())
        return;
    // Only when the editor held the window's focus is it moved.
    if (window()->focusWidget() == editor()) {
        // The focus moves on to the next control that can take it, as Tab would move it.
        QWidget* next = editor()->nextInFocusChain();
        // Stops at the first widget in the same window that is visible, enabled and takes Tab
        // focus, or back at the editor after a full loop of the chain.
        while (next != editor() && !(next->window() == window() && next->isVisible() && next->isEnabled() &&
                                     (next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        if (next != editor())
            next->setFocus(Qt::TabFocusReason);
        else
            editor()->clearFocus();
    }
    // Runs for every hide except one of the whole window.
    focusDropped();
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The editor always fills the whole box.
    editor()->setGeometry(rect());
}

void TextBox::forwardKey(QKeyEvent* event) {
    // The flag makes eventFilter let this event through, so the key handlers do not run a second
    // time.
    m_forwarding = true;
    QCoreApplication::sendEvent(editor(), event);
    m_forwarding = false;
}

// The key handlers run first; what they leave of the key goes to the editor.
bool TextBox::filterKeyPress(QKeyEvent* event) {
    // A Tab when the box is no tab stop is left unfiltered, to the editor and the usual focus
    // handling.
    if (isTab(event) && !TabStopsHere())
        return false;
    // The character as pressed, to compare with what the handlers leave.
    const int ascii = keyAscii(event);
    QPointer<TextBox> alive(this);
    const KeyResult left = keyPressed(this, event);
    // If the handlers deleted the box, or the box is muted, the key is swallowed at once.
    if (!alive || muted())
        return true;
    // Reset on every press, so a handler that changes the tab stop already affects this Tab.
    if (m_plain)
        m_plain->setTabChangesFocus(!TabStopsHere());
    // A key without a character (an arrow, Delete) reaches the editor only if the handlers left a
    // key code; a zeroed code cancels it.
    if (ascii == 0) {
        if (left.keyCode != 0)
            forwardKey(event);
        return true;
    }
    // A character zeroed by the handlers is swallowed; a single-line box never receives a Tab.
    if (left.ascii == 0 || (isTab(event) && m_line))
        return true;
    if (left.ascii == ascii) {
        forwardKey(event);
        return true;
    }
    // KeyPress asked for another character: type that one instead.
    const int key = left.ascii == 8 ? Qt::Key_Backspace : left.ascii == 13 ? Qt::Key_Return : Qt::Key_unknown;
    QKeyEvent replaced(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(left.ascii)));
    forwardKey(&replaced);
    return true;
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    // The event sent on by forwardKey passes straight to the editor.
    if (m_forwarding)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKeyPress(static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A Tab release raises KeyUp only when Tab stops here, matching the press.
        if (!isTab(key) || TabStopsHere())
            keyReleased(this, key);
        return false;
    }
    case QEvent::FocusIn:
        // Only the editor's focus events count; those of the viewport are ignored.
        if (watched == editor())
            focusEntered();
        return false;
    case QEvent::FocusOut:
        if (watched == editor())
            focusLeft(static_cast<QFocusEvent*>(event));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Mapped from the widget that got the event (the editor or its viewport) to the box;
        // returning false still lets the editor act on the mouse.
        const QPointF pos = static_cast<QWidget*>(watched)->mapTo(this, mouse->position());
        if (event->type() == QEvent::MouseButtonPress)
            mousePressed(this, mouse, pos);
        else if (event->type() == QEvent::MouseMove)
            mouseMoved(this, mouse, pos);
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseReleased(this, mouse, pos);
        else
            mouseDoubleClicked(this, mouse, pos);
        return false;
    }
    default:
        return false;
    }
}

} // namespace forms
