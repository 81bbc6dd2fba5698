#pragma once

#include "ActionCode.h"
#include "Field.h"

#include <QChar>
#include <QString>

#include <array>
#include <optional>

namespace engine {

// The four fields of a scene image's sixteen-column group starting at column c.
struct ImageFields {
    Field left;    // c to c+4
    Field jump;    // c+5, a StepChar
    Field top;     // c+6 to c+9
    Field picture; // c+10 to c+15, a ScenePicture id
};
constexpr ImageFields imageFieldsAt(int c) {
    return {{c, 5}, {c + 5, 1}, {c + 6, 4}, {c + 10, 6}};
}

// A scene image's group as read from a record.
struct ImageGroup {
    std::optional<int> left; // design twips; empty when out of the 16-bit range
    QChar jump;              // StepChar followed by a click on the image
    std::optional<int> top;
    QString picture; // six characters, fewer when the record is short
    bool hidden;     // "000000" (for Image6 also an empty field): the image is hidden
    bool keeps;      // "888888": placed and shown with the picture it already has
};

// A ten-character step slot (SlotA, SlotB, SlotC): a MenuPick ("H"), MenuHover ("D") or IconOpen
// ("S"). Its fields are counted from 1 within the slot.
struct StepSlot {
    static constexpr Field kKind{1, 1};
    static constexpr Field kElementCode{2, 2};
    static constexpr Field kAccelerator{2, 4}; // ElementCode and level-1 item: the accelerator key
    static constexpr Field kItem1{4, 2};
    static constexpr Field kItem2{6, 2}; // "00" none
    static constexpr Field kItem3{8, 2}; // "00" none
    static constexpr Field kHoverPicture{7, 4};
    static constexpr Field kJump{10, 1};

    QString text;

    QChar kind() const { return fields::at(text, kKind.column); }
    bool isMenuPick() const { return kind() == u'H'; }
    bool isMenuHover() const { return kind() == u'D'; }
    bool isIconOpen() const { return kind() == u'S'; }
    QString elementCode() const { return fields::text(text, kElementCode); }
    QString acceleratorKey() const { return fields::text(text, kAccelerator); }
    int item1() const;
    int item2() const;
    int item3() const;
    QString hoverPicture() const { return fields::text(text, kHoverPicture); }
    QChar stepChar() const { return fields::at(text, kJump.column); }
};

// A five-character key slot: "P" and a KeyStep code 6SKK.
struct KeySlot {
    static constexpr Field kMark{1, 1};
    static constexpr Field kCode{2, 4};

    QString text;

    // The number of characters 2-5.
    int code() const;
    // "P" and a code whose thousands are 6; a slot that is not present is skipped.
    bool present() const;
};

// The answer box's text style (columns 125-134).
struct TextStyle {
    enum class Align { Left, Right, Center };

    double pointSize;             // unscaled; 9 when the size field reads 0
    Align align;                  // "R"/"r" right, "M"/"m" centred, anything else left
    std::optional<int> styleBits; // 1 bold, 2 italic, 4 underlined; empty (8 or 9) keeps the styles
    int fontEntry;                // style-table entry of the font name
    int foreEntry;                // style-table entry of the text colour (10 + digit)
    int backEntry;                // style-table entry of the background colour (20 + digit)
};

// One step of a question: a fixed-width line of 212 columns describing the step's scene and the one
// action it expects. A column is a character of the decoded line (a Chinese character is one
// column), counted from 1. Nothing checks the length: a field beyond the end of a short record
// yields the characters that exist, possibly none, so empty text reads as 0. Columns 1-3 are free.
//
// Several sub-records lie over the main layout (the slots, key slots, MenuOverride, PointerShape,
// DropJump, ComboRecord, TabRecord, MenuBarPos, IconPicture); the author of a record chooses one
// meaning for each column, and each accessor reads its own meaning.
class StepRecord {
public:
    static constexpr int kLength = 212;

    // Main layout
    static constexpr Field kViewCode{4, 2};
    static constexpr Field kViewCodeFirst{4, 1};
    static constexpr Field kViewCodeSecond{5, 1};
    static constexpr Field kMenuBarCode{6, 1};
    static constexpr Field kPaneCode{7, 1};
    static constexpr Field kMenuBarAndPane{6, 2}; // "EE"
    static constexpr Field kActionCode{8, 4};
    static constexpr Field kShiftDigit{11, 1};
    static constexpr Field kListPickLine{9, 3}; // the digits of an "L" code
    static constexpr Field kBackgroundPicture{12, 6};
    static constexpr ImageFields kImage1 = imageFieldsAt(18);
    static constexpr ImageFields kImage2 = imageFieldsAt(34);
    static constexpr ImageFields kImage3 = imageFieldsAt(50);
    static constexpr ImageFields kImage4 = imageFieldsAt(135);
    static constexpr ImageFields kImage5 = imageFieldsAt(151);
    static constexpr ImageFields kImage6 = imageFieldsAt(197);
    static constexpr std::array<ImageFields, 6> kImages{kImage1, kImage2, kImage3, kImage4, kImage5, kImage6};
    static constexpr Field kTargetArea{66, 20};
    static constexpr Field kTargetLeft{66, 5};
    static constexpr Field kTargetJump{71, 1};
    static constexpr Field kTargetTop{72, 4};
    static constexpr Field kTargetWidth{76, 5};
    static constexpr Field kTargetHeight{81, 5};
    static constexpr Field kTextBox{86, 20};
    static constexpr Field kTextLeft{86, 5};
    static constexpr Field kTextTop{92, 4}; // column 91 belongs to no field of the text box
    static constexpr Field kTextWidth{96, 5};
    static constexpr Field kTextHeight{101, 5};
    static constexpr Field kDefaultTextLine{106, 3};
    static constexpr Field kAnswerLine{109, 3};
    static constexpr Field kHintPlace{112, 10};
    static constexpr Field kHintLeft{112, 5};
    static constexpr Field kHintTop{117, 5};
    static constexpr Field kHintLine{122, 3};
    static constexpr Field kTextStyle{125, 10};
    static constexpr Field kTextStyleSize{126, 3};
    static constexpr Field kTextStyleAlign{129, 1};
    static constexpr Field kTextStyleStyle{131, 1};
    static constexpr Field kTextStyleFont{132, 1};
    static constexpr Field kTextStyleFore{133, 1};
    static constexpr Field kTextStyleBack{134, 1};
    static constexpr Field kDragLimitX{167, 5};
    static constexpr Field kDragLimitY{172, 5};
    static constexpr Field kSourceArea{177, 20};
    static constexpr Field kSourceLeft{177, 5};
    static constexpr Field kSourceJump{182, 1};
    static constexpr Field kSourceTop{183, 4};
    static constexpr Field kSourceWidth{187, 5};
    static constexpr Field kSourceHeight{192, 5};
    static constexpr Field kSourceSize{187, 10}; // all "0": no source area

    // Overlays
    static constexpr Field kSlotB{86, 10};
    static constexpr Field kSlotC{96, 10};
    static constexpr Field kSlotA{125, 10};
    static constexpr Field kKeySlot1{86, 5};
    static constexpr Field kKeySlot2{91, 5};
    static constexpr Field kKeySlot3{96, 5};
    static constexpr Field kMenuOverride{86, 5};
    static constexpr Field kMenuOverrideMark{86, 1};  // "R"
    static constexpr Field kMenuOverrideGroup{87, 1}; // "8" in the right click, "A" in the item checks
    static constexpr Field kMenuOverrideCode{87, 4};
    static constexpr Field kMenuOverrideShort{88, 3}; // the three digits after "R8" or "RA"
    static constexpr Field kPointerShape{101, 5};
    static constexpr Field kPointerShapeKind{101, 1}; // "S" standard, "M" cursor file
    static constexpr Field kPointerShapeNumber{104, 2};
    static constexpr Field kDropJump{102, 1};
    static constexpr Field kComboRecord{125, 5};
    static constexpr Field kComboMark{125, 1}; // "Q"
    static constexpr Field kComboBackCount{129, 1};
    static constexpr Field kTabRecord{130, 5};
    static constexpr Field kTabMark{130, 1}; // "X"
    static constexpr Field kTabSetLetter{131, 1};
    static constexpr Field kShownTab{132, 1};
    static constexpr Field kTabToClick{133, 1};
    static constexpr Field kDialogImage{134, 1};
    static constexpr Field kMenuBarPos{167, 10};
    static constexpr Field kMenuBarPosMark{167, 1}; // "W"
    static constexpr Field kMenuBarLeft{168, 4};    // column 172 is not read
    static constexpr Field kMenuBarTop{173, 4};
    static constexpr Field kIconPicture{167, 6};

    // Special values
    static constexpr char16_t kHidePicture[] = u"000000";
    static constexpr char16_t kKeepPicture[] = u"888888";
    static constexpr char16_t kNoTextLine[] = u"000";
    static constexpr char16_t kNoTargetArea[] = u"00000000000000000000";
    static constexpr char16_t kKeepHintPlace[] = u"0000000000";
    static constexpr char16_t kNoSourceArea[] = u"0000000000";
    static constexpr char16_t kEE[] = u"EE";

    StepRecord() = default;
    explicit StepRecord(QString line) : m_line(std::move(line)) {}

    const QString& line() const { return m_line; }

    // Raw reading, for the few places that need columns no accessor names. Never fails; nothing
    // beyond column 212 is read.
    QString mid(int column, int width) const;
    QString text(Field f) const { return mid(f.column, f.width); }
    QChar at(int column) const;
    QChar at(Field f) const { return at(f.column); }
    // The number a field spells (Val rules: blanks skipped, leading digits, nothing gives 0).
    double value(Field f) const;
    // The number rounded half to even as a 16-bit integer; empty outside -32768..32767.
    std::optional<int> int16(Field f) const;

    // ViewCode, MenuBarCode, PaneCode
    QString viewCode() const { return text(kViewCode); }
    QChar viewCodeFirst() const { return at(kViewCodeFirst); }
    QChar viewCodeSecond() const { return at(kViewCodeSecond); }
    QChar menuBarCode() const { return at(kMenuBarCode); }
    int paneCode() const;
    QString menuBarAndPane() const { return text(kMenuBarAndPane); }

    // ActionCode: its four characters, its number (a code that begins with a letter reads 0) and
    // its kind by the table of action codes.
    QString actionCode() const { return text(kActionCode); }
    std::optional<int> actionCodeNumber() const { return int16(kActionCode); }
    ActionKind actionKind() const;
    int shiftDigit() const;
    // The TextsFile line of a ListPick code ("L" and three digits).
    int listPickLine() const;

    QString backgroundPicture() const { return text(kBackgroundPicture); }
    // Image n, 1 to 6; any other n gives a hidden image with nothing read.
    ImageGroup image(int n) const;

    // TargetArea: absent when its twenty columns are all "0".
    bool hasTargetArea() const { return text(kTargetArea) != QStringView(kNoTargetArea); }
    std::optional<int> targetLeft() const { return int16(kTargetLeft); }
    QChar targetJump() const { return at(kTargetJump); }
    std::optional<int> targetTop() const { return int16(kTargetTop); }
    std::optional<int> targetWidth() const { return int16(kTargetWidth); }
    std::optional<int> targetHeight() const { return int16(kTargetHeight); }

    // Text box: absent when its twenty columns read as the number 0 (so also when an overlay's
    // letter stands in column 86).
    bool hasTextBox() const { return value(kTextBox) != 0.0; }
    std::optional<int> textLeft() const { return int16(kTextLeft); }
    std::optional<int> textTop() const { return int16(kTextTop); }
    std::optional<int> textWidth() const { return int16(kTextWidth); }
    std::optional<int> textHeight() const { return int16(kTextHeight); }

    // Text line fields: three digits naming a TextsFile line, "000" none (see TextsFile).
    QString defaultTextLine() const { return text(kDefaultTextLine); }
    QString answerLine() const { return text(kAnswerLine); }
    QString hintLine() const { return text(kHintLine); }
    // Their numbers; for a ListPick step the preset and the expected row (0-based).
    int defaultTextLineNumber() const;
    int answerLineNumber() const;
    int hintLineNumber() const;

    // Hint place: "0000000000" keeps the hint label's place and text.
    bool keepsHintPlace() const { return text(kHintPlace) == QStringView(kKeepHintPlace); }
    std::optional<int> hintLeft() const { return int16(kHintLeft); }
    std::optional<int> hintTop() const { return int16(kHintTop); }

    TextStyle textStyle() const;

    // Numbers held as design values; each user scales them itself.
    std::optional<int> dragLimitX() const { return int16(kDragLimitX); }
    std::optional<int> dragLimitY() const { return int16(kDragLimitY); }

    // SourceArea: absent when columns 187-196 are all "0".
    bool hasSourceArea() const { return text(kSourceSize) != QStringView(kNoSourceArea); }
    std::optional<int> sourceLeft() const { return int16(kSourceLeft); }
    QChar sourceJump() const { return at(kSourceJump); }
    std::optional<int> sourceTop() const { return int16(kSourceTop); }
    std::optional<int> sourceWidth() const { return int16(kSourceWidth); }
    std::optional<int> sourceHeight() const { return int16(kSourceHeight); }

    // Step slots and key slots
    StepSlot slotA() const { return {text(kSlotA)}; }
    StepSlot slotB() const { return {text(kSlotB)}; }
    StepSlot slotC() const { return {text(kSlotC)}; }
    KeySlot keySlot1() const { return {text(kKeySlot1)}; }
    KeySlot keySlot2() const { return {text(kKeySlot2)}; }
    KeySlot keySlot3() const { return {text(kKeySlot3)}; }

    // MenuOverride: "R" and a four-digit MenuCode in columns 86-90. The right click on the target
    // area and the context menu it opens read "R8" and "RA" with three digits as 6000 plus the
    // digits; the item checks read "RA" that way too (and "R8nnn" as 8nnn, whose last three digits
    // agree). Both give the ActionCode's number when there is no override; "R" followed by anything
    // else reads 0.
    bool hasMenuOverride() const { return at(kMenuOverrideMark) == u'R'; }
    std::optional<int> menuCodeForOpening() const;
    std::optional<int> menuCodeForItems() const;

    // PointerShape: "S" a standard pointer numbered by columns 104-105, "M" the cursor file named by
    // those two characters as they stand.
    QChar pointerShapeKind() const { return at(kPointerShapeKind); }
    int pointerShapeNumber() const;
    QString pointerCursorName() const { return text(kPointerShapeNumber); }

    QChar dropJump() const { return at(kDropJump); }

    // ComboRecord: "Q" in column 125.
    bool isComboStep() const { return at(kComboMark) == u'Q'; }
    QString comboRecord() const { return text(kComboRecord); }
    // Steps to go back: the digit's value, 1 for "0" or a non-digit.
    int comboBackCount() const;

    // TabRecord: "X" in column 130.
    bool isTabStep() const { return at(kTabMark) == u'X'; }
    QChar tabSetLetter() const { return at(kTabSetLetter); }
    // "1"-"9" 1-9, "A"-"D" 10-13, anything else 0.
    int shownTab() const;
    int tabToClick() const;
    int dialogImage() const;

    // MenuBarPos: "W" in column 167.
    bool hasMenuBarPos() const { return at(kMenuBarPosMark) == u'W'; }
    std::optional<int> menuBarLeft() const { return int16(kMenuBarLeft); }
    std::optional<int> menuBarTop() const { return int16(kMenuBarTop); }

    // IconPicture of an "S" ViewCode step.
    QString iconPicture() const { return text(kIconPicture); }

private:
    QString m_line;
};

} // namespace engine
