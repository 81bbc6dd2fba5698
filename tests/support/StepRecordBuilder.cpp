/*
 * Builds fixed-width step records for tests by writing named fields into a 212-character line of
 * '0's. Each field is written through set, which cuts or pads the text to the field's width.
 * number, jump and the slot helpers turn integers into the zero-padded numbers, step characters
 * and tab characters those fields hold. The setters return the builder, so calls chain.
 * hotSpotPixels reads a record back and gives its target, source and text-box areas in pixels.
 */
#include "StepRecordBuilder.h"

#include "engine/StepChar.h"
#include "engine/TabLayout.h"

#include <QtGlobal>

#include <algorithm>

namespace testsupport {

using engine::StepRecord;

namespace {

QString padded(int value, int width) {
    // Clamp first: a field can only hold what fits its width.
    int widest = 1;
    // The limit is 10^width, capped at 10^8 so that it never overflows an int: width 3 gives 1000,
    // and width 8 or more gives 10^8.
    for (int i = 0; i < width && widest < 100000000; ++i)
        widest *= 10;
    // A negative number gives one column to its sign: width 3 allows down to -99. A one-column
    // field holds no negatives.
    int narrowest = width > 1 ? -(widest / 10 - 1) : 0;
    Q_ASSERT_X(value < widest && value >= narrowest, "StepRecordBuilder", "number wider than its field");
    // The assertion stops debug builds. Release builds clamp instead: 1234 in three columns
    // becomes "999", and -500 becomes "-99".
    value = std::clamp(value, narrowest, widest - 1);
    if (value < 0)
        return QLatin1Char('-') + QString::number(-value).rightJustified(width - 1, u'0');
    return QString::number(value).rightJustified(width, u'0');
}

QChar stepChar(int step) {
    const QChar c = engine::StepChar::encode(step);
    Q_ASSERT_X(!c.isNull(), "StepRecordBuilder", "jump outside 0..35");
    // In release builds a step outside the range is written '0', which means no jump.
    return c.isNull() ? QChar(u'0') : c;
}

QChar tabChar(int tab) {
    if (tab >= 1 && tab <= 9)
        return QChar(u'0' + tab);
    // Tabs 10 and up become letters: 10 is 'A' and 13 is 'D'. Anything outside 1 to kMaxTabs is
    // written '0'.
    if (tab >= 10 && tab <= engine::TabLayout::kMaxTabs)
        return QChar(u'A' + tab - 10);
    return u'0';
}

} // namespace

// Every column starts as '0'. Only the background is then set, to the keep-picture value.
StepRecordBuilder::StepRecordBuilder() : m_line(StepRecord::kLength, u'0') {
    set(StepRecord::kBackgroundPicture, StepRecord::kKeepPicture);
}

StepRecordBuilder& StepRecordBuilder::set(Field f, QStringView text) {
    Q_ASSERT(f.column >= 1 && f.last() <= StepRecord::kLength);
    // Field columns are 1-based. Text longer than the field is cut, and shorter text is padded
    // with blanks: "X" in a two-column field becomes "X ".
    m_line.replace(f.column - 1, f.width, text.left(f.width).toString().leftJustified(f.width, u' '));
    return *this;
}

StepRecordBuilder& StepRecordBuilder::number(Field f, int value) {
    return set(f, padded(value, f.width));
}

StepRecordBuilder& StepRecordBuilder::jump(Field f, int step) {
    const QChar c = stepChar(step);
    return set(f, QStringView(&c, 1));
}

StepRecordBuilder& StepRecordBuilder::image(int n, int left, int top, QStringView picture, int jumpStep) {
    Q_ASSERT(n >= 1 && n <= int(StepRecord::kImages.size()));
    // An image number out of range leaves the record unchanged in release builds.
    if (n < 1 || n > int(StepRecord::kImages.size()))
        return *this;
    const engine::ImageFields& f = StepRecord::kImages[n - 1];
    number(f.left, left);
    jump(f.jump, jumpStep);
    number(f.top, top);
    return set(f.picture, picture);
}

StepRecordBuilder& StepRecordBuilder::target(int left, int top, int width, int height, int jumpStep) {
    number(StepRecord::kTargetLeft, left);
    jump(StepRecord::kTargetJump, jumpStep);
    number(StepRecord::kTargetTop, top);
    number(StepRecord::kTargetWidth, width);
    return number(StepRecord::kTargetHeight, height);
}

StepRecordBuilder& StepRecordBuilder::textBox(int left, int top, int width, int height) {
    number(StepRecord::kTextLeft, left);
    number(StepRecord::kTextTop, top);
    number(StepRecord::kTextWidth, width);
    return number(StepRecord::kTextHeight, height);
}

StepRecordBuilder& StepRecordBuilder::hint(int left, int top) {
    number(StepRecord::kHintLeft, left);
    return number(StepRecord::kHintTop, top);
}

StepRecordBuilder& StepRecordBuilder::textStyle(int sizeTenths, QChar align, int style, int font, int fore, int back) {
    number(StepRecord::kTextStyleSize, sizeTenths);
    set(StepRecord::kTextStyleAlign, QStringView(&align, 1));
    number(StepRecord::kTextStyleStyle, style);
    number(StepRecord::kTextStyleFont, font);
    number(StepRecord::kTextStyleFore, fore);
    return number(StepRecord::kTextStyleBack, back);
}

StepRecordBuilder& StepRecordBuilder::dragLimit(int x, int y) {
    number(StepRecord::kDragLimitX, x);
    return number(StepRecord::kDragLimitY, y);
}

StepRecordBuilder& StepRecordBuilder::source(int left, int top, int width, int height, int jumpStep) {
    number(StepRecord::kSourceLeft, left);
    jump(StepRecord::kSourceJump, jumpStep);
    number(StepRecord::kSourceTop, top);
    number(StepRecord::kSourceWidth, width);
    return number(StepRecord::kSourceHeight, height);
}

QString StepRecordBuilder::menuPick(QStringView element, int item1, int item2, int item3, int jumpStep) {
    using S = engine::StepSlot;
    // A slot is as long as the last column of its jump field. It starts as all '0's before the
    // kind letter, the element code and the items are placed.
    QString slot(S::kJump.last(), u'0');
    slot[S::kKind.column - 1] = u'H';
    // The element code is kept to two characters, padded with a blank: "A" becomes "A ".
    slot.replace(S::kElementCode.column - 1, S::kElementCode.width, element.left(2).toString().leftJustified(2));
    slot.replace(S::kItem1.column - 1, S::kItem1.width, padded(item1, S::kItem1.width));
    slot.replace(S::kItem2.column - 1, S::kItem2.width, padded(item2, S::kItem2.width));
    slot.replace(S::kItem3.column - 1, S::kItem3.width, padded(item3, S::kItem3.width));
    slot[S::kJump.column - 1] = stepChar(jumpStep);
    return slot;
}

QString StepRecordBuilder::menuHover(QStringView element, int item1, QStringView picture) {
    using S = engine::StepSlot;
    QString slot(S::kJump.last(), u'0');
    slot[S::kKind.column - 1] = u'D';
    slot.replace(S::kElementCode.column - 1, S::kElementCode.width, element.left(2).toString().leftJustified(2));
    slot.replace(S::kItem1.column - 1, S::kItem1.width, padded(item1, S::kItem1.width));
    slot.replace(S::kHoverPicture.column - 1, S::kHoverPicture.width,
                 picture.left(S::kHoverPicture.width).toString().leftJustified(S::kHoverPicture.width));
    return slot;
}

QString StepRecordBuilder::iconOpen(QStringView element, int jumpStep) {
    using S = engine::StepSlot;
    QString slot(S::kJump.last(), u'0');
    slot[S::kKind.column - 1] = u'S';
    slot.replace(S::kElementCode.column - 1, S::kElementCode.width, element.left(2).toString().leftJustified(2));
    slot[S::kJump.column - 1] = stepChar(jumpStep);
    return slot;
}

StepRecordBuilder& StepRecordBuilder::keySlot(Field f, int code) {
    // The key field must hold the "P" plus the code padded to KeySlot::kCode's width.
    return set(f, QLatin1Char('P') + padded(code, engine::KeySlot::kCode.width));
}

StepRecordBuilder& StepRecordBuilder::menuOverride(QStringView code) {
    return set(StepRecord::kMenuOverride, QLatin1Char('R') + code.toString());
}

StepRecordBuilder& StepRecordBuilder::pointerShape(QChar kind, QStringView number) {
    set(StepRecord::kPointerShapeKind, QStringView(&kind, 1));
    return set(StepRecord::kPointerShapeNumber, number);
}

StepRecordBuilder& StepRecordBuilder::comboRecord(int backCount) {
    set(StepRecord::kComboMark, u"Q");
    return number(StepRecord::kComboBackCount, backCount);
}

StepRecordBuilder& StepRecordBuilder::tabRecord(QChar tabSetLetter, int shownTab, int tabToClick, int dialogImage) {
    const QString record = QStringLiteral("X") + tabSetLetter + tabChar(shownTab) + tabChar(tabToClick);
    set(StepRecord::kTabRecord, record);
    return number(StepRecord::kDialogImage, dialogImage);
}

StepRecordBuilder& StepRecordBuilder::menuBarPos(int left, int top) {
    set(StepRecord::kMenuBarPos, QString(StepRecord::kMenuBarPos.width, u'0'));
    set(StepRecord::kMenuBarPosMark, u"W");
    number(StepRecord::kMenuBarLeft, left);
    return number(StepRecord::kMenuBarTop, top);
}

QList<QRect> hotSpotPixels(const StepRecord& r) {
    // Fields are in twips, 15 to a pixel. Division truncates: 1500 gives 100 pixels, and 20 gives
    // 1.
    constexpr int kTwips = 15;
    QList<QRect> spots;
    const auto add = [&spots](std::optional<int> left, std::optional<int> top, std::optional<int> width,
                              std::optional<int> height) {
        // An area is added only when all four values are present and its width and height are
        // positive. The order is target, source, then text box.
        if (left && top && width && height && *width > 0 && *height > 0)
            spots << QRect(*left / kTwips, *top / kTwips, *width / kTwips, *height / kTwips);
    };
    if (r.hasTargetArea())
        add(r.targetLeft(), r.targetTop(), r.targetWidth(), r.targetHeight());
    if (r.hasSourceArea())
        add(r.sourceLeft(), r.sourceTop(), r.sourceWidth(), r.sourceHeight());
    if (r.hasTextBox())
        add(r.textLeft(), r.textTop(), r.textWidth(), r.textHeight());
    return spots;
}

} // namespace testsupport
