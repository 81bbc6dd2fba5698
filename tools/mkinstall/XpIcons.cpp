/*
 * Draws small, scalable pictures of desktop things (computers, folders, pages, drives,
 * accessories, Control Panel items) into any rectangle a caller gives, using only painter shapes,
 * gradients and text. paintIcon is the single entry point: it switches on the Icon value and
 * either draws shapes inline or combines the shared helpers for monitors, folders, pages, text
 * lines, round badges and tiles. Every coordinate is a fraction of the target rectangle's width or
 * height, so one recipe serves any size. The helpers change the painter's pen, brush and font
 * freely; paintIcon brackets all of that with save and restore, so the caller's painter state
 * comes back unchanged.
 */
#include "XpIcons.h"

#include "XpStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace mkinstall {

// Returns a top-to-bottom two-colour gradient spanning exactly r, so a shape filled with it shades
// from top at its upper edge to bottom at its lower edge; pass the shape's own rectangle, or the
// whole icon rectangle to shade against the icon instead.
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Draws a monitor on a stand inside r: a rounded light-grey bezel, an inset screen shaded from
// screenTop to screenBottom, a neck and a base. It ends at 0.9 of r's height, so for a 32 × 32
// rectangle the bezel spans y 2.56 to 22.4, the neck 22.4 to 25.6 and the base 25.6 to 28.8.
void monitor(QPainter& p, const QRectF& r, const QColor& screenTop, const QColor& screenBottom) {
    const qreal w = r.width(), h = r.height();
    // The bezel starts 8% in from the left and top and is 84% wide and 62% tall, which leaves it
    // centred horizontally with room below for the stand.
    const QRectF bezel(r.left() + w * 0.08, r.top() + h * 0.08, w * 0.84, h * 0.62);
    p.setPen(QPen(QColor(0x60, 0x68, 0x78), 1));
    p.setBrush(vertical(bezel, QColor(0xf4, 0xf4, 0xf0), QColor(0xb8, 0xbc, 0xc4)));
    p.drawRoundedRect(bezel, w * 0.06, w * 0.06);
    // The screen is inset 7% of the width on each side, 7% of the height at the top and 9% at the
    // bottom, so the bezel shows a thicker chin; the outline pen set above still applies.
    const QRectF screen = bezel.adjusted(w * 0.07, h * 0.07, -w * 0.07, -h * 0.09);
    p.setBrush(vertical(screen, screenTop, screenBottom));
    p.drawRect(screen);
    p.setBrush(QColor(0xa8, 0xac, 0xb4));
    // Neck and base are both centred: the neck spans 42% to 58% of the width and the base 22% to
    // 78%, and the base sits directly under the neck, 10% of the height lower.
    p.drawRect(QRectF(r.left() + w * 0.42, bezel.bottom(), w * 0.16, h * 0.1));
    p.drawRoundedRect(QRectF(r.left() + w * 0.22, bezel.bottom() + h * 0.1, w * 0.56, h * 0.1), 2, 2);
}

namespace {

// Draws a folder in r as two paths: a darker back with a tab raised on its right half, then a
// lighter front flap drawn over it; callers that add a badge draw it after this call so it lands
// on the flap.
void folderShape(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    const qreal w = r.width(), h = r.height();
    QPainterPath back;
    // The back's outline runs along 22% of the height, steps up to 12% between 38% and 46% of the
    // width to form the tab, and drops to 85% of the height at the bottom.
    back.moveTo(r.left() + w * 0.05, r.top() + h * 0.22);
    back.lineTo(r.left() + w * 0.38, r.top() + h * 0.22);
    back.lineTo(r.left() + w * 0.46, r.top() + h * 0.12);
    back.lineTo(r.left() + w * 0.9, r.top() + h * 0.12);
    back.lineTo(r.left() + w * 0.9, r.top() + h * 0.85);
    back.lineTo(r.left() + w * 0.05, r.top() + h * 0.85);
    back.closeSubpath();
    // The outline is the dark colour darkened by a factor of 1.4; the front path drawn next keeps
    // the same pen.
    p.setPen(QPen(dark.darker(140), 1));
    p.setBrush(dark);
    p.drawPath(back);
    // The front flap is a slanted quadrilateral: its top edge runs from 5% to 98% of the width at
    // 32% of the height, and its bottom from 2% to 90% at 90%, so it leans out of the back to look
    // open.
    QPainterPath front;
    front.moveTo(r.left() + w * 0.05, r.top() + h * 0.32);
    front.lineTo(r.left() + w * 0.98, r.top() + h * 0.32);
    front.lineTo(r.left() + w * 0.9, r.top() + h * 0.9);
    front.lineTo(r.left() + w * 0.02, r.top() + h * 0.9);
    front.closeSubpath();
    // The gradient spans the whole icon rectangle, not just the flap, so the flap, which starts
    // 32% down, shows a colour already partway from light to dark.
    p.setBrush(vertical(r, light, dark));
    p.drawPath(front);
}

// Draws a sheet of paper with a folded top-right corner: a page 64% of r's width and 88% of its
// height, 18% in from the left and 6% down, filled with paper and outlined in blue-grey.
void pageShape(QPainter& p, const QRectF& r, const QColor& paper = Qt::white) {
    const QRectF page(r.left() + r.width() * 0.18, r.top() + r.height() * 0.06, r.width() * 0.64, r.height() * 0.88);
    QPainterPath path;
    // The fold is 28% of the page's width; on a 32-pixel rectangle the page is 20.48 pixels wide
    // and the fold about 5.73, used both to cut the outline and to size the corner triangle.
    const qreal fold = page.width() * 0.28;
    path.moveTo(page.topLeft());
    path.lineTo(page.right() - fold, page.top());
    path.lineTo(page.right(), page.top() + fold);
    path.lineTo(page.bottomRight());
    path.lineTo(page.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x88, 0x98), 1));
    p.setBrush(paper);
    p.drawPath(path);
    // The turned-down corner is a grey right triangle covering the cut, drawn after the page so it
    // sits on top.
    p.setBrush(QColor(0xd8, 0xdc, 0xe4));
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p.drawPath(corner);
}

// Draws count short horizontal strokes that stand for lines of text, centred across r from 30% to
// 70% of its width; it touches only the pen.
void textLines(QPainter& p, const QRectF& r, int count, const QColor& colour) {
    // Stroke width grows with the rectangle but never drops below one pixel: 4% of the height, so
    // a 32-pixel rectangle gives 1.28.
    p.setPen(QPen(colour, std::max<qreal>(1, r.height() * 0.04)));
    for (int i = 0; i < count; ++i) {
        // Lines start 35% down and step by 13% of the height; the four lines callers ask for land
        // at 35%, 48%, 61% and 74%.
        const qreal y = r.top() + r.height() * (0.35 + 0.13 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.3, y), QPointF(r.right() - r.width() * 0.3, y));
    }
}

// Draws a shaded circle with a white glyph centred on it; the circle is inset 8% on every side
// while the glyph is centred in the full rectangle.
void roundBadge(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark, const QString& glyph) {
    // The radial gradient's centre sits up and left of the middle (35%, 30%) with a radius of 0.8
    // of the width, giving a highlight in the upper left that fades to dark towards the lower
    // right.
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.8);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 1));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08, -r.height() * 0.08));
    p.setPen(Qt::white);
    // The glyph's size argument is half the rectangle's height in whole units with a floor of 7,
    // so small badges keep a legible character; a 16-pixel badge gives 8.
    p.setFont(xp::font(std::max(7, int(r.height() * 0.5)), true));
    p.drawText(r, Qt::AlignCenter, glyph);
}

// Draws a rounded square inset 10% on every side, shaded top to bottom; LogOff and Shutdown draw
// their white symbols on it.
void tile(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark) {
    p.setPen(QPen(dark.darker(130), 1));
    p.setBrush(vertical(r, light, dark));
    // The corner radius is 12% of the width for both axes, so a 32-pixel tile has 3.84-pixel
    // corners.
    p.drawRoundedRect(r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1),
                      r.width() * 0.12, r.width() * 0.12);
}

} // namespace

// Draws the picture for icon scaled to r. Each case sets the pen and brush it needs before
// drawing, since a helper called earlier may have left a different one; a value with no case draws
// nothing.
void paintIcon(QPainter& p, const QRectF& r, Icon icon) {
    // Saving here and restoring at the end undoes the antialiasing hint, pens, brushes and fonts
    // every case leaves behind, so callers can paint several icons and text with one painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width(), h = r.height();
    const QColor yellow(0xff, 0xe0, 0x8a), yellowDark(0xe0, 0xa8, 0x30);
    switch (icon) {
    case Icon::Computer:
        monitor(p, r, QColor(0x5c, 0xa8, 0xff), QColor(0x1c, 0x5c, 0xc8));
        break;
    case Icon::Display:
        monitor(p, r, QColor(0x9c, 0xd8, 0x7c), QColor(0x3c, 0x8c, 0xd8));
        break;
    case Icon::Folder:
        folderShape(p, r, yellow, yellowDark);
        break;
    case Icon::SharedFolder:
        folderShape(p, r, yellow, yellowDark);
        p.setBrush(QColor(0x3c, 0x8c, 0xe8));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(r.left() + w * 0.55, r.top() + h * 0.5, w * 0.18, h * 0.18));
        p.drawEllipse(QRectF(r.left() + w * 0.7, r.top() + h * 0.45, w * 0.18, h * 0.18));
        break;
    case Icon::Documents:
        // The sheet stands out of the folder but stays inside the icon's square, which clips it.
        pageShape(p, QRectF(r.left(), r.top(), w, h * 0.75));
        folderShape(p, r, yellow, yellowDark);
        break;
    case Icon::Pictures:
        folderShape(p, r, yellow, yellowDark);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(0x6c, 0xb8, 0xf0));
        p.drawRect(QRectF(r.left() + w * 0.35, r.top() + h * 0.42, w * 0.42, h * 0.32));
        p.setBrush(QColor(0x3c, 0x9c, 0x3c));
        p.setPen(Qt::NoPen);
        // The green triangle is drawn without an outline so it reads as a hill inside the
        // light-blue frame drawn just above.
        p.drawPolygon(QPolygonF{QPointF(r.left() + w * 0.36, r.top() + h * 0.73),
                                QPointF(r.left() + w * 0.52, r.top() + h * 0.52),
                                QPointF(r.left() + w * 0.76, r.top() + h * 0.73)});
        break;
    case Icon::Music:
        folderShape(p, r, yellow, yellowDark);
        // The stroke width is 6% of the width with a floor of 1.5, and the note head below keeps
        // this pen, so it gets a thick outline too.
        p.setPen(QPen(QColor(0x20, 0x40, 0xa0), std::max<qreal>(1.5, w * 0.06)));
        p.drawLine(QPointF(r.left() + w * 0.62, r.top() + h * 0.4), QPointF(r.left() + w * 0.62, r.top() + h * 0.72));
        p.setBrush(QColor(0x20, 0x40, 0xa0));
        p.drawEllipse(QRectF(r.left() + w * 0.48, r.top() + h * 0.66, w * 0.15, h * 0.11));
        break;
    case Icon::Video:
        folderShape(p, r, yellow, yellowDark);
        p.setBrush(QColor(0x30, 0x30, 0x30));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(r.left() + w * 0.36, r.top() + h * 0.44, w * 0.4, h * 0.28));
        break;
    // A bin with a wider lid and a green arc on its front; Qt measures arc angles in sixteenths of
    // a degree, so 30 * 16 and 300 * 16 start at 30° and sweep 300°, leaving a 60° gap centred on
    // the right.
    case Icon::Recycle: {
        const QRectF bin(r.left() + w * 0.22, r.top() + h * 0.22, w * 0.56, h * 0.7);
        p.setPen(QPen(QColor(0x50, 0x60, 0x78), 1));
        p.setBrush(vertical(bin, QColor(0xe8, 0xf0, 0xf8), QColor(0x98, 0xa8, 0xc0)));
        p.drawRoundedRect(bin, w * 0.06, w * 0.06);
        p.setBrush(QColor(0xc8, 0xd4, 0xe4));
        p.drawRoundedRect(QRectF(r.left() + w * 0.16, r.top() + h * 0.14, w * 0.68, h * 0.1), 2, 2);
        p.setPen(QPen(QColor(0x2c, 0x9c, 0x3c), std::max<qreal>(1.5, w * 0.06)));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(r.left() + w * 0.34, r.top() + h * 0.4, w * 0.32, h * 0.32), 30 * 16, 300 * 16);
        break;
    }
    // The three network icons share one globe with two green land patches; only Globe stops there,
    // the others get a monitor over its lower right.
    case Icon::Network:
    case Icon::Globe:
    case Icon::NetworkConnections: {
        const QRectF globe(r.left() + w * 0.12, r.top() + h * 0.08, w * 0.7, h * 0.7);
        QRadialGradient sea(globe.left() + globe.width() * 0.35, globe.top() + globe.height() * 0.3, globe.width());
        sea.setColorAt(0, QColor(0x9c, 0xd4, 0xff));
        sea.setColorAt(1, QColor(0x1c, 0x5c, 0xc0));
        p.setPen(QPen(QColor(0x14, 0x44, 0x9c), 1));
        p.setBrush(sea);
        p.drawEllipse(globe);
        p.setBrush(QColor(0x4c, 0xb0, 0x48));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(globe.left() + globe.width() * 0.2, globe.top() + globe.height() * 0.2,
                             globe.width() * 0.3, globe.height() * 0.35));
        p.drawEllipse(QRectF(globe.left() + globe.width() * 0.55, globe.top() + globe.height() * 0.5,
                             globe.width() * 0.25, globe.height() * 0.3));
        // The overlaid monitor is 55% of the icon's size and anchored at 45%, so it ends flush
        // with the icon's right and bottom edges.
        if (icon != Icon::Globe)
            monitor(p, QRectF(r.left() + w * 0.45, r.top() + h * 0.45, w * 0.55, h * 0.55), QColor(0x5c, 0xa8, 0xff),
                    QColor(0x1c, 0x5c, 0xc8));
        break;
    }
    // An orange orbit ring 88% wide and 44% tall, then a large bold "e" over it in blue.
    case Icon::Internet: {
        p.setPen(QPen(QColor(0xf0, 0xa0, 0x20), std::max<qreal>(2, w * 0.08)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.left() + w * 0.06, r.top() + h * 0.28, w * 0.88, h * 0.44));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1c, 0x6c, 0xd8));
        // The letter's size argument is 80% of the height, and the text box is raised by 8% of the
        // height so the letter sits visually centred on the ring.
        p.setFont(xp::font(int(h * 0.8), true));
        p.setPen(QColor(0x1c, 0x6c, 0xd8));
        p.drawText(r.adjusted(0, -h * 0.08, 0, 0), Qt::AlignCenter, QStringLiteral("e"));
        break;
    }
    // Drive and CdDrive share a flat box with a green light near its lower right; CdDrive adds a
    // disc above it.
    case Icon::Drive:
    case Icon::CdDrive: {
        const QRectF box(r.left() + w * 0.08, r.top() + h * 0.36, w * 0.84, h * 0.36);
        p.setPen(QPen(QColor(0x60, 0x68, 0x78), 1));
        p.setBrush(vertical(box, QColor(0xf0, 0xf0, 0xec), QColor(0xa8, 0xac, 0xb0)));
        p.drawRoundedRect(box, 3, 3);
        p.setBrush(QColor(0x3c, 0xd0, 0x3c));
        p.drawRect(QRectF(box.right() - w * 0.18, box.bottom() - h * 0.12, w * 0.08, h * 0.05));
        // The disc (30% to 70% wide, 6% to 46% tall) overlaps the box's top edge, which starts at
        // 36%, so it looks as if it is leaving the tray.
        if (icon == Icon::CdDrive) {
            QRadialGradient disc(r.center(), w * 0.3);
            disc.setColorAt(0, QColor(0xff, 0xff, 0xff));
            disc.setColorAt(0.6, QColor(0xc8, 0xd8, 0xf0));
            disc.setColorAt(1, QColor(0xe8, 0xc8, 0xf0));
            p.setBrush(disc);
            p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.06, w * 0.4, h * 0.4));
        }
        break;
    }
    // A dark floppy body with a grey shutter at its top edge and a white label below; the shutter
    // and label offsets are fractions of the icon, measured from the disk's corner.
    case Icon::Floppy: {
        const QRectF disk(r.left() + w * 0.16, r.top() + h * 0.14, w * 0.68, h * 0.72);
        p.setPen(QPen(QColor(0x20, 0x28, 0x40), 1));
        p.setBrush(QColor(0x38, 0x48, 0x70));
        p.drawRoundedRect(disk, 2, 2);
        p.setBrush(QColor(0xc8, 0xcc, 0xd4));
        p.drawRect(QRectF(disk.left() + w * 0.16, disk.top(), w * 0.34, h * 0.24));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(disk.left() + w * 0.08, disk.top() + h * 0.36, w * 0.52, h * 0.34));
        break;
    }
    // The metal connector is drawn first so the stick, drawn after it, covers its lower edge where
    // they overlap between 22% and 24% of the height.
    case Icon::Removable: {
        const QRectF stick(r.left() + w * 0.3, r.top() + h * 0.22, w * 0.4, h * 0.66);
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
        p.setBrush(QColor(0xc8, 0xcc, 0xd4));
        p.drawRect(QRectF(r.left() + w * 0.38, r.top() + h * 0.08, w * 0.24, h * 0.16));
        p.setBrush(vertical(stick, QColor(0x5c, 0x9c, 0xf0), QColor(0x1c, 0x4c, 0xb0)));
        p.drawRoundedRect(stick, 3, 3);
        break;
    }
    case Icon::MediaPlayer: {
        QRadialGradient ball(QPointF(r.left() + w * 0.4, r.top() + h * 0.35), w * 0.5);
        ball.setColorAt(0, QColor(0xff, 0xd8, 0x80));
        ball.setColorAt(1, QColor(0xe8, 0x70, 0x10));
        p.setPen(QPen(QColor(0xa0, 0x48, 0x08), 1));
        p.setBrush(ball);
        p.drawEllipse(QRectF(r.left() + w * 0.1, r.top() + h * 0.1, w * 0.8, h * 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(r.left() + w * 0.42, r.top() + h * 0.32),
                                QPointF(r.left() + w * 0.68, r.top() + h * 0.5),
                                QPointF(r.left() + w * 0.42, r.top() + h * 0.68)});
        break;
    }
    // A black console window with a blue title bar 14% of the height, then a grey prompt chevron
    // made of two lines meeting at 38% down and a cursor underline to its right.
    case Icon::CommandPrompt: {
        const QRectF win(r.left() + w * 0.08, r.top() + h * 0.16, w * 0.84, h * 0.68);
        p.setPen(QPen(QColor(0x40, 0x48, 0x58), 1));
        p.setBrush(Qt::black);
        p.drawRect(win);
        p.setBrush(QColor(0x2c, 0x64, 0xd8));
        p.drawRect(QRectF(win.left(), win.top(), win.width(), h * 0.14));
        p.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), std::max<qreal>(1, w * 0.06)));
        p.drawLine(QPointF(win.left() + w * 0.12, win.top() + h * 0.28),
                   QPointF(win.left() + w * 0.26, win.top() + h * 0.38));
        p.drawLine(QPointF(win.left() + w * 0.26, win.top() + h * 0.38),
                   QPointF(win.left() + w * 0.12, win.top() + h * 0.48));
        p.drawLine(QPointF(win.left() + w * 0.3, win.top() + h * 0.5),
                   QPointF(win.left() + w * 0.48, win.top() + h * 0.5));
        break;
    }
    case Icon::ProgramGroup:
        // The Start menu's program group: a folder with a window on it.
        folderShape(p, r, yellow, yellowDark);
        p.setPen(QPen(QColor(0x1c, 0x4c, 0xb0), 1));
        p.setBrush(QColor(0x3c, 0x7c, 0xe0));
        p.drawRect(QRectF(r.left() + w * 0.42, r.top() + h * 0.44, w * 0.44, h * 0.34));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + w * 0.46, r.top() + h * 0.54, w * 0.36, h * 0.2));
        break;
    case Icon::RecentDocs:
        folderShape(p, r, yellow, yellowDark);
        // Unlike Documents, the page is drawn after the folder, so here it lies on top of the
        // flap, with a green ring over the lower right corner.
        pageShape(p, QRectF(r.left() + w * 0.3, r.top() + h * 0.06, w * 0.44, h * 0.56));
        p.setPen(QPen(QColor(0x2c, 0x8c, 0x3c), std::max<qreal>(1.2, w * 0.06), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.left() + w * 0.56, r.top() + h * 0.56, w * 0.34, h * 0.34));
        break;
    // A plain page with four text lines.
    case Icon::TextFile:
        pageShape(p, r);
        textLines(p, r, 4, QColor(0x80, 0x90, 0xb0));
        break;
    case Icon::WordFile:
        pageShape(p, r);
        textLines(p, r, 4, QColor(0x80, 0x90, 0xb0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1c, 0x4c, 0xb8));
        p.drawRect(QRectF(r.left() + w * 0.1, r.top() + h * 0.5, w * 0.36, h * 0.36));
        p.setPen(Qt::white);
        // The "W" size argument is 30% of the height with a floor of 6, drawn white inside the
        // blue square that covers the page's lower left.
        p.setFont(xp::font(std::max(6, int(h * 0.3)), true));
        p.drawText(QRectF(r.left() + w * 0.1, r.top() + h * 0.5, w * 0.36, h * 0.36), Qt::AlignCenter,
                   QStringLiteral("W"));
        break;
    case Icon::ImageFile:
        pageShape(p, r);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6c, 0xb8, 0xf0));
        p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.3, w * 0.44, h * 0.4));
        p.setBrush(QColor(0x3c, 0x9c, 0x3c));
        p.drawPolygon(QPolygonF{QPointF(r.left() + w * 0.28, r.top() + h * 0.7),
                                QPointF(r.left() + w * 0.46, r.top() + h * 0.44),
                                QPointF(r.left() + w * 0.72, r.top() + h * 0.7)});
        break;
    // Notepad draws its own pad rectangle rather than pageShape, and passes the pad to textLines
    // so the lines are spaced within the pad.
    case Icon::Notepad: {
        const QRectF pad(r.left() + w * 0.2, r.top() + h * 0.1, w * 0.6, h * 0.82);
        p.setPen(QPen(QColor(0x50, 0x60, 0x80), 1));
        p.setBrush(Qt::white);
        p.drawRect(pad);
        p.setBrush(QColor(0x3c, 0x7c, 0xd8));
        p.drawRect(QRectF(pad.left(), pad.top(), pad.width(), h * 0.14));
        textLines(p, pad, 4, QColor(0x90, 0xa0, 0xc0));
        break;
    }
    // A calculator body with a green display and a 3 × 3 grid of keys.
    case Icon::Calculator: {
        const QRectF body(r.left() + w * 0.2, r.top() + h * 0.08, w * 0.6, h * 0.84);
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
        p.setBrush(vertical(body, QColor(0xe8, 0xe8, 0xe4), QColor(0xb0, 0xb4, 0xbc)));
        p.drawRoundedRect(body, 3, 3);
        p.setBrush(QColor(0xd8, 0xf0, 0xd0));
        p.drawRect(QRectF(body.left() + w * 0.08, body.top() + h * 0.08, body.width() - w * 0.16, h * 0.16));
        p.setBrush(QColor(0x60, 0x70, 0x90));
        p.setPen(Qt::NoPen);
        // Keys are 10% of the icon in size on a 15% pitch from the body's corner: columns start
        // 8%, 23% and 38% in, rows 34%, 49% and 64% down.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawRect(QRectF(body.left() + w * (0.08 + 0.15 * col), body.top() + h * (0.34 + 0.15 * row), w * 0.1,
                                  h * 0.1));
        break;
    }
    // A palette ellipse with four paint dots; x steps 16% from 20% (20, 36, 52, 68%), and odd dots
    // drop 14% lower (36% then 50% down), giving a zigzag.
    case Icon::Paint: {
        QPainterPath palette;
        palette.addEllipse(QRectF(r.left() + w * 0.08, r.top() + h * 0.2, w * 0.84, h * 0.66));
        p.setPen(QPen(QColor(0x90, 0x70, 0x40), 1));
        p.setBrush(QColor(0xf0, 0xd8, 0xa8));
        p.drawPath(palette);
        const QColor dots[] = {QColor(0xe0, 0x30, 0x30), QColor(0x30, 0x90, 0xe0), QColor(0x30, 0xb0, 0x40),
                               QColor(0xf0, 0xc0, 0x20)};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(dots[i]);
            p.drawEllipse(
                QRectF(r.left() + w * (0.2 + 0.16 * i), r.top() + h * (0.36 + (i % 2) * 0.14), w * 0.13, h * 0.13));
        }
        break;
    }
    // A blue round badge with a question mark.
    case Icon::Help:
        roundBadge(p, r, QColor(0x9c, 0xcc, 0xff), QColor(0x1c, 0x54, 0xc0), QStringLiteral("?"));
        break;
    // The handle is drawn first and the lens second, so the lens covers the handle's inner end;
    // the handle runs from 58% to 88% of the icon.
    case Icon::Search: {
        p.setPen(QPen(QColor(0x40, 0x48, 0x60), std::max<qreal>(2, w * 0.1), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.58, r.top() + h * 0.58),
                   QPointF(r.right() - w * 0.12, r.bottom() - h * 0.12));
        p.setPen(QPen(QColor(0x40, 0x48, 0x60), std::max<qreal>(1.5, w * 0.07)));
        p.setBrush(QColor(0xd8, 0xec, 0xff));
        p.drawEllipse(QRectF(r.left() + w * 0.14, r.top() + h * 0.14, w * 0.5, h * 0.5));
        break;
    }
    // A small window with a green arrow; the shaft runs at 60% of the height and a single barb
    // joins its right end.
    case Icon::Run: {
        const QRectF win(r.left() + w * 0.1, r.top() + h * 0.18, w * 0.8, h * 0.64);
        p.setPen(QPen(QColor(0x30, 0x50, 0x90), 1));
        p.setBrush(Qt::white);
        p.drawRect(win);
        p.setBrush(QColor(0x2c, 0x64, 0xd8));
        p.drawRect(QRectF(win.left(), win.top(), win.width(), h * 0.14));
        p.setPen(QPen(QColor(0x2c, 0x9c, 0x3c), std::max<qreal>(1.5, w * 0.08), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.3, r.top() + h * 0.6), QPointF(r.left() + w * 0.7, r.top() + h * 0.6));
        p.drawLine(QPointF(r.left() + w * 0.58, r.top() + h * 0.48), QPointF(r.left() + w * 0.7, r.top() + h * 0.6));
        break;
    }
    // A yellow tile with a key: a white ring and a line leading from it down to the right.
    case Icon::LogOff:
        tile(p, r, QColor(0xff, 0xd8, 0x60), QColor(0xe0, 0x90, 0x10));
        p.setPen(QPen(Qt::white, std::max<qreal>(1.5, w * 0.08)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(r.left() + w * 0.28, r.top() + h * 0.3, w * 0.22, h * 0.22));
        p.drawLine(QPointF(r.left() + w * 0.48, r.top() + h * 0.45), QPointF(r.left() + w * 0.72, r.top() + h * 0.68));
        break;
    case Icon::Shutdown:
        tile(p, r, QColor(0xff, 0x9c, 0x70), QColor(0xd8, 0x40, 0x18));
        p.setPen(QPen(Qt::white, std::max<qreal>(1.5, w * 0.09), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 120° and sweeps 300° to 420°, that is 60°, so the gap spans 60° to
        // 120°, centred at the top, where the line drawn next stands.
        p.drawArc(QRectF(r.left() + w * 0.3, r.top() + h * 0.3, w * 0.4, h * 0.4), 120 * 16, 300 * 16);
        p.drawLine(QPointF(r.center().x(), r.top() + h * 0.24), QPointF(r.center().x(), r.top() + h * 0.48));
        break;
    // An envelope; the two lines from its top corners to its centre form the flap's V.
    case Icon::Email: {
        const QRectF env(r.left() + w * 0.1, r.top() + h * 0.26, w * 0.8, h * 0.5);
        p.setPen(QPen(QColor(0x60, 0x70, 0x90), 1));
        p.setBrush(QColor(0xfc, 0xfc, 0xf4));
        p.drawRect(env);
        p.drawLine(env.topLeft(), env.center());
        p.drawLine(env.topRight(), env.center());
        break;
    }
    case Icon::Appearance:
        monitor(p, r, QColor(0xff, 0xd0, 0x80), QColor(0xd0, 0x60, 0x90));
        break;
    // A box with a disc drawn after it; the disc spans 6% to 46% of the height and the box starts
    // at 30%, so the disc sits over the box's upper edge.
    case Icon::AddRemove: {
        const QRectF box(r.left() + w * 0.14, r.top() + h * 0.3, w * 0.72, h * 0.58);
        p.setPen(QPen(QColor(0x90, 0x68, 0x30), 1));
        p.setBrush(vertical(box, QColor(0xf0, 0xd0, 0x98), QColor(0xc8, 0x98, 0x50)));
        p.drawRect(box);
        QRadialGradient disc(QPointF(r.center().x(), r.top() + h * 0.3), w * 0.25);
        disc.setColorAt(0, Qt::white);
        disc.setColorAt(1, QColor(0xb8, 0xc8, 0xe8));
        p.setBrush(disc);
        p.drawEllipse(QRectF(r.left() + w * 0.3, r.top() + h * 0.06, w * 0.4, h * 0.4));
        break;
    }
    case Icon::Sound: {
        p.setPen(QPen(QColor(0x40, 0x48, 0x60), 1));
        p.setBrush(QColor(0x70, 0x80, 0xa0));
        // The speaker is one six-point polygon: a narrow box on the left and a cone opening to the
        // right.
        p.drawPolygon(QPolygonF{
            QPointF(r.left() + w * 0.15, r.top() + h * 0.38), QPointF(r.left() + w * 0.32, r.top() + h * 0.38),
            QPointF(r.left() + w * 0.55, r.top() + h * 0.18), QPointF(r.left() + w * 0.55, r.top() + h * 0.82),
            QPointF(r.left() + w * 0.32, r.top() + h * 0.62), QPointF(r.left() + w * 0.15, r.top() + h * 0.62)});
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x2c, 0x7c, 0xe0), std::max<qreal>(1.5, w * 0.06)));
        // Both waves start at -50° and sweep 100°, so they face right around the 0° direction; the
        // second, larger rectangle makes the outer wave.
        p.drawArc(QRectF(r.left() + w * 0.45, r.top() + h * 0.3, w * 0.3, h * 0.4), -50 * 16, 100 * 16);
        p.drawArc(QRectF(r.left() + w * 0.45, r.top() + h * 0.18, w * 0.45, h * 0.64), -50 * 16, 100 * 16);
        break;
    }
    case Icon::Performance: {
        p.setPen(QPen(QColor(0x40, 0x48, 0x60), 1));
        p.setBrush(QColor(0xf0, 0xf4, 0xf8));
        // A pie from 0° sweeping 180° draws only the upper half of the ellipse; that ellipse spans
        // 20% to 100% of the height, so the half-dial fills 20% to 60% and its centre is at 60%,
        // where the needle starts.
        p.drawPie(QRectF(r.left() + w * 0.1, r.top() + h * 0.2, w * 0.8, h * 0.8), 0, 180 * 16);
        p.setPen(QPen(QColor(0xd8, 0x30, 0x20), std::max<qreal>(1.5, w * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.center().x(), r.top() + h * 0.6), QPointF(r.left() + w * 0.72, r.top() + h * 0.34));
        break;
    }
    case Icon::Printer: {
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.1, w * 0.44, h * 0.3));
        const QRectF body(r.left() + w * 0.1, r.top() + h * 0.36, w * 0.8, h * 0.36);
        p.setBrush(vertical(body, QColor(0xe8, 0xe8, 0xe4), QColor(0x98, 0x9c, 0xa8)));
        p.drawRoundedRect(body, 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.64, w * 0.44, h * 0.26));
        break;
    }
    // Two figures side by side; the second starts at 48% while the first's body ends at 50%, so
    // the later-drawn green figure slightly overlaps the blue one.
    case Icon::Users: {
        const QColor skin(0xf4, 0xc8, 0x98);
        for (int i = 0; i < 2; ++i) {
            const qreal x = r.left() + w * (0.14 + 0.34 * i);
            p.setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
            p.setBrush(i == 0 ? QColor(0x3c, 0x8c, 0xd8) : QColor(0x4c, 0xb0, 0x48));
            p.drawRoundedRect(QRectF(x, r.top() + h * 0.5, w * 0.36, h * 0.4), w * 0.12, w * 0.12);
            p.setBrush(skin);
            p.drawEllipse(QRectF(x + w * 0.06, r.top() + h * 0.18, w * 0.24, h * 0.28));
        }
        break;
    }
    // DateTime and Clock share a clock face whose hands point to twelve and three; DateTime then
    // adds a calendar sheet with a red header over the lower right.
    case Icon::DateTime:
    case Icon::Clock: {
        const QRectF face(r.left() + w * 0.14, r.top() + h * 0.14, w * 0.72, h * 0.72);
        p.setPen(QPen(QColor(0x30, 0x50, 0x90), std::max<qreal>(1, w * 0.05)));
        p.setBrush(QColor(0xf8, 0xfc, 0xff));
        p.drawEllipse(face);
        p.setPen(QPen(QColor(0x20, 0x30, 0x50), std::max<qreal>(1.2, w * 0.06), Qt::SolidLine, Qt::RoundCap));
        // The first hand ends 20% of the face's height below its top and the second 24% of its
        // width short of its right edge, so both stay inside the rim.
        p.drawLine(face.center(), QPointF(face.center().x(), face.top() + face.height() * 0.2));
        p.drawLine(face.center(), QPointF(face.right() - face.width() * 0.24, face.center().y()));
        if (icon == Icon::DateTime) {
            p.setPen(QPen(QColor(0x90, 0x30, 0x20), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(r.left() + w * 0.52, r.top() + h * 0.52, w * 0.42, h * 0.42));
            p.setBrush(QColor(0xd8, 0x40, 0x30));
            p.drawRect(QRectF(r.left() + w * 0.52, r.top() + h * 0.52, w * 0.42, h * 0.12));
        }
        break;
    }
    // A green round badge whose glyph is a wheelchair character, drawn with whatever the font
    // provides for it.
    case Icon::Accessibility:
        roundBadge(p, r, QColor(0x8c, 0xe0, 0x70), QColor(0x2c, 0x90, 0x30), QStringLiteral("♿"));
        break;
    // On the monitor, four coloured squares form a 2 × 2 grid; the screen runs from 15% to 85% of
    // the width and 15% to 61% of the height, and the squares at 28–42% and 50–64% across, 24–38%
    // and 44–58% down fall inside it.
    case Icon::ControlPanel:
        monitor(p, r, QColor(0xe8, 0xf0, 0xff), QColor(0xa8, 0xc0, 0xe8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe0, 0x40, 0x30));
        p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.24, w * 0.14, h * 0.14));
        p.setBrush(QColor(0x30, 0xa0, 0x40));
        p.drawRect(QRectF(r.left() + w * 0.5, r.top() + h * 0.24, w * 0.14, h * 0.14));
        p.setBrush(QColor(0x30, 0x70, 0xe0));
        p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.44, w * 0.14, h * 0.14));
        p.setBrush(QColor(0xf0, 0xc0, 0x20));
        p.drawRect(QRectF(r.left() + w * 0.5, r.top() + h * 0.44, w * 0.14, h * 0.14));
        break;
    // The body's gradient is built from the whole icon rectangle, and the centre line from the
    // body's top to 40% down splits the two buttons.
    case Icon::Mouse:
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
        p.setBrush(vertical(r, Qt::white, QColor(0xb8, 0xbc, 0xc4)));
        p.drawRoundedRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.14, w * 0.44, h * 0.72), w * 0.2, w * 0.2);
        p.drawLine(QPointF(r.center().x(), r.top() + h * 0.14), QPointF(r.center().x(), r.top() + h * 0.4));
        break;
    case Icon::Keyboard:
        p.setPen(QPen(QColor(0x50, 0x58, 0x68), 1));
        p.setBrush(vertical(r, QColor(0xf4, 0xf4, 0xf0), QColor(0xb0, 0xb4, 0xbc)));
        p.drawRoundedRect(QRectF(r.left() + w * 0.06, r.top() + h * 0.3, w * 0.88, h * 0.42), 3, 3);
        break;
    case Icon::System:
        monitor(p, r, QColor(0x5c, 0xa8, 0xff), QColor(0x1c, 0x5c, 0xc8));
        // The check badge occupies the lower right quarter (from 50% across, 46% down), over the
        // monitor's screen and stand.
        roundBadge(p, QRectF(r.left() + w * 0.5, r.top() + h * 0.46, w * 0.5, h * 0.5), QColor(0xa8, 0xe8, 0x88),
                   QColor(0x2c, 0x90, 0x30), QStringLiteral("✓"));
        break;
    // A folder with a bold "A" on its flap, the size argument 40% of the height with a floor of 6.
    case Icon::Fonts:
        folderShape(p, r, yellow, yellowDark);
        p.setPen(QColor(0x20, 0x30, 0x70));
        p.setFont(xp::font(std::max(6, int(h * 0.4)), true));
        p.drawText(QRectF(r.left() + w * 0.3, r.top() + h * 0.35, w * 0.6, h * 0.5), Qt::AlignCenter,
                   QStringLiteral("A"));
        break;
    }
    // Restores everything saved on entry, including the antialiasing hint turned on above.
    p.restore();
}

} // namespace mkinstall
