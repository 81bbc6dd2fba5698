#include "forms/Label.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {
const QColor kDisabledTextColor{172, 168, 153};

QString displayText(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The size text takes in a font: its bounding box within `width` pixels (a wrapped label) or on
// unbounded lines, no lower than one line. A form builds many labels in a few fonts, and each
// property set fits a label again, so a size once measured is kept; the fonts do not change while
// the program runs. Bounded: the kept sizes are forgotten past a few thousand.
struct TextKey {
    QFont font;
    QString text;
    int flags;
    int width;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text, key.flags, key.width);
}

QSize textSize(const QFont& font, const QString& text, int flags, int width) {
    static QHash<TextKey, QSize> kept;
    TextKey key{font, text, flags, width};
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    if (kept.size() >= 4096)
        kept.clear();
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, text);
    const QSize size(box.width(), std::max(box.height(), metrics.height()));
    kept.insert(std::move(key), size);
    return size;
}
} // namespace

Label::Label(QWidget* container, const QString& name, int index) : QWidget(container), Control(this, Layer::Graphical) {
    setName(name);
    setIndex(index);
    finishInit();
}

void Label::setCaption(const QString& caption) {
    m_caption = caption;
    fitToText();
    update();
}

void Label::setBackStyle(int style) {
    if (style != 0 && style != 1)
        return;
    m_backStyle = style;
    update();
}

void Label::setAlignment(int alignment) {
    if (alignment < 0 || alignment > 2)
        return;
    m_alignment = alignment;
    update();
}

void Label::setAutoSize(bool on) {
    m_autoSize = on;
    fitToText();
}

void Label::setWordWrap(bool on) {
    m_wordWrap = on;
    fitToText();
}

void Label::setBorderStyle(int style) {
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    update();
}

void Label::styleChanged() {
    Control::styleChanged();
    fitToText();
}

int Label::textFlags() const {
    const int horizontal = m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

int Label::wrappedTextHeight() const {
    const int border = m_borderStyle == 1 ? 2 : 0;
    const int width = std::max(1, this->width() - border);
    return textSize(font(), displayText(m_caption), textFlags(), width).height() + border;
}

void Label::fitToText() {
    if (!m_autoSize)
        return;
    const QString text = displayText(m_caption);
    const int border = m_borderStyle == 1 ? 2 : 0;
    if (m_wordWrap) {
        setSizeFromPixels(this->width(), wrappedTextHeight());
    } else {
        const QSize size = textSize(font(), text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, 1 << 20);
        setSizeFromPixels(size.width() + border, size.height() + border);
    }
}

void Label::copyFrom(const Control& other) {
    if (const auto* label = dynamic_cast<const Label*>(&other)) {
        m_caption = label->m_caption;
        m_backStyle = label->m_backStyle;
        m_alignment = label->m_alignment;
        m_autoSize = label->m_autoSize;
        m_wordWrap = label->m_wordWrap;
        m_borderStyle = label->m_borderStyle;
    }
    Control::copyFrom(other);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect();
    if (m_backStyle == 1)
        painter.fillRect(area, BackColor());
    if (m_borderStyle == 1) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (m_caption.isEmpty())
        return;
    painter.setPen(isEnabled() ? ForeColor() : kDisabledTextColor);
    painter.drawText(area, textFlags(), displayText(m_caption));
}

void Label::mousePressEvent(QMouseEvent* event) {
    mousePressed(this, event, event->position());
}
void Label::mouseMoveEvent(QMouseEvent* event) {
    mouseMoved(this, event, event->position());
}
void Label::mouseReleaseEvent(QMouseEvent* event) {
    mouseReleased(this, event, event->position());
}
void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseDoubleClicked(this, event, event->position());
}

} // namespace forms
