/*
 * Reads one dialog's tab strip from a layout line: tab numbers from single characters, pictures
 * and lefts from each tab's ten-column group, and widths as differences of neighbouring lefts.
 */
#include "TabLayout.h"

#include <algorithm>

namespace engine {

int TabLayout::tabNumber(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'D')
        return 10 + (u - u'A');
    return 0;
}

QString TabLayout::pagePicture(int i) const {
    if (i < 1 || i > kMaxTabs)
        return {};
    return fields::text(m_line, pagePictureField(i));
}

int TabLayout::tabLeft(int i) const {
    // Index 14 is allowed so that tabWidth(13) has a right edge to subtract from.
    if (i < 1 || i > kMaxTabs + 1)
        return 0;
    return number(tabLeftField(i));
}

int TabLayout::tabWidth(int i) const {
    const int w = tabLeft(i + 1) - tabLeft(i);
    // For lefts 1200 and 900 the difference is -300, so the width falls back to 990.
    return w < 0 ? kDefaultTabWidth : w;
}

int TabLayout::number(Field f) const {
    // Clamping after toIntClamped keeps every field within ±2^20 twips.
    return std::clamp(fields::toIntClamped(fields::value(fields::text(m_line, f))), -kLimit, kLimit);
}

} // namespace engine
