#include "SplashPictures.h"

#include "InstallFolder.h"
#include "ProductFiles.h"
#include "XpStyle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace mkinstall {

namespace {

const QSize kSplashSize = xp::pxSize(6000, 3000);
// The start-up window writes its white 11-point line with its top at 2160 twips; the band behind
// it stays dark and plain so that line reads on it.
constexpr int kStatusTop = xp::px(2160);
constexpr int kBandTop = kStatusTop - 6;
constexpr int kBandBottom = kStatusTop + 28;
const QSize kIconSize(32, 32);

void paintSky(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, QColor(0x08, 0x2c, 0x78));
    sky.setColorAt(0.55, QColor(0x1c, 0x5c, 0xc8));
    sky.setColorAt(1.0, QColor(0x3c, 0x86, 0xe4));
    p.fillRect(r, sky);

    // Light sweeps across the right half, the product's own ornament.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        QPainterPath sweep;
        const qreal y = r.top() + 30 + i * 22;
        sweep.moveTo(r.left() + 150, r.bottom());
        sweep.cubicTo(QPointF(r.left() + 250, y + 40), QPointF(r.left() + 330, y), QPointF(r.right() + 10, y - 8));
        sweep.lineTo(r.right() + 10, y + 6);
        sweep.cubicTo(QPointF(r.left() + 340, y + 16), QPointF(r.left() + 270, y + 52),
                      QPointF(r.left() + 190, r.bottom()));
        sweep.closeSubpath();
        p.setBrush(QColor(255, 255, 255, 26 + i * 8));
        p.drawPath(sweep);
    }

    // A green rise in the lower left corner, sitting on the band.
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom() - 26);
    hill.cubicTo(QPointF(r.left() + 80, r.bottom() - 44), QPointF(r.left() + 170, r.bottom() - 20),
                 QPointF(r.left() + 260, r.bottom()));
    hill.lineTo(r.left(), r.bottom());
    hill.closeSubpath();
    QLinearGradient grass(QPointF(0, r.bottom() - 44), QPointF(0, r.bottom()));
    grass.setColorAt(0.0, QColor(0x78, 0xc8, 0x48));
    grass.setColorAt(1.0, QColor(0x2a, 0x86, 0x2a));
    p.setBrush(grass);
    p.drawPath(hill);
}

} // namespace

QImage splashPicture() {
    QImage image(kSplashSize, QImage::Format_RGB32);
    const qreal w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    paintSky(p, QRectF(0, 0, w, kBandTop));

    // Brand in the upper left corner.
    xp::paintEmblem(p, QRectF(16, 12, 40, 40));
    p.setFont(xp::font(20, true));
    xp::paintShadowedText(p, QRectF(64, 12, 200, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("澄溪知源"),
                          Qt::white);
    p.setFont(xp::font(11));
    xp::paintShadowedText(p, QRectF(65, 36, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                          QStringLiteral("计算机应用能力训练"), QColor(0xd4, 0xe6, 0xff));

    // The module, large: "Windows" white, "XP" in the orange of the era, then "模块".
    struct Run {
        QFont font;
        QString text;
        QColor colour;
    };
    const Run runs[] = {{xp::font(34, true), QStringLiteral("Windows "), Qt::white},
                        {xp::font(34, true), QStringLiteral("XP"), QColor(0xff, 0x8c, 0x1a)},
                        {xp::font(22, true), QStringLiteral(" 模块"), Qt::white}};
    qreal total = 0;
    for (const Run& run : runs)
        total += QFontMetricsF(run.font).horizontalAdvance(run.text);
    qreal x = (w - total) / 2;
    const qreal baseline = 98;
    for (const Run& run : runs) {
        p.setFont(run.font);
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(QPointF(x + 1.5, baseline + 1.5), run.text);
        p.setPen(run.colour);
        p.drawText(QPointF(x, baseline), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }

    p.setFont(xp::font(16, true));
    xp::paintShadowedText(p, QRectF(0, 108, w, 24), Qt::AlignHCenter | Qt::AlignVCenter,
                          QStringLiteral("全域岗位人员电脑应用技能测评练习系统"), Qt::white);

    // The band for the start-up line: plain and dark, a thin light edge above and an orange one below.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(0, kBandTop, w, kBandBottom - kBandTop), QColor(0x0a, 0x1e, 0x52));
    p.fillRect(QRectF(0, kBandTop, w, 1), QColor(0x7c, 0xaa, 0xee));
    p.fillRect(QRectF(0, kBandBottom - 2, w, 2), QColor(0xf0, 0x8a, 0x24));

    // Footer.
    QLinearGradient foot(QPointF(0, kBandBottom), QPointF(0, h));
    foot.setColorAt(0.0, QColor(0xf6, 0xf8, 0xfc));
    foot.setColorAt(1.0, QColor(0xd8, 0xe2, 0xf2));
    p.fillRect(QRectF(0, kBandBottom, w, h - kBandBottom), foot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(xp::font(12));
    p.setPen(QColor(0x3c, 0x4c, 0x6c));
    p.drawText(QRectF(0, kBandBottom, w, h - kBandBottom), Qt::AlignCenter, makerName() + QStringLiteral("  版权所有"));

    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(xp::kFrameOuter);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
    return image;
}

QImage windowIcon() {
    QImage image = xp::newImage(kIconSize);
    QPainter p(&image);
    // A faint shadow under the badge, as XP icons have.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(QRectF(2, 3, 29, 29));
    xp::paintEmblem(p, QRectF(0.5, 0.5, 30, 30));
    return image;
}

void writeSplashPictures(InstallFolder& out) {
    out.writePicture(QStringLiteral("l20059"), splashPicture());
    out.writePicture(QStringLiteral("l62011"), windowIcon());
}

} // namespace mkinstall
