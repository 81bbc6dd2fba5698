/*
 * Paints the question bar's pictures and writes them under fixed names into an install folder.
 * Sizes in layout units become pixels through xp::pxSize and xp::px. Each button is a strip built
 * by xp::buttonStrip, which hands the painter callback a ButtonFrame state. captionButton and
 * plainButton are the exported painters. The helpers in the anonymous namespace fix their
 * background to the bar's panel grey. writeBarPictures builds each named picture and hands it to
 * InstallFolder::writePicture.
 */
#include "BarPictures.h"

#include "InstallFolder.h"
#include "XpStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace mkinstall {

namespace {

// Sizes from the bar's layout (design twips).
const QSize kBar = xp::pxSize(4980, 3630);
constexpr int kTitleStrip = xp::px(450);
const QSize kNarrowButton = xp::pxSize(720, 330); // previous, next, grid
const QSize kWideButton = xp::pxSize(870, 330);
const QSize kGridCell = xp::pxSize(450, 450);
const QSize kGridButton = xp::pxSize(825, 330);
const QSize kImeButton = xp::pxSize(240, 270);
// Background given to every bar button, so the area around its rounded corners matches the panel
// it sits on.
const QColor kPanel{0xf0, 0xf0, 0xf0}; // the bar's panels are this grey

// Captions of CmdGN(0) to CmdGN(11), in index order.
const std::array<QString, 12> kCaptions = {
    QStringLiteral("上一题"), QStringLiteral("下一题"),   QStringLiteral("重做"),   QStringLiteral("收藏"),
    QStringLiteral("选题"),   QStringLiteral("结束练习"), QStringLiteral("提示"),   QStringLiteral("演示"),
    QStringLiteral("交卷"),   QStringLiteral("考生信息"), QStringLiteral("看答案"), QStringLiteral("取消收藏")};

QImage pushStrip(QSize size, const QString& caption) {
    // The panel grey fills around the button's rounded corners.
    return captionButton(size, caption, kPanel);
}

QImage plainStrip(QSize size, const QColor& top, const QColor& bottom) {
    return plainButton(size, top, bottom, kPanel);
}

} // namespace

QImage captionButton(QSize size, const QString& caption, const QColor& background) {
    // The lambda captures caption and background by reference, so buttonStrip must use it before
    // it returns.
    return xp::buttonStrip(size, [&](QPainter& p, const QRectF& r, xp::ButtonFrame state) {
        xp::paintPushButton(p, r, state, caption, background);
    });
}

QImage plainButton(QSize size, const QColor& top, const QColor& bottom, const QColor& background) {
    return xp::buttonStrip(size, [&](QPainter& p, const QRectF& r, xp::ButtonFrame state) {
        p.fillRect(r, background);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset puts a 1-pixel pen on pixel centres, so the border stays sharp and
        // inside the image.
        const QRectF edge = r.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient face(edge.topLeft(), edge.bottomLeft());
        QColor upper = top, lower = bottom;
        // A pressed face shades the other way, bottom colour at the top, so it looks sunk.
        if (state == xp::ButtonFrame::Pressed)
            std::swap(upper, lower);
        // Disabled wins over the pressed swap and gives a flat face with no gradient.
        if (state == xp::ButtonFrame::Disabled)
            upper = lower = QColor(0xf5, 0xf4, 0xea);
        face.setColorAt(0, upper);
        face.setColorAt(1, lower);
        p.setBrush(face);
        // Only the hover frame gets the 2-pixel orange border; every other state uses the 1-pixel
        // standard border.
        p.setPen(QPen(state == xp::ButtonFrame::Hover ? QColor(0xe5, 0x97, 0x00) : xp::kButtonBorder,
                      state == xp::ButtonFrame::Hover ? 2 : 1));
        p.drawRoundedRect(edge.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    });
}

QImage barBackground() {
    QImage image = xp::newImage(kBar);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounded top corners like the other windows; the panels cover everything below the title strip.
    QPainterPath outline;
    // The rectangle runs one corner radius past the bottom of the image, so only the top corners
    // come out rounded and the bottom ones are cut off.
    outline.addRoundedRect(QRectF(0, 0, kBar.width(), kBar.height() + xp::kCornerRadius), xp::kCornerRadius,
                           xp::kCornerRadius);
    // The clip keeps both fills inside the rounded top corners.
    p.setClipPath(outline);
    p.fillRect(QRect(0, 0, kBar.width(), kTitleStrip), xp::titleGradient(0));
    p.fillRect(QRect(0, kTitleStrip, kBar.width(), kBar.height() - kTitleStrip), kPanel);
    p.setPen(xp::kFrameOuter);
    p.setBrush(Qt::NoBrush);
    // Clipping is turned off before the outline is stroked, so the clip path does not cut the
    // stroke.
    p.setClipping(false);
    p.drawPath(outline.translated(0.5, 0.5));
    return image;
}

QImage functionButton(int index) {
    // Buttons 0, 1 and 4 use the narrow size and every other index uses the wide one. kCaptions.at
    // throws std::out_of_range for an index outside 0 to 11.
    const bool narrow = index == 0 || index == 1 || index == 4;
    return pushStrip(narrow ? kNarrowButton : kWideButton, kCaptions.at(std::size_t(index)));
}

QImage gridCell(int kind) {
    // Kind 1 and kind 2 have their own gradients. Any other value, including 0 and out-of-range
    // kinds, gets the white-to-grey face.
    switch (kind) {
    case 1:
        return plainStrip(kGridCell, QColor(0xe3, 0xee, 0xff), QColor(0x9d, 0xbf, 0xf5));
    case 2:
        return plainStrip(kGridCell, QColor(0xff, 0xe8, 0xc0), QColor(0xf5, 0xa6, 0x3a));
    default:
        return plainStrip(kGridCell, QColor(0xff, 0xff, 0xff), QColor(0xe4, 0xe2, 0xd9));
    }
}

void writeBarPictures(InstallFolder& out) {
    out.writePicture(QStringLiteral("l01046"), barBackground());
    // The index is padded to two digits, so i = 7 is written as "l01007" and i = 11 as "l01011".
    for (int i = 0; i < int(kCaptions.size()); ++i)
        out.writePicture(QStringLiteral("l010%1").arg(i, 2, 10, QLatin1Char('0')), functionButton(i));
    // The examination's flag pair: the same feature, so the same name as in practice and on the pages.
    out.writePicture(QStringLiteral("l01053"), pushStrip(kWideButton, QStringLiteral("收藏")));
    // Same captions as function buttons 3 and 11 at the wide size, but written again under their
    // own names.
    out.writePicture(QStringLiteral("l01054"), pushStrip(kWideButton, QStringLiteral("取消收藏")));
    // Writes "l01030" to "l01032", one picture for each kind that gridCell knows.
    for (int kind = 0; kind <= 2; ++kind)
        out.writePicture(QStringLiteral("l0103%1").arg(kind), gridCell(kind));
    out.writePicture(QStringLiteral("l01043"), pushStrip(kImeButton, QStringLiteral("?")));
    // A face with no caption, using the same colours as the default grid cell but at the wide
    // button size.
    out.writePicture(QStringLiteral("l01044"),
                     plainStrip(kWideButton, QColor(0xff, 0xff, 0xff), QColor(0xe4, 0xe2, 0xd9)));
    out.writePicture(QStringLiteral("l01045"), pushStrip(kGridButton, QStringLiteral("返回")));
    out.writePicture(QStringLiteral("l01047"), pushStrip(kGridButton, QStringLiteral("上一页")));
    out.writePicture(QStringLiteral("l01048"), pushStrip(kGridButton, QStringLiteral("下一页")));
}

} // namespace mkinstall
