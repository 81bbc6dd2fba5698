/*
 * Paints the 800 by 600 pictures of imitated Windows XP screens that the sample questions are
 * played on, and records on each picture the named rectangles, or spots, that a step can point at.
 * sceneTable lists every scene as a name, an id, a painting function and an optional spot to cut
 * along. sampleScenes runs each painter on a fresh Canvas and finishes it into a Scene; for an
 * entry with a cut it keeps only that spot's part of the image and drops the spots. Canvas owns
 * the image, the one QPainter drawing on it and the spot table; its helpers draw back to front and
 * register spots as they go, and finish must be the last call. Scenes that lie under the desktop's
 * own chrome draw the chrome's pictures at the places desktop::layout gives, at 15 layout units
 * per pixel, so the chrome's panels match them. desktopPicture paints the bare desktop with chosen
 * icons selected.
 */
#include "SampleScenes.h"

#include "ChromePictures.h"
#include "XpIcons.h"
#include "XpStyle.h"

#include "desktop/ChromeLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace mkinstall {

namespace {

// The size of every scene in pixels. Each Canvas image has this size, and dimScreen and
// fullScreenMessage cover all of it.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// The taskbar is the bottom band of the screen.
constexpr int kTaskbarHeight = 30;
// With a 600 pixel screen and a 30 pixel taskbar this is y 570. The wallpaper stops here, and a
// maximised window's body ends here.
constexpr int kTaskbarTop = kScreenHeight - kTaskbarHeight;
// Height of a normal window's title band. window() starts the client area this far below the
// frame's top, and searchWindow's pane arithmetic repeats this value.
constexpr int kWindowTitle = 30;
// Width of a normal window's border on its left, right and bottom. window() shrinks the frame by
// it on those three sides to get the client area.
constexpr int kFrame = 4;
// A maximised window's title band; its menu bar follows at the chrome's menu panel.
constexpr int kMaximisedTitle = 27;
// A maximised window's task pane column, the chrome's task pane picture inside it.
constexpr int kMaximisedPane = 214;
// The question bar stands docked over the screen's lower right, from (468, 357) on, so the dialogs
// of the scenes keep their buttons left of it or above it.
// The desktop's second icon column, where the sample questions put a file or a new folder.
constexpr QRectF kSecondColumn(92, 2, 76, 62);
// A desktop icon's picture stands this far down its cell and its label right under it: the first
// cell begins two pixels under the screen's top, and the sheet that stands out of "我的文档"'s folder
// needs room above it to be seen whole.
constexpr int kIconArtTop = 7;
// Side of a desktop icon's square picture. desktopIcon paints the icon into an image of exactly
// this size and draws it unscaled.
constexpr int kIconArt = 34;
// The label's top within a cell: 7 + 34 + 2 = 43 pixels below the cell's top. The desktop scenes
// that wait for a new name put their name box at this same height, so the box takes the label's
// place.
constexpr int kIconLabelTop = kIconArtTop + kIconArt + 2;

// The desktop's icons, on hot spots 61 to 65 of the desktop's icon panel.
struct DesktopIcon {
    // The spot name of the icon's cell. Desktop scenes also pass these names in the selected list
    // to mark an icon.
    const char16_t* spot;
    const char16_t* label;
    Icon icon;
};
// kDesktopIcons[i] stands on hot spot 61 + i. The fifth entry, Internet Explorer, is therefore on
// hot spot 65, and desktop() takes the icon column's height from that last cell.
constexpr int kFirstIconHotSpot = 61;
// The order matters. desktopPicture selects icons by their index in this array, and the hot spots
// are handed out in this order.
constexpr DesktopIcon kDesktopIcons[] = {
    {u"icon.mydocs", u"我的文档", Icon::Documents},     {u"icon.mycomputer", u"我的电脑", Icon::Computer},
    {u"icon.network", u"网上邻居", Icon::Network},      {u"icon.recycle", u"回收站", Icon::Recycle},
    {u"icon.ie", u"Internet Explorer", Icon::Internet},
};

// A hot spot's rectangle in pixels of the screen (its panel's place added).
QRectF hotSpotRect(int hotSpot, desktop::layout::PanelPlace panel) {
    // A hot spot the layout does not know gives a default-constructed Rect through value_or
    // instead of failing, so an unknown number yields a rectangle at the panel's place and no
    // error.
    const auto r = desktop::layout::fixedHotSpot(hotSpot).value_or(desktop::layout::Rect{});
    // Layout units are divided by 15 to get pixels after the panel's offset is added. For example,
    // a hot spot 300 units from a panel that starts 150 units from the screen's left lands at (150
    // + 300) / 15 = 30 pixels.
    return QRectF((panel.left + r.left) / 15.0, (panel.top + r.top) / 15.0, r.width / 15.0, r.height / 15.0);
}
// A desktop icon's cell: the hot spot placed on the desktop's icon panel. The chrome's icon panel
// uses the same hot spots, so a scene's icons sit where that panel expects them.
QRectF iconCell(int hotSpot) {
    return hotSpotRect(hotSpot, desktop::layout::kIconPanel);
}

const QColor kFace{0xec, 0xe9, 0xd8};           // XP's face colour: dialogs and menu bars
const QColor kPaneBlue{0x6f, 0x8d, 0xe0};       // Explorer's task pane
const QColor kPaneLink{0x21, 0x5d, 0xc6};       // task-pane link text
const QColor kMenuHilite{0x31, 0x6a, 0xc5};     // a highlighted menu item
const QColor kChromePaneBlue{0x7a, 0x96, 0xdf}; // the chrome's task pane

// Where the windows of the scenes go and what their parts give back.
struct ExplorerItem {
    QString spot; // empty: no spot
    QString label;
    Icon icon;
};
// A link in an explorer task pane. An empty spot name gives the link no spot, because Canvas::spot
// ignores empty names.
struct TaskLink {
    QString spot;
    QString label;
};
// A titled group of task links. explorer() draws each group as a rounded heading over a list box
// sized to its links.
struct TaskGroup {
    QString title;
    QList<TaskLink> links;
};
// Everything explorer() needs to draw one folder window. columns must stay above zero, because
// explorer() divides the content width by it and uses it for the modulo and division of the item
// grid.
struct ExplorerSpec {
    QString title;
    Icon icon;
    QString address;
    QList<TaskGroup> tasks;
    QList<ExplorerItem> items;
    QString groupTitle; // heading over the items ("在这台计算机上存储的文件"); may be empty
    // Used only when the window is not maximised. A maximised window fills the screen from the top
    // down to the taskbar.
    QRect frame{40, 24, 600, 420};
    int columns = 4;
    QString openMenu;       // a menu title whose drop-down is open ("工具")
    bool maximised = false; // filling the screen, as the desktop's chrome assumes
    // A non-zero value also widens the pane to 214 pixels and makes explorer() skip the scene's
    // own task groups, because the chrome's task pane picture takes their place.
    int chromePane = 0;     // a maximised window's task pane: the chrome's variant (0: the scene's own)
};

// Paints one scene and collects its spots. Construct it, call the drawing helpers in back-to-front
// order (later drawing covers earlier drawing), then call finish once to get the Scene.
class Canvas {
public:
    // RGB32 has no alpha, and the black fill means any area a scene leaves unpainted shows black.
    Canvas() : m_image(kScreenWidth, kScreenHeight, QImage::Format_RGB32) {
        m_image.fill(Qt::black);
        // The painter stays active on m_image until finish(). Every helper and every caller of p()
        // draws through this one painter, so any pen, brush or font a caller sets carries over to
        // later drawing until it is set again.
        m_p.begin(&m_image);
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.setRenderHint(QPainter::TextAntialiasing);
    }

    QPainter& p() { return m_p; }
    // An unknown name gives an empty QRect through QHash::value. A scene that places a name box
    // from a spot that was never recorded therefore puts it near the screen's origin.
    QRect spotRect(const QString& name) const { return m_spots.value(name); }
    // Registers a spot. If a name is recorded twice, the later rectangle replaces the earlier one,
    // because QHash::insert overwrites.
    void spot(const QString& name, const QRectF& r) {
        // Empty names are dropped, which is how items, rows and buttons without a spot are drawn.
        // toAlignedRect rounds outward to whole pixels, so the stored spot covers the whole
        // fractional rectangle.
        if (!name.isEmpty())
            m_spots.insert(name, r.toAlignedRect());
    }

    // Ends the painter before handing over the image and the spot table. No helper may draw after
    // this. desktopPicture and sampleScenes both call it last.
    Scene finish(const QString& name, const QString& id) {
        m_p.end();
        return Scene{name, id, m_image, m_spots};
    }

    // The desktop with its icons and the taskbar; the icons whose spots are named in `selected` stand
    // selected.
    void desktop(const QString& taskButton = {}, const QStringList& selected = {}) {
        // The wallpaper goes down first, because everything else in a scene is drawn over it.
        paintWallpaper();
        // The icons stand on the desktop's own icon hot spots, so the icon panel it lays over a scene
        // shows them in the same places.
        int hotSpot = kFirstIconHotSpot;
        for (const DesktopIcon& icon : kDesktopIcons) {
            const QString name = QString::fromUtf16(icon.spot);
            // An icon stands selected when its spot name appears in selected. A name that no icon
            // has simply matches nothing.
            desktopIcon(iconCell(hotSpot++), QString::fromUtf16(icon.label), icon.icon, name, selected.contains(name));
        }
        // The open wallpaper right of the icons, where a right click or a rubber band starts, and the
        // column of the icons that a band may close on.
        spot(QStringLiteral("area.free"), QRectF(200, 200, 560, 320));
        // The last icon's cell, hot spot 61 + 5 - 1 = 65. Adding icons to kDesktopIcons lengthens
        // area.icons to match.
        const QRectF last = iconCell(kFirstIconHotSpot + int(std::size(kDesktopIcons)) - 1);
        // The icon column's spot: 90 pixels wide from x 4, reaching 4 pixels below the last icon's
        // cell.
        spot(QStringLiteral("area.icons"), QRectF(4, 0, 90, last.bottom() + 4));
        // The taskbar is drawn last, after the icons. Its spots are start and clock.
        taskbar(taskButton);
    }

    // One icon on the desktop; an empty label leaves room for a name box. A selected icon is tinted
    // and its label stands on the selection colour, as XP shows it.
    void desktopIcon(const QRectF& cell, const QString& label, Icon icon, const QString& spotName,
                     bool selected = false) {
        constexpr int kArt = kIconArt;
        // The picture is centred on the cell's middle (centre minus 17 pixels) and set 7 pixels
        // below the cell's top, whatever the cell's width.
        const QRectF art(cell.center().x() - kArt / 2.0, cell.top() + kIconArtTop, kArt, kArt);
        // The icon is drawn on its own first, so that the tint of a selected one covers only its shape.
        QImage glyph = xp::newImage(QSize(kArt, kArt));
        {
            QPainter g(&glyph);
            g.setRenderHint(QPainter::Antialiasing);
            paintIcon(g, QRectF(0, 0, kArt, kArt), icon);
            if (selected) {
                g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                g.fillRect(glyph.rect(), QColor(0x31, 0x6a, 0xc5, 110));
            }
        }
        // The picture goes onto the canvas at the art rectangle's top left, unscaled at 34 by 34
        // pixels.
        m_p.drawImage(art.topLeft(), glyph);
        m_p.setFont(xp::font(12));
        // A label may be wider than the icon's cell, as XP centres it under the icon.
        const QRectF text(cell.center().x() - 38, cell.top() + kIconLabelTop, 76, 30);
        // Both branches draw these same wrapped lines, so the highlight measured for a selected
        // label fits the text that is drawn on it.
        const QString lines = xp::wrapped(m_p.font(), label, text.width());
        if (selected && !label.isEmpty()) {
            // The highlight is the bounding box of the wrapped lines under the same alignment and
            // wrap flags, widened by 2 pixels on each side and by 1 pixel at the bottom. An empty
            // label gets no highlight at all.
            const QRectF box = QFontMetricsF(m_p.font())
                                   .boundingRect(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines)
                                   .adjusted(-2, 0, 2, 1);
            m_p.fillRect(box, kMenuHilite);
            m_p.setPen(Qt::white);
            m_p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines);
        } else {
            // An unselected label is white with a dark translucent shadow, so it can be read on
            // both the sky and the grass.
            xp::paintShadowedText(m_p, text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines, Qt::white,
                                  QColor(0, 0, 0, 170));
        }
        // The spot is the whole cell, picture and label together, not just the picture.
        spot(spotName, cell);
    }

    void paintWallpaper() {
        // The wallpaper covers only the part of the screen above the taskbar. taskbar() fills the
        // strip below it.
        const QRectF screen(0, 0, kScreenWidth, kTaskbarTop);
        // The gradient runs from the top down to y 420. Below that line, Qt's default pad spread
        // keeps the last stop's colour, although the hill covers most of that area.
        QLinearGradient sky(screen.topLeft(), QPointF(0, 420));
        sky.setColorAt(0, QColor(0x1e, 0x5c, 0xd0));
        sky.setColorAt(0.6, QColor(0x5a, 0x9a, 0xf0));
        sky.setColorAt(1, QColor(0xa8, 0xd0, 0xff));
        m_p.fillRect(screen, sky);
        m_p.setPen(Qt::NoPen);
        // Four soft clouds. Each is an ellipse filled with a radial gradient that fades from
        // translucent white at its centre to fully transparent at half its width.
        for (const QRectF& cloud : {QRectF(420, 70, 180, 40), QRectF(520, 54, 120, 36), QRectF(180, 120, 140, 30),
                                    QRectF(640, 150, 130, 28)}) {
            QRadialGradient soft(cloud.center(), cloud.width() / 2);
            soft.setColorAt(0, QColor(255, 255, 255, 150));
            soft.setColorAt(1, QColor(255, 255, 255, 0));
            m_p.setBrush(soft);
            m_p.drawEllipse(cloud);
        }
        // The hill: from y 380 at the left edge, a cubic curve to y 400 at the right edge, then
        // closed along the taskbar's top. Its grass gradient starts at y 320, above the curve's
        // highest point.
        QPainterPath hill;
        hill.moveTo(0, 380);
        hill.cubicTo(QPointF(220, 300), QPointF(520, 330), QPointF(800, 400));
        hill.lineTo(800, kTaskbarTop);
        hill.lineTo(0, kTaskbarTop);
        hill.closeSubpath();
        QLinearGradient grass(QPointF(0, 320), QPointF(0, kTaskbarTop));
        grass.setColorAt(0, QColor(0x8c, 0xd0, 0x48));
        grass.setColorAt(0.5, QColor(0x4c, 0xa8, 0x2c));
        grass.setColorAt(1, QColor(0x2c, 0x78, 0x1c));
        m_p.setBrush(grass);
        m_p.drawPath(hill);
    }

    void taskbar(const QString& taskButton) {
        const QRectF bar(0, kTaskbarTop, kScreenWidth, kTaskbarHeight);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, QColor(0x3c, 0x8c, 0xf8));
        g.setColorAt(0.12, QColor(0x24, 0x5e, 0xdc));
        g.setColorAt(0.9, QColor(0x1c, 0x50, 0xd0));
        g.setColorAt(1, QColor(0x14, 0x40, 0xb0));
        // The bar spans the full width of the screen, under the Start button and the tray, which
        // are drawn over it.
        m_p.fillRect(bar, g);

        const QRectF start(0, kTaskbarTop, 98, kTaskbarHeight);
        QPainterPath shape;
        // The rounded rectangle extends 10 pixels left of the screen and is then clipped to the
        // button, so only its right-hand corners show rounded.
        shape.addRoundedRect(start.adjusted(-10, 0, 0, 0), 12, 12);
        QLinearGradient green(start.topLeft(), start.bottomLeft());
        green.setColorAt(0, QColor(0x5c, 0xb8, 0x5c));
        green.setColorAt(0.2, QColor(0x3c, 0x9c, 0x3c));
        green.setColorAt(1, QColor(0x2c, 0x7c, 0x2c));
        // save and restore keep the clip rectangle from reaching the emblem, the caption and
        // everything drawn after them.
        m_p.save();
        m_p.setClipRect(start);
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(green);
        m_p.drawPath(shape);
        m_p.restore();
        xp::paintEmblem(m_p, QRectF(8, kTaskbarTop + 5, 20, 20));
        m_p.setFont(xp::font(17, true));
        xp::paintShadowedText(m_p, QRectF(32, kTaskbarTop, 64, kTaskbarHeight), Qt::AlignVCenter | Qt::AlignLeft,
                              QStringLiteral("开始"), Qt::white, QColor(0, 0, 0, 140));
        // The start spot covers the whole 98 pixel button, including the emblem and the caption.
        spot(QStringLiteral("start"), start);

        // A scene that passes no title gets no task button. The bare desktop and the Start menu
        // scenes pass none.
        if (!taskButton.isEmpty()) {
            // A single task button, 160 pixels wide at x 108. There is room for one open window
            // only.
            const QRectF button(108, kTaskbarTop + 3, 160, 24);
            m_p.setPen(QPen(QColor(0x10, 0x30, 0x90), 1));
            m_p.setBrush(QColor(0x1c, 0x48, 0xb8));
            m_p.drawRoundedRect(button, 3, 3);
            m_p.setPen(Qt::white);
            m_p.setFont(xp::font(12));
            // A long title ends in "..." as the taskbar shortens it.
            const QRectF caption = button.adjusted(8, 0, -4, 0);
            m_p.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(m_p.font()).elidedText(taskButton, Qt::ElideRight, caption.width()));
        }

        // The tray takes the rightmost 90 pixels of the taskbar. The fixed clock text is centred
        // in it, and the clock spot covers the whole tray.
        const QRectF tray(kScreenWidth - 90, kTaskbarTop, 90, kTaskbarHeight);
        m_p.fillRect(tray, vertical(tray, QColor(0x1c, 0x9c, 0xf0), QColor(0x10, 0x70, 0xd8)));
        m_p.setPen(QColor(0x10, 0x40, 0x90));
        m_p.drawLine(tray.topLeft(), tray.bottomLeft());
        m_p.setPen(Qt::white);
        m_p.setFont(xp::font(12));
        m_p.drawText(tray, Qt::AlignCenter, QStringLiteral("10:30"));
        spot(QStringLiteral("clock"), tray);
    }

    // An XP window frame; returns the client rectangle.
    QRectF window(const QRectF& frame, const QString& title, Icon icon, const QString& closeSpot = {},
                  bool onlyClose = false) {
        // The frame's outline has rounded top corners of radius 8 and square bottom corners: it
        // runs up the left side, arcs over both top corners and closes along the bottom.
        QPainterPath outline;
        const qreal radius = 8;
        outline.moveTo(frame.left(), frame.bottom());
        outline.lineTo(frame.left(), frame.top() + radius);
        outline.arcTo(QRectF(frame.left(), frame.top(), 2 * radius, 2 * radius), 180, -90);
        outline.lineTo(frame.right() - radius, frame.top());
        outline.arcTo(QRectF(frame.right() - 2 * radius, frame.top(), 2 * radius, 2 * radius), 90, -90);
        outline.lineTo(frame.right(), frame.bottom());
        outline.closeSubpath();
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(xp::kFrameBlue);
        m_p.drawPath(outline);
        // The title band is clipped to the outline so it keeps the rounded corners.
        m_p.save();
        m_p.setClipPath(outline);
        // The band is filled at y 0 after translating to the frame's top, so xp::titleGradient(0)
        // is laid out from the band's own top edge rather than from the screen's.
        m_p.translate(0, frame.top());
        m_p.fillRect(QRectF(frame.left(), 0, frame.width(), kWindowTitle), xp::titleGradient(0));
        m_p.restore();
        paintIcon(m_p, QRectF(frame.left() + 6, frame.top() + 6, 18, 18), icon);
        m_p.setFont(xp::font(13, true));
        // The title text starts 28 pixels in, past the icon. Its width is the frame's width minus
        // 110 pixels, which leaves room for the three caption buttons on the right.
        xp::paintShadowedText(m_p, QRectF(frame.left() + 28, frame.top(), frame.width() - 110, kWindowTitle),
                              Qt::AlignVCenter | Qt::AlignLeft, title, Qt::white, QColor(0x0a, 0x18, 0x60, 170));
        // The caption buttons are 21 pixels square and sit 5 pixels below the frame's top. The
        // close button is 5 pixels from the right edge, and the others follow leftward with 2
        // pixel gaps. For kExplorerFrame, whose right edge is at 646, close starts at x 620,
        // maximise at 597 and minimise at 574.
        const qreal size = 21;
        const qreal top = frame.top() + 5;
        const QRectF close(frame.right() - 5 - size, top, size, size);
        const QRectF maximise(close.left() - 2 - size, top, size, size);
        const QRectF minimise(maximise.left() - 2 - size, top, size, size);
        // Dialogs pass onlyClose, so they get no minimise or maximise button and the title band
        // shows only the close button.
        if (!onlyClose) {
            xp::paintCaptionButton(m_p, minimise, xp::ButtonFrame::Normal, xp::CaptionGlyph::Minimise, Qt::NoBrush);
            xp::paintCaptionButton(m_p, maximise, xp::ButtonFrame::Normal, xp::CaptionGlyph::Minimise, Qt::NoBrush);
            // The maximise glyph: a box over the minimise bar's place.
            m_p.setPen(QPen(Qt::white, 2));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(maximise.adjusted(5, 5, -5, -5));
        }
        xp::paintCaptionButton(m_p, close, xp::ButtonFrame::Normal, xp::CaptionGlyph::Close, Qt::NoBrush);
        // Only the close button can get a spot, and only when closeSpot is not empty.
        spot(closeSpot, close);
        // The client area is the frame less the title band at the top and the 4 pixel border
        // elsewhere. For kExplorerFrame (36, 20, 610, 430) it is (40, 50, 602, 396).
        const QRectF client(frame.left() + kFrame, frame.top() + kWindowTitle, frame.width() - 2 * kFrame,
                            frame.height() - kWindowTitle - kFrame);
        // The client area is filled with the face colour. Callers then paint menu bars, fields or
        // content over it.
        m_p.fillRect(client, kFace);
        return client;
    }

    // A menu bar; the spots are "menu." followed by the position's key, and the open menu's title is
    // highlighted. Returns the places of the titles.
    QList<QRectF> menuBar(const QRectF& client, const QStringList& titles, const QStringList& keys = {},
                          int open = -1) {
        // The menu bar is 22 pixels tall. windowFrame and searchWindow both count on this height
        // when they place what comes under it.
        const QRectF bar(client.left(), client.top(), client.width(), 22);
        m_p.fillRect(bar, kFace);
        m_p.setFont(xp::font(12));
        QList<QRectF> places;
        // The first title starts 4 pixels in. Each title is 14 pixels wider than its text, and the
        // next title starts where the previous one ends.
        qreal x = bar.left() + 4;
        for (int i = 0; i < titles.size(); ++i) {
            const qreal w = QFontMetricsF(m_p.font()).horizontalAdvance(titles[i]) + 14;
            const QRectF item(x, bar.top() + 2, w, 18);
            // An open index of -1, the default, highlights no title.
            if (i == open)
                m_p.fillRect(item, kMenuHilite);
            m_p.setPen(i == open ? QColor(Qt::white) : xp::kText);
            m_p.drawText(item, Qt::AlignCenter, titles[i]);
            // A title with no key at the same position gets no spot. The calculator and Paint pass
            // no keys at all, so their menu bars have no spots.
            if (i < keys.size())
                spot(QStringLiteral("menu.") + keys[i], item);
            places << item;
            x += w;
        }
        m_p.setPen(QColor(0xc8, 0xc4, 0xb0));
        m_p.drawLine(bar.bottomLeft(), bar.bottomRight());
        return places;
    }

    // A drop-down menu under `title`; items with a spot name get one; "-" is a separator.
    void dropDown(const QRectF& title, const QList<std::pair<QString, QString>>& items) {
        // A drop-down opens one pixel below its title's bottom edge, aligned with the title's left
        // edge.
        popUp(QPointF(title.left(), title.bottom() + 1), items);
    }

    // A menu whose top left corner is at `at`: a drop-down, or a right-click menu at the pointer.
    void popUp(const QPointF& at, const QList<std::pair<QString, QString>>& items) {
        // The menu's height is 4 pixels plus 21 for each item and 7 for each separator. The tools
        // drop-down, with four items and one separator, is 4 + 84 + 7 = 95 pixels tall.
        qreal height = 4;
        for (const auto& [spotName, label] : items)
            height += label == u"-" ? 7 : 21;
        // Every menu is 190 pixels wide, whatever its labels are.
        const QRectF menu(at.x(), at.y(), 190, height);
        m_p.setPen(QColor(0, 0, 0, 60));
        m_p.setBrush(QColor(0, 0, 0, 40));
        // The shadow is the menu's own rectangle offset 3 pixels right and down, drawn before the
        // menu so the menu covers most of it.
        m_p.drawRect(menu.translated(3, 3));
        m_p.setPen(QColor(0xa0, 0xa0, 0xa0));
        m_p.setBrush(Qt::white);
        m_p.drawRect(menu);
        // The rows start 2 pixels inside the menu's top. A separator takes 7 pixels and a row 21,
        // the same amounts used for the height above, so the last row ends 2 pixels above the
        // bottom.
        qreal y = menu.top() + 2;
        m_p.setFont(xp::font(12));
        for (const auto& [spotName, label] : items) {
            if (label == u"-") {
                m_p.setPen(QColor(0xc8, 0xc8, 0xc8));
                m_p.drawLine(QPointF(menu.left() + 4, y + 3), QPointF(menu.right() - 4, y + 3));
                y += 7;
                continue;
            }
            // A row is inset 2 pixels on each side. Its text starts 24 pixels in, and the spot
            // covers the full row width, not only the text.
            const QRectF row(menu.left() + 2, y, menu.width() - 4, 21);
            m_p.setPen(xp::kText);
            m_p.drawText(row.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
            spot(spotName, row);
            y += 21;
        }
    }

    // The window of an explorer scene, its menu titles and the body under its address bar.
    struct ExplorerFrame {
        QList<QRectF> titles;
        QRectF body;
    };

    // Draws a normal explorer window in order: frame, menu bar, the chrome's toolbar strip and the
    // address bar. It returns the menu titles' places and the body that remains below the address
    // bar.
    ExplorerFrame windowFrame(const ExplorerSpec& s) {
        const QRectF client = window(s.frame, s.title, s.icon, QStringLiteral("win.close"));
        // The menu title that is open comes from openMenu: 工具 opens index 4, 文件 opens index 0, and
        // any other value highlights nothing.
        const auto titles = menuBar(client,
                                    {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                                     QStringLiteral("收藏(A)"), QStringLiteral("工具(T)"), QStringLiteral("帮助(H)")},
                                    {QStringLiteral("file"), QStringLiteral("edit"), QStringLiteral("view"),
                                     QStringLiteral("favorites"), QStringLiteral("tools"), QStringLiteral("help")},
                                    s.openMenu == u"工具"   ? 4
                                    : s.openMenu == u"文件" ? 0
                                                            : -1);

        // The toolbar is the chrome's, cut to the window's width.
        const QImage strip = toolbarPicture();
        // The toolbar sits under the 22 pixel menu bar and is as tall as the chrome's strip. It is
        // cut to the client area's width.
        const QRectF tools(client.left(), client.top() + 22, client.width(), strip.height());
        toolbar(tools, strip);
        const QRectF address(client.left(), tools.bottom(), client.width(), 26);
        addressBar(address, s);
        // The body is the rest of the client area below the address bar. explorer() splits it into
        // the task pane and the content area.
        return {titles, QRectF(client.left(), address.bottom(), client.width(), client.bottom() - address.bottom())};
    }

    // A maximised explorer window as the desktop's chrome assumes one: its title band along the top
    // of the screen, then the chrome's own menu bar and toolbar pictures at the chrome's places, the
    // address bar and the body down to the taskbar. The menu titles' and toolbar buttons' spots are
    // the chrome's hot spots.
    ExplorerFrame maximisedFrame(const ExplorerSpec& s) {
        namespace L = desktop::layout;
        // A maximised window's title band is 27 pixels tall across the full screen width. There is
        // no frame or border, and only the close button gets a spot.
        const QRectF band(0, 0, kScreenWidth, kMaximisedTitle);
        m_p.fillRect(band, xp::titleGradient(0));
        paintIcon(m_p, QRectF(6, 4, 18, 18), s.icon);
        m_p.setFont(xp::font(13, true));
        xp::paintShadowedText(m_p, QRectF(28, 0, 600, kMaximisedTitle), Qt::AlignVCenter | Qt::AlignLeft, s.title,
                              Qt::white, QColor(0x0a, 0x18, 0x60, 170));
        const qreal size = 21;
        // The caption buttons sit 3 pixels from the top and from the right edge, with 2 pixel gaps
        // between them.
        const QRectF close(kScreenWidth - 3 - size, 3, size, size);
        const QRectF restore(close.left() - 2 - size, 3, size, size);
        const QRectF minimise(restore.left() - 2 - size, 3, size, size);
        xp::paintCaptionButton(m_p, minimise, xp::ButtonFrame::Normal, xp::CaptionGlyph::Minimise, Qt::NoBrush);
        xp::paintCaptionButton(m_p, restore, xp::ButtonFrame::Normal, xp::CaptionGlyph::Minimise, Qt::NoBrush);
        // The restore glyph: two boxes over the minimise bar's place.
        m_p.fillRect(restore.adjusted(4, 4, -4, -4), xp::kTitleBlue);
        m_p.setPen(QPen(Qt::white, 1.5));
        m_p.setBrush(Qt::NoBrush);
        m_p.drawRect(restore.adjusted(8, 5, -5, -8));
        m_p.drawRect(restore.adjusted(5, 8, -8, -5));
        xp::paintCaptionButton(m_p, close, xp::ButtonFrame::Normal, xp::CaptionGlyph::Close, Qt::NoBrush);
        spot(QStringLiteral("win.close"), close);

        // The chrome's menu panel and toolbar panel places, converted from layout units to pixels
        // by dividing by 15.
        const QPointF menuPlace(L::kMenuPanel.left / 15, L::kMenuPanel.top / 15);
        const QPointF toolPlace(L::kToolPanel.left / 15, L::kToolPanel.top / 15);
        // Face colour fills the area from the title band down to the toolbar's top, behind the
        // menu bar picture.
        m_p.fillRect(QRectF(0, kMaximisedTitle, kScreenWidth, toolPlace.y() - kMaximisedTitle), kFace);
        const QImage bar = menuBarPicture(u'A');
        m_p.drawImage(menuPlace, bar);
        QList<QRectF> titles;
        const QStringList keys{QStringLiteral("file"),      QStringLiteral("edit"),  QStringLiteral("view"),
                               QStringLiteral("favorites"), QStringLiteral("tools"), QStringLiteral("help")};
        // Title spots come from the chrome's own menu bar layout for the same variant that
        // menuBarPicture draws. If the layout gives nothing, no menu spots are recorded and titles
        // stays empty.
        if (const auto row = L::menuBarLayout(u'A', 1, 1))
            for (int i = 0; i < keys.size(); ++i) {
                // One rectangle is read for each of the six keys, so the layout must hold at least
                // six entries.
                const L::Rect& r = (*row)[std::size_t(i)];
                const QRectF title(menuPlace.x() + r.left / 15, menuPlace.y() + r.top / 15, r.width / 15,
                                   r.height / 15);
                spot(QStringLiteral("menu.") + keys[i], title);
                titles << title;
            }
        const QImage tools = toolbarPicture();
        // The toolbar strip is placed at the chrome's toolbar place and spans the full screen
        // width.
        toolbar(QRectF(toolPlace.x(), toolPlace.y(), kScreenWidth, tools.height()), tools);

        // The address bar fills the space from under the toolbar down to the top of the chrome's
        // control panel. A control panel picture laid at that place, as the controlpanel.max scene
        // does, meets it without a gap.
        const QRectF address(0, toolPlace.y() + tools.height(), kScreenWidth,
                             L::kCtrlPanel.top / 15 - toolPlace.y() - tools.height());
        addressBar(address, s);
        // The open title is marked with a translucent highlight (alpha 90) over the menu bar
        // picture. 工具 marks the tools title, and any other non-empty value marks the file title.
        if (!s.openMenu.isEmpty())
            for (int i = 0; i < titles.size(); ++i)
                if (keys[i] == (s.openMenu == u"工具" ? u"tools" : u"file"))
                    m_p.fillRect(titles[i], QColor(kMenuHilite.red(), kMenuHilite.green(), kMenuHilite.blue(), 90));
        // The body runs from under the address bar down to the taskbar's top.
        return {titles, QRectF(0, address.bottom(), kScreenWidth, kTaskbarTop - address.bottom())};
    }

    // The chrome's toolbar picture in `place`, clipped to it; its buttons' spots are their hot spots.
    void toolbar(const QRectF& place, const QImage& strip) {
        // The place is filled with face colour first, so the area past a strip narrower than the
        // place shows face colour.
        m_p.fillRect(place, kFace);
        m_p.save();
        m_p.setClipRect(place);
        m_p.drawImage(place.topLeft(), strip);
        m_p.restore();
        // The five buttons' spots are hot spots 11 to 15. They are laid out with no panel offset
        // and then shifted to the strip's top left.
        const char16_t* toolSpots[] = {u"tb.back", u"tb.forward", u"tb.up", u"tb.search", u"tb.folders"};
        for (int i = 0; i < int(std::size(toolSpots)); ++i)
            spot(QString::fromUtf16(toolSpots[i]),
                 hotSpotRect(11 + i, {0, 0}).translated(place.topLeft()).intersected(place));
    }

    void addressBar(const QRectF& address, const ExplorerSpec& s) {
        m_p.fillRect(address, kFace);
        m_p.setPen(QColor(0x70, 0x70, 0x70));
        m_p.setFont(xp::font(12));
        m_p.drawText(QRectF(address.left() + 6, address.top(), 60, address.height()), Qt::AlignVCenter,
                     QStringLiteral("地址(D)"));
        // The address field starts 62 pixels in, is 20 pixels tall and centred in the bar, and is
        // 120 pixels shorter than the bar to leave room for the go label. It shows the spec's icon
        // and address text but has no spot.
        const QRectF field(address.left() + 62, address.top() + (address.height() - 20) / 2, address.width() - 120, 20);
        m_p.setPen(QColor(0x7f, 0x9d, 0xb9));
        m_p.setBrush(Qt::white);
        m_p.drawRect(field);
        paintIcon(m_p, QRectF(field.left() + 3, field.top() + 2, 16, 16), s.icon);
        m_p.setPen(xp::kText);
        m_p.drawText(field.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, s.address);
        const QRectF go(field.right() + 6, field.top(), 46, 20);
        m_p.drawText(go, Qt::AlignCenter, QStringLiteral("➜ 转到"));
    }

    void explorer(const ExplorerSpec& s) {
        // A maximised spec uses the chrome's layout, and any other spec gets a framed window at
        // s.frame. Either way, the task pane and content below are drawn the same way.
        const ExplorerFrame f = s.maximised ? maximisedFrame(s) : windowFrame(s);
        const QList<QRectF>& titles = f.titles;
        const QRectF& body = f.body;
        // Task pane and content
        // A maximised window's pane is the chrome's, so that the chrome's own pane lies on it unseen.
        const QRectF pane(body.left(), body.top(), s.chromePane ? kMaximisedPane : 196, body.height());
        m_p.fillRect(pane, vertical(pane, QColor(0x7b, 0xa2, 0xe7), kPaneBlue));
        // With the chrome's pane, the gradient is covered by a solid fill and the task pane
        // picture is drawn at the chrome's own place, not at the pane's corner.
        if (s.chromePane) {
            m_p.fillRect(pane, kChromePaneBlue);
            m_p.drawImage(QPointF(desktop::layout::kTaskPanel.left / 15, desktop::layout::kTaskPanel.top / 15),
                          taskPanePicture(s.chromePane));
        }
        qreal y = pane.top() + 12;
        // The scene's own task groups are skipped when the chrome's pane is shown.
        for (const TaskGroup& group : s.chromePane ? QList<TaskGroup>{} : s.tasks) {
            // Each group's heading is inset 12 pixels from the pane's sides and is 24 pixels tall.
            const QRectF head(pane.left() + 12, y, pane.width() - 24, 24);
            QPainterPath headShape;
            headShape.addRoundedRect(head, 5, 5);
            m_p.setPen(Qt::NoPen);
            m_p.setBrush(vertical(head, Qt::white, QColor(0xc6, 0xd3, 0xf7)));
            m_p.drawPath(headShape);
            m_p.setPen(QColor(0x21, 0x5d, 0xc6));
            m_p.setFont(xp::font(12, true));
            m_p.drawText(head.adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, group.title);
            // A link too long for one line goes on to a second, as XP wraps it.
            m_p.setFont(xp::font(12));
            const QFontMetricsF metrics(m_p.font());
            // Room for a link's text: the heading's width less 12 pixels of margin and 24 pixels
            // for the icon. In the 196 pixel pane this is 172 - 36 = 136 pixels.
            const qreal textRoom = head.width() - 12 - 24;
            const auto rowHeight = [&](const TaskLink& link) {
                // A link wider than that room gets a 38 pixel row, enough for two lines. Any other
                // link gets a 22 pixel row.
                return metrics.horizontalAdvance(link.label) > textRoom ? 38.0 : 22.0;
            };
            // The list box's height is 10 pixels plus the height of every row, so each group grows
            // with its links.
            qreal listHeight = 10;
            for (const TaskLink& link : group.links)
                listHeight += rowHeight(link);
            const QRectF list(head.left(), head.bottom(), head.width(), listHeight);
            m_p.fillRect(list, QColor(0xd6, 0xdf, 0xf7));
            m_p.setPen(Qt::white);
            m_p.drawRect(list);
            // Rows start 6 pixels inside the list's top. The remaining 4 of the 10 spare pixels
            // fall below the last row.
            qreal ly = list.top() + 6;
            for (const TaskLink& link : group.links) {
                const QRectF row(list.left() + 8, ly, list.width() - 12, rowHeight(link));
                paintIcon(m_p, QRectF(row.left(), row.top() + 3, 16, 16), Icon::Run);
                m_p.setPen(kPaneLink);
                const QRectF linkRoom = row.adjusted(22, 3, 0, 0);
                // The label is wrapped before drawing, and TextWrapAnywhere also breaks a word
                // that still does not fit.
                m_p.drawText(linkRoom, Qt::AlignTop | Qt::AlignLeft | Qt::TextWrapAnywhere,
                             xp::wrapped(m_p.font(), link.label, linkRoom.width()));
                // The spot covers the icon and the text as far as the text reaches, capped at the
                // text room. For example, a 60 pixel label gives a spot 84 pixels wide, and a 200
                // pixel label gives 136 + 24 = 160.
                const qreal textWidth = std::min(metrics.horizontalAdvance(link.label), textRoom) + 24;
                spot(link.spot, QRectF(row.left(), row.top(), std::min(textWidth, row.width()), row.height()));
                ly += row.height();
            }
            // The next group starts 12 pixels below this group's list.
            y = list.bottom() + 12;
        }
        // The content area is the body to the right of the pane and is filled white.
        const QRectF content(pane.right(), body.top(), body.right() - pane.right(), body.height());
        m_p.fillRect(content, Qt::white);
        // Items start 10 pixels below the content's top, or 28 pixels further down when there is a
        // group title with its underline.
        qreal top = content.top() + 10;
        if (!s.groupTitle.isEmpty()) {
            m_p.setPen(QColor(0x21, 0x5d, 0xc6));
            m_p.setFont(xp::font(12, true));
            m_p.drawText(QRectF(content.left() + 12, top, content.width() - 24, 18), Qt::AlignVCenter, s.groupTitle);
            m_p.setPen(QColor(0x7b, 0xa2, 0xe7));
            m_p.drawLine(QPointF(content.left() + 12, top + 20), QPointF(content.right() - 24, top + 20));
            top += 28;
        }
        // Columns share the content width less 20 pixels. In a normal window, 602 - 196 = 406
        // pixels gives (406 - 20) / 4 = 96.5 pixels per cell with four columns.
        const qreal cellWidth = (content.width() - 20) / s.columns;
        for (int i = 0; i < s.items.size(); ++i) {
            const ExplorerItem& item = s.items[i];
            // Item i goes in column i % columns and row i / columns. Rows are 84 pixels apart and
            // each cell is 80 pixels tall.
            const QRectF cell(content.left() + 10 + (i % s.columns) * cellWidth, top + (i / s.columns) * 84, cellWidth,
                              80);
            // A 44 pixel icon is centred in the cell 4 pixels below its top, with the label room
            // 50 pixels below the top.
            paintIcon(m_p, QRectF(cell.center().x() - 22, cell.top() + 4, 44, 44), item.icon);
            m_p.setPen(xp::kText);
            m_p.setFont(xp::font(12));
            const QRectF labelRoom(cell.left() + 2, cell.top() + 50, cell.width() - 4, 30);
            m_p.drawText(labelRoom, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         xp::wrapped(m_p.font(), item.label, labelRoom.width()));
            // An item's spot is its cell narrowed by 6 pixels on each side, so neighbouring items'
            // spots do not touch.
            spot(item.spot, cell.adjusted(6, 0, -6, 0));
        }
        // The white space under the items, where a click leaves whatever is being edited.
        const qsizetype rows = (s.items.size() + s.columns - 1) / s.columns;
        // The blank area starts 8 pixels under the last row of cells.
        const qreal blankTop = top + rows * 84 + 8;
        // area.blank is recorded only when more than 40 pixels of white are left below the items.
        // A full window gets no such spot.
        if (content.bottom() - blankTop > 40)
            spot(QStringLiteral("area.blank"),
                 QRectF(content.left() + 10, blankTop, content.width() - 20, content.bottom() - blankTop - 8));
        // Drop-downs are drawn last so they cover the pane and the content. QList::value gives an
        // empty rectangle when the titles list is too short, and the menu then opens at the
        // screen's top left.
        if (s.openMenu == u"工具")
            dropDown(titles.value(4), {{QStringLiteral("menu.mapdrive"), QStringLiteral("映射网络驱动器(N)...")},
                                       {QString(), QStringLiteral("断开网络驱动器(D)...")},
                                       {QString(), QStringLiteral("同步(S)...")},
                                       {QString(), QStringLiteral("-")},
                                       {QStringLiteral("menu.folderoptions"), QStringLiteral("文件夹选项(O)...")}});
        else if (s.openMenu == u"文件")
            dropDown(titles.value(0), {{QString(), QStringLiteral("创建快捷方式(S)")},
                                       {QString(), QStringLiteral("删除(D)")},
                                       {QString(), QStringLiteral("重命名(M)")},
                                       {QString(), QStringLiteral("属性(R)")},
                                       {QString(), QStringLiteral("-")},
                                       {QStringLiteral("menu.close"), QStringLiteral("关闭(C)")}});
    }

    // A dialog's frame and body; returns the body.
    QRectF dialog(const QRectF& frame, const QString& title, const QString& closeSpot = QStringLiteral("btn.close")) {
        // Dialogs have only a close button on their title band.
        return window(frame, title, Icon::System, closeSpot, true);
    }

    // A face-coloured push button whose spot, if named, is its whole rectangle.
    void pushButton(const QRectF& r, const QString& caption, const QString& spotName) {
        xp::paintPushButton(m_p, r, xp::ButtonFrame::Normal, caption, kFace);
        spot(spotName, r);
    }

    // Tabs are laid out left to right, each 16 pixels wider than its name. The selected tab has
    // the full strip height, and the others start 2 pixels lower. A tab with no name at the same
    // index in spots gets no spot.
    void tabs(const QRectF& strip, const QStringList& names, int selected, const QStringList& spots = {}) {
        qreal x = strip.left();
        m_p.setFont(xp::font(12));
        QRectF chosen;
        for (int i = 0; i < names.size(); ++i) {
            const qreal w = QFontMetricsF(m_p.font()).horizontalAdvance(names[i]) + 16;
            const QRectF tab(x, strip.top() + (i == selected ? 0 : 2), w, strip.height() - (i == selected ? 0 : 2));
            m_p.setPen(QColor(0x91, 0x9b, 0x9c));
            m_p.setBrush(i == selected ? QColor(0xfc, 0xfc, 0xfe) : QColor(0xf4, 0xf3, 0xee));
            // Each tab is drawn 4 pixels taller than the strip. Every caller draws tabPage next,
            // starting at the strip's bottom, so the page covers the tab's lower rounded corners.
            m_p.drawRoundedRect(tab.adjusted(0, 0, 0, 4), 3, 3);
            if (i == selected) {
                // The selected tab gets a 2 pixel orange line along its top edge.
                m_p.setPen(QPen(QColor(0xff, 0xc8, 0x3c), 2));
                m_p.drawLine(QPointF(tab.left() + 2, tab.top() + 1), QPointF(tab.right() - 2, tab.top() + 1));
                chosen = tab;
            }
            m_p.setPen(xp::kText);
            m_p.drawText(tab, Qt::AlignCenter, names[i]);
            if (i < spots.size())
                spot(spots[i], tab);
            x += w;
        }
    }

    // Draws the page's border and fill and returns the page's inner area, inset 10 pixels on every
    // side, for the page's contents.
    QRectF tabPage(const QRectF& r) {
        m_p.setPen(QColor(0x91, 0x9b, 0x9c));
        m_p.setBrush(QColor(0xfc, 0xfc, 0xfe));
        m_p.drawRect(r);
        return r.adjusted(10, 10, -10, -10);
    }

    // Draws text with the given size, weight and colour. The painter keeps this font and pen
    // afterwards, which notepad relies on when it measures text before calling label.
    void label(const QRectF& r, const QString& text, int size = 12, bool bold = false, const QColor& colour = xp::kText,
               int flags = Qt::AlignVCenter | Qt::AlignLeft) {
        m_p.setFont(xp::font(size, bold));
        m_p.setPen(colour);
        // Word wrap is always added to the caller's flags, and the text is pre-wrapped to the
        // rectangle's width.
        m_p.drawText(r, flags | Qt::TextWordWrap, xp::wrapped(m_p.font(), text, r.width()));
    }

    // A white edit box whose text is drawn by label, so the painter's font and pen are changed as
    // well.
    void field(const QRectF& r, const QString& text, const QString& spotName) {
        m_p.setPen(QColor(0x7f, 0x9d, 0xb9));
        m_p.setBrush(Qt::white);
        m_p.drawRect(r);
        // The text is inset 4 pixels on the left and right inside the box.
        label(r.adjusted(4, 0, -4, 0), text);
        spot(spotName, r);
    }

    // A translucent grey over the whole screen, taskbar included, drawn after the desktop so that
    // a dialog drawn next stands out.
    void dimScreen() { m_p.fillRect(QRectF(0, 0, kScreenWidth, kScreenHeight), QColor(0x40, 0x40, 0x40, 130)); }

private:
    // The scene's picture. The painter is begun on it in the constructor and ended in finish.
    QImage m_image;
    QPainter m_p;
    // Spot name to whole-pixel rectangle. Spots are only ever added or replaced, never removed
    // while the scene is painted.
    QHash<QString, QRect> m_spots;
};

// The scenes

const QRect kExplorerFrame(36, 20, 610, 430);

// The My Computer window with five items: two folders and three drives. openMenu is passed through
// to explorer(), which opens the tools menu for 工具 and the file menu for 文件.
ExplorerSpec myComputer(const QString& openMenu = {}) {
    ExplorerSpec s;
    s.title = QStringLiteral("我的电脑");
    s.icon = Icon::Computer;
    s.address = QStringLiteral("我的电脑");
    s.frame = kExplorerFrame;
    s.tasks = {{QStringLiteral("系统任务"),
                {{QStringLiteral("task.sysinfo"), QStringLiteral("查看系统信息")},
                 {QStringLiteral("task.addremove"), QStringLiteral("添加/删除程序")},
                 {QStringLiteral("task.control"), QStringLiteral("更改一个设置")}}},
               {QStringLiteral("其它位置"),
                {{QStringLiteral("task.network"), QStringLiteral("网上邻居")},
                 {QStringLiteral("task.mydocs"), QStringLiteral("我的文档")}}}};
    s.groupTitle = QStringLiteral("在这台计算机上存储的文件和硬盘");
    s.items = {{QStringLiteral("item.shared"), QStringLiteral("共享文档"), Icon::SharedFolder},
               {QStringLiteral("item.admindocs"), QStringLiteral("Administrator 的文档"), Icon::Documents},
               {QStringLiteral("item.c"), QStringLiteral("本地磁盘 (C:)"), Icon::Drive},
               {QStringLiteral("item.d"), QStringLiteral("本地磁盘 (D:)"), Icon::Drive},
               {QStringLiteral("item.e"), QStringLiteral("DVD 驱动器 (E:)"), Icon::CdDrive}};
    s.openMenu = openMenu;
    return s;
}

// The common folder window at kExplorerFrame. The group title stays empty and the column count
// stays at the default of four.
ExplorerSpec folderWindow(const QString& title, Icon icon, const QString& address, QList<ExplorerItem> items,
                          QList<TaskGroup> tasks) {
    ExplorerSpec s;
    s.title = title;
    s.icon = icon;
    s.address = address;
    s.frame = kExplorerFrame;
    s.items = std::move(items);
    s.tasks = std::move(tasks);
    return s;
}

// Folder tasks shared by several folder scenes. Their links carry spots, so they answer clicks in
// every scene that uses them.
const TaskGroup kFolderTasks{QStringLiteral("文件和文件夹任务"),
                             {{QStringLiteral("task.newfolder"), QStringLiteral("创建一个新文件夹")},
                              {QStringLiteral("task.publish"), QStringLiteral("将这个文件夹发布到 Web")},
                              {QStringLiteral("task.share"), QStringLiteral("共享此文件夹")}}};
// Links to other places. Their spot names are the same in every scene that shows this group.
const TaskGroup kOtherPlaces{QStringLiteral("其它位置"),
                             {{QStringLiteral("task.desktop"), QStringLiteral("桌面")},
                              {QStringLiteral("task.mycomputer"), QStringLiteral("我的电脑")},
                              {QStringLiteral("task.network"), QStringLiteral("网上邻居")}}};

// The five items of My Documents. withNewFolder adds the named folder 学习资料 as a sixth item with
// spot item.newfolder.
QList<ExplorerItem> myDocumentsItems(bool withNewFolder) {
    QList<ExplorerItem> items{{QStringLiteral("item.music"), QStringLiteral("我的音乐"), Icon::Music},
                              {QStringLiteral("item.pictures"), QStringLiteral("我的图片"), Icon::Pictures},
                              {QStringLiteral("item.video"), QStringLiteral("我的视频"), Icon::Video},
                              {QStringLiteral("item.report"), QStringLiteral("工作报告.doc"), Icon::WordFile},
                              {QStringLiteral("item.notes"), QStringLiteral("学习笔记.txt"), Icon::TextFile}};
    if (withNewFolder)
        items << ExplorerItem{QStringLiteral("item.newfolder"), QStringLiteral("学习资料"), Icon::Folder};
    return items;
}

// "我的文档" filling the screen, with the chrome's first task pane.
ExplorerSpec maximisedDocuments(bool withNewFolder) {
    ExplorerSpec s = folderWindow(QStringLiteral("我的文档"), Icon::Documents, QStringLiteral("我的文档"),
                                  myDocumentsItems(withNewFolder), {});
    s.maximised = true;
    s.chromePane = 1;
    return s;
}

using Painter = std::function<void(Canvas&)>;

// The desktop comes first, with the window's title as the taskbar button, and the window is drawn
// over it.
void explorerOnDesktop(Canvas& c, const ExplorerSpec& s) {
    c.desktop(s.title);
    c.explorer(s);
}

// Nine categories in three columns fill three rows. Both the normal and the maximised control
// panel scenes start from this spec.
ExplorerSpec controlPanel() {
    ExplorerSpec s = folderWindow(
        QStringLiteral("控制面板"), Icon::ControlPanel, QStringLiteral("控制面板"),
        {{QStringLiteral("cat.appearance"), QStringLiteral("外观和主题"), Icon::Appearance},
         {QStringLiteral("cat.network"), QStringLiteral("网络和 Internet 连接"), Icon::NetworkConnections},
         {QStringLiteral("cat.addremove"), QStringLiteral("添加/删除程序"), Icon::AddRemove},
         {QStringLiteral("cat.sound"), QStringLiteral("声音、语音和音频设备"), Icon::Sound},
         {QStringLiteral("cat.performance"), QStringLiteral("性能和维护"), Icon::Performance},
         {QStringLiteral("cat.printers"), QStringLiteral("打印机和其它硬件"), Icon::Printer},
         {QStringLiteral("cat.users"), QStringLiteral("用户帐户"), Icon::Users},
         {QStringLiteral("cat.datetime"), QStringLiteral("日期、时间、语言和区域设置"), Icon::DateTime},
         {QStringLiteral("cat.accessibility"), QStringLiteral("辅助功能选项"), Icon::Accessibility}},
        {{QStringLiteral("控制面板"), {{QStringLiteral("task.classic"), QStringLiteral("切换到经典视图")}}},
         {QStringLiteral("请参阅"),
          {{QStringLiteral("task.update"), QStringLiteral("Windows Update")},
           {QStringLiteral("task.help"), QStringLiteral("帮助和支持")}}}});
    s.groupTitle = QStringLiteral("选择一个类别");
    s.columns = 3;
    return s;
}

// The Start menu open over the desktop: the desktop's own Start panel at its place, so that the
// scene and the chrome's Start menu are one picture; the entries' spots are its hot spots.
void startMenu(Canvas& c) {
    // The desktop is drawn first, with no task button, so the Start menu picture lies over it.
    c.desktop();
    // The chrome's Start panel place in pixels. The picture is drawn there unscaled.
    const QPointF place(desktop::layout::kStartPanel.left / 15, desktop::layout::kStartPanel.top / 15);
    c.p().drawImage(place, startMenuPicture());
    const struct {
        const char16_t* spot;
        int hotSpot;
    } entries[] = {
        {u"sm.run", 71},     {u"sm.search", 72},     {u"sm.help", 73},     {u"sm.printers", 74},    {u"sm.control", 75},
        {u"sm.network", 76}, {u"sm.mycomputer", 77}, {u"sm.music", 78},    {u"sm.pictures", 79},    {u"sm.recent", 80},
        {u"sm.mydocs", 81},  {u"sm.logoff", 82},     {u"sm.shutdown", 83}, {u"sm.allprograms", 84}, {u"sm.wmp", 85},
        {u"sm.paint", 86},   {u"sm.notepad", 87},    {u"sm.calc", 88},     {u"sm.cmd", 89},         {u"sm.email", 90},
        {u"sm.ie", 91},
    };
    // Each entry's spot is its hot spot on the Start panel, hot spots 71 to 91, so the scene's
    // spots match the chrome's menu.
    for (const auto& e : entries)
        c.spot(QString::fromUtf16(e.spot), hotSpotRect(e.hotSpot, desktop::layout::kStartPanel));
}

// The Start menu with "所有程序" under the pointer and its cascade open, as the chrome draws them.
void startMenuAllPrograms(Canvas& c) {
    startMenu(c);
    constexpr int kAllPrograms = 84;
    // The All Programs entry's rectangle on the Start panel. Its highlighted picture is drawn over
    // the plain entry.
    const QRectF entry = hotSpotRect(kAllPrograms, desktop::layout::kStartPanel);
    c.p().drawImage(entry.topLeft(), startEntryPicture(kAllPrograms));
    // The cascade's picture at the chrome's popup place. It is drawn after the entry, so it covers
    // anything beneath where the two overlap.
    c.p().drawImage(QPointF(desktop::layout::kAllProgramsPopup.left / 15, desktop::layout::kAllProgramsPopup.top / 15),
                    popupMenuPicture(QStringLiteral("84")));
}

void runDialog(Canvas& c) {
    c.desktop();
    const QRectF frame(100, 200, 360, 190);
    // The run dialog's body is (104, 230, 352, 156), inside a frame at (100, 200) that is 360 by
    // 190 pixels.
    const QRectF body = c.dialog(frame, QStringLiteral("运行"));
    paintIcon(c.p(), QRectF(body.left() + 12, body.top() + 14, 32, 32), Icon::Run);
    c.label(QRectF(body.left() + 56, body.top() + 10, body.width() - 66, 44),
            QStringLiteral("请键入程序、文件夹、文档或 Internet 资源的名称，Windows 将为您打开它。"));
    c.label(QRectF(body.left() + 12, body.top() + 66, 60, 22), QStringLiteral("打开(O):"));
    c.field(QRectF(body.left() + 74, body.top() + 66, body.width() - 90, 22), QString(), QStringLiteral("field.open"));
    // The buttons sit 34 pixels above the body's bottom, each 75 pixels wide and 84 pixels apart
    // from the right edge. For this dialog they start at x 204, 288 and 372.
    const qreal buttonsTop = body.bottom() - 34;
    c.pushButton(QRectF(body.right() - 252, buttonsTop, 75, 23), QStringLiteral("确定"), QStringLiteral("btn.ok"));
    c.pushButton(QRectF(body.right() - 168, buttonsTop, 75, 23), QStringLiteral("取消"), QStringLiteral("btn.cancel"));
    c.pushButton(QRectF(body.right() - 84, buttonsTop, 75, 23), QStringLiteral("浏览(B)..."),
                 QStringLiteral("btn.browse"));
}

// Notepad showing `text`, all of it selected when `selected`.
void notepad(Canvas& c, const QString& text, bool formatMenu, bool selected = false) {
    // The taskbar button and the window share the title.
    c.desktop(QStringLiteral("无标题 - 记事本"));
    const QRectF client = c.window(QRectF(60, 30, 560, 380), QStringLiteral("无标题 - 记事本"), Icon::Notepad,
                                   QStringLiteral("win.close"));
    const auto titles = c.menuBar(client,
                                  {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("格式(O)"),
                                   QStringLiteral("查看(V)"), QStringLiteral("帮助(H)")},
                                  {QStringLiteral("file"), QStringLiteral("edit"), QStringLiteral("format"),
                                   QStringLiteral("view"), QStringLiteral("help")},
                                  formatMenu ? 2 : -1);
    // The text area lies under the 24 pixel menu area, with a 2 pixel margin on every side.
    const QRectF area(client.left() + 2, client.top() + 24, client.width() - 4, client.height() - 26);
    c.p().setPen(QColor(0x7f, 0x9d, 0xb9));
    c.p().setBrush(Qt::white);
    c.p().drawRect(area);
    // The text spot is inset 4 pixels at the top and left and 20 pixels at the right and bottom of
    // the area.
    c.spot(QStringLiteral("area.text"), area.adjusted(4, 4, -20, -20));
    if (!text.isEmpty()) {
        const QRectF line(area.left() + 6, area.top() + 4, area.width() - 12, 20);
        // The 14 pixel font is set before measuring, so the highlight's width matches the text
        // that label then draws at the same size. The highlight is on one line only.
        if (selected) {
            c.p().setFont(xp::font(14));
            c.p().fillRect(QRectF(line.left(), line.top() + 1, QFontMetricsF(c.p().font()).horizontalAdvance(text), 18),
                           kMenuHilite);
        }
        c.label(line, text, 14, false, selected ? QColor(Qt::white) : xp::kText);
    }
    // The format menu's drop-down hangs from the third title, which the menu bar has highlighted.
    if (formatMenu)
        c.dropDown(titles.value(2), {{QStringLiteral("menu.wordwrap"), QStringLiteral("自动换行(W)")},
                                     {QStringLiteral("menu.font"), QStringLiteral("字体(F)...")}});
}

void calculator(Canvas& c, const QString& display) {
    c.desktop(QStringLiteral("计算器"));
    const QRectF client =
        c.window(QRectF(140, 60, 300, 300), QStringLiteral("计算器"), Icon::Calculator, QStringLiteral("win.close"));
    // No keys are passed, so the calculator's menu bar gets no spots.
    c.menuBar(client, {QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"), QStringLiteral("帮助(H)")});
    const QRectF shown(client.left() + 10, client.top() + 30, client.width() - 20, 26);
    c.p().setPen(QColor(0x7f, 0x9d, 0xb9));
    c.p().setBrush(Qt::white);
    c.p().drawRect(shown);
    c.label(shown.adjusted(4, 0, -6, 0), display, 14, false, xp::kText, Qt::AlignVCenter | Qt::AlignRight);
    const QStringList rows[] = {
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("/"), QStringLiteral("sqrt")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("*"), QStringLiteral("%")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("-"), QStringLiteral("1/x")},
        {QStringLiteral("0"), QStringLiteral("+/-"), QStringLiteral("."), QStringLiteral("+"), QStringLiteral("=")},
    };
    for (int r = 0; r < 4; ++r) {
        for (int k = 0; k < 5; ++k) {
            // The digit and operator keys form a grid of 5 columns 44 pixels apart and 4 rows 40
            // pixels apart, starting 62 pixels in and 96 pixels down.
            const QRectF key(client.left() + 62 + k * 44, client.top() + 96 + r * 40, 38, 32);
            const QString caption = rows[r][k];
            xp::paintPushButton(c.p(), key, xp::ButtonFrame::Normal, caption, kFace);
            // A key's spot is key. followed by its caption, except that + becomes key.add and =
            // becomes key.equal. Other captions, such as sqrt or +/-, are used as they stand.
            QString name = caption;
            if (caption == u"+")
                name = QStringLiteral("add");
            else if (caption == u"=")
                name = QStringLiteral("equal");
            c.spot(QStringLiteral("key.") + name, key);
        }
    }
    // The memory column at the left and the edit row above the grid are painted without spots.
    for (int r = 0; r < 4; ++r) {
        const QStringList memory{QStringLiteral("MC"), QStringLiteral("MR"), QStringLiteral("MS"),
                                 QStringLiteral("M+")};
        xp::paintPushButton(c.p(), QRectF(client.left() + 10, client.top() + 96 + r * 40, 40, 32),
                            xp::ButtonFrame::Normal, memory[r], kFace);
    }
    for (int k = 0; k < 3; ++k) {
        const QStringList edit{QStringLiteral("Backspace"), QStringLiteral("CE"), QStringLiteral("C")};
        xp::paintPushButton(c.p(), QRectF(client.left() + 62 + k * 74, client.top() + 64, 68, 26),
                            xp::ButtonFrame::Normal, edit[k], kFace);
    }
}

// Paint with the tool named `chosen` pressed in its toolbox.
void paintProgram(Canvas& c, const QString& chosen) {
    c.desktop(QStringLiteral("未命名 - 画图"));
    const QRectF client =
        c.window(QRectF(40, 24, 620, 420), QStringLiteral("未命名 - 画图"), Icon::Paint, QStringLiteral("win.close"));
    c.menuBar(client, {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                       QStringLiteral("图像(I)"), QStringLiteral("颜色(C)"), QStringLiteral("帮助(H)")});
    QPainter& p = c.p();
    // The toolbox holds 16 buttons in two columns 26 pixels apart and eight rows. The tool's name
    // is both its glyph selector and its spot suffix.
    const QRectF toolbox(client.left() + 4, client.top() + 28, 56, 220);
    const char16_t* tools[] = {u"select", u"lasso", u"eraser", u"fill",  u"picker", u"zoom", u"pencil",  u"brush",
                               u"spray",  u"text",  u"line",   u"curve", u"rect",   u"poly", u"ellipse", u"round"};
    for (int i = 0; i < 16; ++i) {
        const QRectF b(toolbox.left() + (i % 2) * 26, toolbox.top() + (i / 2) * 26, 25, 25);
        const QString name = QString::fromUtf16(tools[i]);
        // Only the button whose name equals chosen is pressed. An empty chosen leaves every tool
        // unpressed.
        xp::paintPushButton(p, b, name == chosen ? xp::ButtonFrame::Pressed : xp::ButtonFrame::Normal, QString(),
                            kFace);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        const QPointF m = b.center();
        if (name == u"pencil") {
            p.setPen(QPen(QColor(0xe0, 0xa0, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(m + QPointF(-6, 6), m + QPointF(5, -5));
            p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
            p.drawPoint(m + QPointF(-7, 7));
        } else if (name == u"brush") {
            p.setPen(QPen(QColor(0x80, 0x50, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(m + QPointF(-2, 2), m + QPointF(6, -6));
            p.setBrush(QColor(0x30, 0x60, 0xd0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(m.x() - 7, m.y() + 1, 6, 6));
        } else if (name == u"text") {
            p.setFont(xp::font(14, true));
            p.drawText(b, Qt::AlignCenter, QStringLiteral("A"));
        } else if (name == u"rect") {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(m.x() - 6, m.y() - 5, 12, 10));
        } else if (name == u"ellipse") {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(m.x() - 7, m.y() - 5, 14, 10));
        } else if (name == u"line") {
            p.drawLine(m + QPointF(-6, 6), m + QPointF(6, -6));
        } else if (name == u"eraser") {
            p.setBrush(QColor(0xf0, 0x90, 0xa0));
            p.drawRect(QRectF(m.x() - 6, m.y() - 4, 12, 8));
        } else if (name == u"fill") {
            p.setBrush(QColor(0x80, 0x80, 0x80));
            p.drawRect(QRectF(m.x() - 5, m.y() - 5, 9, 10));
        } else if (name == u"zoom") {
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(m.x() - 6, m.y() - 6, 9, 9));
            p.drawLine(m + QPointF(2, 2), m + QPointF(6, 6));
        } else {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(m.x() - 5, m.y() - 5, 10, 10).adjusted(0, 0, 0, 0));
        }
        // Each tool's spot is tool. followed by its name, covering its 25 pixel button.
        c.spot(QStringLiteral("tool.") + name, b);
    }
    // The grey work area fills the space to the right of the toolbox, leaving 80 pixels at the
    // bottom for the palette.
    const QRectF canvas(toolbox.right() + 8, client.top() + 28, client.width() - 76, client.height() - 80);
    p.fillRect(canvas, QColor(0x80, 0x80, 0x80));
    // A 360 by 240 pixel white sheet in the work area's corner.
    p.fillRect(QRectF(canvas.left() + 4, canvas.top() + 4, 360, 240), Qt::white);
    const QColor palette[] = {Qt::black,      Qt::white,  Qt::gray,        Qt::lightGray, Qt::darkRed,  Qt::red,
                              Qt::darkYellow, Qt::yellow, Qt::darkGreen,   Qt::green,     Qt::darkCyan, Qt::cyan,
                              Qt::darkBlue,   Qt::blue,   Qt::darkMagenta, Qt::magenta};
    for (int i = 0; i < 16; ++i) {
        // Swatch i is in column i / 2 and row i % 2, so the 16 colours make 8 columns of 2, 18
        // pixels apart.
        const QRectF swatch(client.left() + 60 + (i / 2) * 18, client.bottom() - 44 + (i % 2) * 18, 16, 16);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(palette[i]);
        p.drawRect(swatch);
    }
}

// A full-screen message with no desktop, no taskbar and no spots: dark bands 80 pixels tall at the
// top and bottom, the emblem and the text beside it.
void fullScreenMessage(Canvas& c, const QString& text) {
    QPainter& p = c.p();
    const QRectF screen(0, 0, kScreenWidth, kScreenHeight);
    p.fillRect(screen, vertical(screen, QColor(0x5a, 0x7e, 0xdc), QColor(0x1e, 0x3c, 0xa0)));
    p.fillRect(QRectF(0, 0, kScreenWidth, 80), QColor(0x00, 0x30, 0x9c));
    p.fillRect(QRectF(0, kScreenHeight - 80, kScreenWidth, 80), QColor(0x00, 0x30, 0x9c));
    p.fillRect(QRectF(0, 80, kScreenWidth, 2), QColor(0xa8, 0xc8, 0xff));
    p.fillRect(QRectF(0, kScreenHeight - 82, kScreenWidth, 2), QColor(0xf0, 0x8a, 0x24));
    xp::paintEmblem(p, QRectF(250, 230, 64, 64));
    p.setFont(xp::font(30, true));
    xp::paintShadowedText(p, QRectF(330, 226, 400, 72), Qt::AlignVCenter | Qt::AlignLeft, text, Qt::white);
}

void shutdownDialog(Canvas& c, bool logOff) {
    c.desktop();
    // The screen is dimmed after the desktop and before the dialog, so only the dialog stays
    // bright.
    c.dimScreen();
    QPainter& p = c.p();
    const QRectF frame(140, 140, 320, 200);
    p.fillRect(frame, QColor(0x5a, 0x7e, 0xdc));
    const QRectF head(frame.left(), frame.top(), frame.width(), 44);
    p.fillRect(head, QColor(0x00, 0x30, 0x9c));
    p.setFont(xp::font(17));
    p.setPen(Qt::white);
    p.drawText(head.adjusted(14, 0, -50, 0), Qt::AlignVCenter | Qt::AlignLeft,
               logOff ? QStringLiteral("注销 Windows") : QStringLiteral("关闭计算机"));
    xp::paintEmblem(p, QRectF(head.right() - 40, head.top() + 7, 30, 30));
    const QRectF foot(frame.left(), frame.bottom() - 44, frame.width(), 44);
    p.fillRect(foot, QColor(0x00, 0x30, 0x9c));
    // Cancel is the dialog's only push button and sits at the right of the foot band.
    c.pushButton(QRectF(foot.right() - 88, foot.top() + 11, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));

    struct Choice {
        const char16_t* spot;
        const char16_t* label;
        Icon icon;
    };
    const Choice shutdown[] = {{u"btn.standby", u"待机(S)", Icon::LogOff},
                               {u"btn.turnoff", u"关闭(U)", Icon::Shutdown},
                               {u"btn.restart", u"重新启动(R)", Icon::Performance}};
    const Choice logoff[] = {{u"btn.switch", u"切换用户(S)", Icon::Users}, {u"btn.logoff", u"注销(L)", Icon::LogOff}};
    // Two choices for logging off and three for shutting down. Each gets an equal share of the
    // frame's width: 320 / 3 is about 106.7 pixels, or 160 pixels for two.
    const int count = logOff ? 2 : 3;
    const qreal pitch = frame.width() / count;
    for (int i = 0; i < count; ++i) {
        const Choice& ch = logOff ? logoff[i] : shutdown[i];
        // Each choice's cell starts 14 pixels below the head. Its 40 pixel icon is centred at the
        // top and its label sits 6 pixels below the icon.
        const QRectF cell(frame.left() + i * pitch, head.bottom() + 14, pitch, 90);
        const QRectF button(cell.center().x() - 20, cell.top() + 6, 40, 40);
        paintIcon(p, button, ch.icon);
        p.setPen(Qt::white);
        p.setFont(xp::font(12));
        p.drawText(QRectF(cell.left(), button.bottom() + 6, cell.width(), 20), Qt::AlignCenter,
                   QString::fromUtf16(ch.label));
        // The choice's spot covers the icon and the label, 76 pixels tall and narrowed by 10
        // pixels on each side of the cell.
        c.spot(QString::fromUtf16(ch.spot), QRectF(cell.left() + 10, cell.top(), cell.width() - 20, 76));
    }
}

void confirmDelete(Canvas& c) {
    // The recycle bin window's items and task links carry no spots, but the window's close, menu
    // and toolbar spots are still recorded by windowFrame. The dialog drawn next covers the middle
    // of the window.
    explorerOnDesktop(
        c, folderWindow(QStringLiteral("回收站"), Icon::Recycle, QStringLiteral("回收站"),
                        {{QString(), QStringLiteral("旧文件.txt"), Icon::TextFile},
                         {QString(), QStringLiteral("会议记录.doc"), Icon::WordFile}},
                        {{QStringLiteral("回收站任务"),
                          {{QString(), QStringLiteral("清空回收站")}, {QString(), QStringLiteral("还原所有项目")}}}}));
    // The confirmation dialog goes over the window. Its buttons are the only new spots.
    const QRectF body = c.dialog(QRectF(170, 180, 340, 140), QStringLiteral("确认删除多个文件"));
    paintIcon(c.p(), QRectF(body.left() + 14, body.top() + 16, 32, 32), Icon::Recycle);
    c.label(QRectF(body.left() + 60, body.top() + 16, body.width() - 70, 40), QStringLiteral("确实要删除这 2 项吗？"));
    c.pushButton(QRectF(body.right() - 172, body.bottom() - 34, 75, 23), QStringLiteral("是(Y)"),
                 QStringLiteral("btn.yes"));
    c.pushButton(QRectF(body.right() - 88, body.bottom() - 34, 75, 23), QStringLiteral("否(N)"),
                 QStringLiteral("btn.no"));
}

void dateTimeDialog(Canvas& c, int tab, const QString& year = QStringLiteral("2026")) {
    c.desktop(QStringLiteral("日期和时间 属性"));
    const QRectF frame(40, 40, 420, 380);
    // The whole dialog, so that its pages can be cut out and laid over the scene one at a time.
    c.spot(QStringLiteral("dlg.frame"), frame);
    const QRectF body = c.dialog(frame, QStringLiteral("日期和时间 属性"));
    c.tabs(QRectF(body.left() + 8, body.top() + 8, 300, 22),
           {QStringLiteral("时间和日期"), QStringLiteral("时区"), QStringLiteral("Internet 时间")}, tab,
           {QStringLiteral("tab.datetime"), QStringLiteral("tab.timezone"), QStringLiteral("tab.internet")});
    // The page lies under the tabs and leaves 46 pixels at the bottom for the buttons.
    const QRectF page = c.tabPage(QRectF(body.left() + 8, body.top() + 30, body.width() - 16, body.height() - 76));
    if (tab == 0) {
        c.label(QRectF(page.left(), page.top(), 180, 20), QStringLiteral("日期(D)"), 12, true);
        // The month box shows a fixed month and has no spot. Only the year box, which shows year,
        // answers clicks.
        c.field(QRectF(page.left(), page.top() + 24, 90, 22), QStringLiteral("十二月"), QString());
        c.field(QRectF(page.left() + 100, page.top() + 24, 70, 22), year, QStringLiteral("field.year"));
        QPainter& p = c.p();
        const QRectF cal(page.left(), page.top() + 54, 170, 150);
        p.setPen(QColor(0x7f, 0x9d, 0xb9));
        p.setBrush(Qt::white);
        p.drawRect(cal);
        p.setFont(xp::font(11));
        const QStringList days{QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                               QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
        for (int d = 0; d < 7; ++d) {
            p.setPen(QColor(0x21, 0x5d, 0xc6));
            p.drawText(QRectF(cal.left() + 4 + d * 23, cal.top() + 2, 22, 18), Qt::AlignCenter, days[d]);
        }
        for (int day = 1; day <= 31; ++day) {
            // Days are shifted by one cell so the first day falls in the third column. Day 1 is in
            // cell 2 (column 2, row 0), day 17 in cell 18 (column 4, row 2) and day 31 in cell 32
            // (column 4, row 4).
            const int cell = day + 1;
            const QRectF r(cal.left() + 4 + (cell % 7) * 23, cal.top() + 22 + (cell / 7) * 21, 22, 19);
            // Day 17 is always the highlighted day, whatever year is shown.
            if (day == 17)
                p.fillRect(r, kMenuHilite);
            p.setPen(day == 17 ? QColor(Qt::white) : xp::kText);
            p.drawText(r, Qt::AlignCenter, QString::number(day));
        }
        c.label(QRectF(page.left() + 190, page.top(), 160, 20), QStringLiteral("时间(T)"), 12, true);
        paintIcon(p, QRectF(page.left() + 200, page.top() + 30, 140, 140), Icon::Clock);
        c.field(QRectF(page.left() + 220, page.top() + 182, 100, 22), QStringLiteral("10:30:00"), QString());
    } else if (tab == 2) {
        c.label(QRectF(page.left(), page.top(), page.width(), 20),
                QStringLiteral("☑ 自动与 Internet 时间服务器同步(S)"));
        c.label(QRectF(page.left(), page.top() + 34, 70, 22), QStringLiteral("服务器(E):"));
        c.field(QRectF(page.left() + 74, page.top() + 34, 180, 22), QStringLiteral("time.windows.com"),
                QStringLiteral("field.server"));
        c.pushButton(QRectF(page.left() + 264, page.top() + 34, 80, 23), QStringLiteral("立即更新(U)"),
                     QStringLiteral("btn.update"));
        c.label(QRectF(page.left(), page.top() + 74, page.width(), 44),
                QStringLiteral("下一次同步时间: 2026-12-24 于 10:30"));
        c.label(QRectF(page.left(), page.top() + 200, page.width(), 44),
                QStringLiteral("只有当您的计算机连接到 Internet 时，同步才能进行。"), 11);
    } else {
        c.label(QRectF(page.left(), page.top(), page.width(), 20), QStringLiteral("时区"), 12, true);
        c.field(QRectF(page.left(), page.top() + 26, page.width(), 22),
                QStringLiteral("(GMT+08:00) 北京，重庆，香港特别行政区，乌鲁木齐"), QStringLiteral("field.zone"));
        QPainter& p = c.p();
        const QRectF map(page.left(), page.top() + 60, page.width(), 150);
        p.fillRect(map, QColor(0x3c, 0x7c, 0xd8));
        p.setBrush(QColor(0x4c, 0xb0, 0x48));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(map.left() + 40, map.top() + 30, 110, 70));
        p.drawEllipse(QRectF(map.left() + 180, map.top() + 20, 150, 90));
        p.fillRect(QRectF(map.left() + 280, map.top(), 3, map.height()), QColor(0xff, 0xd0, 0x40));
    }
    // The three buttons are placed as in runDialog: 75 pixels wide, 84 pixels apart and 34 pixels
    // above the body's bottom.
    c.pushButton(QRectF(body.right() - 252, body.bottom() - 34, 75, 23), QStringLiteral("确定"),
                 QStringLiteral("btn.ok"));
    c.pushButton(QRectF(body.right() - 168, body.bottom() - 34, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));
    c.pushButton(QRectF(body.right() - 84, body.bottom() - 34, 75, 23), QStringLiteral("应用(A)"),
                 QStringLiteral("btn.apply"));
}

// Where the thumb of the pointer-speed slider stands: notch 0 (slow) to kSpeedNotches (fast).
constexpr int kSpeedNotches = 10;
// The notch where the thumb rests at the start. The slider.thumb spot always stands here, whatever
// thumb a scene draws.
constexpr int kSpeedStart = 4;

// The pointer options of the mouse dialog; the slider's thumb at `thumb`, or none when it is negative
// (the step lays a thumb of its own over the scene and drags that).
void mouseDialog(Canvas& c, int thumb) {
    c.desktop(QStringLiteral("鼠标 属性"));
    const QRectF body = c.dialog(QRectF(40, 40, 420, 380), QStringLiteral("鼠标 属性"));
    c.tabs(QRectF(body.left() + 8, body.top() + 8, 380, 22),
           {QStringLiteral("鼠标键"), QStringLiteral("指针"), QStringLiteral("指针选项"), QStringLiteral("轮"),
            QStringLiteral("硬件")},
           2);
    const QRectF page = c.tabPage(QRectF(body.left() + 8, body.top() + 30, body.width() - 16, body.height() - 76));
    c.label(QRectF(page.left(), page.top(), page.width(), 20), QStringLiteral("移动"), 12, true);
    paintIcon(c.p(), QRectF(page.left() + 4, page.top() + 30, 36, 36), Icon::Mouse);
    c.label(QRectF(page.left() + 56, page.top() + 26, 260, 20), QStringLiteral("选择指针移动速度(C):"));
    QPainter& p = c.p();
    const QRectF track(page.left() + 90, page.top() + 62, 220, 4);
    // With a 220 pixel track and 10 notches, the notches are 22 pixels apart.
    const qreal notch = track.width() / kSpeedNotches;
    p.setPen(QColor(0x91, 0x9b, 0x9c));
    p.setBrush(QColor(0xf0, 0xf0, 0xea));
    p.drawRect(track);
    // Eleven tick marks, one for each notch from 0 to 10, drawn 12 to 16 pixels below the track.
    for (int i = 0; i <= kSpeedNotches; ++i)
        p.drawLine(QPointF(track.left() + i * notch, track.bottom() + 12),
                   QPointF(track.left() + i * notch, track.bottom() + 16));
    c.label(QRectF(track.left() - 34, track.top() - 10, 28, 22), QStringLiteral("慢"));
    c.label(QRectF(track.right() + 10, track.top() - 10, 28, 22), QStringLiteral("快"));
    // An 11 by 21 pixel thumb whose left edge is 5 pixels before notch n. For the starting notch 4
    // this is 88 - 5 = 83 pixels along the track.
    const auto thumbAt = [&](int n) { return QRectF(track.left() + n * notch - 5, track.top() - 9, 11, 21); };
    // Both spots stand at fixed notches even when no thumb is drawn or the thumb is drawn at
    // another notch. mouse.thumb cuts its picture out along slider.thumb.
    c.spot(QStringLiteral("slider.thumb"), thumbAt(kSpeedStart));
    c.spot(QStringLiteral("slider.fast"), thumbAt(kSpeedNotches));
    if (thumb >= 0) {
        const QRectF t = thumbAt(thumb);
        QPainterPath shape;
        // The thumb's outline is a pentagon: a flat top, straight sides down to 5 pixels above the
        // bottom, then a point at the bottom centre.
        shape.moveTo(t.left(), t.top());
        shape.lineTo(t.right(), t.top());
        shape.lineTo(t.right(), t.bottom() - 5);
        shape.lineTo(t.center().x(), t.bottom());
        shape.lineTo(t.left(), t.bottom() - 5);
        shape.closeSubpath();
        p.setPen(QColor(0x5c, 0x8a, 0x3c));
        p.setBrush(vertical(t, QColor(0xf4, 0xfb, 0xe8), QColor(0x9c, 0xd0, 0x70)));
        p.drawPath(shape);
    }
    c.label(QRectF(page.left() + 56, page.top() + 104, 260, 20), QStringLiteral("☑ 提高指针精确度(E)"));
    c.label(QRectF(page.left(), page.top() + 140, page.width(), 20), QStringLiteral("取默认按钮"), 12, true);
    c.label(QRectF(page.left() + 56, page.top() + 166, 280, 40),
            QStringLiteral("☐ 自动将指针移动到对话框中的默认按钮(U)"));
    c.label(QRectF(page.left(), page.top() + 214, page.width(), 20), QStringLiteral("可见性"), 12, true);
    c.label(QRectF(page.left() + 56, page.top() + 240, 280, 20), QStringLiteral("☐ 显示指针踪迹(D)"));
    c.pushButton(QRectF(body.right() - 252, body.bottom() - 34, 75, 23), QStringLiteral("确定"),
                 QStringLiteral("btn.ok"));
    c.pushButton(QRectF(body.right() - 168, body.bottom() - 34, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));
    c.pushButton(QRectF(body.right() - 84, body.bottom() - 34, 75, 23), QStringLiteral("应用(A)"),
                 QStringLiteral("btn.apply"));
}

// The screen-saver page of the display dialog with `saver` chosen, previewed on the monitor.
void displayDialog(Canvas& c, const QString& saver) {
    c.desktop(QStringLiteral("显示 属性"));
    const QRectF frame(40, 30, 420, 400);
    // The dialog's frame is recorded so that pic.screensaver can cut out the dialog alone.
    c.spot(QStringLiteral("dlg.frame"), frame);
    const QRectF body = c.dialog(frame, QStringLiteral("显示 属性"));
    c.tabs(QRectF(body.left() + 8, body.top() + 8, 380, 22),
           {QStringLiteral("主题"), QStringLiteral("桌面"), QStringLiteral("屏幕保护程序"), QStringLiteral("外观"),
            QStringLiteral("设置")},
           2,
           {QStringLiteral("tab.themes"), QStringLiteral("tab.desktop"), QStringLiteral("tab.screensaver"),
            QStringLiteral("tab.appearance"), QStringLiteral("tab.settings")});
    // The screen saver page. The tabs' spots are recorded, but only this page is ever drawn.
    const QRectF page = c.tabPage(QRectF(body.left() + 8, body.top() + 30, body.width() - 16, body.height() - 76));
    const QRectF screen(page.center().x() - 80, page.top(), 160, 150);
    monitor(c.p(), screen, QColor(0x10, 0x10, 0x30), QColor(0x20, 0x30, 0x80));
    // The preview inside the monitor's glass.
    const QRectF glass(screen.left() + screen.width() * 0.16, screen.top() + screen.height() * 0.16,
                       screen.width() * 0.68, screen.height() * 0.46);
    QPainter& p = c.p();
    if (saver == u"三维文字") {
        p.setFont(xp::font(17, true));
        // Four copies of the text are drawn from 4 pixels offset to 1 pixel, farthest first, each
        // in a slightly different colour. The gradient-filled text is drawn last on top.
        for (int depth = 4; depth >= 1; --depth) {
            p.setPen(QColor(0x60 - depth * 10, 0x20, 0x90 - depth * 12));
            p.drawText(glass.translated(depth, depth), Qt::AlignCenter, QStringLiteral("Windows XP"));
        }
        QLinearGradient shine(glass.topLeft(), glass.bottomLeft());
        shine.setColorAt(0, QColor(0xff, 0xf0, 0x90));
        shine.setColorAt(1, QColor(0xf0, 0x90, 0x30));
        p.setPen(QPen(QBrush(shine), 1));
        p.drawText(glass, Qt::AlignCenter, QStringLiteral("Windows XP"));
    } else {
        xp::paintEmblem(p, QRectF(glass.center().x() - 14, glass.center().y() - 14, 28, 28));
    }
    c.label(QRectF(page.left(), page.top() + 166, page.width(), 20), QStringLiteral("屏幕保护程序(S)"), 12, true);
    // The chosen saver's name is shown in the field, and the field's spot is field.saver.
    c.field(QRectF(page.left(), page.top() + 190, 200, 22), saver, QStringLiteral("field.saver"));
    c.pushButton(QRectF(page.left() + 212, page.top() + 190, 75, 23), QStringLiteral("设置(T)"),
                 QStringLiteral("btn.settings"));
    c.pushButton(QRectF(page.left() + 294, page.top() + 190, 75, 23), QStringLiteral("预览(V)"),
                 QStringLiteral("btn.preview"));
    c.label(QRectF(page.left(), page.top() + 222, 80, 22), QStringLiteral("等待(W):"));
    c.field(QRectF(page.left() + 70, page.top() + 222, 50, 22), QStringLiteral("10"), QStringLiteral("field.wait"));
    c.label(QRectF(page.left() + 126, page.top() + 222, 60, 22), QStringLiteral("分钟"));
    c.pushButton(QRectF(body.right() - 252, body.bottom() - 34, 75, 23), QStringLiteral("确定"),
                 QStringLiteral("btn.ok"));
    c.pushButton(QRectF(body.right() - 168, body.bottom() - 34, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));
    c.pushButton(QRectF(body.right() - 84, body.bottom() - 34, 75, 23), QStringLiteral("应用(A)"),
                 QStringLiteral("btn.apply"));
}

void simpleDialog(Canvas& c, const QString& title, const QStringList& tabNames, const QStringList& lines) {
    c.desktop(title);
    const QRectF body = c.dialog(QRectF(40, 40, 420, 380), title);
    // The first tab is always selected, and no tab gets a spot.
    c.tabs(QRectF(body.left() + 8, body.top() + 8, 380, 22), tabNames, 0);
    const QRectF page = c.tabPage(QRectF(body.left() + 8, body.top() + 30, body.width() - 16, body.height() - 76));
    qreal y = page.top();
    // Each line is 22 pixels tall and lines are 26 pixels apart. An empty string leaves a blank
    // line, and indented lines keep their leading spaces.
    for (const QString& line : lines) {
        c.label(QRectF(page.left(), y, page.width(), 22), line);
        y += 26;
    }
    c.pushButton(QRectF(body.right() - 252, body.bottom() - 34, 75, 23), QStringLiteral("确定"),
                 QStringLiteral("btn.ok"));
    c.pushButton(QRectF(body.right() - 168, body.bottom() - 34, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));
    c.pushButton(QRectF(body.right() - 84, body.bottom() - 34, 75, 23), QStringLiteral("应用(A)"),
                 QStringLiteral("btn.apply"));
}

void searchWindow(Canvas& c, bool results) {
    // Only the file named 工作报告.doc gets a spot in the results, item.report. The other result has
    // none.
    ExplorerSpec s = folderWindow(
        QStringLiteral("搜索结果"), Icon::Search, QStringLiteral("搜索结果"),
        results ? QList<ExplorerItem>{{QStringLiteral("item.report"), QStringLiteral("工作报告.doc"), Icon::WordFile},
                                      {QString(), QStringLiteral("报告提纲.txt"), Icon::TextFile}}
                : QList<ExplorerItem>{},
        {});
    explorerOnDesktop(c, s);
    // The search companion covers the task pane.
    QPainter& p = c.p();
    // The companion's rectangle repeats windowFrame's layout for kExplorerFrame: a 30 pixel title,
    // a 22 pixel menu bar, a 36 pixel toolbar in place of the strip's height, and a 26 pixel
    // address bar. Its top is at 20 + 30 + 22 + 36 + 26 = 134, and its height is 430 - 30 - 22 -
    // 36 - 26 - 4 = 312.
    const QRectF pane(kExplorerFrame.left() + kFrame, kExplorerFrame.top() + kWindowTitle + 22 + 36 + 26, 196,
                      kExplorerFrame.height() - kWindowTitle - 22 - 36 - 26 - kFrame);
    p.fillRect(pane, QColor(0xf4, 0xf8, 0xff));
    p.setPen(QColor(0x7b, 0xa2, 0xe7));
    p.drawLine(pane.topRight(), pane.bottomRight());
    c.label(QRectF(pane.left() + 10, pane.top() + 10, pane.width() - 20, 40),
            QStringLiteral("按下面任何或所有标准进行搜索。"), 12, true, QColor(0x21, 0x5d, 0xc6));
    c.label(QRectF(pane.left() + 10, pane.top() + 56, pane.width() - 20, 20), QStringLiteral("全部或部分文件名(O):"));
    c.field(QRectF(pane.left() + 10, pane.top() + 78, pane.width() - 20, 22), QString(), QStringLiteral("field.name"));
    c.label(QRectF(pane.left() + 10, pane.top() + 108, pane.width() - 20, 20), QStringLiteral("在这里寻找(L):"));
    c.field(QRectF(pane.left() + 10, pane.top() + 130, pane.width() - 20, 22), QStringLiteral("本地硬盘 (C:;D:)"),
            QString());
    c.pushButton(QRectF(pane.right() - 90, pane.top() + 166, 75, 23), QStringLiteral("搜索(R)"),
                 QStringLiteral("btn.search"));
}

void commandPrompt(Canvas& c) {
    const QString title = QStringLiteral("C:\\WINDOWS\\system32\\cmd.exe");
    c.desktop(title);
    const QRectF client = c.window(QRectF(60, 40, 600, 360), title, Icon::Run, QStringLiteral("win.close"));
    // The client area is painted black over the face colour. There is no menu bar, and the only
    // spot is win.close.
    c.p().fillRect(client, Qt::black);
    const QStringList lines{QStringLiteral("Microsoft Windows XP [版本 5.1.2600]"),
                            QStringLiteral("(C) 版权所有 1985-2001 Microsoft Corp."), QString(),
                            QStringLiteral("C:\\Documents and Settings\\Administrator>_")};
    // The lines are drawn in grey, 18 pixels apart and 6 pixels in from the client area's corner.
    // The empty third line leaves a gap.
    for (int i = 0; i < lines.size(); ++i)
        c.label(QRectF(client.left() + 6, client.top() + 6 + i * 18, client.width() - 12, 18), lines[i], 13, false,
                QColor(0xc0, 0xc0, 0xc0));
}

void diskCleanup(Canvas& c) {
    c.desktop(QStringLiteral("磁盘清理"));
    const QRectF body = c.dialog(QRectF(150, 150, 380, 170), QStringLiteral("磁盘清理"));
    paintIcon(c.p(), QRectF(body.left() + 14, body.top() + 16, 32, 32), Icon::Drive);
    c.label(QRectF(body.left() + 60, body.top() + 12, body.width() - 72, 44),
            QStringLiteral("磁盘清理正在计算可以在 (C:) 上释放多少空间。这可能需要几分钟时间。"));
    c.label(QRectF(body.left() + 60, body.top() + 62, 120, 20), QStringLiteral("正在计算..."));
    QPainter& p = c.p();
    const QRectF bar(body.left() + 60, body.top() + 86, body.width() - 80, 16);
    p.setPen(QColor(0x7f, 0x9d, 0xb9));
    p.setBrush(Qt::white);
    p.drawRect(bar);
    // Nine green blocks, each 8 pixels wide and 10 pixels apart, fill part of the bar from its
    // left end.
    for (int k = 0; k < 9; ++k)
        p.fillRect(QRectF(bar.left() + 3 + k * 10, bar.top() + 3, 8, bar.height() - 6), QColor(0x3c, 0xc8, 0x3c));
    c.pushButton(QRectF(body.right() - 88, body.bottom() - 34, 75, 23), QStringLiteral("取消"),
                 QStringLiteral("btn.cancel"));
}

void internetExplorer(Canvas& c) {
    c.desktop(QStringLiteral("about:blank - Microsoft Internet Explorer"));
    const QRectF client =
        c.window(QRectF(36, 20, 620, 430), QStringLiteral("about:blank - Microsoft Internet Explorer"), Icon::Internet,
                 QStringLiteral("win.close"));
    // The menu bar gets no keys, so the browser has no menu spots. Its only spots are the address
    // field and the close button.
    c.menuBar(client, {QStringLiteral("文件(F)"), QStringLiteral("编辑(E)"), QStringLiteral("查看(V)"),
                       QStringLiteral("收藏(A)"), QStringLiteral("工具(T)"), QStringLiteral("帮助(H)")});
    c.label(QRectF(client.left() + 6, client.top() + 26, 60, 22), QStringLiteral("地址(D)"), 12, false,
            QColor(0x70, 0x70, 0x70));
    c.field(QRectF(client.left() + 62, client.top() + 26, client.width() - 70, 22), QStringLiteral("about:blank"),
            QStringLiteral("field.address"));
    // A white page fills the client area below the address field.
    c.p().fillRect(QRectF(client.left(), client.top() + 54, client.width(), client.height() - 54), Qt::white);
}

void helpCenter(Canvas& c) {
    c.desktop(QStringLiteral("帮助和支持中心"));
    const QRectF client =
        c.window(QRectF(36, 20, 620, 430), QStringLiteral("帮助和支持中心"), Icon::Help, QStringLiteral("win.close"));
    QPainter& p = c.p();
    const QRectF head(client.left(), client.top(), client.width(), 70);
    p.fillRect(head, vertical(head, QColor(0x1c, 0x54, 0xc8), QColor(0x3c, 0x84, 0xe8)));
    c.label(QRectF(head.left() + 16, head.top() + 8, 300, 30), QStringLiteral("帮助和支持中心"), 20, true, Qt::white);
    c.label(QRectF(head.left() + 16, head.top() + 40, 120, 22), QStringLiteral("搜索(S)"), 12, false, Qt::white);
    c.field(QRectF(head.left() + 80, head.top() + 40, 220, 22), QString(), QStringLiteral("field.search"));
    const QRectF body(client.left(), head.bottom(), client.width(), client.height() - head.height());
    p.fillRect(body, Qt::white);
    const QStringList topics{QStringLiteral("Windows 基础知识"),     QStringLiteral("网络和 Web"),
                             QStringLiteral("使用音乐、视频和照片"), QStringLiteral("自定义您的计算机"),
                             QStringLiteral("打印和传真"),           QStringLiteral("性能和维护")};
    // Six topics with icons, 34 pixels apart. They are drawn in link colour but have no spots.
    for (int i = 0; i < topics.size(); ++i) {
        paintIcon(p, QRectF(body.left() + 24, body.top() + 20 + i * 34, 22, 22), Icon::Help);
        c.label(QRectF(body.left() + 54, body.top() + 20 + i * 34, 260, 22), topics[i], 12, false, kPaneLink);
    }
}

// One row of the scene table. name and id are copied into the Scene, and paint draws the scene on
// a fresh Canvas.
struct SceneDef {
    const char16_t* name;
    const char16_t* id;
    Painter paint;
    // A part of the screen laid over a scene rather than a scene: the spot it is cut out along.
    const char16_t* cut = nullptr;
};

// Builds the table of every scene in the order sampleScenes returns them. The ids are not in
// numeric order, and each is used as it stands. Task groups and item lists shared by several
// scenes are built once here and captured by value in the lambdas that use them.
QList<SceneDef> sceneTable() {
    const QList<ExplorerItem> driveC{
        {QStringLiteral("item.docs"), QStringLiteral("Documents and Settings"), Icon::Folder},
        {QStringLiteral("item.programfiles"), QStringLiteral("Program Files"), Icon::Folder},
        {QStringLiteral("item.windows"), QStringLiteral("WINDOWS"), Icon::Folder},
        {QStringLiteral("item.data"), QStringLiteral("资料"), Icon::Folder}};
    const TaskGroup driveTasks{QStringLiteral("系统任务"),
                               {{QStringLiteral("task.hide"), QStringLiteral("隐藏此驱动器的内容")},
                                {QStringLiteral("task.addremove"), QStringLiteral("添加/删除程序")},
                                {QStringLiteral("task.search"), QStringLiteral("搜索文件或文件夹")}}};
    const TaskGroup recycleTasks{QStringLiteral("回收站任务"),
                                 {{QStringLiteral("task.empty"), QStringLiteral("清空回收站")},
                                  {QStringLiteral("task.restore"), QStringLiteral("还原所有项目")}}};
    const TaskGroup pictureTasks{QStringLiteral("图片任务"),
                                 {{QStringLiteral("task.slideshow"), QStringLiteral("作为幻灯片查看")},
                                  {QStringLiteral("task.print"), QStringLiteral("打印图片")}}};
    const TaskGroup musicTasks{QStringLiteral("音乐任务"), {{QStringLiteral("task.play"), QStringLiteral("全部播放")}}};

    return {
        {u"desktop", u"xp0001", [](Canvas& c) { c.desktop(); }},
        {u"startmenu", u"xp0002", startMenu},
        {u"mycomputer", u"xp0003", [](Canvas& c) { explorerOnDesktop(c, myComputer()); }},
        {u"mycomputer.tools", u"xp0004", [](Canvas& c) { explorerOnDesktop(c, myComputer(QStringLiteral("工具"))); }},
        {u"mydocs", u"xp0005",
         [](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("我的文档"), Icon::Documents, QStringLiteral("我的文档"),
                                               myDocumentsItems(false), {kFolderTasks, kOtherPlaces}));
         }},
        {u"mydocs.newfolder", u"xp0006",
         [](Canvas& c) {
             // The new folder is added as a sixth item with no label, leaving room for the name
             // box laid over it below.
             explorerOnDesktop(c, folderWindow(QStringLiteral("我的文档"), Icon::Documents, QStringLiteral("我的文档"),
                                               myDocumentsItems(false) << ExplorerItem{QStringLiteral("item.newfolder"),
                                                                                       QString(), Icon::Folder},
                                               {kFolderTasks, kOtherPlaces}));
             // The new folder waits for its name in a box under its icon.
             const QRect cell = c.spotRect(QStringLiteral("item.newfolder"));
             // The name box lies where explorer() puts an item's label, 50 pixels below the cell's
             // top, and is 4 pixels wider than the cell's spot on each side.
             c.field(QRectF(cell.left() - 4, cell.top() + 50, cell.width() + 8, 20), QString(),
                     QStringLiteral("field.name"));
         }},
        {u"mydocs.done", u"xp0007",
         [](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("我的文档"), Icon::Documents, QStringLiteral("我的文档"),
                                               myDocumentsItems(true), {kFolderTasks, kOtherPlaces}));
         }},
        {u"recycle", u"xp0008",
         [recycleTasks](Canvas& c) {
             explorerOnDesktop(
                 c, folderWindow(QStringLiteral("回收站"), Icon::Recycle, QStringLiteral("回收站"),
                                 {{QStringLiteral("item.old"), QStringLiteral("旧文件.txt"), Icon::TextFile},
                                  {QStringLiteral("item.minutes"), QStringLiteral("会议记录.doc"), Icon::WordFile}},
                                 {recycleTasks, kOtherPlaces}));
         }},
        {u"recycle.confirm", u"xp0009", confirmDelete},
        {u"recycle.empty", u"xp0010",
         [recycleTasks](Canvas& c) {
             // An empty recycle bin has no items, so explorer() records area.blank across the
             // content area if enough white space is left.
             explorerOnDesktop(c, folderWindow(QStringLiteral("回收站"), Icon::Recycle, QStringLiteral("回收站"), {},
                                               {recycleTasks, kOtherPlaces}));
         }},
        {u"network", u"xp0011",
         [](Canvas& c) {
             explorerOnDesktop(
                 c,
                 folderWindow(QStringLiteral("网上邻居"), Icon::Network, QStringLiteral("网上邻居"),
                              {{QStringLiteral("item.share1"), QStringLiteral("共享文档 (office)"), Icon::SharedFolder},
                               {QStringLiteral("item.share2"), QStringLiteral("资料 (server)"), Icon::SharedFolder}},
                              {{QStringLiteral("网络任务"),
                                {{QStringLiteral("task.addplace"), QStringLiteral("添加一个网上邻居")},
                                 {QStringLiteral("task.connections"), QStringLiteral("查看网络连接")}}},
                               kOtherPlaces}));
         }},
        {u"drivec", u"xp0012",
         [driveC, driveTasks](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("本地磁盘 (C:)"), Icon::Drive, QStringLiteral("C:\\"),
                                               driveC, {driveTasks, kOtherPlaces}));
         }},
        {u"drived", u"xp0013",
         [driveTasks](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("本地磁盘 (D:)"), Icon::Drive, QStringLiteral("D:\\"),
                                               {{QStringLiteral("item.backup"), QStringLiteral("备份"), Icon::Folder},
                                                {QStringLiteral("item.games"), QStringLiteral("软件"), Icon::Folder}},
                                               {driveTasks, kOtherPlaces}));
         }},
        {u"programfiles", u"xp0014",
         [](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("Program Files"), Icon::Folder,
                                               QStringLiteral("C:\\Program Files"),
                                               {{QString(), QStringLiteral("Common Files"), Icon::Folder},
                                                {QString(), QStringLiteral("Internet Explorer"), Icon::Folder},
                                                {QString(), QStringLiteral("Outlook Express"), Icon::Folder},
                                                {QString(), QStringLiteral("Windows Media Player"), Icon::Folder}},
                                               {kFolderTasks, kOtherPlaces}));
         }},
        {u"windows", u"xp0015",
         [](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("WINDOWS"), Icon::Folder, QStringLiteral("C:\\WINDOWS"),
                                               {{QString(), QStringLiteral("Fonts"), Icon::Fonts},
                                                {QString(), QStringLiteral("system32"), Icon::Folder},
                                                {QString(), QStringLiteral("Help"), Icon::Folder},
                                                {QString(), QStringLiteral("notepad.exe"), Icon::Notepad}},
                                               {kFolderTasks, kOtherPlaces}));
         }},
        {u"shared", u"xp0016",
         [](Canvas& c) {
             explorerOnDesktop(c,
                               folderWindow(QStringLiteral("共享文档"), Icon::SharedFolder, QStringLiteral("共享文档"),
                                            {{QString(), QStringLiteral("共享音乐"), Icon::Music},
                                             {QString(), QStringLiteral("共享图片"), Icon::Pictures}},
                                            {kFolderTasks, kOtherPlaces}));
         }},
        {u"mypictures", u"xp0017",
         [pictureTasks](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("我的图片"), Icon::Pictures, QStringLiteral("我的图片"),
                                               {{QString(), QStringLiteral("风景.jpg"), Icon::ImageFile},
                                                {QString(), QStringLiteral("合影.jpg"), Icon::ImageFile},
                                                {QString(), QStringLiteral("示例图片"), Icon::Pictures}},
                                               {pictureTasks, kFolderTasks}));
         }},
        {u"mymusic", u"xp0018",
         [musicTasks](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("我的音乐"), Icon::Music, QStringLiteral("我的音乐"),
                                               {{QString(), QStringLiteral("示例音乐"), Icon::Music}},
                                               {musicTasks, kFolderTasks}));
         }},
        {u"controlpanel", u"xp0019", [](Canvas& c) { explorerOnDesktop(c, controlPanel()); }},
        {u"controlpanel.classic", u"xp0020",
         [](Canvas& c) {
             ExplorerSpec s = folderWindow(
                 QStringLiteral("控制面板"), Icon::ControlPanel, QStringLiteral("控制面板"),
                 {{QString(), QStringLiteral("Internet 选项"), Icon::Internet},
                  {QString(), QStringLiteral("打印机和传真"), Icon::Printer},
                  {QString(), QStringLiteral("日期和时间"), Icon::DateTime},
                  {QString(), QStringLiteral("声音和音频设备"), Icon::Sound},
                  {QString(), QStringLiteral("鼠标"), Icon::Mouse},
                  {QString(), QStringLiteral("键盘"), Icon::Keyboard},
                  {QString(), QStringLiteral("系统"), Icon::System},
                  {QString(), QStringLiteral("显示"), Icon::Display},
                  {QString(), QStringLiteral("用户帐户"), Icon::Users},
                  {QString(), QStringLiteral("字体"), Icon::Fonts},
                  {QString(), QStringLiteral("添加或删除程序"), Icon::AddRemove},
                  {QString(), QStringLiteral("辅助功能选项"), Icon::Accessibility}},
                 {{QStringLiteral("控制面板"), {{QStringLiteral("task.category"), QStringLiteral("切换到分类视图")}}}});
             // Twelve items in four columns fill three rows. Four is also ExplorerSpec's default.
             s.columns = 4;
             explorerOnDesktop(c, s);
         }},
        {u"appearance", u"xp0021",
         [](Canvas& c) {
             ExplorerSpec s =
                 folderWindow(QStringLiteral("外观和主题"), Icon::Appearance, QStringLiteral("外观和主题"),
                              {{QString(), QStringLiteral("显示"), Icon::Display},
                               {QString(), QStringLiteral("文件夹选项"), Icon::Folder},
                               {QString(), QStringLiteral("任务栏和「开始」菜单"), Icon::Run}},
                              {{QStringLiteral("选择一个任务..."),
                                {{QStringLiteral("task.theme"), QStringLiteral("更改计算机的主题")},
                                 {QStringLiteral("task.background"), QStringLiteral("更改桌面背景")},
                                 {QStringLiteral("task.screensaver"), QStringLiteral("选择一个屏幕保护程序")},
                                 {QStringLiteral("task.resolution"), QStringLiteral("更改屏幕分辨率")}}}});
             s.groupTitle = QStringLiteral("或选择一个控制面板图标");
             explorerOnDesktop(c, s);
         }},
        {u"datetime.category", u"xp0022",
         [](Canvas& c) {
             ExplorerSpec s =
                 folderWindow(QStringLiteral("日期、时间、语言和区域设置"), Icon::DateTime,
                              QStringLiteral("日期、时间、语言和区域设置"),
                              {{QString(), QStringLiteral("日期和时间"), Icon::DateTime},
                               {QString(), QStringLiteral("区域和语言选项"), Icon::Globe}},
                              {{QStringLiteral("选择一个任务..."),
                                {{QStringLiteral("task.changedate"), QStringLiteral("更改日期和时间")},
                                 {QStringLiteral("task.format"), QStringLiteral("更改数字、日期和时间的格式")},
                                 {QStringLiteral("task.languages"), QStringLiteral("添加其他语言")}}}});
             s.groupTitle = QStringLiteral("或选择一个控制面板图标");
             explorerOnDesktop(c, s);
         }},
        {u"users", u"xp0023",
         [](Canvas& c) {
             ExplorerSpec s =
                 folderWindow(QStringLiteral("用户帐户"), Icon::Users, QStringLiteral("用户帐户"),
                              {{QString(), QStringLiteral("Administrator 计算机管理员"), Icon::Users},
                               {QString(), QStringLiteral("Guest 来宾帐户没有启用"), Icon::Users}},
                              {{QStringLiteral("挑选一项任务..."),
                                {{QStringLiteral("task.changeaccount"), QStringLiteral("更改帐户")},
                                 {QStringLiteral("task.newaccount"), QStringLiteral("创建一个新帐户")},
                                 {QStringLiteral("task.logonway"), QStringLiteral("更改用户登录或注销的方式")}}}});
             s.groupTitle = QStringLiteral("或挑一个帐户做更改");
             // Two accounts in two columns, so each account gets half the content width.
             s.columns = 2;
             explorerOnDesktop(c, s);
         }},
        {u"addremove", u"xp0024",
         [](Canvas& c) {
             ExplorerSpec s =
                 folderWindow(QStringLiteral("添加或删除程序"), Icon::AddRemove, QStringLiteral("添加或删除程序"),
                              {{QString(), QStringLiteral("Windows Media Player"), Icon::Music},
                               {QString(), QStringLiteral("Office 办公软件"), Icon::WordFile},
                               {QString(), QStringLiteral("输入法"), Icon::Keyboard}},
                              {{QStringLiteral("添加或删除"),
                                {{QStringLiteral("task.change"), QStringLiteral("更改或删除程序")},
                                 {QStringLiteral("task.add"), QStringLiteral("添加新程序")},
                                 {QStringLiteral("task.components"), QStringLiteral("添加/删除 Windows 组件")}}}});
             s.groupTitle = QStringLiteral("当前安装的程序");
             explorerOnDesktop(c, s);
         }},
        {u"printers", u"xp0025",
         [](Canvas& c) {
             explorerOnDesktop(c, folderWindow(QStringLiteral("打印机和传真"), Icon::Printer,
                                               QStringLiteral("打印机和传真"),
                                               {{QString(), QStringLiteral("HP LaserJet"), Icon::Printer},
                                                {QString(), QStringLiteral("传真"), Icon::Printer}},
                                               {{QStringLiteral("打印机任务"),
                                                 {{QStringLiteral("task.addprinter"), QStringLiteral("添加打印机")},
                                                  {QStringLiteral("task.fax"), QStringLiteral("设置传真")}}},
                                                kOtherPlaces}));
         }},
        {u"run", u"xp0026", runDialog},
        {u"notepad", u"xp0027", [](Canvas& c) { notepad(c, QString(), false); }},
        {u"notepad.typed", u"xp0028", [](Canvas& c) { notepad(c, QStringLiteral("你好"), false); }},
        {u"notepad.format", u"xp0029", [](Canvas& c) { notepad(c, QString(), true); }},
        {u"calc", u"xp0030", [](Canvas& c) { calculator(c, QStringLiteral("0.")); }},
        {u"calc.seven", u"xp0031", [](Canvas& c) { calculator(c, QStringLiteral("7.")); }},
        {u"paint", u"xp0032", [](Canvas& c) { paintProgram(c, QString()); }},
        {u"paint.pencil", u"xp0076", [](Canvas& c) { paintProgram(c, QStringLiteral("pencil")); }},
        {u"notepad.selected", u"xp0077", [](Canvas& c) { notepad(c, QStringLiteral("你好"), false, true); }},
        {u"startmenu.allprograms", u"xp0078", startMenuAllPrograms},
        {u"shutdown", u"xp0033", [](Canvas& c) { shutdownDialog(c, false); }},
        {u"logoff", u"xp0034", [](Canvas& c) { shutdownDialog(c, true); }},
        {u"goodbye", u"xp0035", [](Canvas& c) { fullScreenMessage(c, QStringLiteral("正在关机...")); }},
        {u"restarting", u"xp0036", [](Canvas& c) { fullScreenMessage(c, QStringLiteral("正在重新启动...")); }},
        {u"welcome", u"xp0037", [](Canvas& c) { fullScreenMessage(c, QStringLiteral("欢迎使用")); }},
        {u"datetime", u"xp0038", [](Canvas& c) { dateTimeDialog(c, 0); }},
        {u"datetime.zone", u"xp0039", [](Canvas& c) { dateTimeDialog(c, 1); }},
        {u"display.screensaver", u"xp0040", [](Canvas& c) { displayDialog(c, QStringLiteral("Windows XP")); }},
        {u"display.3dtext", u"xp0056", [](Canvas& c) { displayDialog(c, QStringLiteral("三维文字")); }},
        {u"datetime.2027", u"xp0057", [](Canvas& c) { dateTimeDialog(c, 0, QStringLiteral("2027")); }},
        // The pages of the date and time dialog, shown in its place as its tabs are clicked.
        {u"datetime.page.date", u"xp0050", [](Canvas& c) { dateTimeDialog(c, 0); }, u"dlg.frame"},
        {u"datetime.page.zone", u"xp0051", [](Canvas& c) { dateTimeDialog(c, 1); }, u"dlg.frame"},
        {u"datetime.page.internet", u"xp0052", [](Canvas& c) { dateTimeDialog(c, 2); }, u"dlg.frame"},
        {u"mouse", u"xp0053", [](Canvas& c) { mouseDialog(c, -1); }},
        {u"mouse.thumb", u"xp0054", [](Canvas& c) { mouseDialog(c, kSpeedStart); }, u"slider.thumb"},
        {u"mouse.fast", u"xp0055", [](Canvas& c) { mouseDialog(c, kSpeedNotches); }},
        {u"sysprops", u"xp0041",
         [](Canvas& c) {
             simpleDialog(c, QStringLiteral("系统属性"),
                          {QStringLiteral("常规"), QStringLiteral("计算机名"), QStringLiteral("硬件"),
                           QStringLiteral("高级"), QStringLiteral("远程")},
                          {QStringLiteral("系统:"), QStringLiteral("    Microsoft Windows XP"),
                           QStringLiteral("    Professional 版本 2002"), QStringLiteral("    Service Pack 3"),
                           QString(), QStringLiteral("计算机:"), QStringLiteral("    Intel(R) Pentium(R) 4 CPU"),
                           QStringLiteral("    512 MB 内存")});
         }},
        {u"folderoptions", u"xp0042",
         [](Canvas& c) {
             simpleDialog(c, QStringLiteral("文件夹选项"),
                          {QStringLiteral("常规"), QStringLiteral("查看"), QStringLiteral("文件类型"),
                           QStringLiteral("脱机文件")},
                          {QStringLiteral("任务"), QStringLiteral("    ◉ 在文件夹中显示常见任务(S)"),
                           QStringLiteral("    ○ 使用 Windows 传统风格的文件夹(C)"), QString(),
                           QStringLiteral("浏览文件夹"), QStringLiteral("    ◉ 在同一窗口中打开每个文件夹(M)"),
                           QStringLiteral("    ○ 在不同窗口中打开不同的文件夹(W)")});
         }},
        {u"search", u"xp0043", [](Canvas& c) { searchWindow(c, false); }},
        {u"search.results", u"xp0044", [](Canvas& c) { searchWindow(c, true); }},
        {u"ie", u"xp0045", internetExplorer},
        {u"help", u"xp0046", helpCenter},
        {u"desktop.file", u"xp0047",
         [](Canvas& c) {
             c.desktop();
             // The extra file icon stands in the desktop's second column. Its spot, icon.file, is
             // the whole of kSecondColumn.
             c.desktopIcon(kSecondColumn, QStringLiteral("通知.doc"), Icon::WordFile, QStringLiteral("icon.file"));
         }},
        {u"desktop.newfolder", u"xp0048",
         [](Canvas& c) {
             c.desktop();
             // The empty label draws no text, leaving space for the name box that follows.
             c.desktopIcon(kSecondColumn, QString(), Icon::Folder, QStringLiteral("icon.newfolder"));
             // The new folder waits for its name in a box under its icon.
             c.field(
                 QRectF(kSecondColumn.left() - 4, kSecondColumn.top() + kIconLabelTop, kSecondColumn.width() + 8, 20),
                 QString(), QStringLiteral("field.name"));
         }},
        {u"desktop.folder", u"xp0049",
         [](Canvas& c) {
             c.desktop();
             c.desktopIcon(kSecondColumn, QStringLiteral("学习资料"), Icon::Folder, QStringLiteral("icon.folder"));
         }},
        {u"desktop.selected.mydocs", u"xp0069", [](Canvas& c) { c.desktop({}, {QStringLiteral("icon.mydocs")}); }},
        {u"desktop.selected.two", u"xp0058",
         [](Canvas& c) {
             c.desktop({}, {QStringLiteral("icon.mydocs"), QStringLiteral("icon.mycomputer")});
         }},
        {u"desktop.selected.all", u"xp0059",
         [](Canvas& c) {
             c.desktop({}, {QStringLiteral("icon.mydocs"), QStringLiteral("icon.mycomputer"),
                            QStringLiteral("icon.network"), QStringLiteral("icon.recycle"), QStringLiteral("icon.ie")});
         }},
        {u"desktop.menu.mycomputer", u"xp0060",
         [](Canvas& c) {
             // My Computer stands selected, as right-clicking an icon selects it before its menu
             // opens.
             c.desktop({}, {QStringLiteral("icon.mycomputer")});
             const QRect icon = c.spotRect(QStringLiteral("icon.mycomputer"));
             // The right-click menu's corner is 6 pixels to the right of the icon's centre. Only
             // the last row, the properties entry, gets a spot.
             c.popUp(QPointF(icon.center().x() + 6, icon.center().y()),
                     {{QString(), QStringLiteral("打开(O)")},
                      {QString(), QStringLiteral("资源管理器(X)")},
                      {QString(), QStringLiteral("搜索(E)...")},
                      {QString(), QStringLiteral("管理(G)")},
                      {QString(), QStringLiteral("-")},
                      {QString(), QStringLiteral("映射网络驱动器(N)...")},
                      {QString(), QStringLiteral("断开网络驱动器(I)...")},
                      {QString(), QStringLiteral("-")},
                      {QString(), QStringLiteral("创建快捷方式(S)")},
                      {QString(), QStringLiteral("删除(D)")},
                      {QString(), QStringLiteral("重命名(M)")},
                      {QString(), QStringLiteral("-")},
                      {QStringLiteral("menu.properties"), QStringLiteral("属性(R)")}});
         }},
        {u"mycomputer.file", u"xp0061", [](Canvas& c) { explorerOnDesktop(c, myComputer(QStringLiteral("文件"))); }},
        {u"desktop.file.selected", u"xp0062",
         [](Canvas& c) {
             c.desktop();
             c.desktopIcon(kSecondColumn, QStringLiteral("通知.doc"), Icon::WordFile, QStringLiteral("icon.file"),
                           true);
         }},
        {u"desktop.file.rename", u"xp0063",
         [](Canvas& c) {
             c.desktop();
             // The file stands selected with its label left empty, so the name box drawn next sits
             // where the label was.
             c.desktopIcon(kSecondColumn, QString(), Icon::WordFile, QStringLiteral("icon.file"), true);
             // The name waits, all of it selected, in a box under the icon.
             c.field(
                 QRectF(kSecondColumn.left() - 4, kSecondColumn.top() + kIconLabelTop, kSecondColumn.width() + 8, 20),
                 QString(), QStringLiteral("field.name"));
         }},
        {u"desktop.file.renamed", u"xp0064",
         [](Canvas& c) {
             c.desktop();
             c.desktopIcon(kSecondColumn, QStringLiteral("会议通知.doc"), Icon::WordFile, QStringLiteral("icon.file"));
         }},
        {u"cmd", u"xp0065", commandPrompt},
        // Maximised windows, for the steps that lay the desktop's own menu bar, task pane or control
        // panel over them.
        {u"mycomputer.max", u"xp0070",
         [](Canvas& c) {
             // Maximised with chromePane left at 0, so the scene's own task pane, 196 pixels wide,
             // is drawn with its groups.
             ExplorerSpec s = myComputer();
             s.maximised = true;
             explorerOnDesktop(c, s);
         }},
        // The same window with its icons arranged by type: the drives first, then the folders.
        {u"mycomputer.max.bytype", u"xp0079",
         [](Canvas& c) {
             ExplorerSpec s = myComputer();
             s.maximised = true;
             s.groupTitle = QStringLiteral("按类型排列：本地磁盘、CD 驱动器、系统文件夹");
             const QList<ExplorerItem> items = s.items;
             // The drives C, D and the DVD drive come first, then the two folders. This needs
             // myComputer's five items in their usual order.
             s.items = {items[2], items[3], items[4], items[0], items[1]};
             explorerOnDesktop(c, s);
         }},
        {u"mydocs.max", u"xp0071", [](Canvas& c) { explorerOnDesktop(c, maximisedDocuments(false)); }},
        {u"mydocs.max.newfolder", u"xp0072",
         [](Canvas& c) {
             ExplorerSpec s = maximisedDocuments(false);
             // The unnamed new folder is added after the documents' five items, so its spot is the
             // sixth cell.
             s.items << ExplorerItem{QStringLiteral("item.newfolder"), QString(), Icon::Folder};
             explorerOnDesktop(c, s);
             // The new folder waits for its name in a box under its icon.
             const QRect cell = c.spotRect(QStringLiteral("item.newfolder"));
             // The name box is placed as in mydocs.newfolder, from the new folder's own spot.
             c.field(QRectF(cell.left() - 4, cell.top() + 50, cell.width() + 8, 20), QString(),
                     QStringLiteral("field.name"));
         }},
        {u"mydocs.max.done", u"xp0073", [](Canvas& c) { explorerOnDesktop(c, maximisedDocuments(true)); }},
        {u"controlpanel.max", u"xp0074",
         [](Canvas& c) {
             ExplorerSpec s = controlPanel();
             s.maximised = true;
             explorerOnDesktop(c, s);
             // The chrome's control panel picture is drawn last, where the address bar ends, so it
             // covers part of the body.
             c.p().drawImage(QPointF(desktop::layout::kCtrlPanel.left / 15, desktop::layout::kCtrlPanel.top / 15),
                             controlPanelPicture(0));
         }},
        {u"diskcleanup", u"xp0075", diskCleanup},
        {u"notepad.xp", u"xp0066", [](Canvas& c) { notepad(c, QStringLiteral("Windows XP"), false); }},
        {u"driveprops", u"xp0067",
         [](Canvas& c) {
             simpleDialog(c, QStringLiteral("本地磁盘 (C:) 属性"),
                          {QStringLiteral("常规"), QStringLiteral("工具"), QStringLiteral("硬件"),
                           QStringLiteral("共享"), QStringLiteral("配额")},
                          {QStringLiteral("类型:        本地磁盘"), QStringLiteral("文件系统:    NTFS"), QString(),
                           QStringLiteral("已用空间:    6,442,450,944 字节    6.00 GB"),
                           QStringLiteral("可用空间:    14,495,514,624 字节   13.5 GB"), QString(),
                           QStringLiteral("容量:        20,937,965,568 字节   19.5 GB"), QString(),
                           QStringLiteral("驱动器 C                    磁盘清理(D)")});
         }},
        // The picture of a question: the screen-saver page as the task wants it.
        {u"pic.screensaver", u"xp0068", [](Canvas& c) { displayDialog(c, QStringLiteral("三维文字")); }, u"dlg.frame"},
    };
}

} // namespace

// The bare desktop with the icons at the given indices of kDesktopIcons selected. The spots are
// not returned.
QImage desktopPicture(const QList<int>& selected) {
    Canvas canvas;
    QStringList names;
    // Indices outside the array are skipped. A repeated index names the same icon twice, which
    // selects it just the same.
    for (int k : selected)
        if (k >= 0 && k < int(std::size(kDesktopIcons)))
            names << QString::fromUtf16(kDesktopIcons[k].spot);
    canvas.desktop({}, names);
    // The scene's name and id are left empty because only the image is wanted.
    return canvas.finish({}, {}).image;
}

// Paints every scene of the table on its own Canvas, in the table's order, and returns them all.
QList<Scene> sampleScenes() {
    QList<Scene> scenes;
    for (const SceneDef& def : sceneTable()) {
        Canvas canvas;
        def.paint(canvas);
        // finish ends the painter before the image and spots are taken, so nothing is painted
        // after this point.
        Scene scene = canvas.finish(QString::fromUtf16(def.name), QString::fromUtf16(def.id));
        if (def.cut) {
            // The cut-out's spots would be off by its place on the screen; it has none of its own.
            scene.image = scene.image.copy(scene.spots.value(QString::fromUtf16(def.cut)));
            // Every spot is cleared, the cut spot included, so a cut-out scene never carries
            // spots.
            scene.spots.clear();
        }
        scenes << scene;
    }
    return scenes;
}

} // namespace mkinstall
