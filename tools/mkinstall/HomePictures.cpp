/*
 * Paints the home form's pictures with QPainter and stores each one in the install folder under a
 * fixed name through writePicture. The container pictures are painted first and kept in a Places
 * value: the form background, cover, top bar, page, column, chart and boxes. Every button picture
 * is then cut from one of them. stripOn copies the container's pixels under the button's place and
 * paints the four state frames over that copy, so the button blends into what lies beneath it.
 * Shapes come from paintGlyph, glossy colours from Gloss and glossFor, and text from the text
 * helper. The painters share file-scope constants of places, sizes and colours.
 */
#include "HomePictures.h"

#include "InstallFolder.h"
#include "XpStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <optional>

namespace mkinstall {

namespace {

using xp::ButtonFrame;

// Places of the home form's parts, in pixels of its 800 × 600 design screen (the form's twips / 15).
const QSize kForm(800, 600);
// The cover's 570 rows equal the top bar's 110 plus the page's 460; the 30 rows left below it are
// the info bar that formBackground paints.
const QSize kCover(800, 570);
const QSize kTopBar(800, 110);
const QSize kPage(800, 460);
// The column is 181 pixels wide, and the chart's left edge, kChartAt.x() = 182, lies just past it.
const QSize kColumn(181, 458);
// kChartAt is in the same frame as kBarBase: chartPicture subtracts its y from the bar base to
// place the scale in its own coordinates, 370 − 112 = 258.
const QPoint kChartAt(182, 112);
const QSize kChart(598, 262);
const QSize kPaperBox(294, 80);
const QSize kRandomIntro(589, 345);
constexpr int kBarBase = 370;  // the progress bars stand on this line of the page
constexpr int kBarFull = 238;  // a bar of the whole count
constexpr int kTitleBand = 34; // the cover's title band, as the dialogs' caption buttons expect

const QColor kInk{0x1c, 0x3c, 0x78}; // dark blue text
// Top and bottom of the page gradient. pageTab fades the shown tab into kPageTop, so the tab meets
// the page's top colour.
const QColor kPageTop{0xf4, 0xf8, 0xfe};
const QColor kPageBottom{0xe2, 0xec, 0xf9};
// Flat fill and right-hand border line of the column picture.
const QColor kColumnFill{0xe4, 0xed, 0xfa};
const QColor kColumnEdge{0xa4, 0xbd, 0xe6};

// Shapes paintGlyph can draw, some sharing one drawing. Exam, Wrong, List and Outline are the same
// lined sheet, with a tick added for Exam and a cross for Wrong. Help, Question and Info are the
// same disc with a '?' or an 'i'.
enum class Glyph {
    Book,
    Exam,
    Star,
    Wrong,
    Update,
    Help,
    Web,
    Home,
    Flag,
    Shuffle,
    List,
    Info,
    Chat,
    Guide,
    Outline,
    Tips,
    Question,
    Chart
};

// Builds a top-to-bottom gradient in the painter's coordinates of r. It must be made for the very
// rectangle it fills; used on another rectangle, its stops fall in the wrong place.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Sets the font and pen on every call, so callers need not restore them. Word-wrapped text is
// first passed through xp::wrapped with the rectangle's width; other text is drawn as given.
void text(QPainter& p, const QRectF& r, int flags, const QString& s, int size, bool bold, const QColor& colour) {
    p.setFont(xp::font(size, bold));
    p.setPen(colour);
    p.drawText(r, flags, flags & Qt::TextWordWrap ? xp::wrapped(p.font(), s, r.width()) : s);
}

// The small pictures on buttons and panels, drawn with shapes in `ink` on any background.
void paintGlyph(QPainter& p, const QRectF& r, Glyph glyph, const QColor& ink, const QColor& accent) {
    // save and restore bracket the switch because every case changes pen, brush, font or hints,
    // and the callers go on painting with their own settings afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width(), h = r.height();
    // at maps fractions of r to points, so each shape scales with its rectangle. For r = (10, 20,
    // 40, 40), at(0.5, 0.25) is (30, 30).
    const auto at = [&](qreal x, qreal y) { return QPointF(r.left() + w * x, r.top() + h * y); };
    // The stroke width grows with the glyph but never falls under 1.5 px: a 24-px-wide glyph gets
    // 1.68, and a 16-px one gets 1.12, which is raised to 1.5.
    const qreal line = std::max<qreal>(1.5, w * 0.07);
    switch (glyph) {
    // An open book: two closed page shapes meet at the spine, x = 0.5. Each is filled with ink and
    // outlined in accent, with three accent lines per page tilted towards the spine.
    case Glyph::Book: {
        QPainterPath left, right;
        left.moveTo(at(0.5, 0.25));
        left.cubicTo(at(0.38, 0.14), at(0.2, 0.14), at(0.06, 0.2));
        left.lineTo(at(0.06, 0.82));
        left.cubicTo(at(0.2, 0.76), at(0.38, 0.76), at(0.5, 0.88));
        left.closeSubpath();
        right.moveTo(at(0.5, 0.25));
        right.cubicTo(at(0.62, 0.14), at(0.8, 0.14), at(0.94, 0.2));
        right.lineTo(at(0.94, 0.82));
        right.cubicTo(at(0.8, 0.76), at(0.62, 0.76), at(0.5, 0.88));
        right.closeSubpath();
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawPath(left);
        p.drawPath(right);
        p.setPen(QPen(accent, line * 0.5));
        for (int i = 0; i < 3; ++i) {
            p.drawLine(at(0.14, 0.36 + 0.13 * i), at(0.42, 0.4 + 0.13 * i));
            p.drawLine(at(0.58, 0.4 + 0.13 * i), at(0.86, 0.36 + 0.13 * i));
        }
        break;
    }
    case Glyph::Exam:
    case Glyph::Wrong:
    case Glyph::List:
    case Glyph::Outline: {
        // The shared sheet is a rounded rectangle from 16 % to 80 % of the width, with four accent
        // rules 15 % of the height apart.
        const QRectF page(at(0.16, 0.06), at(0.8, 0.94));
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawRoundedRect(page, w * 0.05, w * 0.05);
        p.setPen(QPen(accent, line * 0.7, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawLine(at(0.28, 0.24 + 0.15 * i), at(0.68, 0.24 + 0.15 * i));
        // The tick and the cross use fixed colours, not ink or accent. They reach past the sheet's
        // right edge (0.96 and 0.92 against 0.8), so they lie over the page like marks.
        if (glyph == Glyph::Exam) {
            p.setPen(QPen(QColor(0xe8, 0x5c, 0x1c), line * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{at(0.5, 0.66), at(0.62, 0.8), at(0.96, 0.42)});
        } else if (glyph == Glyph::Wrong) {
            p.setPen(QPen(QColor(0xe0, 0x20, 0x20), line * 1.3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(0.56, 0.56), at(0.92, 0.92));
            p.drawLine(at(0.92, 0.56), at(0.56, 0.92));
        }
        break;
    }
    case Glyph::Star: {
        // Ten points alternate between outer radius 0.48 and inner radius 0.2, starting at the top
        // (−90°) and stepping 36°. The centre sits at y 0.54, so the top tip lands at 0.06 and the
        // lower tips at about 0.93 (0.54 + sin 54° × 0.48).
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal radius = (i % 2 == 0 ? 0.48 : 0.2);
            star << at(0.5 + radius * std::cos(a), 0.54 + radius * std::sin(a));
        }
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawPolygon(star);
        break;
    }
    // Two 150° arcs of one ring, one from 20° and one from 200°, leave two 30° gaps where the
    // filled arrowheads sit, at top right and bottom left. Qt arc angles are in sixteenths of a
    // degree, hence the × 16.
    case Glyph::Update: {
        p.setPen(QPen(ink, line * 1.3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(at(0.16, 0.16), at(0.84, 0.84));
        p.drawArc(ring, 20 * 16, 150 * 16);
        p.drawArc(ring, 200 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF{at(0.72, 0.02), at(0.98, 0.3), at(0.66, 0.36)});
        p.drawPolygon(QPolygonF{at(0.28, 0.98), at(0.02, 0.7), at(0.34, 0.64)});
        break;
    }
    case Glyph::Help:
    case Glyph::Question:
    case Glyph::Info: {
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawEllipse(QRectF(at(0.06, 0.06), at(0.94, 0.94)));
        // The letter is 62 % of the glyph's height and never under 6 points. A 24-px glyph gets 14
        // and a 16-px one gets 9; the letter is drawn in accent and centred in r.
        p.setFont(xp::font(std::max(6, int(h * 0.62)), true));
        p.setPen(accent);
        p.drawText(r, Qt::AlignCenter, glyph == Glyph::Info ? QStringLiteral("i") : QStringLiteral("?"));
        break;
    }
    case Glyph::Web: {
        // The globe is outlines only, stroked in ink with no brush, so accent plays no part here.
        p.setPen(QPen(ink, line));
        p.setBrush(Qt::NoBrush);
        const QRectF globe(at(0.08, 0.08), at(0.92, 0.92));
        p.drawEllipse(globe);
        p.drawEllipse(QRectF(at(0.3, 0.08), at(0.7, 0.92)));
        p.drawLine(at(0.08, 0.5), at(0.92, 0.5));
        p.drawLine(at(0.5, 0.08), at(0.5, 0.92));
        break;
    }
    case Glyph::Home: {
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        // House outline: the apex, eaves out to 5 % and 95 %, and walls from 18 % to 82 %. The
        // door is then filled in accent over the ink body.
        p.drawPolygon(QPolygonF{at(0.5, 0.08), at(0.95, 0.5), at(0.82, 0.5), at(0.82, 0.92), at(0.18, 0.92),
                                at(0.18, 0.5), at(0.05, 0.5)});
        p.setBrush(accent);
        p.drawRect(QRectF(at(0.42, 0.62), at(0.58, 0.92)));
        break;
    }
    case Glyph::Flag: {
        // The pole is in ink; the cloth is a fixed red-orange triangle whatever ink and accent
        // are.
        p.setPen(QPen(ink, line, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.2, 0.08), at(0.2, 0.94));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x4c, 0x2c));
        p.drawPolygon(QPolygonF{at(0.24, 0.1), at(0.9, 0.26), at(0.24, 0.5)});
        break;
    }
    case Glyph::Shuffle: {
        // A die: a rounded square in ink with five accent pips, four at the corners and one in the
        // centre.
        const QRectF die(at(0.08, 0.08), at(0.92, 0.92));
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawRoundedRect(die, w * 0.16, w * 0.16);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (const QPointF& dot : {at(0.3, 0.3), at(0.7, 0.3), at(0.5, 0.5), at(0.3, 0.7), at(0.7, 0.7)})
            p.drawEllipse(dot, w * 0.07, h * 0.07);
        break;
    }
    case Glyph::Chat: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(at(0.06, 0.1), at(0.94, 0.72)), w * 0.18, w * 0.18);
        QPainterPath tail;
        tail.moveTo(at(0.24, 0.66));
        tail.lineTo(at(0.18, 0.94));
        tail.lineTo(at(0.46, 0.7));
        tail.closeSubpath();
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        // Bubble and tail are united into one path, so the outline runs round both with no line
        // where the tail joins the bubble.
        p.drawPath(bubble.united(tail));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (qreal x : {0.3, 0.5, 0.7})
            p.drawEllipse(at(x, 0.41), w * 0.06, h * 0.06);
        break;
    }
    case Glyph::Guide: {
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        p.drawEllipse(QRectF(at(0.06, 0.06), at(0.94, 0.94)));
        p.setBrush(accent);
        // A diamond in accent runs from top to bottom inside the ink disc.
        p.drawPolygon(QPolygonF{at(0.5, 0.16), at(0.62, 0.5), at(0.5, 0.84), at(0.38, 0.5)});
        break;
    }
    case Glyph::Tips: {
        p.setPen(QPen(accent, line * 0.6));
        p.setBrush(ink);
        // A bulb: a circle over a rectangular base, with one accent line across the base.
        p.drawEllipse(QRectF(at(0.2, 0.04), at(0.8, 0.64)));
        p.drawRect(QRectF(at(0.36, 0.62), at(0.64, 0.86)));
        p.setPen(QPen(accent, line * 0.6));
        p.drawLine(at(0.36, 0.74), at(0.64, 0.74));
        break;
    }
    case Glyph::Chart: {
        // Three bars rise from left to right, all standing on y = 0.9; the middle one is in
        // accent.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawRect(QRectF(at(0.12, 0.5), at(0.32, 0.9)));
        p.setBrush(accent);
        p.drawRect(QRectF(at(0.4, 0.28), at(0.6, 0.9)));
        p.setBrush(ink);
        p.drawRect(QRectF(at(0.68, 0.1), at(0.88, 0.9)));
        break;
    }
    }
    p.restore();
}

// A strip of four frames over the part of `under` (the container's picture) at `at`.
QImage stripOn(const QImage& under, const QRect& at, const xp::FramePainter& paint) {
    // The ground is copied once. buttonStrip's callback draws it at each frame's top-left before
    // painting that state, so every frame shows the container pixels under the button's place.
    // Parts of at outside under come back as zero pixels.
    const QImage ground = under.copy(at);
    return xp::buttonStrip(at.size(), [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        p.drawImage(r.topLeft(), ground);
        paint(p, r, state);
    });
}

// Colours of a glossy button by state.
struct Gloss {
    // top and bottom are the ends of the body gradient; edge is the 1-pixel outline.
    QColor top, bottom, edge;
};
// Derives a state's colours from the Normal set. Hover lightens the two ends by 15 % and 18 %.
// Pressed swaps and darkens them, so the gradient runs dark to light and the face looks sunk.
// Disabled ignores normal and returns fixed greys. The final return covers values outside the four
// enumerators.
Gloss glossFor(ButtonFrame state, const Gloss& normal) {
    switch (state) {
    case ButtonFrame::Normal:
        return normal;
    case ButtonFrame::Hover:
        return {normal.top.lighter(115), normal.bottom.lighter(118), normal.edge};
    case ButtonFrame::Pressed:
        return {normal.bottom.darker(112), normal.top.darker(105), normal.edge.darker(120)};
    case ButtonFrame::Disabled:
        return {QColor(0xd6, 0xda, 0xe2), QColor(0xb4, 0xba, 0xc6), QColor(0xa0, 0xa6, 0xb0)};
    }
    return normal;
}

void glossyShape(QPainter& p, const QRectF& r, qreal radius, const Gloss& g, ButtonFrame state) {
    // The body is inset 1.5 px, so its 1-px edge falls on whole pixels. The 3-px hover ring, drawn
    // half a pixel further out, still fits inside r.
    const QRectF body = r.adjusted(1.5, 1.5, -1.5, -1.5);
    if (state == ButtonFrame::Hover) {
        p.setPen(QPen(QColor(0xff, 0xc8, 0x50, 220), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 1, radius + 1);
    }
    p.setPen(QPen(g.edge, 1));
    p.setBrush(vertical(body, g.top, g.bottom));
    p.drawRoundedRect(body, radius, radius);
    // The white shine over the upper half is left off for Pressed and Disabled, which helps those
    // frames read as sunk or flat.
    if (state != ButtonFrame::Pressed && state != ButtonFrame::Disabled) {
        QLinearGradient shine(body.topLeft(), QPointF(body.left(), body.center().y()));
        shine.setColorAt(0, QColor(255, 255, 255, 110));
        shine.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        // The shine sits 2 px inside the body and stops 2 px above its middle. For a 120 × 40
        // button the body is 117 × 37, so the shine is 113 × 16.5.
        p.drawRoundedRect(QRectF(body.left() + 2, body.top() + 2, body.width() - 4, body.height() / 2 - 2), radius - 1,
                          radius - 1);
    }
}

// A glossy push button with an optional glyph and a caption; pressed, its face sinks one pixel.
QImage glossyButton(const QImage& under, const QRect& at, const Gloss& colours, const QString& caption, int size,
                    qreal radius, std::optional<Glyph> glyph = std::nullopt) {
    return stripOn(under, at, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        // Each frame is painted from scratch: the state's colours, then the shape, then the glyph
        // and caption shifted by sink.
        const Gloss g = glossFor(state, colours);
        glossyShape(p, r, radius, g, state);
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        const QColor ink = state == ButtonFrame::Disabled ? QColor(0xf4, 0xf4, 0xf6) : QColor(Qt::white);
        QRectF area = r.translated(sink);
        if (glyph) {
            // With a glyph, three things are centred as one group: the glyph (half the button's
            // height), a 6-px gap and the caption, measured in the same bold font. For a 120 × 40
            // button whose caption measures 64 px, side is 20 and left is r.left() + (120 − 20 − 6
            // − 64) / 2 = r.left() + 15.
            const qreal side = r.height() * 0.5;
            const qreal textWidth = QFontMetricsF(xp::font(size, true)).horizontalAdvance(caption);
            const qreal left = r.left() + (r.width() - side - 6 - textWidth) / 2 + sink.x();
            // The glyph's accent is g.bottom, so its details take the button's own darker colour
            // for the current state.
            paintGlyph(p, QRectF(left, r.top() + (r.height() - side) / 2 + sink.y(), side, side), *glyph, ink,
                       g.bottom);
            // The caption then gets a box only 2 px wider than its measured width, starting after
            // the gap. AlignCenter therefore keeps it beside the glyph instead of centring it on
            // the whole button.
            area = QRectF(left + side + 6, r.top() + sink.y(), textWidth + 2, r.height());
        }
        p.setFont(xp::font(size, true));
        xp::paintShadowedText(p, area, Qt::AlignCenter, caption, ink, QColor(0, 0, 0, 90));
    });
}

// Pictures of the containers

void paintSky(QPainter& p, const QRectF& r) {
    // A three-stop sky runs from deep to pale blue over r. Each cloud is an ellipse whose radial
    // gradient fades from translucent white at the centre to clear at the rim.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x14, 0x4c, 0xc4));
    sky.setColorAt(0.55, QColor(0x4c, 0x92, 0xec));
    sky.setColorAt(1, QColor(0xa0, 0xcc, 0xff));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    // Cloud places are fixed design pixels, not fractions of r. Both callers paint an 800 × 570
    // sky at the origin, which holds them all; the lowest cloud ends at y 428.
    for (const QRectF& cloud : {QRectF(70, 90, 200, 46), QRectF(150, 74, 140, 40), QRectF(560, 110, 190, 44),
                                QRectF(620, 96, 120, 34), QRectF(330, 392, 220, 36)}) {
        QRadialGradient soft(cloud.center(), cloud.width() / 2);
        soft.setColorAt(0, QColor(255, 255, 255, 120));
        soft.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(soft);
        p.drawEllipse(cloud);
    }
}

void paintHill(QPainter& p, qreal top, qreal bottom) {
    // The crest starts 40 px below top on the left, bows up to about 6 px above top near the
    // middle, and ends 30 px below top at x 800. The grass gradient starts 20 px above top, so the
    // crest gets the lightest green.
    QPainterPath hill;
    hill.moveTo(0, top + 40);
    hill.cubicTo(QPointF(200, top - 30), QPointF(520, top - 10), QPointF(800, top + 30));
    hill.lineTo(800, bottom);
    hill.lineTo(0, bottom);
    hill.closeSubpath();
    QLinearGradient grass(QPointF(0, top - 20), QPointF(0, bottom));
    grass.setColorAt(0, QColor(0x94, 0xd4, 0x50));
    grass.setColorAt(0.45, QColor(0x52, 0xac, 0x30));
    grass.setColorAt(1, QColor(0x2a, 0x7a, 0x20));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(hill);
}

QImage formBackground() {
    // Opaque RGB32 picture the size of the whole form, with the sky painted down to the cover's
    // height.
    QImage image(kForm, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintSky(p, QRectF(0, 0, kForm.width(), kCover.height()));
    // The info bar along the bottom: light, for the grey texts the form writes on it.
    const QRectF bar(0, kCover.height(), kForm.width(), kForm.height() - kCover.height());
    p.fillRect(bar, vertical(bar, QColor(0xf6, 0xf8, 0xfc), QColor(0xdc, 0xe4, 0xf0)));
    p.setPen(QColor(0xa8, 0xbc, 0xdc));
    p.drawLine(QPointF(0, bar.top() + 0.5), QPointF(kForm.width(), bar.top() + 0.5));
    p.setPen(xp::kFrameOuter);
    p.setBrush(Qt::NoBrush);
    // Antialiasing is turned off for the outer frame, so the 1-px rectangle from (0, 0) to (799,
    // 599) lands on the edge pixels instead of blurring across two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(QRect(0, 0, kForm.width() - 1, kForm.height() - 1));
    return image;
}

void paintLinkRow(QPainter& p, const QRectF& label, Glyph glyph, const QString& caption) {
    paintGlyph(p, QRectF(label.left() - 18, label.top() + 2, 16, 16), glyph, QColor(0x2c, 0x6c, 0xd8), Qt::white);
    text(p, label.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption, 13, false, QColor(0x0c, 0x3c, 0x94));
}

QImage coverPicture() {
    // Everything on the cover is baked into one opaque picture: sky, hill, title band, headline,
    // subtitle, summary line and links panel.
    QImage image(kCover, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = kCover.width();
    paintSky(p, QRectF(0, 0, w, kCover.height()));
    paintHill(p, 432, kCover.height());

    // The title band, as on every window of the product; the form's minimise and close buttons
    // sit on its right end.
    p.fillRect(QRectF(0, 0, w, kTitleBand), xp::titleGradient(0));
    // A 24-px emblem at x 8, then the title from x 40, both vertically centred in the 34-row band.
    xp::paintEmblem(p, QRectF(8, 5, 24, 24));
    p.setFont(xp::font(13, true));
    xp::paintShadowedText(p, QRectF(40, 0, 500, kTitleBand), Qt::AlignVCenter | Qt::AlignLeft,
                          QStringLiteral("澄溪知源 · Windows XP 考试练习系统"), Qt::white,
                          QColor(0x0a, 0x18, 0x60, 170));

    // Headline.
    struct Run {
        QFont font;
        QString text;
        QColor colour;
    };
    // The headline is three runs in different fonts and colours on one baseline. Their widths are
    // summed first so the whole line can be centred.
    const Run runs[] = {{xp::font(44, true), QStringLiteral("Windows "), Qt::white},
                        {xp::font(44, true), QStringLiteral("XP"), QColor(0xff, 0x8c, 0x1a)},
                        {xp::font(30, true), QStringLiteral(" 考试练习系统"), Qt::white}};
    qreal total = 0;
    for (const Run& run : runs)
        total += QFontMetricsF(run.font).horizontalAdvance(run.text);
    // x starts at (800 − total) / 2, and each run then moves x on by its own width. For example, a
    // total of 500 px starts at 150.
    qreal x = (w - total) / 2;
    for (const Run& run : runs) {
        p.setFont(run.font);
        // Each run is drawn twice: a translucent black copy 2 px right and down, on baseline 114,
        // then the coloured text on baseline 112.
        p.setPen(QColor(0, 0, 0, 100));
        p.drawText(QPointF(x + 2, 114), run.text);
        p.setPen(run.colour);
        p.drawText(QPointF(x, 112), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    p.setFont(xp::font(18, true));
    xp::paintShadowedText(p, QRectF(0, 128, w, 28), Qt::AlignCenter,
                          QStringLiteral("全域岗位人员电脑应用技能测评练习系统"), QColor(0xe8, 0xf2, 0xff));

    p.setFont(xp::font(13));
    xp::paintShadowedText(
        p, QRectF(0, 360, w, 22), Qt::AlignCenter,
        QStringLiteral("单元练习：逐单元学习每一道操作题        模拟考试：40 题 · 50 分钟 · 满分 100 分"), Qt::white,
        QColor(0, 0, 0, 140));

    // The links panel; the form lays its transparent link labels over these rows.
    const QRectF panel(22, 430, 290, 98);
    // The panel is mostly opaque white over the hill so the dark link texts read. Its rows sit at
    // y 436, 464 and 498, with separator lines at 461.5 and 490.5.
    p.setPen(QPen(QColor(255, 255, 255, 230), 1));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(panel, 8, 8);
    paintGlyph(p, QRectF(34, 439, 18, 18), Glyph::Info, QColor(0x2c, 0x6c, 0xd8), Qt::white);
    text(p, QRectF(56, 436, 240, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("关于本软件（版本信息）"), 13,
         true, kInk);
    p.setPen(QColor(0xb8, 0xcc, 0xe8));
    p.drawLine(QPointF(34, 461.5), QPointF(panel.right() - 12, 461.5));
    // paintLinkRow puts a 16-px glyph 18 px left of the label rect, so with labels at x 96 and 202
    // the glyphs fall at x 78 and 184.
    paintLinkRow(p, QRectF(96, 464, 92, 20), Glyph::Web, QStringLiteral("官方网站"));
    paintLinkRow(p, QRectF(202, 464, 92, 20), Glyph::Home, QStringLiteral("模块主页"));
    p.setPen(QColor(0xb8, 0xcc, 0xe8));
    p.drawLine(QPointF(34, 490.5), QPointF(panel.right() - 12, 490.5));
    paintLinkRow(p, QRectF(96, 498, 92, 20), Glyph::Chat, QStringLiteral("在线答疑"));
    paintLinkRow(p, QRectF(202, 498, 92, 20), Glyph::Chat, QStringLiteral("在线客服"));
    return image;
}

QImage topBarPicture() {
    // The top bar is the title band, then a blue gradient over the remaining 76 rows with three
    // faint sweeps. The emblem and two text lines sit at the right, and a light line runs along
    // the last row.
    QImage image(kTopBar, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), kTopBar);
    p.fillRect(QRectF(0, 0, r.width(), kTitleBand), xp::titleGradient(0));
    const QRectF lower(0, kTitleBand, r.width(), r.height() - kTitleBand);
    p.fillRect(lower, vertical(lower, QColor(0x0c, 0x46, 0xc8), QColor(0x3a, 0x84, 0xec)));
    p.setPen(Qt::NoPen);
    // Three sweeps, 16 px apart, each a curved band rising from the bottom near x 430–470 towards
    // the right. Their alpha grows 20, 28, 36, so the lower ones are stronger. They run to x 810,
    // past the 800-px edge, so no end shows.
    for (int i = 0; i < 3; ++i) {
        QPainterPath sweep;
        const qreal y = 44 + i * 16;
        sweep.moveTo(430, r.height());
        sweep.cubicTo(QPointF(520, y + 30), QPointF(640, y), QPointF(810, y - 6));
        sweep.lineTo(810, y + 6);
        sweep.cubicTo(QPointF(650, y + 14), QPointF(540, y + 44), QPointF(470, r.height()));
        sweep.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 20 + 8 * i));
        p.drawPath(sweep);
    }
    xp::paintEmblem(p, QRectF(560, 46, 44, 44));
    p.setFont(xp::font(20, true));
    xp::paintShadowedText(p, QRectF(612, 44, 180, 26), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("澄溪知源"),
                          Qt::white);
    p.setFont(xp::font(12));
    xp::paintShadowedText(p, QRectF(613, 70, 180, 18), Qt::AlignVCenter | Qt::AlignLeft,
                          QStringLiteral("计算机应用能力训练"), QColor(0xd8, 0xe8, 0xff));
    p.setPen(QColor(0xa8, 0xc8, 0xf8));
    // Drawn at height − 0.5, so the 1-px line covers exactly the bar's last row.
    p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
    return image;
}

QImage pagePicture() {
    // Opaque page ground: a gradient from kPageTop to kPageBottom, with a translucent wave in the
    // lower right.
    QImage image(kPage, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), kPage);
    p.fillRect(r, vertical(r, kPageTop, kPageBottom));
    // A soft wave along the bottom right, out of the way of the page's controls.
    QPainterPath wave;
    // The wave starts at x 420 on the bottom edge, rises to y 400 at x 800 and closes along the
    // bottom; its 60-alpha blue only tints the gradient.
    wave.moveTo(420, r.height());
    wave.cubicTo(QPointF(560, 420), QPointF(680, 440), QPointF(800, 400));
    wave.lineTo(800, r.height());
    wave.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xc0, 0xf0, 60));
    p.drawPath(wave);
    return image;
}

QImage columnPicture() {
    // Filled with the opaque kColumnFill first, so every pixel is opaque. columnTab, unitHeader,
    // unitRow and groupButton all cut their grounds from this picture.
    QImage image(kColumn, QImage::Format_ARGB32_Premultiplied);
    image.fill(kColumnFill);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A slightly darker 50-row foot below y 408; the group buttons are placed on it at y 418 and
    // end at 455.
    const QRectF foot(0, 408, kColumn.width(), kColumn.height() - 408);
    p.fillRect(foot, vertical(foot, QColor(0xd6, 0xe3, 0xf7), QColor(0xc6, 0xd8, 0xf3)));
    // The edge line at x 180.5 covers the column's last pixel column; the white line at 0.5
    // highlights the first.
    p.setPen(kColumnEdge);
    p.drawLine(QPointF(kColumn.width() - 0.5, 0), QPointF(kColumn.width() - 0.5, kColumn.height()));
    p.setPen(QColor(255, 255, 255, 180));
    p.drawLine(QPointF(0.5, 0), QPointF(0.5, kColumn.height()));
    return image;
}

QImage chartPicture() {
    // The chart card carries the scale for the bars on its left and the legend and study steps on
    // its right. No bars are painted here.
    QImage image = xp::newImage(kChart);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The panel is offset half a pixel and is one pixel smaller, so its 1-px outline lies on the
    // image's outer pixels.
    const QRectF panel(0.5, 0.5, kChart.width() - 1, kChart.height() - 1);
    p.setPen(QPen(QColor(0xb8, 0xcc, 0xea), 1));
    p.setBrush(vertical(panel, Qt::white, QColor(0xf6, 0xf9, 0xfe)));
    p.drawRoundedRect(panel, 8, 8);

    // The bars' places, in the chart's own coordinates.
    const qreal base = kBarBase - kChartAt.y();
    text(p, QRectF(8, 4, 114, 16), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("题目总数："), 13, true, kInk);
    // Five gridlines run from the bar base up to a full bar. y = 258 − 238·i/4 gives 258, 198.5,
    // 139, 79.5 and 20, labelled 0, 25 %, 50 %, 75 % and 100 %. The base (i = 0) is solid, darker
    // and 1.5 px; the others are dashed.
    for (int i = 0; i <= 4; ++i) {
        const qreal y = base - kBarFull * i / 4.0;
        p.setPen(QPen(QColor(0xd4, 0xe0, 0xf2), 1, i == 0 ? Qt::SolidLine : Qt::DashLine));
        if (i == 0)
            p.setPen(QPen(QColor(0x8c, 0xa8, 0xd8), 1.5));
        // The gridlines span chart x 192 to 392, which is form x 374 to 574 once kChartAt.x() is
        // added.
        p.drawLine(QPointF(192, y), QPointF(392, y));
        text(p, QRectF(140, y - 8, 46, 16), Qt::AlignVCenter | Qt::AlignRight,
             i == 0 ? QStringLiteral("0") : QStringLiteral("%1%").arg(i * 25), 11, false, QColor(0x70, 0x80, 0xa0));
    }

    // Each legend entry is a 14-px swatch at x 426, outlined in its colour darkened 30 %, with its
    // caption starting 8 px to the right.
    const auto legend = [&](qreal y, const QColor& colour, const QString& caption) {
        p.setPen(QPen(colour.darker(130), 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(426, y, 14, 14), 2, 2);
        text(p, QRectF(448, y - 3, 140, 20), Qt::AlignVCenter | Qt::AlignLeft, caption, 13, false, kInk);
    };
    legend(30, QColor(0x5c, 0xc0, 0x4c), QStringLiteral("已学题目"));
    legend(56, QColor(0xf4, 0xa2, 0x3c), QStringLiteral("未学题目"));
    p.setPen(QColor(0xd4, 0xe0, 0xf2));
    p.drawLine(QPointF(420, 90.5), QPointF(588, 90.5));
    text(p, QRectF(420, 98, 170, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("学习方法"), 13, true, kInk);
    // The steps are word-wrapped inside a 170 × 130 box at x 420, below the divider and heading.
    text(p, QRectF(420, 122, 170, 130), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
         QStringLiteral("1. 在左边选择一个单元；\n2. 在下方选择全部、已学或未学题目；\n3. 单击“开始学习”。\n"
                        "练习中做对的题目会记为已学题。"),
         12, false, QColor(0x50, 0x60, 0x80));
    return image;
}

QImage chartTitlePicture() {
    // A 56-px badge: a rounded blue square inset 2 px, holding the Chart glyph in white and amber,
    // 32 px square after the 10-px inset.
    QImage image = xp::newImage(QSize(56, 56));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, 52, 52);
    p.setPen(QPen(QColor(0x14, 0x44, 0xa8), 1));
    p.setBrush(vertical(r, QColor(0x6c, 0xac, 0xff), QColor(0x1c, 0x58, 0xd0)));
    p.drawRoundedRect(r, 10, 10);
    paintGlyph(p, r.adjusted(10, 10, -10, -10), Glyph::Chart, Qt::white, QColor(0xff, 0xc8, 0x50));
    return image;
}

// The flagged and wrong-question pages' own picture, the whole page: a card with the page's title,
// the row texts around the places where the form puts the check buttons (385, 149 and 385, 179),
// the two count labels (476, 159 and 476, 189), the start button (592, 154) and the clear button
// (416, 220), and a few lines on how the page works.
QImage reviewPagePicture(const QImage& page, bool flagged) {
    // Works on a copy so the shared page picture stays unchanged for its other uses. The result is
    // both a picture of its own and the ground cut for the buttons placed on it.
    QImage image = page.copy();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The card is offset half a pixel, so its 1-px outline is crisp.
    const QRectF card(24.5, 20.5, 751, 384);
    p.setPen(QPen(QColor(0xb4, 0xcb, 0xea), 1));
    p.setBrush(vertical(card, Qt::white, QColor(0xf2, 0xf7, 0xfe)));
    p.drawRoundedRect(card, 10, 10);

    // The accent is the bottom colour of kPurple for the flagged page and of kRed for the
    // wrong-question page, as on their cover buttons. The disc behind the glyph is a pale tint of
    // the same hue.
    const QColor accent = flagged ? QColor(0x74, 0x44, 0xc8) : QColor(0xd8, 0x38, 0x24);
    p.setPen(Qt::NoPen);
    p.setBrush(flagged ? QColor(0xee, 0xe6, 0xfc) : QColor(0xfc, 0xe8, 0xe4));
    p.drawEllipse(QRectF(56, 60, 128, 128));
    paintGlyph(p, QRectF(80, 84, 80, 80), flagged ? Glyph::Star : Glyph::Wrong, accent, Qt::white);

    const QColor body(0x34, 0x44, 0x64);
    text(p, QRectF(220, 40, 400, 36), Qt::AlignVCenter | Qt::AlignLeft,
         flagged ? QStringLiteral("收藏题目") : QStringLiteral("错题复习"), 24, true, kInk);
    text(p, QRectF(220, 80, 540, 40), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
         flagged ? QStringLiteral("练习或考试时单击题目栏上的“收藏”，题目就收进这里，随时可以拿出来再练。")
                 : QStringLiteral("模拟考试中没有做对的题目会自动收进错题本，反复练到会做为止。"),
         13, false, body);

    p.setPen(QPen(QColor(0xd4, 0xe0, 0xf2), 1));
    p.drawLine(QPointF(220, 132.5), QPointF(740, 132.5));
    // The label ends at x 380, just left of the check buttons at 385. The two rows are 30 px
    // apart, matching the two check-button places.
    text(p, QRectF(220, 149, 160, 30), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("练习的题目："), 13, true,
         kInk);
    // The word after each count sits at x 518, to the right of the count labels at 476, on both
    // 30-px rows.
    for (int row = 0; row < 2; ++row)
        text(p, QRectF(518, 149 + 30 * row, 40, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("题"), 13, false,
             body);
    // The label ends at x 410, before the clear button at 416; its 25-px row matches that button's
    // height.
    text(p, QRectF(220, 220, 190, 25), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("清除勾选的题目："), 13, true,
         kInk);
    p.setPen(QPen(QColor(0xd4, 0xe0, 0xf2), 1));
    p.drawLine(QPointF(220, 258.5), QPointF(740, 258.5));

    // Two lists of four tips, one per page; only the second and third tips differ in wording.
    const QStringList tips =
        flagged ? QStringList{QStringLiteral("勾选“未复习”、“已复习”或两项都勾选，再单击“开始练习”。"),
                              QStringLiteral("练习中做对的收藏题目记为“已复习”，下次可以只练未复习的。"),
                              QStringLiteral("单击“清除”把勾选的一组题目从收藏中删去。"),
                              QStringLiteral("一次练习最多 500 道题。")}
                : QStringList{QStringLiteral("勾选“未复习”、“已复习”或两项都勾选，再单击“开始练习”。"),
                              QStringLiteral("练习中做对的错题记为“已复习”，下次可以只练未复习的。"),
                              QStringLiteral("单击“清除”把勾选的一组题目从错题本中删去。"),
                              QStringLiteral("一次练习最多 500 道题。")};
    // Tips start at y 272 and are spaced 28 px apart, each led by a 3-px accent dot at x 232, 9 px
    // below the row's top.
    qreal y = 272;
    for (const QString& tip : tips) {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawEllipse(QPointF(232, y + 9), 3, 3);
        text(p, QRectF(242, y, 500, 20), Qt::AlignVCenter | Qt::AlignLeft, tip, 13, false, body);
        y += 28;
    }
    return image;
}

QImage paperBoxPicture() {
    // A rounded card with a blue stripe down its left edge and a faint paper glyph top right.
    QImage image = xp::newImage(kPaperBox);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, kPaperBox.width() - 1, kPaperBox.height() - 1);
    p.setPen(QPen(QColor(0xb4, 0xcb, 0xea), 1));
    p.setBrush(vertical(r, QColor(0xf4, 0xf9, 0xff), Qt::white));
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3c, 0x82, 0xe8));
    // The stripe is 4 px wide and inset 6 px at top and bottom, with its rounded ends inside the
    // card.
    p.drawRoundedRect(QRectF(0.5, 6, 4, r.height() - 12), 2, 2);
    // A pale Exam glyph (near-white sheet, grey-blue rules) sits top right, above the start-button
    // place (200, 42, 85 × 30) that writeHomePictures cuts from this box.
    paintGlyph(p, QRectF(250, 5, 32, 32), Glyph::Exam, QColor(0xfc, 0xfc, 0xfc), QColor(0x8c, 0xa8, 0xd4));
    return image;
}

QImage randomIntroPicture() {
    QImage image = xp::newImage(kRandomIntro);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0.5, 0.5, kRandomIntro.width() - 1, kRandomIntro.height() - 1);
    p.setPen(QPen(QColor(0xb4, 0xcb, 0xea), 1));
    p.setBrush(vertical(r, Qt::white, QColor(0xf2, 0xf7, 0xfe)));
    p.drawRoundedRect(r, 10, 10);
    // Two dice in a pale disc: the larger blue one first, then the smaller orange one drawn over
    // its lower right.
    const QRectF art(28, 40, 130, 130);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xee, 0xfc));
    p.drawEllipse(art.adjusted(-10, -10, 10, 10));
    paintGlyph(p, QRectF(44, 60, 64, 64), Glyph::Shuffle, QColor(0x3c, 0x82, 0xe8), Qt::white);
    paintGlyph(p, QRectF(96, 96, 48, 48), Glyph::Shuffle, QColor(0xf4, 0x8c, 0x2c), Qt::white);
    text(p, QRectF(190, 28, 380, 34), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("随机组卷"), 24, true, kInk);
    const QStringList lines{
        QStringLiteral("系统从题库的全部单元中随机抽取 40 道不同的题目，组成一套新的试卷。"),
        QStringLiteral("考试时间 50 分钟，每题 2.5 分，满分 100 分。"),
        QStringLiteral("每次组卷的题目都不相同，适合在学完各单元之后反复检验学习效果。"),
        QStringLiteral("最近生成的 10 套随机试卷保存在“我的随机试卷”中，可以再次考试，也可以删除。"),
    };
    qreal y = 80;
    p.setFont(xp::font(13));
    for (const QString& line : lines) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3c, 0x82, 0xe8));
        p.drawEllipse(QPointF(196, y + 10), 3, 3);
        const QRectF area(206, y, 360, 200);
        // Each bullet is measured with the same font, width and wrap flag, and the next one starts
        // 16 px below it. A bullet that wraps to two rows therefore pushes the rest down.
        const QRectF used = QFontMetricsF(xp::font(13)).boundingRect(area, Qt::TextWordWrap, line);
        text(p, area, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, line, 13, false, QColor(0x34, 0x44, 0x64));
        y += used.height() + 16;
    }
    // The closing hint sits 40 px above the card's bottom, in bold orange, apart from the bullets.
    text(p, QRectF(190, r.height() - 40, 380, 24), Qt::AlignVCenter | Qt::AlignLeft,
         QStringLiteral("单击右下方的“生成随机试卷”开始考试。"), 13, true, QColor(0xd0, 0x60, 0x00));
    return image;
}

// The hand pointer. The pointer's hot spot is the middle of a plain picture, so the fingertip is
// drawn there.
QImage handPointer() {
    // Transparent 32 × 32 picture holding only the outlined white hand.
    QImage image = xp::newImage(QSize(32, 32));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    // The path climbs the raised finger to its rounded top at y 12.5, crosses three lower rounded
    // tops at x 18, 21.6 and 25.2, runs down the right side and along the bottom, then comes back
    // up the left side to the start.
    hand.moveTo(14, 17);
    hand.lineTo(14, 14);
    hand.arcTo(QRectF(14, 12.5, 4, 4), 180, -180);
    hand.lineTo(18, 22);
    hand.arcTo(QRectF(18, 19.5, 3.6, 4), 180, -180);
    hand.lineTo(21.6, 22.5);
    hand.arcTo(QRectF(21.6, 20.5, 3.6, 4), 180, -180);
    hand.lineTo(25.2, 23);
    hand.arcTo(QRectF(25.2, 21.5, 3.6, 4), 180, -180);
    hand.lineTo(28.8, 28);
    hand.cubicTo(QPointF(28.8, 31), QPointF(27, 31.5), QPointF(24, 31.5));
    hand.lineTo(18, 31.5);
    hand.cubicTo(QPointF(16, 31.5), QPointF(15, 30), QPointF(13.5, 28));
    hand.lineTo(10, 23.5);
    hand.cubicTo(QPointF(9, 22), QPointF(11, 20.5), QPointF(12.5, 22));
    hand.lineTo(14, 23.5);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The fingertip: the top of the raised finger is the middle of the picture.
    p.translate(0, 16 - 12.5);
    p.drawPath(hand);
    return image;
}

// The buttons

struct Places {
    // The container pictures that the button painters cut their grounds from; each button function
    // reads the one its button lies on.
    QImage cover, topBar, page, column, paperBox;
};

QImage coverButton(const Places& at, const QRect& place, const Gloss& colours, Glyph glyph, const QString& caption) {
    // A large glossy cover tile: a rounded body with a big glyph above a shadowed caption.
    return stripOn(at.cover, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        const Gloss g = glossFor(state, colours);
        // The body is inset 4 px with an 18-px radius, leaving room for the hover ring inside the
        // place.
        glossyShape(p, r.adjusted(4, 4, -4, -4), 18, g, state);
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        const QColor ink = state == ButtonFrame::Disabled ? QColor(0xf0, 0xf2, 0xf6) : QColor(Qt::white);
        // The glyph is 68 px square, centred across the tile and 22 px below its top. The caption
        // sits in a 30-px band ending 20 px above the bottom; for a 150 × 150 place that band is
        // rows 100 to 130.
        paintGlyph(p, QRectF(r.center().x() - 34 + sink.x(), r.top() + 22 + sink.y(), 68, 68), glyph, ink, g.bottom);
        p.setFont(xp::font(21, true));
        xp::paintShadowedText(p, QRectF(r.left(), r.bottom() - 50, r.width(), 30).translated(sink), Qt::AlignCenter,
                              caption, ink, QColor(0, 0, 0, 110));
    });
}

QImage smallCoverButton(const Places& at, const QRect& place, Glyph glyph, const QString& caption) {
    // No gloss here: the tile is translucent white, alpha 70 normally and 130 on hover, and a
    // translucent dark blue when pressed. Disabled keeps the normal tile and only dims the ink.
    return stripOn(at.cover, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        const QRectF tileRect = r.adjusted(1, 1, -1, -1);
        QColor face(255, 255, 255, 70);
        if (state == ButtonFrame::Hover)
            face = QColor(255, 255, 255, 130);
        else if (state == ButtonFrame::Pressed)
            face = QColor(0, 40, 100, 70);
        // The border brightens on hover (alpha 220 against 140).
        p.setPen(QPen(QColor(255, 255, 255, state == ButtonFrame::Hover ? 220 : 140), 1));
        p.setBrush(face);
        p.drawRoundedRect(tileRect, 6, 6);
        const QColor ink = state == ButtonFrame::Disabled ? QColor(0xd0, 0xd8, 0xe4) : QColor(Qt::white);
        // A 24-px glyph 5 px from the top and the caption at 32 px fit the 36 × 55 places used for
        // these tiles.
        paintGlyph(p, QRectF(r.center().x() - 12, r.top() + 5, 24, 24).translated(sink), glyph, ink,
                   QColor(0x2c, 0x6c, 0xd8));
        p.setFont(xp::font(12, true));
        xp::paintShadowedText(p, QRectF(r.left(), r.top() + 32, r.width(), 18).translated(sink), Qt::AlignCenter,
                              caption, ink, QColor(0, 0, 0, 150));
    });
}

QImage captionButtonOn(const QImage& under, const QRect& place, xp::CaptionGlyph glyph) {
    // Delegates each frame to xp::paintCaptionButton with no brush, so the top bar's own pixels
    // show through.
    return stripOn(under, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        xp::paintCaptionButton(p, r, state, glyph, Qt::NoBrush);
    });
}

QImage pageTab(const Places& at, const QRect& place, Glyph glyph, const QString& caption) {
    // Normal draws only the glyph and caption on the bar; Hover and Pressed add a translucent
    // rounded face. Disabled is the tab of the page shown.
    return stripOn(at.topBar, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        QColor ink = Qt::white;
        QColor accent(0x1c, 0x58, 0xd0);
        if (state == ButtonFrame::Disabled) {
            // The tab of the page shown: it joins the page below it.
            QPainterPath tab;
            // t is inset 2 px at the sides and 4 px at the top, and extended 1 px downwards.
            const QRectF t = r.adjusted(2, 4, -2, 1);
            tab.addRoundedRect(t, 8, 8);
            // A plain rectangle over the lower half squares off the bottom corners. WindingFill
            // makes the overlap fill, and simplified() merges the two shapes into one outline.
            tab.addRect(QRectF(t.left(), t.center().y(), t.width(), t.height() / 2));
            tab.setFillRule(Qt::WindingFill);
            p.setPen(Qt::NoPen);
            // The gradient ends in kPageTop, so the tab's bottom meets the page's top colour
            // without a seam.
            p.setBrush(vertical(t, Qt::white, kPageTop));
            p.drawPath(tab.simplified());
            ink = QColor(0x1c, 0x4c, 0xb0);
            accent = Qt::white;
        } else if (state != ButtonFrame::Normal) {
            p.setPen(QPen(QColor(255, 255, 255, 120), 1));
            p.setBrush(state == ButtonFrame::Hover ? QColor(255, 255, 255, 50) : QColor(0, 20, 80, 60));
            p.drawRoundedRect(r.adjusted(3, 5, -3, -3), 8, 8);
        }
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        paintGlyph(p, QRectF(r.center().x() - 18, r.top() + 11, 36, 36).translated(sink), glyph, ink, accent);
        p.setFont(xp::font(13, true));
        // The shown tab's caption is drawn plain in dark blue, with no shadow and no sink.
        if (state == ButtonFrame::Disabled) {
            p.setPen(ink);
            p.drawText(QRectF(r.left(), r.top() + 52, r.width(), 20), Qt::AlignCenter, caption);
        } else {
            xp::paintShadowedText(p, QRectF(r.left(), r.top() + 52, r.width(), 20).translated(sink), Qt::AlignCenter,
                                  caption, ink, QColor(0, 0, 0, 130));
        }
    });
}

// Tabs of the page columns (paper groups, help topics).
QImage columnTab(const Places& at, const QRect& place, Glyph glyph, const QString& caption) {
    return stripOn(at.column, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        // Each state has its own fill. Disabled marks the chosen tab: a solid blue body with white
        // caption and glyph.
        const QRectF body = r.adjusted(4, 3, -4, -3);
        QColor ink = kInk;
        QColor glyphInk(0x2c, 0x6c, 0xd8);
        switch (state) {
        case ButtonFrame::Normal:
            p.setPen(QPen(QColor(0xb8, 0xcd, 0xee), 1));
            p.setBrush(vertical(body, Qt::white, QColor(0xea, 0xf2, 0xfd)));
            break;
        case ButtonFrame::Hover:
            p.setPen(QPen(QColor(0xf0, 0xc0, 0x60), 1));
            p.setBrush(vertical(body, QColor(0xff, 0xfb, 0xec), QColor(0xff, 0xee, 0xc0)));
            break;
        case ButtonFrame::Pressed:
            p.setPen(QPen(QColor(0xd8, 0xa0, 0x40), 1));
            p.setBrush(QColor(0xff, 0xe4, 0xa8));
            break;
        case ButtonFrame::Disabled:
            p.setPen(QPen(QColor(0x14, 0x48, 0xb0), 1));
            p.setBrush(vertical(body, QColor(0x4c, 0x90, 0xf0), QColor(0x1c, 0x5a, 0xd0)));
            ink = Qt::white;
            glyphInk = Qt::white;
            break;
        }
        p.drawRoundedRect(body, 6, 6);
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        // The glyph is 24 px square, 12 px in from the body's left, and the caption starts 46 px
        // in. The glyph accent is white except on the chosen tab, where it takes the tab's blue so
        // the details show on the white glyph.
        paintGlyph(p, QRectF(body.left() + 12, body.center().y() - 12, 24, 24).translated(sink), glyph, glyphInk,
                   state == ButtonFrame::Disabled ? QColor(0x1c, 0x5a, 0xd0) : QColor(Qt::white));
        text(p, QRectF(body.left() + 46, body.top(), body.width() - 50, body.height()).translated(sink),
             Qt::AlignVCenter | Qt::AlignLeft, caption, 15, true, ink);
    });
}

QImage unitHeader(const Places& at) {
    // A fixed place: the column's first 58 rows, starting at x 1, past the column's white left
    // line.
    return stripOn(at.column, QRect(1, 0, 180, 58), [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        Gloss normal{QColor(0x4a, 0x8c, 0xf0), QColor(0x1c, 0x58, 0xcc), QColor(0x14, 0x44, 0xa8)};
        // The Disabled frame, the chosen state, is orange rather than greyed out.
        if (state == ButtonFrame::Disabled)
            normal = {QColor(0xff, 0xb8, 0x4c), QColor(0xf0, 0x84, 0x18), QColor(0xc8, 0x68, 0x10)};
        // Disabled bypasses glossFor, which would return greys. glossyShape is told Normal, so the
        // shine is still drawn and no hover ring appears.
        const Gloss g = state == ButtonFrame::Disabled ? normal : glossFor(state, normal);
        glossyShape(p, r.adjusted(2, 2, -3, -3), 6, g, state == ButtonFrame::Disabled ? ButtonFrame::Normal : state);
        const QPointF sink = state == ButtonFrame::Pressed ? QPointF(1, 1) : QPointF(0, 0);
        paintGlyph(p, QRectF(r.left() + 14, r.top() + 14, 30, 30).translated(sink), Glyph::Book, Qt::white, g.bottom);
        p.setFont(xp::font(17, true));
        xp::paintShadowedText(p, QRectF(r.left() + 52, r.top() + 8, 124, 24).translated(sink),
                              Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("全部单元"), Qt::white);
        p.setFont(xp::font(11));
        xp::paintShadowedText(p, QRectF(r.left() + 53, r.top() + 32, 124, 16).translated(sink),
                              Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("查看总体学习进度"),
                              QColor(0xf0, 0xf6, 0xff));
    });
}

QImage unitRow(const Places& at) {
    // The place directly below the header (y 58, 35 rows). The row picture carries no caption,
    // only its background for each state.
    return stripOn(at.column, QRect(1, 58, 180, 35), [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        const QRectF body = r.adjusted(3, 2, -4, -2);
        switch (state) {
        // Normal draws only a separator on the bottom row, inset 8 px on the left and 9 px on the
        // right.
        case ButtonFrame::Normal:
            p.setPen(QPen(QColor(0xc4, 0xd6, 0xf0), 1));
            p.drawLine(QPointF(r.left() + 8, r.bottom() - 0.5), QPointF(r.right() - 9, r.bottom() - 0.5));
            break;
        case ButtonFrame::Hover:
            p.setPen(QPen(QColor(0xf0, 0xc8, 0x70), 1));
            p.setBrush(vertical(body, QColor(0xff, 0xfc, 0xf0), QColor(0xff, 0xf0, 0xc8)));
            p.drawRoundedRect(body, 4, 4);
            break;
        case ButtonFrame::Pressed:
            p.setPen(QPen(QColor(0xe0, 0xa8, 0x40), 1));
            p.setBrush(QColor(0xff, 0xe6, 0xa8));
            p.drawRoundedRect(body, 4, 4);
            break;
        case ButtonFrame::Disabled:
            // The chosen unit. The button writes a disabled caption in a light grey, so the row is
            // dark enough for that grey to read on it.
            p.setPen(QPen(QColor(0x10, 0x38, 0x98), 1));
            p.setBrush(vertical(body, QColor(0x34, 0x6c, 0xd8), QColor(0x14, 0x40, 0xa8)));
            p.drawRoundedRect(body, 4, 4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xff, 0x9c, 0x20));
            // A 4-px orange marker down the left of the chosen row, inset 4 px at top and bottom.
            p.drawRoundedRect(QRectF(body.left() + 1, body.top() + 4, 4, body.height() - 8), 2, 2);
            break;
        }
    });
}

QImage groupButton(const Places& at, const QRect& place, bool chosen) {
    // Chosen picks a blue gloss, otherwise a grey-blue one; both then vary by state through
    // glossFor.
    const Gloss colours = chosen ? Gloss{QColor(0x4c, 0x92, 0xf4), QColor(0x1c, 0x58, 0xd0), QColor(0x14, 0x44, 0xa8)}
                                 : Gloss{QColor(0xa4, 0xb8, 0xdc), QColor(0x78, 0x92, 0xc4), QColor(0x60, 0x78, 0xa8)};
    return stripOn(at.column, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        // The body is inset 1 px at the sides and 2 px at top and bottom, with a 6-px radius.
        glossyShape(p, r.adjusted(1, 2, -1, -2), 6, glossFor(state, colours), state);
    });
}

// The warm highlight behind an option's hover and pressed frames.
void optionBack(QPainter& p, const QRectF& r, ButtonFrame state) {
    // Only Hover and Pressed get the warm back; Normal and Disabled leave the ground as it is.
    if (state != ButtonFrame::Hover && state != ButtonFrame::Pressed)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(state == ButtonFrame::Hover ? QColor(0xff, 0xf0, 0xc8) : QColor(0xff, 0xe0, 0x98));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
}

QImage studyMode(const Places& at, const QRect& place, const QString& caption, bool chosen) {
    // A radio-style option: a 14-px ring at the left, a green dot if chosen, and the caption in
    // bold when chosen. Disabled greys the ring and text.
    return stripOn(at.page, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        const bool disabled = state == ButtonFrame::Disabled;
        optionBack(p, r, state);
        const QRectF circle(r.left() + 5, r.center().y() - 7, 14, 14);
        p.setPen(QPen(disabled ? QColor(0xb0, 0xb8, 0xc4) : QColor(0x1c, 0x50, 0xb0), 1.2));
        p.setBrush(vertical(circle, QColor(0xe4, 0xe8, 0xf0), Qt::white));
        p.drawEllipse(circle);
        if (chosen) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x2c, 0xa0, 0x2c));
            // The dot is inset 3.5 px, so it is 7 px across inside the 14-px ring.
            p.drawEllipse(circle.adjusted(3.5, 3.5, -3.5, -3.5));
        }
        text(p, QRectF(r.left() + 22, r.top(), r.width() - 22, r.height()), Qt::AlignVCenter | Qt::AlignLeft, caption,
             13, chosen, disabled ? xp::kDisabledText : kInk);
    });
}

QImage checkButton(const QImage& under, const QRect& place, const QString& caption, bool ticked) {
    // A 14-px box 6 px from the left, with a green tick when ticked and the caption starting 26 px
    // in, bold when ticked.
    return stripOn(under, place, [&](QPainter& p, const QRectF& r, ButtonFrame state) {
        const bool disabled = state == ButtonFrame::Disabled;
        optionBack(p, r, state);
        const QRectF box(r.left() + 6, r.center().y() - 7, 14, 14);
        p.setPen(QPen(disabled ? QColor(0xb0, 0xb8, 0xc4) : QColor(0x1c, 0x50, 0xb0), 1));
        p.setBrush(vertical(box, QColor(0xe4, 0xe8, 0xf0), Qt::white));
        p.drawRect(box);
        if (ticked) {
            p.setPen(QPen(QColor(0x2c, 0xa0, 0x2c), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The tick's three points lie inside the 14-px box: down-right from (3, 7) to (6,
            // 10.5), then up to (11.5, 3.5).
            p.drawPolyline(QPolygonF{box.topLeft() + QPointF(3, 7), box.topLeft() + QPointF(6, 10.5),
                                     box.topLeft() + QPointF(11.5, 3.5)});
        }
        text(p, QRectF(r.left() + 26, r.top(), r.width() - 26, r.height()), Qt::AlignVCenter | Qt::AlignLeft, caption,
             13, ticked, disabled ? xp::kDisabledText : kInk);
    });
}

// Normal colours of the glossy buttons: a lighter top, a darker bottom and a darker still edge.
const Gloss kGreen{QColor(0x6c, 0xc8, 0x5c), QColor(0x2c, 0x8c, 0x2c), QColor(0x1c, 0x6c, 0x1c)};
const Gloss kBlue{QColor(0x5c, 0x9c, 0xf4), QColor(0x1c, 0x58, 0xd0), QColor(0x14, 0x44, 0xa8)};
const Gloss kOrange{QColor(0xff, 0xb0, 0x50), QColor(0xe8, 0x78, 0x14), QColor(0xc0, 0x60, 0x10)};
const Gloss kGrey{QColor(0xb4, 0xc0, 0xd4), QColor(0x84, 0x94, 0xb0), QColor(0x68, 0x78, 0x94)};
const Gloss kPurple{QColor(0xb8, 0x84, 0xf0), QColor(0x74, 0x44, 0xc8), QColor(0x58, 0x30, 0xa0)};
const Gloss kRed{QColor(0xff, 0x84, 0x70), QColor(0xd8, 0x38, 0x24), QColor(0xb0, 0x28, 0x18)};

} // namespace

void writeHomePictures(InstallFolder& out) {
    // The containers are painted first because each button below copies its ground from one of
    // them.
    Places at;
    at.cover = coverPicture();
    at.topBar = topBarPicture();
    at.page = pagePicture();
    at.column = columnPicture();
    at.paperBox = paperBoxPicture();

    // Each picture is stored under a fixed name; the form looks its pictures up by these names.
    out.writePicture(QStringLiteral("l20060"), formBackground());
    out.writePicture(QStringLiteral("l20051"), at.cover);
    out.writePicture(QStringLiteral("l20052"), at.topBar);
    out.writePicture(QStringLiteral("l20053"), at.page);
    out.writePicture(QStringLiteral("l20054"), at.column);
    out.writePicture(QStringLiteral("l20055"), chartPicture());
    out.writePicture(QStringLiteral("l20064"), chartTitlePicture());
    out.writePicture(QStringLiteral("l20065"), at.paperBox);
    out.writePicture(QStringLiteral("l20066"), randomIntroPicture());
    // Both review pages are built once and reused as the ground for their own buttons, so those
    // buttons show the card and texts exactly as the page picture does.
    const QImage reviewPages[] = {reviewPagePicture(at.page, true), reviewPagePicture(at.page, false)};
    out.writePicture(QStringLiteral("l20057"), reviewPages[0]);
    out.writePicture(QStringLiteral("l20058"), reviewPages[1]);
    out.writePicture(QStringLiteral("9l0015"), handPointer());

    // The cover: two large buttons (the four-button cover puts the other two beside them).
    out.writePicture(QStringLiteral("l20004"),
                     coverButton(at, QRect(160, 200, 150, 150), kBlue, Glyph::Book, QStringLiteral("单元练习")));
    // Each cover button shows only the cover pixels under its own place, so places that overlap,
    // like 460–610 and 410–560 here, do not disturb one another.
    out.writePicture(QStringLiteral("l20005"),
                     coverButton(at, QRect(460, 200, 150, 150), kOrange, Glyph::Exam, QStringLiteral("模拟考试")));
    out.writePicture(QStringLiteral("l20006"),
                     coverButton(at, QRect(410, 256, 150, 160), kPurple, Glyph::Star, QStringLiteral("收藏题目")));
    out.writePicture(QStringLiteral("l20007"),
                     coverButton(at, QRect(590, 256, 150, 160), kRed, Glyph::Wrong, QStringLiteral("错题复习")));
    // 36 × 55 translucent tiles on the row at y 488, at x 520, 648 and 712.
    out.writePicture(QStringLiteral("l20008"),
                     smallCoverButton(at, QRect(520, 488, 36, 55), Glyph::Update, QStringLiteral("更新")));
    out.writePicture(QStringLiteral("l20011"),
                     smallCoverButton(at, QRect(648, 488, 36, 55), Glyph::Help, QStringLiteral("帮助")));
    out.writePicture(QStringLiteral("l20012"),
                     smallCoverButton(at, QRect(712, 488, 36, 55), Glyph::Web, QStringLiteral("官网")));

    // The top bar.
    out.writePicture(QStringLiteral("l20013"),
                     captionButtonOn(at.topBar, QRect(745, 6, 22, 22), xp::CaptionGlyph::Minimise));
    // Caption buttons are 22 px square at y 6 inside the 34-row title band; the close button ends
    // at x 794.
    out.writePicture(QStringLiteral("l20014"),
                     captionButtonOn(at.topBar, QRect(772, 6, 22, 22), xp::CaptionGlyph::Close));
    // Glyph and caption for each of the five page tabs, in left-to-right order.
    const struct {
        Glyph glyph;
        const char16_t* caption;
    } tabs[] = {{Glyph::Home, u"首页"},
                {Glyph::Book, u"单元练习"},
                {Glyph::Exam, u"模拟考试"},
                {Glyph::Star, u"收藏题目"},
                {Glyph::Wrong, u"错题复习"}};
    // Names run l20015 to l20019 ('l2001' plus 5 + k). Tabs are 82 px wide at x = 15 + 87k, that
    // is 15, 102, 189, 276 and 363, with 5-px gaps, and 80 rows tall from y 29.
    for (int k = 0; k < 5; ++k)
        out.writePicture(
            QStringLiteral("l2001%1").arg(5 + k),
            pageTab(at, QRect(15 + 87 * k, 29, 82, 80), tabs[k].glyph, QString::fromUtf16(tabs[k].caption)));

    // Page action buttons.
    out.writePicture(QStringLiteral("l20020"), glossyButton(at.page, QRect(600, 392, 120, 40), kGreen,
                                                            QStringLiteral("开始学习"), 16, 8, Glyph::Book));
    // The random-paper button sits at (650, 390), has no glyph and uses a smaller font than the
    // unit page's start button.
    out.writePicture(QStringLiteral("l20021"),
                     glossyButton(at.page, QRect(650, 390, 120, 40), kGreen, QStringLiteral("生成随机试卷"), 14, 8));
    // The start buttons at (592, 154) and clear buttons at (416, 220) are cut from the page each
    // belongs to, in the places reviewPagePicture leaves for them.
    out.writePicture(QStringLiteral("l20022"), glossyButton(reviewPages[0], QRect(592, 154, 120, 40), kGreen,
                                                            QStringLiteral("开始练习"), 16, 8, Glyph::Star));
    out.writePicture(QStringLiteral("l20023"),
                     glossyButton(reviewPages[0], QRect(416, 220, 80, 25), kGrey, QStringLiteral("清除"), 13, 5));
    out.writePicture(QStringLiteral("l20024"), glossyButton(reviewPages[1], QRect(592, 154, 120, 40), kGreen,
                                                            QStringLiteral("开始练习"), 16, 8, Glyph::Wrong));
    out.writePicture(QStringLiteral("l20025"),
                     glossyButton(reviewPages[1], QRect(416, 220, 80, 25), kGrey, QStringLiteral("清除"), 13, 5));

    // Paper tabs and help topics on the page columns.
    const struct {
        // index serves as both the picture name's suffix and the way to work out the tab's row.
        int index;
        Glyph glyph;
        const char16_t* caption;
    } columnTabs[] = {
        {28, Glyph::Flag, u"冲刺试卷"},     {29, Glyph::Exam, u"模拟试卷"}, {30, Glyph::Shuffle, u"随机组卷"},
        {31, Glyph::List, u"我的随机试卷"}, {32, Glyph::Info, u"软件介绍"}, {33, Glyph::Guide, u"备考指南"},
        {34, Glyph::Outline, u"考试大纲"},  {35, Glyph::Tips, u"答题技巧"}, {36, Glyph::Question, u"常见问题"}};
    for (const auto& t : columnTabs) {
        // Paper tabs 28–31 and help tabs 32–36 each count rows from 0 on their own column. For
        // example, 34 gives k = 2 and a place starting at y 101.
        const int k = t.index >= 32 ? t.index - 32 : t.index - 28;
        out.writePicture(QStringLiteral("l200%1").arg(t.index),
                         columnTab(at, QRect(1, 1 + 50 * k, 180, 50), t.glyph, QString::fromUtf16(t.caption)));
    }

    // The unit page.
    const QString modes[] = {QStringLiteral("全部"), QStringLiteral("已学"), QStringLiteral("未学")};
    // Each mode has an unchosen picture (l20037–l20039) and a chosen one (l20087–l20089) on the
    // same place.
    for (int k = 0; k < 3; ++k) {
        // The three modes sit 100 px apart at x 299, 399 and 499, each 60 × 25 at y 380.
        const QRect place(299 + 100 * k, 380, 60, 25);
        out.writePicture(QStringLiteral("l200%1").arg(37 + k), studyMode(at, place, modes[k], false));
        out.writePicture(QStringLiteral("l200%1").arg(87 + k), studyMode(at, place, modes[k], true));
    }
    // The header and the row template are both cut from the column at fixed places.
    out.writePicture(QStringLiteral("l20044"), unitHeader(at));
    out.writePicture(QStringLiteral("l20045"), unitRow(at));
    // The unchosen group button (x 91) and the chosen one (x 10) sit side by side on the column's
    // foot.
    out.writePicture(QStringLiteral("l20046"), groupButton(at, QRect(91, 418, 79, 37), false));
    out.writePicture(QStringLiteral("l20086"), groupButton(at, QRect(10, 418, 79, 37), true));

    // The flagged and wrong-question pages' check buttons.
    const QString filters[] = {QStringLiteral("未复习"), QStringLiteral("已复习")};
    // k runs over page × filter: k / 2 picks the flagged (0) or wrong-question (1) page, and k % 2
    // picks the row. For example, k = 3 gives the wrong-question page, row y 179, 'l20043'
    // unticked and 'l20093' ticked.
    for (int k = 0; k < 4; ++k) {
        const QRect place(385, 149 + 30 * (k % 2), 80, 30);
        const QImage& page = reviewPages[k / 2];
        out.writePicture(QStringLiteral("l200%1").arg(40 + k), checkButton(page, place, filters[k % 2], false));
        out.writePicture(QStringLiteral("l200%1").arg(90 + k), checkButton(page, place, filters[k % 2], true));
    }

    // The paper rows' start buttons, on their boxes.
    out.writePicture(QStringLiteral("l20047"),
                     glossyButton(at.paperBox, QRect(200, 42, 85, 30), kOrange, QStringLiteral("开始考试"), 13, 6));
    // Both paper start buttons share one place on the paper box and differ only in colour, orange
    // or blue.
    out.writePicture(QStringLiteral("l20048"),
                     glossyButton(at.paperBox, QRect(200, 42, 85, 30), kBlue, QStringLiteral("开始考试"), 13, 6));
}

} // namespace mkinstall
