#include "DialogPictures.h"

#include "InstallFolder.h"
#include "XpStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace mkinstall {

namespace {

// Sizes from the dialogs' layouts (design twips).
const QSize kPushButton = xp::pxSize(1350, 450);   // 取消 / 确定
const QSize kCaptionButton = xp::pxSize(330, 330); // minimise / close in the title band
constexpr int kCaptionButtonTop = xp::px(90);
constexpr int kLogoTop = xp::px(90);
// The logo sits at (8, 6) with the title text at 40 pixels, so it may be up to 32 wide.
const QSize kLogo(24, 24);
const QSize kMessageBox = xp::pxSize(5550, 3750);
const QSize kDialog = xp::pxSize(6300, 4200);
// The icon sits at (16, 46) and the prompt at 80 pixels: room for 48 across, and the prompt's
// first line, brought down by leading line breaks, lies beside its middle.
const QSize kIcon(48, 48);

QImage pushButton(const QString& caption) {
    return xp::buttonStrip(kPushButton, [&](QPainter& p, const QRectF& r, xp::ButtonFrame state) {
        xp::paintPushButton(p, r, state, caption, xp::kBody);
    });
}

QImage captionButton(xp::CaptionGlyph glyph) {
    // Opaque over the part of the title band the button covers, so no stray colour shows at its
    // rounded corners.
    return xp::buttonStrip(kCaptionButton, [&](QPainter& p, const QRectF& r, xp::ButtonFrame state) {
        xp::paintCaptionButton(p, r, state, glyph, xp::titleGradient(-kCaptionButtonTop));
    });
}

// The icons are opaque on the body colour: the message box shows them on its body.
void beginIcon(QPainter& p, QImage& image) {
    image = QImage(kIcon, QImage::Format_RGB32);
    image.fill(xp::kBody);
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void paintGroundShadow(QPainter& p, const QRectF& r) {
    QRadialGradient shadow(r.center(), r.width() / 2);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(r);
}

} // namespace

QImage cancelButton() {
    return pushButton(QStringLiteral("取消"));
}
QImage confirmButton() {
    return pushButton(QStringLiteral("确定"));
}
QImage minimiseButton() {
    return captionButton(xp::CaptionGlyph::Minimise);
}
QImage closeButton() {
    return captionButton(xp::CaptionGlyph::Close);
}

QImage dialogLogo() {
    QImage image(kLogo, QImage::Format_RGB32);
    QPainter p(&image);
    // Opaque over the title band where the dialogs place it.
    p.fillRect(image.rect(), xp::titleGradient(-kLogoTop));
    xp::paintEmblem(p, QRectF(0, 0, kLogo.width(), kLogo.height()));
    return image;
}

QImage messageBoxBackground() {
    return xp::dialogBackground(kMessageBox);
}
QImage dialogBackground() {
    return xp::dialogBackground(kDialog);
}

QImage questionIcon() {
    QImage image;
    QPainter p;
    beginIcon(p, image);
    paintGroundShadow(p, QRectF(8, 38, 34, 9));

    const QRectF ball(5, 3, 38, 38);
    QRadialGradient blue(ball.left() + 14, ball.top() + 11, 30);
    blue.setColorAt(0.0, QColor(0x9c, 0xcc, 0xff));
    blue.setColorAt(0.45, QColor(0x2c, 0x74, 0xe8));
    blue.setColorAt(1.0, QColor(0x0c, 0x34, 0x9c));
    p.setPen(QPen(QColor(0x0a, 0x2c, 0x84), 1));
    p.setBrush(blue);
    p.drawEllipse(ball);

    p.setFont(xp::font(30, true));
    xp::paintShadowedText(p, ball.translated(0, -1), Qt::AlignCenter, QStringLiteral("?"), Qt::white,
                          QColor(0x06, 0x20, 0x60, 150));

    QLinearGradient gloss(QPointF(0, ball.top()), QPointF(0, ball.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(QRectF(ball.left() + 7, ball.top() + 2, ball.width() - 14, ball.height() * 0.45));
    p.end();
    return image;
}

QImage noticeIcon() {
    QImage image;
    QPainter p;
    beginIcon(p, image);
    paintGroundShadow(p, QRectF(8, 38, 34, 9));

    // A speech balloon with its tail to the lower left, the era's sign for information.
    QPainterPath balloon;
    const QRectF round(6, 3, 37, 34);
    balloon.addEllipse(round);
    QPainterPath tail;
    tail.moveTo(12, 28);
    tail.lineTo(7, 42);
    tail.lineTo(22, 34);
    tail.closeSubpath();
    balloon = balloon.united(tail);
    QLinearGradient paper(QPointF(0, 3), QPointF(0, 42));
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(0xcc, 0xdc, 0xf4));
    p.setPen(QPen(QColor(0x3c, 0x64, 0xb4), 1.2));
    p.setBrush(paper);
    p.drawPath(balloon);

    // The letter i, drawn as shapes so it is the same on every font.
    const qreal cx = round.center().x();
    p.setPen(Qt::NoPen);
    QLinearGradient ink(QPointF(0, 8), QPointF(0, 32));
    ink.setColorAt(0.0, QColor(0x3c, 0x8c, 0xff));
    ink.setColorAt(1.0, QColor(0x10, 0x44, 0xc0));
    p.setBrush(ink);
    p.drawEllipse(QRectF(cx - 3.5, 8, 7, 7));
    p.drawRoundedRect(QRectF(cx - 3.5, 17, 7, 13), 1.5, 1.5);
    p.drawRoundedRect(QRectF(cx - 6.5, 29, 13, 3), 1, 1);
    p.drawRoundedRect(QRectF(cx - 6.5, 17, 5, 2.5), 1, 1);
    p.end();
    return image;
}

void writeDialogPictures(InstallFolder& out) {
    out.writePicture(QStringLiteral("l20000"), cancelButton());
    out.writePicture(QStringLiteral("l20001"), confirmButton());
    out.writePicture(QStringLiteral("l20002"), minimiseButton());
    out.writePicture(QStringLiteral("l20003"), closeButton());
    out.writePicture(QStringLiteral("l20067"), dialogLogo());
    out.writePicture(QStringLiteral("l20069"), messageBoxBackground());
    out.writePicture(QStringLiteral("l20070"), dialogBackground());
    out.writePicture(QStringLiteral("l20071"), questionIcon());
    out.writePicture(QStringLiteral("l20072"), noticeIcon());
}

} // namespace mkinstall
