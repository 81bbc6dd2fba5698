/*
 * Checks StepRecord, which reads the fields of one step line by fixed 1-based character columns up
 * to kLength. Most cases go through a table whose rows give a line, the name of a field group in
 * readers() and the text that group must render, its values joined with "|". Three hand-written
 * records pin the column layout independently of StepRecordBuilder, whose output the other rows
 * use. Further tests cover mid at the ends of short and long lines, garbled lines read through
 * every reader, the mapping of action codes to ActionCode kinds, and the StepChar step characters.
 */
#include "StepRecordBuilder.h"
#include "engine/ActionCode.h"
#include "engine/StepChar.h"
#include "engine/StepRecord.h"
#include "platform/Text.h"

#include <QMap>
#include <QTest>

#include <functional>

using engine::ActionCode;
using engine::StepChar;
using engine::StepRecord;
using testsupport::StepRecordBuilder;

namespace {

// One str overload per field type lets join render mixed values: bools as yes or no, a missing
// optional as "none", a null QChar as "null". For example, a target left of 40000 renders "none"
// in the row "layout beyond 16 bits".
QString str(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}
QString str(int v) {
    return QString::number(v);
}
QString str(double v) {
    return QString::number(v);
}
QString str(std::optional<int> v) {
    return v ? QString::number(*v) : QStringLiteral("none");
}
QString str(QChar c) {
    return c.isNull() ? QStringLiteral("null") : QString(c);
}
QString str(const QString& s) {
    return s;
}

// The pack expansion calls the matching str on each argument in order, so join(true, 1200,
// QChar('5')) gives "yes|1200|5".
template <typename... T> QString join(const T&... parts) {
    return QStringList{str(parts)...}.join(u'|');
}

// This order fixes the order of the eight values in every slot row of the table.
QString slotText(const engine::StepSlot& s) {
    return join(s.kind(), s.elementCode(), s.acceleratorKey(), s.item1(), s.item2(), s.item3(), s.hoverPicture(),
                s.stepChar());
}

// An image number out of range gives an empty group: image 7 renders "none|null|none||yes|no".
QString imageText(const StepRecord& r, int n) {
    const engine::ImageGroup g = r.image(n);
    return join(g.left, g.jump, g.top, g.picture, g.hidden, g.keeps);
}

QString alignText(engine::TextStyle::Align a) {
    switch (a) {
    case engine::TextStyle::Align::Left:
        return QStringLiteral("left");
    case engine::TextStyle::Align::Right:
        return QStringLiteral("right");
    case engine::TextStyle::Align::Center:
        return QStringLiteral("centre");
    }
    // Reached only by a value outside the three enumerators, which renders empty.
    return {};
}

// Every field group of a record rendered as one line of text, so that a table row names a group and
// the text it must read.
using Reader = std::function<QString(const StepRecord&)>;
const QMap<QString, Reader>& readers() {
    // Built once on first use; a group name missing from the map yields an empty function, which
    // fields() rejects.
    static const QMap<QString, Reader> m{
        {"view",
         [](const StepRecord& r) {
             return join(r.viewCode(), r.viewCodeFirst(), r.viewCodeSecond(), r.menuBarCode(), r.paneCode(),
                         r.menuBarAndPane());
         }},
        {"action",
         [](const StepRecord& r) {
             // Shift digit and list-pick line come from the code's last one and last three
             // characters, whatever the kind: "0052" gives 2 and 52, "9999" gives 9 and 999,
             // "L007" gives 7 and 7.
             return join(r.actionCode(), r.actionCodeNumber(), ActionCode::name(r.actionKind()), r.shiftDigit(),
                         r.listPickLine());
         }},
        {"background", [](const StepRecord& r) { return r.backgroundPicture(); }},
        {"image1", [](const StepRecord& r) { return imageText(r, 1); }},
        {"image2", [](const StepRecord& r) { return imageText(r, 2); }},
        {"image3", [](const StepRecord& r) { return imageText(r, 3); }},
        {"image4", [](const StepRecord& r) { return imageText(r, 4); }},
        {"image5", [](const StepRecord& r) { return imageText(r, 5); }},
        {"image6", [](const StepRecord& r) { return imageText(r, 6); }},
        {"image7", [](const StepRecord& r) { return imageText(r, 7); }},
        {"target",
         [](const StepRecord& r) {
             return join(r.hasTargetArea(), r.targetLeft(), r.targetJump(), r.targetTop(), r.targetWidth(),
                         r.targetHeight());
         }},
        {"textBox",
         [](const StepRecord& r) {
             return join(r.hasTextBox(), r.textLeft(), r.textTop(), r.textWidth(), r.textHeight());
         }},
        {"textLines",
         [](const StepRecord& r) {
             return join(r.defaultTextLine(), r.answerLine(), r.hintLine(), r.defaultTextLineNumber(),
                         r.answerLineNumber(), r.hintLineNumber());
         }},
        {"hint", [](const StepRecord& r) { return join(r.keepsHintPlace(), r.hintLeft(), r.hintTop()); }},
        {"textStyle",
         [](const StepRecord& r) {
             const engine::TextStyle s = r.textStyle();
             return join(s.pointSize, alignText(s.align), s.styleBits, s.fontEntry, s.foreEntry, s.backEntry);
         }},
        {"dragLimit", [](const StepRecord& r) { return join(r.dragLimitX(), r.dragLimitY()); }},
        {"source",
         [](const StepRecord& r) {
             return join(r.hasSourceArea(), r.sourceLeft(), r.sourceJump(), r.sourceTop(), r.sourceWidth(),
                         r.sourceHeight());
         }},
        {"slotA", [](const StepRecord& r) { return slotText(r.slotA()); }},
        {"slotB", [](const StepRecord& r) { return slotText(r.slotB()); }},
        {"slotC", [](const StepRecord& r) { return slotText(r.slotC()); }},
        {"keySlots",
         [](const StepRecord& r) {
             return join(r.keySlot1().present(), r.keySlot1().code(), r.keySlot2().present(), r.keySlot2().code(),
                         r.keySlot3().present(), r.keySlot3().code());
         }},
        {"menuOverride",
         [](const StepRecord& r) { return join(r.hasMenuOverride(), r.menuCodeForOpening(), r.menuCodeForItems()); }},
        {"pointer",
         [](const StepRecord& r) { return join(r.pointerShapeKind(), r.pointerShapeNumber(), r.pointerCursorName()); }},
        {"dropJump", [](const StepRecord& r) { return str(r.dropJump()); }},
        {"combo", [](const StepRecord& r) { return join(r.isComboStep(), r.comboRecord(), r.comboBackCount()); }},
        {"tab",
         [](const StepRecord& r) {
             return join(r.isTabStep(), r.tabSetLetter(), r.shownTab(), r.tabToClick(), r.dialogImage());
         }},
        {"menuBarPos", [](const StepRecord& r) { return join(r.hasMenuBarPos(), r.menuBarLeft(), r.menuBarTop()); }},
        {"iconPicture", [](const StepRecord& r) { return r.iconPicture(); }},
    };
    return m;
}

// A record written out by hand, field by field, as a bank author would: the builder's columns are
// checked against it.
const QString kLiteral = QStringLiteral("abc"    // 1-3 free
                                        "PF"     // 4-5 ViewCode
                                        "A3"     // 6-7 MenuBarCode, PaneCode
                                        "0052"   // 8-11 ActionCode (DragDrop, Shift 2)
                                        "B00001" // 12-17 background
                                        "01200"
                                        "5"
                                        "0340"
                                        "I00001" // 18-33 Image1
                                        "00000"
                                        "0"
                                        "0000"
                                        "000000" // 34-49 Image2 hidden
                                        "00100"
                                        "0"
                                        "0200"
                                        "888888" // 50-65 Image3 keeps
                                        "04500"
                                        "7"
                                        "3000"
                                        "01000"
                                        "00300" // 66-85 target
                                        "H2301"
                                        "00000"
                                        "S0000"
                                        "S0011" // 86-105 SlotB, SlotC (also PointerShape "S" 11, DropJump 0)
                                        "001"
                                        "002"       // 106-111 default and answer line
                                        "07000"     // 112-116 hint left
                                        "08100"     // 117-121 hint top
                                        "003"       // 122-124 hint line
                                        "H61020305" // 125-133 SlotA ...
                                        "C"         // 134 ... its StepChar
                                        "00135"
                                        "0"
                                        "0136"
                                        "I00004" // 135-150 Image4
                                        "04000"
                                        "0"
                                        "5000"
                                        "I00005" // 151-166 Image5
                                        "02000"
                                        "05000" // 167-176 drag limits
                                        "00500"
                                        "4"
                                        "0600"
                                        "00700"
                                        "00800" // 177-196 source area
                                        "00197"
                                        "Z"
                                        "0198"
                                        "I00006"); // 197-212 Image6

// A second hand-written record for the overlays that the first one leaves out. Its columns 125-134
// serve as TextStyle, ComboRecord and TabRecord at once; each reading takes its own meaning.
const QString kLiteralOverlays = QStringLiteral("xyz"    // 1-3
                                                "S6"     // 4-5 ViewCode
                                                "EE"     // 6-7
                                                "L012"   // 8-11 ListPick of line 12
                                                "888888" // 12-17
                                                "0000000000000000"
                                                "0000000000000000"
                                                "0000000000000000"     // 18-65 Image1-3
                                                "00000000000000000000" // 66-85 no target area
                                                "00900"
                                                "X" // 91 belongs to no field of the text box
                                                "1000"
                                                "02400"
                                                "00270"      // 86-105 text box
                                                "001002"     // 106-111
                                                "0000000000" // 112-121 hint place kept
                                                "000"        // 122-124
                                                "Q120RX3257" // 125-134
                                                "0000000000000000"
                                                "0000000000000000" // 135-166 Image4-5
                                                "W0120X0300"       // 167-176 MenuBarPos
                                                "00000000000000000000"
                                                "0000000000000000"); // 177-212

// A third one for the key slots, the menu override and a cursor-file pointer in columns 86-105.
const QString kLiteralKeys = QStringLiteral("000"
                                            "00"
                                            "00"
                                            "0001"
                                            "888888"
                                            "000000000000000000000000000000000000000000000000" // 18-65
                                            "00000000000000000000"                             // 66-85
                                            "R8203"
                                            "P6113"
                                            "P6005"
                                            "MB003"                                                   // 86-105
                                            "0000000000000000000000000000000000000000000000000000000" // 106-160
                                            "0000000000000000000000000000000000000000000000000000");  // 161-212

} // namespace

class TestStepRecord : public QObject {
    Q_OBJECT

private slots:
    void builderWritesTheNeutralRecord();
    void fields_data();
    void fields();
    void mid_data();
    void mid();
    void garbledRecordsNeverFail_data();
    void garbledRecordsNeverFail();
    void actionKind_data();
    void actionKind();
    void stepChar_data();
    void stepChar();
    void stepCharEncodesEveryStep();
};

void TestStepRecord::builderWritesTheNeutralRecord() {
    // The literals must be exactly kLength characters, or their column comments would not match
    // the columns read.
    QCOMPARE(kLiteral.size(), StepRecord::kLength);
    QCOMPARE(kLiteralOverlays.size(), StepRecord::kLength);
    QCOMPARE(kLiteralKeys.size(), StepRecord::kLength);
    const QString neutral = StepRecordBuilder().str();
    // The neutral record is zeros everywhere except "888888" in columns 12-17: 11 + 6 + 195 = 212
    // characters.
    QCOMPARE(neutral, QString(11, u'0') + QStringLiteral("888888") + QString(195, u'0'));
    const StepRecord r(neutral);
    // All-zero blocks read as absent areas and a kept hint place, and an all-zero picture as a
    // hidden image.
    QVERIFY(!r.hasTargetArea());
    QVERIFY(!r.hasTextBox());
    QVERIFY(!r.hasSourceArea());
    QVERIFY(r.keepsHintPlace());
    for (int n = 1; n <= 6; ++n)
        QVERIFY(r.image(n).hidden);
}

void TestStepRecord::fields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, const QString& line, const char* group, const QString& expected) {
        QTest::newRow(name) << line << QString::fromLatin1(group) << expected;
    };
    using B = StepRecordBuilder;

    // The hand-written record
    row("literal view code", kLiteral, "view", "PF|P|F|A|3|A3");
    // "0052" in columns 8-11 gives number 52 and DragDrop, with shift digit 2 from its last digit.
    row("literal action", kLiteral, "action", "0052|52|DragDrop|2|52");
    row("literal background", kLiteral, "background", "B00001");
    // Columns 18-33 hold left "01200", jump "5", top "0340" and picture "I00001", read as 1200, 5
    // and 340.
    row("literal image1", kLiteral, "image1", "1200|5|340|I00001|no|no");
    row("literal image2 hidden", kLiteral, "image2", "0|0|0|000000|yes|no");
    row("literal image3 keeps", kLiteral, "image3", "100|0|200|888888|no|yes");
    row("literal image4", kLiteral, "image4", "135|0|136|I00004|no|no");
    row("literal image5", kLiteral, "image5", "4000|0|5000|I00005|no|no");
    row("literal image6", kLiteral, "image6", "197|Z|198|I00006|no|no");
    // Target columns 66-85 hold left "04500", jump "7", top "3000", width "01000" and height
    // "00300".
    row("literal target", kLiteral, "target", "yes|4500|7|3000|1000|300");
    // Column 86 holds the slot letter H, and a letter there means no text box.
    row("literal text box under slot letters", kLiteral, "textBox", "no|0|0|0|0");
    row("literal text lines", kLiteral, "textLines", "001|002|003|1|2|3");
    row("literal hint", kLiteral, "hint", "no|7000|8100");
    row("literal drag limits", kLiteral, "dragLimit", "2000|5000");
    row("literal source", kLiteral, "source", "yes|500|4|600|700|800");
    row("literal slotA", kLiteral, "slotA", "H|61|6102|2|3|5|305C|C");
    row("literal slotB", kLiteral, "slotB", "H|23|2301|1|0|0|0000|0");
    row("literal slotC", kLiteral, "slotC", "S|00|0000|0|0|1|0011|1");
    // Columns 101-105 hold "S0011": pointer kind S, drop jump 0 in column 102, number 11 from
    // "011", and the cursor name from the last two characters.
    row("literal pointer", kLiteral, "pointer", "S|11|11");
    row("literal drop jump", kLiteral, "dropJump", "0");
    row("literal overlays view", kLiteralOverlays, "view", "S6|S|6|E|0|EE");
    row("literal overlays action", kLiteralOverlays, "action", "L012|0|ListPick|2|12");
    row("literal overlays target", kLiteralOverlays, "target", "no|0|0|0|0|0");
    // Text box left comes from columns 86-90 "00900", top from 92-95 "1000", then width "02400"
    // and height "00270"; column 91 lies between left and top.
    row("literal text box", kLiteralOverlays, "textBox", "yes|900|1000|2400|270");
    row("literal overlays hint", kLiteralOverlays, "hint", "yes|0|0");
    // Columns 125-134 "Q120RX3257" read as a text style: point size 120 in tenths, R for right,
    // style 3, font 2, and colour entries 5 and 7 raised by 10 and 20.
    row("literal text style", kLiteralOverlays, "textStyle", "12|right|3|2|15|27");
    // The same columns read as a combo give record "Q120R" and back count 1, since its last
    // character R is a letter.
    row("literal combo", kLiteralOverlays, "combo", "yes|Q120R|1");
    // The same columns read as a tab give set letter 3, shown tab 2, tab to click 5 and dialog
    // image 7 from columns 131-134.
    row("literal tab", kLiteralOverlays, "tab", "yes|3|2|5|7");
    // Columns 167-176 "W0120X0300" give menu bar left 120 and top 300; the same columns read as
    // icon picture "W0120X" and leave the drag limits at 0.
    row("literal menu bar position", kLiteralOverlays, "menuBarPos", "yes|120|300");
    row("literal icon picture", kLiteralOverlays, "iconPicture", "W0120X");
    row("literal drag limits under the menu bar position", kLiteralOverlays, "dragLimit", "0|0");
    row("literal overlays source", kLiteralOverlays, "source", "no|0|0|0|0|0");
    // Columns 86-100 hold R8203, P6113 and P6005; the first is the menu override, so key slot 1
    // reads code 8203 but is absent.
    row("literal key slots", kLiteralKeys, "keySlots", "no|8203|yes|6113|yes|6005");
    row("literal menu override", kLiteralKeys, "menuOverride", "yes|6203|8203");
    row("literal cursor pointer", kLiteralKeys, "pointer", "M|3|03");
    row("literal drop jump beside the pointer", kLiteralKeys, "dropJump", "B");
    // Column 86 holds R, so there is no text box, yet its top field in columns 92-95 still reads
    // "6113" from P6113.
    row("literal key slots hide the text box", kLiteralKeys, "textBox", "no|0|6113|0|0");

    // Main layout from the builder
    row("neutral view", B().str(), "view", "00|0|0|0|0|00");
    row("view code PF: drive F and no Start button", B().viewCode(u"PF").str(), "view", "PF|P|F|0|0|00");
    row("menu bar M with an odd pane digit", B().menuBarCode(u'M').paneCode(7).str(), "view", "00|0|0|M|7|M7");
    // A letter in the pane column reads as pane 0, while menuBarAndPane keeps both characters.
    row("EE in columns 6-7", B().set(StepRecord::kMenuBarAndPane, u"EE").str(), "view", "00|0|0|E|0|EE");
    row("band select with shift", B().actionCode(u"0041").str(), "action", "0041|41|BandSelect|1|41");
    row("list pick code", B().actionCode(u"L007").str(), "action", "L007|0|ListPick|7|7");
    row("question end", B().actionCode(u"9999").str(), "action", "9999|9999|QuestionEnd|9|999");
    row("background picture", B().backgroundPicture(u"B12345").str(), "background", "B12345");
    row("neutral background keeps", B().str(), "background", "888888");
    // Jump 11 is written as the step character "B"; 35 below becomes "Z".
    row("image1", B().image(1, 1200, 340, u"I00001", 11).str(), "image1", "1200|B|340|I00001|no|no");
    row("image2", B().image(2, 12000, 9000, u"I00002", 1).str(), "image2", "12000|1|9000|I00002|no|no");
    row("image3 negative left", B().image(3, -600, 20, u"I00003").str(), "image3", "-600|0|20|I00003|no|no");
    row("image4", B().image(4, 40, 41, u"I00004", 35).str(), "image4", "40|Z|41|I00004|no|no");
    // A picture of "888888" marks the image as keeping its picture.
    row("image5 keeps its picture", B().image(5, 50, 51, u"888888").str(), "image5", "50|0|51|888888|no|yes");
    row("image6", B().image(6, 60, 61, u"I00006", 2).str(), "image6", "60|2|61|I00006|no|no");
    row("image number out of range", B().str(), "image7", "none|null|none||yes|no");
    row("target area", B().target(1200, 3400, 560, 78, 5).str(), "target", "yes|1200|5|3400|560|78");
    row("twenty zeros: no target area", B().str(), "target", "no|0|0|0|0|0");
    row("target of height 0", B().target(100, 200, 300, 0).str(), "target", "yes|100|0|200|300|0");
    // Left 40000 lies past 32767 and reads as none, while width 32767 still fits.
    row("layout beyond 16 bits", B().target(40000, 0, 32767, 0).str(), "target", "yes|none|0|0|32767|0");
    row("text box", B().textBox(900, 1000, 2400, 270).str(), "textBox", "yes|900|1000|2400|270");
    // The override writes "R3105" over the text box left, so the box is absent and its left reads
    // 0, while top, width and height still read back.
    row("letter at column 86: no text box", B().textBox(0, 10, 20, 30).menuOverride(u"3105").str(), "textBox",
        "no|0|10|20|30");
    row("key slot at column 86: no text box", B().keySlot1(6013).str(), "textBox", "no|0|0|0|0");
    row("text lines", B().defaultTextLine(4).answerLine(12).hintLine(123).str(), "textLines", "004|012|123|4|12|123");
    row("hint place", B().hint(7500, 300).str(), "hint", "no|7500|300");
    row("hint 0000000000 keeps the place", B().str(), "hint", "yes|0|0");
    // A zero point size reads 9, and the colour entries are raised by 10 and 20, so zeros give 10
    // and 20.
    row("text style 0000000000", B().str(), "textStyle", "9|left|0|0|10|20");
    row("text style right bold italic", B().textStyle(120, u'R', 3, 2, 5, 7).str(), "textStyle", "12|right|3|2|15|27");
    // 105 tenths give 10.5; lower-case m centres, as R gives right and x below gives left.
    row("text style lower-case m centres", B().textStyle(105, u'm', 7, 0, 0, 9).str(), "textStyle",
        "10.5|centre|7|0|10|29");
    row("text style digit 8 keeps the styles", B().textStyle(90, u'x', 8, 1, 1, 1).str(), "textStyle",
        "9|left|none|1|11|21");
    row("drag limits", B().dragLimit(2000, -150).str(), "dragLimit", "2000|-150");
    row("source area", B().source(500, 600, 700, 800, 4).str(), "source", "yes|500|4|600|700|800");
    // Width and height 0 give no source area, though left and top still read.
    row("source without size: no source area", B().source(500, 600, 0, 0).str(), "source", "no|500|0|600|0|0");

    // Overlays
    row("slotA menu pick", B().slotA(B::menuPick(u"A2", 3, 1, 0, 5)).str(), "slotA", "H|A2|A203|3|1|0|1005|5");
    row("slotB icon open", B().slotB(B::iconOpen(u"S4", 12)).str(), "slotB", "S|S4|S400|0|0|0|000C|C");
    row("slotC menu hover", B().slotC(B::menuHover(u"12", 4, u"AB12")).str(), "slotC", "D|12|1204|4|0|0|AB12|2");
    row("key slots", B().keySlot1(6013).keySlot2(6013).keySlot3(6005).str(), "keySlots", "yes|6013|yes|6013|yes|6005");
    // A thousands digit of 7 makes the slot absent; slots 2 and 3, left unset, read absent with
    // code 0.
    row("key slot with thousands 7 is absent", B().keySlot1(7065).str(), "keySlots", "no|7065|no|0|no|0");
    // Without an override letter at column 86, both menu codes are the action code.
    row("no menu override: the action code", B().actionCode(u"3105").str(), "menuOverride", "no|3105|3105");
    row("menu override R3105", B().actionCode(u"0001").menuOverride(u"3105").str(), "menuOverride", "yes|3105|3105");
    row("menu override R8203", B().menuOverride(u"8203").str(), "menuOverride", "yes|6203|8203");
    row("menu override RA203", B().menuOverride(u"A203").str(), "menuOverride", "yes|6203|6203");
    row("pointer standard 11", B().pointerShape(u'S', u"11").str(), "pointer", "S|11|11");
    row("pointer cursor file 03", B().pointerShape(u'M', u"03").str(), "pointer", "M|3|03");
    row("drop jump", B().dropJump(7).str(), "dropJump", "7");
    row("combo record", B().comboRecord(3).str(), "combo", "yes|Q0003|3");
    // The back count is the last character of the combo record; 0, like a letter, reads as 1.
    row("combo back count 0 means 1", B().comboRecord(0).str(), "combo", "yes|Q0000|1");
    row("combo back count letter means 1", B().comboRecord(0).set(StepRecord::kComboBackCount, u"x").str(), "combo",
        "yes|Q000x|1");
    row("tab record", B().tabRecord(u'A', 2, 4, 1).str(), "tab", "yes|A|2|4|1");
    row("tab record D shows tab 13", B().tabRecord(u'U', 13, 10, 5).str(), "tab", "yes|U|13|10|5");
    row("tab record with a bad tab character", B().tabRecord(u'A', 0, 0, 0).str(), "tab", "yes|A|0|0|0");
    row("menu bar position", B().menuBarPos(120, 300).str(), "menuBarPos", "yes|120|300");
    row("icon picture", B().iconPicture(u"S10001").str(), "iconPicture", "S10001");

    // Short records: fields past the end read as empty text and 0
    const QString full = B().image(6, 60, 61, u"I00006").source(1, 2, 3, 4, 9).str();
    // A record with Image6 in columns 197-212 and a source area in 177-196, cut at chosen lengths
    // in the rows below.
    row("record of exactly 212 characters", full, "image6", "60|0|61|I00006|no|no");
    // Cutting at 206 drops the picture in columns 207-212, so it reads empty and the image reads
    // hidden.
    row("record cut after column 206 hides Image6", full.left(206), "image6", "60|0|61||yes|no");
    // Cut at 190, the width field (187-191) keeps only "0000" of its five digits and reads 0, and
    // the height is gone and reads 0.
    row("record cut inside the source area", full.left(190), "source", "yes|1|9|2|0|0");
    // The whole target block lies past column 60; its missing jump column reads as a null
    // character.
    row("record cut before the target area", full.left(60), "target", "yes|0|null|0|0|0");
    row("empty record", QString(), "action", "|0|None|0|0");
    // Characters past column 212 never reach a field.
    row("columns beyond 212 are not read", full + QStringLiteral("99999"), "image6", "60|0|61|I00006|no|no");

    // Columns are characters: Chinese text takes one column per character
    const QString chinese =
        B().prefix(u"题目一").target(100, 200, 300, 400).iconPicture(u"图标图标图标").source(1, 2, 3, 4).str();
    // Each Chinese character is one column, so the three-character prefix fills columns 1-3 and
    // the fields after it read as in an ASCII record, also after a round trip through GBK bytes.
    row("Chinese prefix", chinese, "target", "yes|100|0|200|300|400");
    row("Chinese in a field", chinese, "iconPicture", "图标图标图标");
    row("Chinese record through GBK", platform::fromGbk(platform::toGbk(chinese)), "target", "yes|100|0|200|300|400");
    row("Chinese field leaves the next one", chinese, "source", "yes|1|0|2|3|4");
}

void TestStepRecord::fields() {
    QFETCH(QString, line);
    QFETCH(QString, group);
    QFETCH(QString, expected);
    const auto reader = readers().value(group);
    // Fails with the group name when fields_data names a group that readers() lacks.
    QVERIFY2(reader, qPrintable(group));
    QCOMPARE(reader(StepRecord(line)), expected);
}

void TestStepRecord::mid_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    // "ABCDEFG" fills columns 206-212, and "XYZ" lies past kLength.
    const QString full = StepRecordBuilder().set({206, 7}, u"ABCDEFG").str() + QStringLiteral("XYZ");
    QTest::newRow("inside") << full << 12 << 6 << "888888";
    QTest::newRow("up to column 212") << full << 206 << 7 << "ABCDEFG";
    // Only columns 210-212 belong to the record, so "XYZ" is never returned.
    QTest::newRow("straddling column 212") << full << 210 << 6 << "EFG";
    QTest::newRow("beyond column 212") << full << 213 << 3 << "";
    QTest::newRow("straddling the end of a short line") << QStringLiteral("12345") << 4 << 5 << "45";
    QTest::newRow("beyond the end of a short line") << QStringLiteral("12345") << 6 << 1 << "";
    // Column 0 with width 2 spans columns 0 and 1, of which only column 1 exists, giving "1".
    QTest::newRow("column 0") << QStringLiteral("12345") << 0 << 2 << "1";
    QTest::newRow("negative width") << QStringLiteral("12345") << 2 << -1 << "";
    // An INT_MAX width must not overflow; it reads on to the end of the line.
    QTest::newRow("huge width") << QStringLiteral("12345") << 2 << INT_MAX << "2345";
    QTest::newRow("huge column") << QStringLiteral("12345") << INT_MAX << 2 << "";
}

void TestStepRecord::mid() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(StepRecord(line).mid(column, width), expected);
}

void TestStepRecord::garbledRecordsNeverFail_data() {
    // Lines of the wrong length, or made of characters that no field expects.
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << QString();
    QTest::newRow("one character") << QStringLiteral("R");
    QTest::newRow("letters only") << QString(150, u'Z');
    QTest::newRow("signs and points") << QString(212, u'-') + QString(10, u'.');
    QTest::newRow("exponents everywhere") << QString(212, u'9').replace(u'9', u'E').insert(0, u'9');
    QTest::newRow("control characters") << QString(100, QChar(0x0001)) + QStringLiteral("\r\n\t");
    // Letters used as slot and overlay marks in this file, repeated to 270 characters so each one
    // lands in many columns.
    QTest::newRow("overlay marks in every column") << QStringLiteral("RPHDSQXWM").repeated(30);
}

void TestStepRecord::garbledRecordsNeverFail() {
    QFETCH(QString, line);
    const StepRecord r(line);
    for (auto it = readers().cbegin(); it != readers().cend(); ++it)
        it.value()(r); // must not crash or trip the sanitizers; the values are whatever the text spells
    // mid never returns more than kLength characters, even from lines longer than the record.
    QVERIFY(r.mid(1, StepRecord::kLength).size() <= StepRecord::kLength);
}

void TestStepRecord::actionKind_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kind");
    // Rows sit at both ends of code ranges and just past them: 6000 is MenuCode but 6001 is
    // KeyStep, and 7000 is MenuPath but 7001 is None.
    const char* rows[][2] = {
        {"0001", "LeftClick"},
        {"0002", "DoubleClick"},
        {"0003", "RightClick"},
        {"0004", "PointAt"},
        {"0030", "HoverStep"},
        {"0020", "TypeAnswer"},
        {"0025", "TypeAnswerExact"},
        {"0021", "TypeNewName"},
        {"0022", "TypeEnterOrBox"},
        {"0023", "SelectHint"},
        {"0024", "TypeEnter"},
        {"0026", "TypeThenBox"},
        {"0027", "TypeInText3"},
        {"0028", "TypeCell"},
        {"0029", "None"},
        {"0040", "BandSelect"},
        {"0047", "BandSelect"},
        {"0050", "DragDrop"},
        {"0059", "DragDrop"},
        {"2999", "None"},
        {"3000", "MenuCode"},
        {"6000", "MenuCode"},
        {"6001", "KeyStep"},
        {"6999", "KeyStep"},
        {"7000", "MenuPath"},
        {"7001", "None"},
        {"8000", "None"},
        {"8001", "DragImage"},
        {"8009", "DragImage"},
        {"8010", "None"},
        {"8100", "MenuCode"},
        {"8305", "MenuCode"},
        {"8888", "AutoAdvance"},
        {"8999", "MenuCode"},
        {"9000", "ButtonClick"},
        {"9102", "ButtonClick"},
        {"9998", "ButtonClick"},
        {"9999", "QuestionEnd"},
        {"L007", "ListPick"},
        {"0000", "None"},
        {"H010", "None"},
        {"", "None"},
    };
    for (const auto& r : rows)
        QTest::newRow(qPrintable(QStringLiteral("code \"%1\"").arg(QLatin1String(r[0])))) << r[0] << r[1];
}

void TestStepRecord::actionKind() {
    QFETCH(QString, code);
    QFETCH(QString, kind);
    // For the empty code, the record is cut to 7 columns, so columns 8-11 are missing and the code
    // reads empty; the other records keep all 212 columns.
    const StepRecord r(StepRecordBuilder().actionCode(code).str().left(code.isEmpty() ? 7 : 212));
    QCOMPARE(ActionCode::name(r.actionKind()), kind);
}

void TestStepRecord::stepChar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step");
    // 0 means no jump, and 1-9 and upper-case A-Z give 1-35; any other text, including a missing
    // or a second character, is invalid.
    QTest::newRow("0 no jump") << "0" << StepChar::kNoJump;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("9") << "9" << 9;
    QTest::newRow("A") << "A" << 10;
    QTest::newRow("B") << "B" << 11;
    QTest::newRow("Z") << "Z" << 35;
    QTest::newRow("lower-case a") << "a" << StepChar::kInvalid;
    QTest::newRow("blank") << " " << StepChar::kInvalid;
    QTest::newRow("missing column") << "" << StepChar::kInvalid;
    QTest::newRow("Chinese character") << "中" << StepChar::kInvalid;
    QTest::newRow("two characters") << "12" << StepChar::kInvalid;
    QTest::newRow("sign") << "-" << StepChar::kInvalid;
}

void TestStepRecord::stepChar() {
    QFETCH(QString, text);
    QFETCH(int, step);
    QCOMPARE(StepChar::decode(text), step);
    // Single characters are also checked through the QChar overload.
    if (text.size() == 1)
        QCOMPARE(StepChar::decode(text.front()), step);
}

void TestStepRecord::stepCharEncodesEveryStep() {
    // Every step from 0 to kLastStep survives encode and decode, while numbers outside that range
    // encode to a null character.
    for (int step = 0; step <= StepChar::kLastStep; ++step)
        QCOMPARE(StepChar::decode(StepChar::encode(step)), step);
    QVERIFY(StepChar::encode(36).isNull());
    QVERIFY(StepChar::encode(-1).isNull());
}

QTEST_GUILESS_MAIN(TestStepRecord)
#include "tst_steprecord.moc"
