#pragma once

#include <Qt>

class QKeyEvent;

namespace forms {

// Windows virtual-key codes, the key codes of the toolkit's KeyDown and KeyUp events:
// letters 65-90 (with or without Shift), digits 48-57 (also with Shift held, as on a US keyboard),
// F1-F12 112-123, Enter 13 (also on the keypad), Backspace 8, Tab 9, Esc 27, Space 32, Delete 46,
// Insert 45, Home 36, End 35, Page Up 33, Page Down 34, arrows 37-40 (left, up, right, down),
// Shift 16, Ctrl 17, Alt 18, keypad digits 96-105 and keypad * + - . / 106, 107, 109, 110, 111,
// the punctuation keys 186-192 and 219-222. A key with no code gives 0.
int virtualKey(const QKeyEvent* event);

// Shift state of mouse and key events: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftState(Qt::KeyboardModifiers modifiers);

// The shift state of a key event as the toolkit reports it: pressing a modifier key already counts
// it as held, releasing it no longer does.
int keyShiftState(const QKeyEvent* event);

// The character code of the KeyPress event for a key, or 0 when the key types no character
// (Enter 13, Backspace 8, Tab 9, Esc 27 and Ctrl+letter 1-26 are characters).
int keyAscii(const QKeyEvent* event);

} // namespace forms
