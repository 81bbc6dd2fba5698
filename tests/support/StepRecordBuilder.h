#pragma once

#include "engine/StepRecord.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>

namespace testsupport {

// Builds a complete 212-column step record from named fields, so that no test or bank generator
// counts columns by hand. A new builder holds the neutral record: every column "0" (no target, text
// box or source area, hidden images, text lines "000", hint place kept, default text style, no jumps)
// except the background, "888888" (keep the picture), which has no hide value.
//
// Numbers are written zero-padded to the field's width, a negative one with its sign first; a value
// that does not fit is clamped to the widest that does. Jumps are step numbers 0 (none) to 35.
class StepRecordBuilder {
public:
    using Field = engine::Field;

    StepRecordBuilder();

    // Any field as text: cut to the field's width, padded on the right with blanks.
    StepRecordBuilder& set(Field f, QStringView text);
    StepRecordBuilder& number(Field f, int value);
    StepRecordBuilder& jump(Field f, int step);

    StepRecordBuilder& prefix(QStringView text) { return set({1, 3}, text); }
    StepRecordBuilder& viewCode(QStringView code) { return set(engine::StepRecord::kViewCode, code); }
    StepRecordBuilder& menuBarCode(QChar c) { return set(engine::StepRecord::kMenuBarCode, QStringView(&c, 1)); }
    StepRecordBuilder& paneCode(int digit) { return number(engine::StepRecord::kPaneCode, digit); }
    StepRecordBuilder& actionCode(QStringView code) { return set(engine::StepRecord::kActionCode, code); }
    StepRecordBuilder& backgroundPicture(QStringView id) { return set(engine::StepRecord::kBackgroundPicture, id); }
    StepRecordBuilder& image(int n, int left, int top, QStringView picture, int jumpStep = 0);
    StepRecordBuilder& target(int left, int top, int width, int height, int jumpStep = 0);
    StepRecordBuilder& textBox(int left, int top, int width, int height);
    StepRecordBuilder& defaultTextLine(int k) { return number(engine::StepRecord::kDefaultTextLine, k); }
    StepRecordBuilder& answerLine(int k) { return number(engine::StepRecord::kAnswerLine, k); }
    StepRecordBuilder& hintLine(int k) { return number(engine::StepRecord::kHintLine, k); }
    StepRecordBuilder& hint(int left, int top);
    // Size in tenths of a point, alignment letter, style digit, then the three style-table digits.
    StepRecordBuilder& textStyle(int sizeTenths, QChar align, int style, int font, int fore, int back);
    StepRecordBuilder& dragLimit(int x, int y);
    StepRecordBuilder& source(int left, int top, int width, int height, int jumpStep = 0);

    StepRecordBuilder& slotA(QStringView slot) { return set(engine::StepRecord::kSlotA, slot); }
    StepRecordBuilder& slotB(QStringView slot) { return set(engine::StepRecord::kSlotB, slot); }
    StepRecordBuilder& slotC(QStringView slot) { return set(engine::StepRecord::kSlotC, slot); }
    // Ten-character slots for slotA/B/C.
    static QString menuPick(QStringView element, int item1, int item2 = 0, int item3 = 0, int jumpStep = 0);
    static QString menuHover(QStringView element, int item1, QStringView picture);
    static QString iconOpen(QStringView element, int jumpStep = 0);

    // "P" and a KeyStep code 6SKK.
    StepRecordBuilder& keySlot1(int code) { return keySlot(engine::StepRecord::kKeySlot1, code); }
    StepRecordBuilder& keySlot2(int code) { return keySlot(engine::StepRecord::kKeySlot2, code); }
    StepRecordBuilder& keySlot3(int code) { return keySlot(engine::StepRecord::kKeySlot3, code); }
    // "R" and the four characters given ("3105", "8203", "A203").
    StepRecordBuilder& menuOverride(QStringView code);
    // Column 101 the kind ("S" or "M"), columns 104-105 the number or cursor name; 102-103 untouched.
    StepRecordBuilder& pointerShape(QChar kind, QStringView number);
    StepRecordBuilder& dropJump(int step) { return jump(engine::StepRecord::kDropJump, step); }
    StepRecordBuilder& comboRecord(int backCount);
    // Tab numbers 1 to 13 (written "1"-"9", "A"-"D").
    StepRecordBuilder& tabRecord(QChar tabSetLetter, int shownTab, int tabToClick, int dialogImage);
    StepRecordBuilder& menuBarPos(int left, int top);
    StepRecordBuilder& iconPicture(QStringView id) { return set(engine::StepRecord::kIconPicture, id); }

    // The record, exactly 212 characters.
    QString str() const { return m_line; }
    engine::StepRecord record() const { return engine::StepRecord(m_line); }

private:
    StepRecordBuilder& keySlot(Field f, int code);

    QString m_line;
};

// A step's hot spots in pixels of the design screen: its target, its source and its answer box,
// those that it has.
QList<QRect> hotSpotPixels(const engine::StepRecord& r);

} // namespace testsupport
