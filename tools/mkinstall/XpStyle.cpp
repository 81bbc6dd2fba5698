/*
 * Implements the shared Luna drawing kit. It covers the font helpers, the title gradient, the
 * skinned dialog background, four-frame button strips, push and caption buttons, the emblem, and
 * the wrapped-text record. dialogBackground builds its outline with windowShape and its band with
 * titleGradient. buttonStrip calls a frame painter once per state, typically a lambda around
 * paintPushButton or paintCaptionButton. font() only names the family, so the face is found only
 * if the system lists it or ensureFont() has registered the file. wrapped() appends every result
 * to one function-static list that wrappedTexts() returns.
 */
#include "XpStyle.h"

#include "forms/Label.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace mkinstall::xp {

namespace {

// Where Debian puts the face; used only when the font configuration does not list it.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A window outline with rounded top corners and square bottom corners, as XP draws its frames.
QPainterPath windowShape(const QRectF& r, qreal radius) {
    // The path starts at the bottom-left corner, climbs the left side, curves 180° to 90° into the
    // top edge, crosses it, curves 90° to 0° down the right side, and closes along the bottom. For
    // r = (0, 0, 100, 50) and radius 8, the arcs sit in (0, 0, 16, 16) and (84, 0, 16, 16).
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    path.lineTo(r.left(), r.top() + radius);
    path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(r.right() - radius, r.top());
    path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

QLinearGradient vertical(const QRectF& r, std::initializer_list<std::pair<qreal, QColor>> stops) {
    // Running from top-left to bottom-left makes the colour depend only on y, and the stop
    // positions 0 to 1 span r's height.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
    return g;
}

struct Shades {
    QColor top, middle, bottom;
};

// Close picks the red set and every other glyph the blue one. Pressed reverses the order, dark on
// top and light below, so the button looks sunk. The last empty return is reached only for a state
// outside the four enum values.
Shades captionShades(CaptionGlyph glyph, ButtonFrame state) {
    if (glyph == CaptionGlyph::Close) {
        switch (state) {
        case ButtonFrame::Normal:
            return {QColor(0xee, 0x94, 0x78), QColor(0xdc, 0x55, 0x33), QColor(0xc0, 0x3a, 0x18)};
        case ButtonFrame::Hover:
            return {QColor(0xfb, 0xb4, 0x9a), QColor(0xef, 0x70, 0x4a), QColor(0xd8, 0x52, 0x2c)};
        case ButtonFrame::Pressed:
            return {QColor(0xa8, 0x32, 0x16), QColor(0xc2, 0x44, 0x26), QColor(0xd6, 0x66, 0x48)};
        case ButtonFrame::Disabled:
            return {QColor(0xe8, 0xc4, 0xba), QColor(0xdc, 0xaa, 0x9c), QColor(0xd0, 0x98, 0x88)};
        }
    }
    switch (state) {
    case ButtonFrame::Normal:
        return {QColor(0x74, 0xae, 0xff), QColor(0x2c, 0x7a, 0xf8), QColor(0x16, 0x58, 0xde)};
    case ButtonFrame::Hover:
        return {QColor(0x9c, 0xc8, 0xff), QColor(0x4e, 0x94, 0xff), QColor(0x2a, 0x6e, 0xf2)};
    case ButtonFrame::Pressed:
        return {QColor(0x12, 0x44, 0xb8), QColor(0x1c, 0x58, 0xd4), QColor(0x38, 0x76, 0xec)};
    case ButtonFrame::Disabled:
        return {QColor(0xb4, 0xcc, 0xf2), QColor(0x9c, 0xb8, 0xea), QColor(0x8c, 0xaa, 0xe2)};
    }
    return {};
}

} // namespace

QString fontFamily() {
    return QStringLiteral("WenQuanYi Micro Hei");
}

QFont font(int pixelSize, bool bold) {
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont mingFont(int pixelSize, bool bold) {
    const QString ming = QStringLiteral("AR PL UMing CN");
    // The family list is queried on every call, so a face registered later is picked up without
    // restarting.
    QFont f(QFontDatabase::families().contains(ming) ? ming : fontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool ensureFont() {
    // Checking first avoids registering the file again when the face is already known. The result
    // of addApplicationFont is ignored; the second query decides.
    if (QFontDatabase::families().contains(fontFamily()))
        return true;
    QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    return QFontDatabase::families().contains(fontFamily());
}

QImage newImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient titleGradient(qreal top) {
    // Width 1 is arbitrary since the gradient only varies in y. With kTitleHeight 34, stop 0.07
    // falls about 2.4 px below `top` and 0.2 about 6.8 px. A button drawn in its own image whose
    // top lies 6 px down the band passes -6 to match the dialog.
    const QRectF band(0, top, 1, kTitleHeight);
    return vertical(band, {{0.0, QColor(0x6a, 0xae, 0xff)},
                           {0.07, kTitleLight},
                           {0.2, QColor(0x0a, 0x62, 0xf0)},
                           {0.55, kTitleBlue},
                           {0.86, QColor(0x06, 0x60, 0xf2)},
                           {1.0, kTitleDeep}});
}

QImage dialogBackground(QSize size) {
    QImage image = newImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QPainterPath shape = windowShape(QRectF(0, 0, w, h), kCornerRadius);

    // The whole outline is filled with frame blue first. Clipping to it keeps the title band and
    // bevel from painting over the transparent corners.
    p.fillPath(shape, kFrameBlue);
    p.save();
    p.setClipPath(shape);
    p.fillRect(QRectF(0, 0, w, kTitleHeight), titleGradient(0));
    // A lighter inner column on each side gives the frame the Luna bevel.
    p.fillRect(QRectF(1, kTitleHeight, 1, h - kTitleHeight - 1), QColor(0x2e, 0x74, 0xf0));
    p.fillRect(QRectF(w - 2, kTitleHeight, 1, h - kTitleHeight - 1), QColor(0x2e, 0x74, 0xf0));
    p.fillRect(QRectF(1, h - 2, w - 2, 1), QColor(0x2e, 0x74, 0xf0));
    // Gloss along the top edge.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // The gloss stops one corner radius short of each side so it stays off the curves.
    p.drawLine(QPointF(kCornerRadius, 1.5), QPointF(w - kCornerRadius, 1.5));
    p.restore();

    // For a 400×300 dialog the body is (4, 34, 392, 262), leaving 4 px of frame on the left, right
    // and bottom.
    const QRectF body(kFrameWidth, kTitleHeight, w - 2 * kFrameWidth, h - kTitleHeight - kFrameWidth);
    p.fillRect(body, kBody);
    // Antialiasing is off so the one-pixel outline lands on whole pixels instead of blurring over
    // two. The -1 adjustment keeps the aliased rectangle inside the body.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kBodyEdge);
    p.drawRect(body.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(kFrameOuter, 1));
    p.setBrush(Qt::NoBrush);
    // A half-pixel inset puts the 1-px pen exactly on the outermost pixels; the radius shrinks by
    // 0.5 to follow the same curve.
    p.drawPath(windowShape(QRectF(0.5, 0.5, w - 1, h - 1), kCornerRadius - 0.5));
    return image;
}

QImage buttonStrip(QSize frame, const FramePainter& paintFrame) {
    QImage strip = newImage(QSize(frame.width() * 4, frame.height()));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    int i = 0;
    for (ButtonFrame state : kButtonFrames) {
        // Frame i starts at i × width, so a 75-pixel frame puts Normal, Hover, Pressed and
        // Disabled at x = 0, 75, 150 and 225.
        const QRectF r(i++ * frame.width(), 0, frame.width(), frame.height());
        p.save();
        // The clip stops one frame's painting from spilling into its neighbour.
        p.setClipRect(r);
        paintFrame(p, r, state);
        p.restore();
    }
    // The painter must end before the image is converted.
    p.end();
    // Conversion drops the alpha channel, so a frame painter should cover its whole rectangle, as
    // both button painters do by filling `background` first.
    return strip.convertToFormat(QImage::Format_RGB32);
}

void paintPushButton(QPainter& p, const QRectF& r, ButtonFrame state, const QString& caption,
                     const QBrush& background) {
    p.save();
    p.fillRect(r, background);
    // The half-pixel inset centres the 1-px border on the edge pixels.
    const QRectF edge = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 3;
    const bool disabled = state == ButtonFrame::Disabled;

    QBrush face;
    // Normal and Hover share the face; Hover differs only by the glow drawn below.
    switch (state) {
    case ButtonFrame::Normal:
    case ButtonFrame::Hover:
        face = vertical(edge, {{0.0, QColor(0xff, 0xff, 0xff)},
                               {0.6, QColor(0xf6, 0xf5, 0xf1)},
                               {0.88, QColor(0xec, 0xeb, 0xe6)},
                               {1.0, QColor(0xd6, 0xd0, 0xc5)}});
        break;
    case ButtonFrame::Pressed:
        face = vertical(
            edge, {{0.0, QColor(0xd6, 0xd2, 0xc6)}, {0.15, QColor(0xe2, 0xe1, 0xda)}, {1.0, QColor(0xf0, 0xef, 0xea)}});
        break;
    case ButtonFrame::Disabled:
        face = QColor(0xf5, 0xf4, 0xea);
        break;
    }
    p.setPen(QPen(disabled ? QColor(0xc9, 0xc7, 0xba) : kButtonBorder, 1));
    p.setBrush(face);
    p.drawRoundedRect(edge, radius, radius);

    if (state == ButtonFrame::Hover) {
        // The orange glow Luna gives a button under the pointer.
        const QRectF glow = edge.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(QBrush(vertical(glow, {{0.0, QColor(0xff, 0xf0, 0xcf)},
                                             {0.5, QColor(0xfc, 0xd2, 0x79)},
                                             {1.0, QColor(0xe5, 0x97, 0x00)}})),
                      2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(glow, radius - 1, radius - 1);
    }

    p.setFont(font(13));
    p.setPen(disabled ? kDisabledText : kText);
    // Pressed, the caption sinks one pixel right and down, as the button control does with its own.
    const QRectF text = state == ButtonFrame::Pressed ? r.translated(1, 1) : r;
    p.drawText(text, Qt::AlignCenter, caption);
    p.restore();
}

void paintCaptionButton(QPainter& p, const QRectF& r, ButtonFrame state, CaptionGlyph glyph, const QBrush& background) {
    p.save();
    p.fillRect(r, background);
    const QRectF edge = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = 3;
    const Shades s = captionShades(glyph, state);
    const bool disabled = state == ButtonFrame::Disabled;

    p.setPen(QPen(disabled ? QColor(0xe8, 0xee, 0xf8) : Qt::white, 1));
    p.setBrush(vertical(edge, {{0.0, s.top}, {0.45, s.middle}, {1.0, s.bottom}}));
    p.drawRoundedRect(edge, radius, radius);

    // Pressed buttons skip the highlight, so they look flat against the raised ones.
    if (state != ButtonFrame::Pressed) {
        // A soft highlight in the upper left corner makes the button look raised.
        QRadialGradient shine(edge.left() + edge.width() * 0.3, edge.top() + edge.height() * 0.25, edge.width() * 0.6);
        shine.setColorAt(0.0, QColor(255, 255, 255, disabled ? 40 : 90));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRoundedRect(edge.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    const QColor ink = disabled ? QColor(255, 255, 255, 170) : QColor(Qt::white);
    const qreal w = r.width(), h = r.height();
    // The glyph origin moves one pixel right and down when pressed, matching the push button's
    // caption.
    const QPointF o = r.topLeft() + (state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0));
    if (glyph == CaptionGlyph::Close) {
        // The cross runs from 30% to 70% of the button. On a 22-pixel button it goes from (6.6,
        // 6.6) to (15.4, 15.4) with a pen of max(2, 2.42) = 2.42.
        const qreal a = 0.3, b = 0.7;
        p.setPen(QPen(ink, std::max<qreal>(2.0, w * 0.11), Qt::SolidLine, Qt::SquareCap));
        p.drawLine(o + QPointF(w * a, h * a), o + QPointF(w * b, h * b));
        p.drawLine(o + QPointF(w * b, h * a), o + QPointF(w * a, h * b));
    } else {
        // The minimise bar is drawn aliased, with rounded coordinates, so it stays crisp. On 22
        // pixels it lands at x 6, y 14, 7 wide and max(3, 3) = 3 high.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(o.x() + std::round(w * 0.27), o.y() + std::round(h * 0.63), std::round(w * 0.32),
                          std::max<qreal>(3, std::round(h * 0.12))),
                   ink);
    }
    p.restore();
}

void paintEmblem(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal size = std::min(r.width(), r.height());
    // The badge is a square of the shorter side centred in r, so a non-square r leaves margins
    // instead of stretching it.
    const QRectF outer(r.center().x() - size / 2, r.center().y() - size / 2, size, size);
    // For a 32-pixel badge the white rim is max(1.5, 2.24) = 2.24 px, the amount the green disc is
    // inset.
    const qreal ring = std::max<qreal>(1.5, size * 0.07);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf8, 0xff));
    p.drawEllipse(outer.adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF disc = outer.adjusted(ring, ring, -ring, -ring);
    QRadialGradient green(disc.left() + disc.width() * 0.38, disc.top() + disc.height() * 0.3, disc.width() * 0.75);
    green.setColorAt(0.0, QColor(0xa8, 0xe8, 0x70));
    green.setColorAt(0.5, QColor(0x44, 0xae, 0x3a));
    green.setColorAt(1.0, QColor(0x1a, 0x72, 0x28));
    p.setBrush(green);
    p.drawEllipse(disc);

    // The open book.
    auto at = [&](qreal x, qreal y) { return QPointF(disc.left() + disc.width() * x, disc.top() + disc.height() * y); };
    QPainterPath left;
    left.moveTo(at(0.5, 0.38));
    left.cubicTo(at(0.42, 0.29), at(0.3, 0.27), at(0.19, 0.31));
    left.lineTo(at(0.19, 0.66));
    left.cubicTo(at(0.3, 0.62), at(0.42, 0.64), at(0.5, 0.72));
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(at(0.5, 0.38));
    right.cubicTo(at(0.58, 0.29), at(0.7, 0.27), at(0.81, 0.31));
    right.lineTo(at(0.81, 0.66));
    right.cubicTo(at(0.7, 0.62), at(0.58, 0.64), at(0.5, 0.72));
    right.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(left);
    p.setBrush(QColor(0xe8, 0xf0, 0xf8));
    p.drawPath(right);

    // The stream under it.
    QPainterPath stream;
    stream.moveTo(at(0.22, 0.82));
    stream.cubicTo(at(0.38, 0.74), at(0.56, 0.9), at(0.78, 0.8));
    p.setPen(QPen(QColor(0xc6, 0xf2, 0xff), std::max<qreal>(1.2, size * 0.06), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);

    // Gloss on the upper half.
    QLinearGradient gloss(disc.topLeft(), QPointF(disc.left(), disc.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(disc.left() + disc.width() * 0.12, disc.top() + disc.height() * 0.03, disc.width() * 0.76,
                         disc.height() * 0.5));
    p.restore();
}

namespace {
QList<WrappedText>& keptWrappedTexts() {
    // One list lives for the whole process and grows with every wrapped() call; nothing here
    // clears it.
    static QList<WrappedText> kept;
    return kept;
}
} // namespace

QString wrapped(const QFont& font, const QString& text, qreal width) {
    // Lines measured a fraction narrower than the box still fit it, so the painter keeps them.
    const QString lines = forms::withoutShortLastLines(font, text, int(std::floor(width)));
    // The record holds the font, the unrounded width, the source text and the broken lines.
    keptWrappedTexts().append({font, width, text, lines});
    return lines;
}

QList<WrappedText> wrappedTexts() {
    // Callers get a copy, so later wrapped() calls do not change a list already returned.
    return keptWrappedTexts();
}

void paintShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& colour,
                       const QColor& shadow) {
    p.save();
    // The shadow is drawn first so the text, drawn second, covers it where they overlap.
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

} // namespace mkinstall::xp
