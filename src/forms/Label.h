#pragma once

#include "forms/Control.h"

#include <QFont>
#include <QList>
#include <QWidget>

namespace forms {

// The lines of `paragraph` (no line breaks in it) wrapped at `width` pixels as drawText wraps
// them: each line's start.
QList<int> lineStarts(const QFont& font, const QString& paragraph, double width);

// A wrapped text whose paragraph would end in a line of one or two characters ("0。" alone under a
// full line) is broken earlier, so that its last line takes a few characters more; the number of
// lines stays. The breaks are made explicit ("\n"), so a painter wrapping at `width` draws the lines
// as measured here. Wrapped labels draw their text so, and so do the pictures of the sample folder.
QString withoutShortLastLines(const QFont& font, const QString& text, int width);

// The lines a painter draws of `text` wrapped at `width`: each piece between line breaks, wrapped
// (an empty piece is one empty line).
QStringList drawnLines(const QFont& font, const QString& text, double width);

// The toolkit's label: text drawn on its container. Transparent unless BackStyle is 1 (opaque, filled
// with BackColor). An empty transparent label is an invisible hot spot that still takes the mouse
// over its whole rectangle. The text wraps at the label's width and starts at its top; "&" marks
// an access key as in the toolkit ("&&" shows one "&"); CR LF breaks lines.
// Alignment: 0 left, 1 right, 2 centre. AutoSize fits the label to its text whenever the text or
// font changes: on one line when WordWrap is false, otherwise keeping the width and growing down.
// A label that cannot be seen (its page or form hidden) measures its text only when its size is
// read or set or it is shown: a form fills many labels of pages behind the one it shows, and
// measuring text means loading its characters' glyphs.
class Label : public QWidget, public Control {
    Q_OBJECT
public:
    Label(QWidget* container, const QString& name, int index = -1);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style); // 0 none, 1 a single dark line
    // A wrapped label sets its lines apart as body text (kBodyLineSpacing) instead of at the face's
    // own line height.
    bool BodyLineSpacing() const { return m_bodyLineSpacing; }
    void setBodyLineSpacing(bool on);
    // The height in pixels that the caption needs, wrapped at the label's width as it is drawn.
    int wrappedTextHeight() const;

    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    void styleChanged() override;
    void settleSize() const override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fitToText();
    void fitNow();
    int textFlags() const;
    // The caption's lines as a wrapped label draws them at `width`.
    QStringList wrappedLines(const QString& text, int width) const;

    QString m_caption;
    int m_backStyle = 0;
    int m_alignment = 0;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    int m_borderStyle = 0;
    bool m_bodyLineSpacing = false;
    mutable bool m_fitPending = false;
};

} // namespace forms
