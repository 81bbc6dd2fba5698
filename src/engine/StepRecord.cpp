/*
 * Reads typed values out of the fixed columns of a step line. Each accessor takes its Field's text
 * through mid, which stops at column 212, and converts it the Val way. int16 gives an empty value
 * outside the 16-bit range, while intValue clamps to a plain int. Slots and key slots read their
 * own ten- or five-character text with columns counted from 1 within it. The image, text-style and
 * menu-override accessors combine several fields into one result.
 */
#include "StepRecord.h"

#include "TabLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Digits, item numbers and line numbers as plain ints: a letter or a missing column gives 0, and no
// field this short can leave the int range except through an exponent, which reads as "far away".
int intValue(const QString& text) {
    return fields::toIntClamped(fields::value(text));
}

} // namespace

int StepSlot::item1() const {
    return intValue(fields::text(text, kItem1));
}
int StepSlot::item2() const {
    return intValue(fields::text(text, kItem2));
}
int StepSlot::item3() const {
    return intValue(fields::text(text, kItem3));
}

int KeySlot::code() const {
    return intValue(fields::text(text, kCode));
}

bool KeySlot::present() const {
    // The code must spell four digits starting with 6: "P6123" reads 6123 and 6123 / 1000 is 6,
    // but "P61" reads 61 and is not present.
    return fields::at(text, kMark.column) == u'P' && code() / 1000 == 6;
}

QString StepRecord::mid(int column, int width) const {
    if (width <= 0)
        return {};
    // Nothing beyond column 212 belongs to the record.
    const qint64 last = std::min<qint64>(qint64(column) + width - 1, kLength);
    // This happens when the field starts past column 212; such a field reads as empty, like a
    // short record.
    if (last < column)
        return {};
    return fields::mid(m_line, column, int(last - column + 1));
}

QChar StepRecord::at(int column) const {
    // Columns past 212 give a null QChar even when the line holds more characters.
    return column > kLength ? QChar() : fields::at(m_line, column);
}

double StepRecord::value(Field f) const {
    return fields::value(text(f));
}

std::optional<int> StepRecord::int16(Field f) const {
    return fields::toInt16(value(f));
}

int StepRecord::paneCode() const {
    return intValue(text(kPaneCode));
}

ActionKind StepRecord::actionKind() const {
    return ActionCode::kind(actionCode(), actionCodeNumber());
}

int StepRecord::shiftDigit() const {
    return intValue(text(kShiftDigit));
}

int StepRecord::listPickLine() const {
    return intValue(text(kListPickLine));
}

ImageGroup StepRecord::image(int n) const {
    // An image outside 1 to 6 comes back hidden and not kept, with empty positions and picture.
    if (n < 1 || n > int(kImages.size()))
        return {std::nullopt, QChar(), std::nullopt, QString(), true, false};
    const ImageFields& f = kImages[n - 1];
    ImageGroup g;
    g.left = int16(f.left);
    g.jump = at(f.jump);
    g.top = int16(f.top);
    g.picture = text(f.picture);
    // Image6 is a picture box; an empty field (a record ending before column 207) hides it too.
    g.hidden = g.picture == QStringView(kHidePicture) || (n == 6 && g.picture.isEmpty());
    g.keeps = g.picture == QStringView(kKeepPicture);
    return g;
}

int StepRecord::defaultTextLineNumber() const {
    return intValue(defaultTextLine());
}
int StepRecord::answerLineNumber() const {
    return intValue(answerLine());
}
int StepRecord::hintLineNumber() const {
    return intValue(hintLine());
}

TextStyle StepRecord::textStyle() const {
    TextStyle s;
    // The size field holds tenths of a point: "105" gives 10.5. A zero, blank or letter gives 0,
    // which becomes 9.
    s.pointSize = value(kTextStyleSize) / 10.0;
    if (s.pointSize == 0.0)
        s.pointSize = 9.0;
    const QChar a = at(kTextStyleAlign);
    s.align = (a == u'R' || a == u'r')   ? TextStyle::Align::Right
              : (a == u'M' || a == u'm') ? TextStyle::Align::Center
                                         : TextStyle::Align::Left;
    const int style = intValue(text(kTextStyleStyle));
    // Only a digit 8 or 9 leaves styleBits empty. A letter reads 0 and so sets no style bits at
    // all.
    if (style >= 0 && style <= 7)
        s.styleBits = style;
    s.fontEntry = intValue(text(kTextStyleFont));
    // A digit "3" gives entry 13, within the style table's colour range 10-19; the background
    // digit lands in 20-29 the same way.
    s.foreEntry = 10 + intValue(text(kTextStyleFore));
    s.backEntry = 20 + intValue(text(kTextStyleBack));
    return s;
}

std::optional<int> StepRecord::menuCodeForOpening() const {
    if (!hasMenuOverride())
        return actionCodeNumber();
    // "RA" names group 4 as "R8" does, so that the menu that opens is the one the items expect.
    if (at(kMenuOverrideGroup) == u'8' || at(kMenuOverrideGroup) == u'A')
        return fields::toInt16(6000 + value(kMenuOverrideShort));
    return int16(kMenuOverrideCode);
}

std::optional<int> StepRecord::menuCodeForItems() const {
    if (!hasMenuOverride())
        return actionCodeNumber();
    // Here only "RA" is converted; "R8123" reads columns 87-90 as 8123.
    if (at(kMenuOverrideGroup) == u'A')
        return fields::toInt16(6000 + value(kMenuOverrideShort));
    return int16(kMenuOverrideCode);
}

int StepRecord::pointerShapeNumber() const {
    return intValue(text(kPointerShapeNumber));
}

int StepRecord::comboBackCount() const {
    const int n = intValue(text(kComboBackCount));
    // A "0", a blank or a letter all read 0, so the combo goes back one step.
    return n == 0 ? 1 : n;
}

int StepRecord::shownTab() const {
    // Both tab fields use the same one-character numbering as the tab-layout file.
    return TabLayout::tabNumber(at(kShownTab));
}
int StepRecord::tabToClick() const {
    return TabLayout::tabNumber(at(kTabToClick));
}
int StepRecord::dialogImage() const {
    return intValue(text(kDialogImage));
}

} // namespace engine
