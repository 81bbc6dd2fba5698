/*
 * Checks three functions that turn a QKeyEvent into form-level key values: virtualKey gives a key
 * code, keyShiftState a bit set for Shift, Ctrl and Alt, and keyAscii a character code. Each _data
 * slot fills a table whose key and modifier columns are plain ints. The matching slot casts them
 * back, builds a key event directly and compares one result. Events are never delivered to a
 * widget, so the test runs without an application object.
 */
#include "forms/Keys.h"

#include <QKeyEvent>
#include <QTest>

using namespace forms;

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void virtualKeys_data();
    void virtualKeys();
    void shiftStates_data();
    void shiftStates();
    void characters_data();
    void characters();
};

void TestKeys::virtualKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    // Modifier flags are kept as ints so they fit the int columns; virtualKeys casts them back to
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    QTest::newRow("A") << int(Qt::Key_A) << none << 65;
    QTest::newRow("Z with Shift is still 90") << int(Qt::Key_Z) << shift << 90;
    QTest::newRow("C with Ctrl") << int(Qt::Key_C) << int(Qt::ControlModifier) << 67;
    QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57;
    // Qt reports the shifted symbol here, not the digit, yet the expected code is the unshifted
    // key's: digit 0 gives 48 and digit 9 gives 57, so the 1 key is 49.
    QTest::newRow("Shift+1 reports the 1 key") << int(Qt::Key_Exclam) << shift << 49;
    QTest::newRow("Shift+0 reports the 0 key") << int(Qt::Key_ParenRight) << shift << 48;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13;
    // Return and keypad Enter both give 13.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << pad << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 9;
    // Qt turns Shift+Tab into Key_Backtab, but the expected code is still Tab's 9.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << 9;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 27;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 33;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << 34;
    QTest::newRow("End") << int(Qt::Key_End) << none << 35;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 36;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << 45;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
    // Each modifier key is sent with its own flag set and gets its own code: 16, 17 and 18.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << 16;
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << 18;
    // The keypad flag moves digits to a range of their own: keypad 0 is 96 against 48 on the main
    // row, so keypad 9 is 96 + 9 = 105.
    QTest::newRow("keypad 0") << int(Qt::Key_0) << pad << 96;
    QTest::newRow("keypad 9") << int(Qt::Key_9) << pad << 105;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << pad << 106;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << pad << 107;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << pad << 109;
    QTest::newRow("keypad .") << int(Qt::Key_Period) << pad << 110;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << pad << 111;
    // The keypad flag alone does not switch to the keypad range; a keypad navigation key keeps the
    // main key's code, 36 as for Home.
    QTest::newRow("keypad Home without Num Lock") << int(Qt::Key_Home) << pad << 36;
    // The same Qt key gets a different code by where it sits: main-row minus is 189, keypad minus
    // 109.
    QTest::newRow("main minus") << int(Qt::Key_Minus) << none << 189;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << 186;
    // A key with no mapping yields 0 rather than failing.
    QTest::newRow("a key without a code") << int(Qt::Key_VolumeUp) << none << 0;
}

void TestKeys::virtualKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    // The event carries no text, so virtualKey must work from the key and modifiers alone.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(virtualKey(&event), code);
}

void TestKeys::shiftStates_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("state");
    const int press = QEvent::KeyPress, release = QEvent::KeyRelease;
    // State bits are Shift 1, Ctrl 2 and Alt 4, summed for combinations.
    QTest::newRow("none") << press << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    QTest::newRow("Shift") << press << int(Qt::Key_A) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Ctrl") << press << int(Qt::Key_A) << int(Qt::ControlModifier) << 2;
    QTest::newRow("Alt") << press << int(Qt::Key_A) << int(Qt::AltModifier) << 4;
    // All three modifiers give 1 + 2 + 4 = 7.
    QTest::newRow("all three") << press << int(Qt::Key_A)
                               << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
    // The keypad flag adds nothing to the state.
    QTest::newRow("keypad flag is no shift") << press << int(Qt::Key_1) << int(Qt::KeypadModifier) << 0;
    // Pressing a modifier key counts that key even though the event's modifiers do not yet include
    // it.
    QTest::newRow("pressing Ctrl counts it") << press << int(Qt::Key_Control) << int(Qt::NoModifier) << 2;
    // Releasing a modifier key removes it even though the event's modifiers still list it.
    QTest::newRow("releasing Shift drops it") << release << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 0;
}

void TestKeys::shiftStates() {
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, state);
    const QKeyEvent event(QEvent::Type(type), key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(keyShiftState(&event), state);
}

void TestKeys::characters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ascii");
    QTest::newRow("a") << int(Qt::Key_A) << int(Qt::NoModifier) << "a" << 97;
    QTest::newRow("A with Shift") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << 65;
    // When the event carries no text, the code comes from the key: Return gives 13.
    QTest::newRow("Enter without text") << int(Qt::Key_Return) << int(Qt::NoModifier) << "" << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << 8;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << 27;
    // Ctrl+C carries no text here yet gives 3, the control code of C (67 - 64).
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << "" << 3;
    // Delete's text is ignored; keys that type nothing give 0 whatever text the event carries.
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f" << 0;
    QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << int(Qt::NoModifier) << "" << 0;
}

void TestKeys::characters() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, ascii);
    // Unlike virtualKeys, this event carries the row's text, since keyAscii may read it.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(keyAscii(&event), ascii);
}

QTEST_APPLESS_MAIN(TestKeys)
#include "tst_keys.moc"
