#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace forms {

// The toolkit's defaults: text in "宋体" 9 points, faces in the Windows XP 3-D face colour.
inline const QString kDefaultFontName = QStringLiteral("宋体");
inline constexpr double kDefaultFontSize = 9;
inline const QColor kFaceColor{236, 233, 216};

// The forms and the data name Windows fonts ("宋体", "新宋体", "黑体", "楷体_GB2312", "仿宋_GB2312",
// "微软雅黑", "Tahoma", "Arial", "MS Sans Serif", "Times New Roman"). Each of them is substituted
// by the first installed of WenQuanYi Micro Hei, WenQuanYi Zen Hei, Noto Sans CJK SC, Noto Serif CJK
// SC and Droid Sans Fallback, so that Chinese text renders the same on every machine. Also makes
// "宋体" 9 points the application's font. Returns the family used, empty when none is installed.
QString installFontSubstitutes();

// A font by Windows name and size in points. Sizes are points at 96 dots per inch: the font gets
// the pixel size points * 96 / 72 (rounded half to even, at least 1), so the offscreen platform, a
// bare X server and a real screen draw the same.
QFont toolkitFont(const QString& name, double points, bool bold = false, bool underline = false);

} // namespace forms
