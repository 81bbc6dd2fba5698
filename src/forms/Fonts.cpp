/*
 * Maps the Windows font names of the forms onto installed faces. substitutions() lists, for each
 * name, the faces to prefer, and lastResorts() the CJK faces tried after them. substituteFace
 * checks both lists in that order against the font database. installFontSubstitutes registers each
 * face found with QFont::insertSubstitution and makes the default font the application's.
 * toolkitFont and bodyLineStep turn point sizes into pixel sizes at 96 dots per inch.
 */
#include "forms/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace forms {

namespace {

const QString kMing = QStringLiteral("AR PL UMing CN");
const QString kKai = QStringLiteral("AR PL UKai CN");
const QString kSans = QStringLiteral("WenQuanYi Micro Hei");

// Any CJK face, for a machine without the chosen ones: Chinese text then still renders.
const QStringList& lastResorts() {
    static const QStringList faces{kSans,
                                   QStringLiteral("WenQuanYi Zen Hei"),
                                   QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("Noto Serif CJK SC"),
                                   QStringLiteral("Droid Sans Fallback"),
                                   kMing};
    return faces;
}

struct Substitution {
    const char16_t* name;
    QStringList faces; // by preference
};

// The array size in the type must match the number of entries listed.
const std::array<Substitution, 12>& substitutions() {
    static const std::array<Substitution, 12> table{{
        {u"宋体", {kMing}},
        {u"新宋体", {kMing}},
        {u"仿宋", {kMing}},
        {u"仿宋_GB2312", {kMing}},
        {u"楷体", {kKai, kMing}},
        {u"楷体_GB2312", {kKai, kMing}},
        {u"黑体", {kSans}},
        {u"微软雅黑", {kSans}},
        // Proportional Latin faces stay proportional.
        {u"Tahoma", {kSans}},
        {u"Arial", {kSans}},
        {u"MS Sans Serif", {kSans}},
        {u"Times New Roman", {kSans}},
    }};
    return table;
}

} // namespace

QString substituteFace(const QString& windowsName) {
    // Taken once per call; a name absent from the table falls through to the empty result.
    const QStringList installed = QFontDatabase::families();
    for (const Substitution& s : substitutions()) {
        if (windowsName != QStringView(s.name))
            continue;
        // The name's own faces come first, then the common fallbacks; the first installed face
        // wins, compared without letter case.
        for (const QStringList* faces : {&s.faces, &lastResorts()}) {
            for (const QString& face : *faces) {
                if (installed.contains(face, Qt::CaseInsensitive))
                    return face;
            }
        }
    }
    return {};
}

QList<MissingFace> missingFaces() {
    static const std::array<MissingFace, 3> chosen{{
        {kMing, QStringLiteral("fonts-arphic-uming")},
        {kKai, QStringLiteral("fonts-arphic-ukai")},
        {kSans, QStringLiteral("fonts-wqy-microhei")},
    }};
    const QStringList installed = QFontDatabase::families();
    QList<MissingFace> missing;
    for (const MissingFace& face : chosen)
        if (!installed.contains(face.face, Qt::CaseInsensitive))
            missing.append(face);
    return missing;
}

QString installFontSubstitutes() {
    for (const Substitution& s : substitutions()) {
        const QString name = QString::fromUtf16(s.name);
        const QString face = substituteFace(name);
        // A name none of whose faces is installed gets no substitution.
        if (!face.isEmpty())
            QFont::insertSubstitution(name, face);
    }
    const QString face = substituteFace(kDefaultFontName);
    // The application font is set only when a face for the default name exists.
    if (!face.isEmpty())
        QApplication::setFont(toolkitFont(kDefaultFontName, kDefaultFontSize));
    return face;
}

QFont toolkitFont(const QString& name, double points, bool bold, bool underline) {
    QFont font(name.isEmpty() ? kDefaultFontName : name);
    // 9 points give 9 * 96 / 72 = 12 pixels and 10.5 points give 14. A NaN or infinite size
    // becomes 1 pixel, and every size is clamped to 1..2000.
    const double pixels = std::isfinite(points) ? std::nearbyint(points * 96.0 / 72.0) : 1.0;
    font.setPixelSize(static_cast<int>(std::clamp(pixels, 1.0, 2000.0)));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

int bodyLineStep(const QFont& font) {
    // QFontInfo gives the pixel size actually matched: 12 pixels times 1.25 is 15, while 13 pixels
    // give 16.25, rounded up to 17.
    return static_cast<int>(std::ceil(kBodyLineSpacing * QFontInfo(font).pixelSize()));
}

} // namespace forms
