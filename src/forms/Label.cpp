#include "forms/Label.h"

#include "forms/Fonts.h"

#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace forms {

namespace {
const QColor kDisabledTextColor{172, 168, 153};
// How a label fitted to its text measures it: on unbounded lines.
constexpr int kFitFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
constexpr int kUnbounded = 1 << 20;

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

// The room text takes: its size, and how far its first line is drawn below the label's top so that
// the ink rising above the line (a bold face's emboldening) is not cut.
struct TextFit {
    QSize size;
    int top = 0;
    int inkRight = -1; // the last column of the text's ink (unwrapped text only)
};

// The ink of unwrapped text drawn from (0, 0) with `flags`, as the painter draws it: the advances
// leave out what a glyph draws past its cell (a bold face's overhang, an italic's slant), so the
// text is drawn once and its pixels looked at.
QRect drawnInk(const QFont& font, const QString& text, int flags, QSize box) {
    const int pad = std::max(4, QFontInfo(font).pixelSize());
    QImage image(box.width() + 2 * pad, box.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(pad, pad, box.width() + pad, box.height() + pad), flags, text);
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left - pad, top - pad), QPoint(right - pad, bottom - pad));
}

TextFit textFit(const QFont& font, const QString& text, int flags, int width) {
    static QHash<TextKey, TextFit> kept;
    TextKey key{font, text, flags, width};
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    if (kept.size() >= 4096)
        kept.clear();
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, text);
    TextFit fit{QSize(box.width(), std::max(box.height(), metrics.height())), 0};
    if (!(flags & Qt::TextWordWrap) && !text.isEmpty()) {
        // A fitted label holds the whole ink of its text, so nothing of the last character is cut.
        const QRect ink = drawnInk(font, text, flags, fit.size);
        if (!ink.isEmpty()) {
            // Every text of a face goes down by as much as its full-height characters rise, so labels
            // side by side keep one baseline whatever characters they hold.
            static QHash<std::pair<QFont, int>, QRect> tallInk; // drawn once per face, not once per text
            const std::pair<QFont, int> tallKey{font, flags};
            auto tallIt = tallInk.constFind(tallKey);
            if (tallIt == tallInk.cend()) {
                const QString tall = QStringLiteral("国");
                tallIt =
                    tallInk.insert(tallKey, drawnInk(font, tall, flags, QFontMetrics(font).boundingRect(tall).size()));
            }
            const QRect full = *tallIt;
            fit.top = std::max({0, -ink.top(), -full.top()});
            fit.inkRight = ink.right();
            fit.size.setWidth(std::max(fit.size.width(), ink.right() + 1));
            fit.size.setHeight(std::max(fit.size.height(), ink.bottom() + 1) + fit.top);
        }
    }
    kept.insert(std::move(key), fit);
    return fit;
}

QSize textSize(const QFont& font, const QString& text, int flags, int width) {
    return textFit(font, text, flags, width).size;
}

} // namespace

QList<int> lineStarts(const QFont& font, const QString& paragraph, double width) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    return starts;
}

QStringList drawnLines(const QFont& font, const QString& text, double width) {
    QStringList lines;
    for (const QString& piece : text.split(u'\n')) {
        const QList<int> starts = lineStarts(font, piece, width);
        if (starts.isEmpty())
            lines << QString();
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const int end = i + 1 < starts.size() ? starts[i + 1] : int(piece.size());
            lines << piece.mid(starts[i], end - starts[i]);
        }
    }
    return lines;
}

QString withoutShortLastLines(const QFont& font, const QString& text, int width) {
    constexpr int kShortest = 3;
    if (text.contains(u'&') || width <= 0)
        return text;
    QStringList paragraphs = text.split(u'\n');
    const double step = QFontMetricsF(font).averageCharWidth();
    for (QString& paragraph : paragraphs) {
        const QList<int> starts = lineStarts(font, paragraph, width);
        const auto lastLength = [&paragraph](const QList<int>& s) { return paragraph.size() - s.last(); };
        if (starts.size() < 2 || lastLength(starts) >= kShortest || step <= 0)
            continue;
        for (double w = width - step; w > width / 2.0; w -= step) {
            const QList<int> narrower = lineStarts(font, paragraph, w);
            if (narrower.size() != starts.size())
                break;
            if (lastLength(narrower) < kShortest)
                continue;
            QString broken;
            for (qsizetype i = 0; i < narrower.size(); ++i) {
                const int end = i + 1 < narrower.size() ? narrower[i + 1] : int(paragraph.size());
                broken += (i ? QStringLiteral("\n") : QString()) + paragraph.mid(narrower[i], end - narrower[i]);
            }
            paragraph = broken;
            break;
        }
    }
    return paragraphs.join(u'\n');
}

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

// These change how the label is measured, not only what: a size still to be measured is measured
// the old way first, as it would have been when its text was set.
void Label::setAutoSize(bool on) {
    settleSize();
    m_autoSize = on;
    fitToText();
}

void Label::setWordWrap(bool on) {
    settleSize();
    m_wordWrap = on;
    fitToText();
}

void Label::setBodyLineSpacing(bool on) {
    settleSize();
    m_bodyLineSpacing = on;
    fitToText();
    update();
}

void Label::setBorderStyle(int style) {
    if (style != 0 && style != 1)
        return;
    settleSize();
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

QStringList Label::wrappedLines(const QString& text, int width) const {
    return drawnLines(font(), withoutShortLastLines(font(), text, width), width);
}

int Label::wrappedTextHeight() const {
    settleSize();
    const int border = m_borderStyle == 1 ? 2 : 0;
    const int width = std::max(1, this->width() - border);
    if (m_bodyLineSpacing)
        return int(wrappedLines(displayText(m_caption), width).size()) * bodyLineStep(font()) + border;
    return textSize(font(), displayText(m_caption), textFlags(), width).height() + border;
}

void Label::fitToText() {
    if (!m_autoSize) {
        m_fitPending = false;
        return;
    }
    if (!isVisible()) {
        m_fitPending = true;
        return;
    }
    fitNow();
}

void Label::settleSize() const {
    if (m_fitPending)
        const_cast<Label*>(this)->fitNow();
}

void Label::showEvent(QShowEvent* event) {
    settleSize();
    QWidget::showEvent(event);
}

void Label::fitNow() {
    m_fitPending = false;
    const QString text = displayText(m_caption);
    const int border = m_borderStyle == 1 ? 2 : 0;
    if (m_wordWrap) {
        setSizeFromPixels(this->width(), wrappedTextHeight());
    } else {
        const TextFit fit = textFit(font(), text, kFitFlags, kUnbounded);
        // Inside a frame the text keeps a pixel of room after its last character's ink, so that
        // the ink never merges with the frame's line.
        const int width = border ? std::max(fit.size.width(), fit.inkRight + 2) : fit.size.width();
        setSizeFromPixels(width + border, fit.size.height() + border);
    }
}

void Label::copyFrom(const Control& other) {
    settleSize();
    if (const auto* label = dynamic_cast<const Label*>(&other)) {
        m_caption = label->m_caption;
        m_backStyle = label->m_backStyle;
        m_alignment = label->m_alignment;
        m_autoSize = label->m_autoSize;
        m_wordWrap = label->m_wordWrap;
        m_borderStyle = label->m_borderStyle;
        m_bodyLineSpacing = label->m_bodyLineSpacing;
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
    const QString text = displayText(m_caption);
    if (m_autoSize && !m_wordWrap)
        area.setTop(area.top() + textFit(font(), text, kFitFlags, kUnbounded).top);
    if (m_wordWrap && m_bodyLineSpacing) {
        // Line by line, each a body-text step below the one before.
        const int step = bodyLineStep(font());
        QRect line(area.left(), area.top(), area.width(), step);
        for (const QString& shown : wrappedLines(text, area.width())) {
            painter.drawText(line, textFlags() & ~Qt::TextWordWrap, shown);
            line.translate(0, step);
        }
        return;
    }
    painter.drawText(area, textFlags(), m_wordWrap ? withoutShortLastLines(font(), text, area.width()) : text);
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
