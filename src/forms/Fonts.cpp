#include "forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace forms {

QString installFontSubstitutes() {
    static const QStringList candidates{
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Droid Sans Fallback"),
    };
    static const QStringList windowsNames{
        QStringLiteral("宋体"),          QStringLiteral("新宋体"),
        QStringLiteral("黑体"),          QStringLiteral("楷体_GB2312"),
        QStringLiteral("仿宋_GB2312"),   QStringLiteral("微软雅黑"),
        QStringLiteral("Tahoma"),        QStringLiteral("Arial"),
        QStringLiteral("MS Sans Serif"), QStringLiteral("Times New Roman"),
    };
    const QStringList installed = QFontDatabase::families();
    QString family;
    for (const QString& candidate : candidates) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    }
    if (family.isEmpty())
        return {};
    for (const QString& name : windowsNames)
        QFont::insertSubstitution(name, family);
    QApplication::setFont(toolkitFont(kDefaultFontName, kDefaultFontSize));
    return family;
}

QFont toolkitFont(const QString& name, double points, bool bold, bool underline) {
    QFont font(name.isEmpty() ? kDefaultFontName : name);
    const double pixels = std::isfinite(points) ? std::nearbyint(points * 96.0 / 72.0) : 1.0;
    font.setPixelSize(static_cast<int>(std::clamp(pixels, 1.0, 2000.0)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace forms
