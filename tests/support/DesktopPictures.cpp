/*
 * Paints fixed desktop-style pictures with QPainter for the desktop tests: a background with
 * taskbar and Start button, an icon strip cut from that background, a window, a menu bar,
 * toolbars, a task pane, drive and settings panels, a start menu and a progress dialog. Every
 * public function builds an RGB32 canvas, paints with the shared helpers and returns the image.
 * Positions and sizes are fixed pixel numbers on an 800 by 600 screen, and the only inputs are the
 * texts and counts the caller passes.
 */
#include "DesktopPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace testsupport::pictures {

namespace {

// At 1440 twips per inch and 96 pixels per inch a pixel is 15 twips, so 8520 twips is pixel row
// 568. That leaves a 32-pixel taskbar at the bottom of a 600-pixel screen.
constexpr int kTaskbarTop = 568; // the Start button sits at 8520 twips
const QColor kTitleBlue{0x00, 0x54, 0xe3};
const QColor kTitleLight{0x3d, 0x95, 0xff};
const QColor kFrameBlue{0x08, 0x4a, 0xd8};
const QColor kFace{0xec, 0xe9, 0xd8};

QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    // Pixel size rather than point size keeps text height independent of the screen's dots per
    // inch.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QImage canvas(QSize size, const QColor& fill) {
    // RGB32 has no alpha channel, so every pixel is opaque after the fill.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void paintTitleBand(QPainter& p, const QRect& r, const QString& title) {
    // The gradient runs from the band's top edge to its bottom edge: light at the top, full title
    // blue at 20 percent, darker at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, kTitleLight);
    g.setColorAt(0.2, kTitleBlue);
    g.setColorAt(1.0, QColor(0x00, 0x3d, 0xc8));
    p.fillRect(r, g);
    p.setPen(Qt::white);
    p.setFont(font(13, true));
    // The 28-pixel left inset leaves room for the 16-pixel window icon painted at left+6.
    p.drawText(r.adjusted(28, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
    // window icon and the three caption buttons
    p.fillRect(QRect(r.left() + 6, r.top() + 5, 16, 16), QColor(0xff, 0xd8, 0x5a));
    // Caption buttons are square and 6 pixels shorter than the band: 21 pixels in a 27-pixel band.
    const int size = r.height() - 6;
    for (int i = 0; i < 3; ++i) {
        // Buttons sit at right-3×(size+2), right-2×(size+2) and right-(size+2); with size 21 and
        // an 800-wide band, whose right() is 799, they start at x 730, 753 and 776.
        const QRect b(r.right() - (3 - i) * (size + 2), r.top() + 3, size, size);
        p.setBrush(i == 2 ? QColor(0xe0, 0x4a, 0x2a) : QColor(0x2a, 0x6a, 0xf0));
        p.setPen(QPen(Qt::white, 1));
        p.drawRoundedRect(b, 3, 3);
    }
    p.setPen(QPen(Qt::white, 2));
    // Same square as the third button in the loop, so the cross lands on the red close button.
    const QRect close(r.right() - size - 2, r.top() + 3, size, size);
    // The cross is inset 6 pixels from every side of the button.
    p.drawLine(close.adjusted(6, 6, -6, -6).topLeft(), close.adjusted(6, 6, -6, -6).bottomRight());
    p.drawLine(close.adjusted(6, 6, -6, -6).topRight(), close.adjusted(6, 6, -6, -6).bottomLeft());
}

// A folder, drive or program icon: a coloured tile with a fold, 32 pixels.
void paintIcon(QPainter& p, QPoint at, const QColor& colour) {
    QPainterPath path;
    // The body is 32 by 24 starting 6 pixels down; the smaller tab painted after it overlaps the
    // body's top edge.
    path.addRoundedRect(QRectF(at.x(), at.y() + 6, 32, 24), 3, 3);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawPath(path);
    p.setBrush(colour.lighter(130));
    p.drawRoundedRect(QRectF(at.x(), at.y() + 2, 14, 8), 2, 2);
}

void paintIconCaption(QPainter& p, const QRect& r, const QString& text, bool onDesktop) {
    p.setFont(font(12));
    if (onDesktop) {
        // On the desktop, a half-transparent black copy one pixel down and right is drawn first as
        // a shadow under the white text.
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(r.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        p.setPen(Qt::white);
    } else {
        p.setPen(Qt::black);
    }
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
}

void paintDesktop(QPainter& p, const QRect& r) {
    // The sky gradient ends at y 420 and is padded beyond it with the last colour; the grass
    // covers the lower part anyway.
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(0x2a, 0x6e, 0xd8));
    sky.setColorAt(1, QColor(0xa8, 0xd0, 0xf8));
    p.fillRect(r, sky);
    QPainterPath hill;
    // The hill uses fixed 800 by 600 coordinates; r only bounds the sky fill.
    hill.moveTo(0, 380);
    hill.cubicTo(220, 300, 520, 300, 800, 400);
    hill.lineTo(800, 600);
    hill.lineTo(0, 600);
    hill.closeSubpath();
    QLinearGradient grass(0, 300, 0, 600);
    grass.setColorAt(0, QColor(0x6c, 0xb8, 0x3a));
    grass.setColorAt(1, QColor(0x2e, 0x7a, 0x1c));
    p.setPen(Qt::NoPen);
    p.fillPath(hill, grass);
    QRadialGradient cloud(560, 120, 90);
    cloud.setColorAt(0, QColor(255, 255, 255, 170));
    cloud.setColorAt(1, QColor(255, 255, 255, 0));
    // The radial gradient fades to transparent 90 pixels from (560,120), so the rectangle edges do
    // not show.
    p.fillRect(QRect(420, 40, 280, 170), cloud);
}

} // namespace

QImage desktopBackground() {
    QImage image = canvas({800, 600}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintDesktop(p, image.rect());
    // taskbar
    QLinearGradient bar(0, kTaskbarTop, 0, 600);
    bar.setColorAt(0, QColor(0x3b, 0x8a, 0xf5));
    bar.setColorAt(0.15, QColor(0x24, 0x5e, 0xdb));
    bar.setColorAt(1, QColor(0x1c, 0x4c, 0xc4));
    p.fillRect(QRect(0, kTaskbarTop, 800, 600 - kTaskbarTop), bar);
    // Start button, 97 x 32 pixels at the bottom-left corner
    QPainterPath start;
    // The 97 by 32 Start button fills the taskbar's height from its top at row 568.
    start.addRoundedRect(QRectF(0, kTaskbarTop, 97, 32), 10, 10);
    QLinearGradient green(0, kTaskbarTop, 0, 600);
    green.setColorAt(0, QColor(0x5e, 0xb8, 0x4c));
    green.setColorAt(1, QColor(0x2f, 0x8a, 0x2a));
    p.fillPath(start, green);
    p.setFont(font(17, true));
    p.setPen(Qt::white);
    // The label's box starts at x 30, right of the 16-pixel orange circle drawn at x 9 to 25.
    p.drawText(QRect(30, kTaskbarTop, 67, 32), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("开始"));
    p.setBrush(QColor(0xf0, 0x50, 0x20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(9, kTaskbarTop + 8, 16, 16));
    // notification area with the clock
    p.fillRect(QRect(700, kTaskbarTop, 100, 32), QColor(0x0f, 0x8a, 0xee));
    p.setPen(Qt::white);
    p.setFont(font(12));
    // The clock text is a constant, so repeated calls paint the same text.
    p.drawText(QRect(700, kTaskbarTop, 92, 32), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("10:28"));
    return image;
}

QImage iconPanel(const QStringList& names) {
    QImage full = desktopBackground();
    // The strip is 90 pixels wide and 80 pixels per name plus 10 high: three names give 250. qMax
    // keeps an empty list at 90 pixels high.
    QImage image = full.copy(0, 0, 90, qMax(1, int(names.size())) * 80 + 10);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0xf4, 0xc8, 0x4a), QColor(0x5a, 0x8e, 0xd8), QColor(0x4a, 0xa8, 0x6a),
                              QColor(0x9a, 0xa8, 0xb8), QColor(0x3a, 0x7a, 0xe8)};
    for (int i = 0; i < names.size(); ++i) {
        // x 29 centres the 32-pixel icon in the 90-pixel strip; the five colours repeat from the
        // sixth icon on.
        paintIcon(p, QPoint(29, 12 + i * 80), colours[i % 5]);
        paintIconCaption(p, QRect(0, 48 + i * 80, 90, 34), names[i], true);
    }
    return image;
}

QImage explorerWindow(const QString& title, const QStringList& files) {
    // The window is as tall as the screen above the taskbar, so it ends at row 568.
    QImage image = canvas({800, kTaskbarTop}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), kFrameBlue);
    // Painting white over the blue frame inset by 3 pixels on the left, right and bottom leaves a
    // blue border on those three sides; the title band covers the top.
    p.fillRect(image.rect().adjusted(3, 0, -3, -3), Qt::white);
    paintTitleBand(p, QRect(0, 0, 800, 27), title);
    // the client area right of the task pane: file icons in rows
    for (int i = 0; i < files.size(); ++i) {
        // Five icons per row, 110 pixels apart, with rows 90 apart from (230,110): file 6 lands at
        // (340,200).
        const QPoint at(230 + (i % 5) * 110, 110 + (i / 5) * 90);
        paintIcon(p, at + QPoint(25, 0), QColor(0xf4, 0xc8, 0x4a));
        paintIconCaption(p, QRect(at.x() - 10, at.y() + 36, 100, 34), files[i], false);
    }
    // status bar
    p.fillRect(QRect(3, kTaskbarTop - 24, 794, 21), kFace);
    p.setPen(Qt::black);
    p.setFont(font(12));
    p.drawText(QRect(10, kTaskbarTop - 24, 400, 21), Qt::AlignVCenter, QStringLiteral("%1 个对象").arg(files.size()));
    return image;
}

QImage menuBar(const QStringList& titles) {
    // 794 is the 800-pixel window width less its two 3-pixel borders.
    QImage image = canvas({794, 20}, kFace);
    QPainter p(&image);
    p.setFont(font(12));
    p.setPen(Qt::black);
    int x = 6;
    for (const QString& t : titles) {
        // Each title's slot is its text width plus 14 pixels of padding, and the next title starts
        // where this one ends.
        const int w = p.fontMetrics().horizontalAdvance(t) + 14;
        p.drawText(QRect(x, 0, w, 20), Qt::AlignCenter, t);
        x += w;
    }
    return image;
}

QImage toolbar(bool second) {
    QImage image = canvas({794, 38}, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0xc0, 0xbc, 0xa8));
    p.drawLine(0, 0, 794, 0);
    const QStringList buttons = {QStringLiteral("后退"), QStringLiteral("前进"),   QStringLiteral("向上"),
                                 QStringLiteral("搜索"), QStringLiteral("文件夹"), QStringLiteral("查看")};
    p.setFont(font(12));
    int x = 8;
    for (int i = 0; i < buttons.size(); ++i) {
        // The first two buttons are green; the other four are blue.
        const QColor c = i < 2 ? QColor(0x3a, 0xa8, 0x3a) : QColor(0x4a, 0x7a, 0xd8);
        p.setBrush(c);
        p.setPen(c.darker(140));
        p.drawEllipse(QRect(x, 7, 24, 24));
        p.setPen(Qt::black);
        p.drawText(QRect(x + 28, 0, 60, 38), Qt::AlignVCenter, buttons[i]);
        // Each button advances by the 24-pixel circle plus a 4-pixel gap, the text width and 16
        // pixels of spacing.
        x += 28 + p.fontMetrics().horizontalAdvance(buttons[i]) + 16;
    }
    if (second) {
        p.setPen(Qt::black);
        p.drawText(QRect(x + 10, 0, 40, 38), Qt::AlignVCenter, QStringLiteral("地址"));
        p.setBrush(Qt::white);
        p.setPen(QColor(0x7f, 0x9d, 0xb9));
        // The address box starts 50 pixels after the last button and stops 10 pixels short of the
        // right edge, at x 784.
        p.drawRect(QRect(x + 50, 9, 794 - x - 60, 20));
    }
    return image;
}

QImage taskPane(int variant) {
    QImage image = canvas({200, 420}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 200, 0);
    g.setColorAt(0, QColor(0x74, 0x8a, 0xf0));
    g.setColorAt(1, QColor(0x63, 0x75, 0xd6));
    p.fillRect(image.rect(), g);
    const QStringList heads = {QStringLiteral("文件和文件夹任务"), QStringLiteral("其它位置"),
                               QStringLiteral("详细信息")};
    const QStringList links[] = {
        {QStringLiteral("创建一个新文件夹"), QStringLiteral("将这个文件夹发布到 Web"), QStringLiteral("共享此文件夹")},
        {QStringLiteral("桌面"), QStringLiteral("我的电脑"), QStringLiteral("网上邻居")},
        {QStringLiteral("变体 %1").arg(variant)}};
    int y = 12;
    for (int i = 0; i < heads.size(); ++i) {
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRect(10, y, 180, 24), 5, 5);
        p.setPen(QColor(0x21, 0x5d, 0xc6));
        p.setFont(font(12, true));
        p.drawText(QRect(18, y, 170, 24), Qt::AlignVCenter, heads[i]);
        y += 24;
        // The light box is 10 pixels taller than its links, but y only advances 20 per link before
        // the 24-pixel gap. The first group therefore spans rows 36 to 106, and the next head
        // starts at 120.
        p.fillRect(QRect(10, y, 180, 20 * int(links[i].size()) + 10), QColor(0xd6, 0xdf, 0xf7));
        p.setFont(font(12));
        for (const QString& l : links[i]) {
            p.drawText(QRect(22, y + 4, 166, 20), Qt::AlignVCenter, l);
            y += 20;
        }
        y += 24;
    }
    return image;
}

QImage myComputerPanel() {
    QImage image = canvas({560, 300}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x21, 0x5d, 0xc6));
    p.setFont(font(13, true));
    p.drawText(QRect(10, 4, 400, 22), Qt::AlignVCenter, QStringLiteral("硬盘"));
    p.drawLine(10, 26, 540, 26);
    const QStringList drives = {QStringLiteral("本地磁盘 (C:)"), QStringLiteral("本地磁盘 (D:)"),
                                QStringLiteral("本地磁盘 (E:)"), QStringLiteral("本地磁盘 (F:)")};
    for (int i = 0; i < drives.size(); ++i) {
        // Drives are 130 pixels apart, and each caption box starts at the drive's column left
        // edge, 20 pixels left of its icon.
        paintIcon(p, QPoint(20 + i * 130, 40), QColor(0x9a, 0xa8, 0xb8));
        paintIconCaption(p, QRect(i * 130, 76, 120, 30), drives[i], false);
    }
    p.setPen(QColor(0x21, 0x5d, 0xc6));
    p.setFont(font(13, true));
    p.drawText(QRect(10, 150, 400, 22), Qt::AlignVCenter, QStringLiteral("有可移动存储的设备"));
    p.drawLine(10, 172, 540, 172);
    paintIcon(p, QPoint(20, 186), QColor(0xb8, 0xb8, 0xb8));
    paintIconCaption(p, QRect(0, 222, 120, 30), QStringLiteral("3.5 软盘 (A:)"), false);
    return image;
}

QImage controlPanel() {
    QImage image = canvas({560, 300}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList items = {QStringLiteral("外观和主题"),    QStringLiteral("网络和 Internet 连接"),
                               QStringLiteral("添加/删除程序"), QStringLiteral("声音、语音和音频设备"),
                               QStringLiteral("性能和维护"),    QStringLiteral("打印机和其它硬件")};
    p.setFont(font(13));
    for (int i = 0; i < items.size(); ++i) {
        // Two columns 270 pixels apart and rows 90 apart: item 5 sits at (290,200).
        const QPoint at(20 + (i % 2) * 270, 20 + (i / 2) * 90);
        // lighter(100) returns the colour unchanged, so item 0 has the base blue and each later
        // item is 10 percent lighter.
        paintIcon(p, at, QColor(0x4a, 0x8a, 0xd8).lighter(100 + i * 10));
        p.setPen(QColor(0x21, 0x5d, 0xc6));
        p.drawText(QRect(at.x() + 42, at.y(), 210, 34), Qt::AlignVCenter | Qt::TextWordWrap, items[i]);
    }
    return image;
}

QImage startMenuPanel() {
    QImage image = canvas({300, 400}, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The taller band also scales the caption buttons, which come out 44 pixels square.
    paintTitleBand(p, QRect(0, 0, 300, 50), QStringLiteral("Administrator"));
    // The right column, rows 50 to 370, gets a light blue fill; its five entries are 36 pixels
    // apart, while the left entries with icons are 44 apart.
    p.fillRect(QRect(150, 50, 150, 320), QColor(0xd3, 0xe5, 0xfa));
    p.fillRect(QRect(0, 370, 300, 30), kTitleBlue);
    const QStringList left = {QStringLiteral("Internet"), QStringLiteral("电子邮件"), QStringLiteral("记事本"),
                              QStringLiteral("画图")};
    const QStringList right = {QStringLiteral("我的文档"), QStringLiteral("我的电脑"), QStringLiteral("控制面板"),
                               QStringLiteral("搜索"), QStringLiteral("运行...")};
    p.setFont(font(12));
    for (int i = 0; i < left.size(); ++i) {
        paintIcon(p, QPoint(8, 60 + i * 44), QColor(0x3a, 0x7a, 0xe8));
        p.setPen(Qt::black);
        p.drawText(QRect(46, 60 + i * 44, 100, 32), Qt::AlignVCenter, left[i]);
    }
    for (int i = 0; i < right.size(); ++i) {
        p.setPen(QColor(0x0a, 0x24, 0x6a));
        p.drawText(QRect(162, 60 + i * 36, 130, 30), Qt::AlignVCenter, right[i]);
    }
    return image;
}

QImage dialog(const QString& title, const QString& text, QSize size) {
    QImage image = canvas(size, kFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), kFrameBlue);
    p.fillRect(image.rect().adjusted(3, 0, -3, -3), kFace);
    paintTitleBand(p, QRect(0, 0, size.width(), 27), title);
    p.setPen(Qt::black);
    p.setFont(font(13));
    // The text area leaves 90 pixels at the bottom, room for the progress bar that sits 40 pixels
    // above the lower edge.
    p.drawText(QRect(20, 40, size.width() - 40, size.height() - 90), Qt::AlignLeft | Qt::TextWordWrap, text);
    // a progress bar along the bottom
    p.setPen(QColor(0x7f, 0x9d, 0xb9));
    p.setBrush(Qt::white);
    p.drawRect(QRect(20, size.height() - 40, size.width() - 40, 16));
    // Green blocks 8 pixels wide every 10 pixels, from x 23 up to half the width, so the bar looks
    // about half full. A width of 400 gives 18 blocks, from x 23 to 193.
    for (int x = 23; x < size.width() / 2; x += 10)
        p.fillRect(QRect(x, size.height() - 37, 8, 11), QColor(0x3a, 0xc0, 0x3a));
    return image;
}

} // namespace testsupport::pictures
