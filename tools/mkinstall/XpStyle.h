#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The drawing kit shared by every picture of the sample installation: the Windows XP "Luna" blue
// look, one CJK font, the skinned dialog frame and the four-frame button strips. The pictures of
// one installation must look like one product, so the areas take their colours and shapes from here.
namespace mkinstall::xp {

// The program lays everything out in design twips, 15 to a pixel; the picture sizes follow.
constexpr int px(int twips) {
    return twips / 15;
}
constexpr QSize pxSize(int widthTwips, int heightTwips) {
    return {px(widthTwips), px(heightTwips)};
}

// Luna palette.
inline const QColor kTitleLight{0x3d, 0x95, 0xff}; // upper edge of the title band
inline const QColor kTitleBlue{0x00, 0x54, 0xe3};  // body of the title band
inline const QColor kTitleDeep{0x00, 0x3d, 0xc8};  // lower edge of the title band
inline const QColor kFrameBlue{0x08, 0x4a, 0xd8};  // side and bottom frame
inline const QColor kFrameOuter{0x00, 0x18, 0x8c}; // one-pixel outline of a window
inline const QColor kBody{0xff, 0xff, 0xe1};       // dialog body; the IME dialog's check box shares it
inline const QColor kBodyEdge{0xb8, 0xc4, 0xdc};   // inner outline where the body meets the frame
inline const QColor kButtonBorder{0x00, 0x3c, 0x74};
inline const QColor kText{0x00, 0x00, 0x00};
inline const QColor kDisabledText{0xac, 0xa8, 0x99};

// Height of the title band of the skinned dialogs. The program puts the logo at (8, 6), its white
// title at (40, 12) and the 22-pixel close button at (width - 28, 6) on it, and drags by its top
// 36 pixels, so the band is a little under that.
inline constexpr int kTitleHeight = 34;
// Width of the blue frame on the left, right and bottom of a dialog.
inline constexpr int kFrameWidth = 4;
// Radius of a window's rounded top corners.
inline constexpr int kCornerRadius = 8;

// The CJK face used everywhere, at a size in pixels (the pictures are pixel art, not points).
QString fontFamily();
QFont font(int pixelSize, bool bold = false);
// The Ming face that the program's "宋体" texts are drawn in, for captions that line up with them:
// its half-width characters (blanks too) are half a Chinese character, so captions padded with
// blanks ("座 位 号：") have the width of the others. The picture face when it is not installed.
QFont mingFont(int pixelSize, bool bold = false);
// Makes sure the face can be found even where the font configuration does not list it; false when
// it is missing altogether (Chinese text would then render as boxes).
bool ensureFont();

// A transparent image of the size, ready to paint on.
QImage newImage(QSize size);

// The title band's vertical gradient for a band whose top edge is at `top` in the painter's
// coordinates (buttons and the logo sit inside the band and paint the part they cover).
QLinearGradient titleGradient(qreal top);

// A skinned dialog's background: rounded top corners (transparent outside), the Luna title band,
// the blue frame and the light body. The title band is left free for the program's own title text.
QImage dialogBackground(QSize size);

// The four frames of a picture button, in the order the button control slides through them.
enum class ButtonFrame { Normal, Hover, Pressed, Disabled };
inline constexpr ButtonFrame kButtonFrames[] = {ButtonFrame::Normal, ButtonFrame::Hover, ButtonFrame::Pressed,
                                                ButtonFrame::Disabled};

using FramePainter = std::function<void(QPainter&, const QRectF&, ButtonFrame)>;
// A strip of four frames of `frame` size side by side (4 W × H), each painted by `paintFrame` into
// its own rectangle. The strip is opaque: the button control shows its own background colour
// wherever the picture lets it through.
QImage buttonStrip(QSize frame, const FramePainter& paintFrame);

// A Luna push button with its caption, on a rectangle first filled with `background`.
void paintPushButton(QPainter& p, const QRectF& r, ButtonFrame state, const QString& caption, const QBrush& background);

// The glyph of a title-band button.
enum class CaptionGlyph { Minimise, Close };
// A title-band button (blue for minimise, red for close) on a rectangle first filled with
// `background`.
void paintCaptionButton(QPainter& p, const QRectF& r, ButtonFrame state, CaptionGlyph glyph, const QBrush& background);

// The brand's round badge (an open book over a stream), scaled to `r`.
void paintEmblem(QPainter& p, const QRectF& r);

// `text` with its lines broken where a painter wrapping it at `width` in `font` breaks them, except
// that no paragraph ends in a line of one or two characters: the program's wrapped labels keep that
// rule, and the pictures' texts stand beside them. Every wrapped text of the pictures goes through
// here, and is kept for wrappedTexts().
QString wrapped(const QFont& font, const QString& text, qreal width);

// A text that wrapped() broke: the font, the width, the text and the lines drawn ("\n" between).
struct WrappedText {
    QFont font;
    qreal width = 0;
    QString text;
    QString lines;
};
// Every text wrapped since the tool started.
QList<WrappedText> wrappedTexts();

// Text with a soft dark shadow one pixel down and right, for light text on pictures.
void paintShadowedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QColor& colour,
                       const QColor& shadow = QColor(0, 0, 0, 110));

} // namespace mkinstall::xp
