#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

namespace forms {

// The toolkit's defaults: text in "宋体" 9 points, faces in the Windows XP 3-D face colour.
inline const QString kDefaultFontName = QStringLiteral("宋体");
inline constexpr double kDefaultFontSize = 9;
inline const QColor kFaceColor{236, 233, 216};

// The forms and the data name Windows fonts ("宋体", "新宋体", "黑体", "楷体_GB2312", "仿宋_GB2312",
// "微软雅黑", "Tahoma", "Arial", "MS Sans Serif", "Times New Roman"). The layouts place texts by
// fixed offsets made for those fonts, whose half-width characters (Latin letters, digits, blanks) are
// exactly half a Chinese character; so each name is substituted by an installed face of the same kind
// and metrics: the Ming names (宋体, 新宋体, 仿宋) by AR PL UMing CN, the Kai names (楷体) by AR PL UKai
// CN, both with half-width characters of exactly half the em; the sans names (黑体, 微软雅黑) and the
// proportional Latin faces by WenQuanYi Micro Hei. Each kind falls back on the next installed face
// of that list, then on any installed CJK face. Also makes "宋体" 9 points the application's font.
// Returns the face used for "宋体", empty when no CJK face is installed.
QString installFontSubstitutes();

// The installed face that installFontSubstitutes gives to a Windows font name (also before it is
// called); empty when none of the name's faces is installed or the name is not a Windows font.
QString substituteFace(const QString& windowsName);

// A face that the substitutions are made for (the Ming, Kai and sans faces) but that fontconfig does
// not offer, with the Debian package that brings it; the names then fall back as said above.
struct MissingFace {
    QString face;
    QString package;
};
QList<MissingFace> missingFaces();

// Body text sets the lines of a paragraph this many times the font's size apart. The Ming face fills
// its em box where the Windows faces' small glyphs left a pixel or two, so lines set at the face's
// own height touch; texts that scroll or have room below them use this spacing instead.
inline constexpr double kBodyLineSpacing = 1.25;
// The distance in whole pixels between the tops of two lines of body text in `font`.
int bodyLineStep(const QFont& font);

// A font by Windows name and size in points. Sizes are points at 96 dots per inch: the font gets
// the pixel size points * 96 / 72 (rounded half to even, at least 1), so the offscreen platform, a
// bare X server and a real screen draw the same.
QFont toolkitFont(const QString& name, double points, bool bold = false, bool underline = false);

} // namespace forms
