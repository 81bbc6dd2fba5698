/*
 * Turns Qt key events into the toolkit's key codes, shift states and character codes. virtualKey
 * tries, in order, the keypad table (only when the event carries the keypad modifier), then
 * letters, digits, F1-F12, the named keys and finally the punctuation symbols; the first non-zero
 * code wins, and 0 means no code. keyShiftState corrects the modifier bits when the key itself is
 * a modifier. keyAscii prefers the event's text and falls back to a small table and to
 * Ctrl+letter.
 */
#include "forms/Keys.h"

#include <QKeyEvent>

namespace forms {

namespace {

// Keys whose code does not depend on the keypad.
int namedKey(int key) {
    // A return of 0 means no match, and the caller goes on to the next table. Tab and Backtab
    // share 9, Return and Enter share 13, and Alt and AltGr share 18.
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Clear:
        return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Meta:
        return 91;
    case Qt::Key_Menu:
        return 93;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

// The shifted symbols of a US keyboard name the key they are on.
int symbolKey(int key) {
    // Both characters of one key give its code: ';' and ':' both give 186. The shifted digit
    // symbols give the digit's code, so Shift+1, which Qt reports as Key_Exclam, still gives '1'
    // (49).
    switch (key) {
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 222;
    default:
        return 0;
    }
}

int keypadKey(int key) {
    // Keypad digits run from 96 upward: Key_5 gives 96 + 5 = 101.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: // the decimal key of some layouts
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return 0;
    }
}

} // namespace

int virtualKey(const QKeyEvent* event) {
    if (!event)
        return 0;
    const int key = event->key();
    // The keypad is checked first because its digits and operators share Qt key values with the
    // main keyboard. Keypad Enter gets 0 here and goes on to the named keys for 13.
    if (event->modifiers() & Qt::KeypadModifier) {
        if (const int code = keypadKey(key))
            return code;
    }
    // Letters ignore Shift: Key_C gives 'A' + 2 = 67, with or without Shift.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    // F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    if (const int code = namedKey(key))
        return code;
    return symbolKey(key);
}

int shiftState(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    // The bits are added, so Ctrl+Shift gives 3.
    if (modifiers & Qt::ShiftModifier)
        state |= 1;
    if (modifiers & Qt::ControlModifier)
        state |= 2;
    if (modifiers & Qt::AltModifier)
        state |= 4;
    return state;
}

int keyShiftState(const QKeyEvent* event) {
    if (!event)
        return 0;
    int state = shiftState(event->modifiers());
    int own = 0;
    switch (event->key()) {
    case Qt::Key_Shift:
        own = 1;
        break;
    case Qt::Key_Control:
        own = 2;
        break;
    case Qt::Key_Alt:
        own = 4;
        break;
    default:
        return state;
    }
    // The key's own bit is added on press and removed on release, whatever the modifiers report.
    // Pressing Shift with Ctrl held gives 3; releasing Shift then gives 2.
    return event->type() == QEvent::KeyRelease ? state & ~own : state | own;
}

int keyAscii(const QKeyEvent* event) {
    if (!event)
        return 0;
    const QString text = event->text();
    // Text whose first character is 0x7f counts as no character and goes on to the fallbacks
    // below.
    if (!text.isEmpty() && text.front() != QChar(0x7f))
        return text.front().unicode();
    // Some platforms leave the text of these keys empty; the toolkit types them all the same.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Ctrl+letter gives its position in the alphabet: Ctrl+C gives 1 + 2 = 3.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return 1 + (event->key() - Qt::Key_A);
    return 0;
}

} // namespace forms
