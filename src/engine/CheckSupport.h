#pragma once

#include <QString>
#include <QStringView>

#include <exception>
#include <utility>

#include <QtGlobal>

namespace engine::checks {

// An event handler of the desktop form: whatever fails inside it ends the handler, never the
// program.
template <class Fn> void guarded(const char* handler, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
    } catch (const std::exception& e) {
        qWarning("desktop: %s failed: %s", handler, e.what());
    } catch (...) {
        qWarning("desktop: %s failed", handler);
    }
}

// Blanks (U+0020 only) cut from both ends; tabs and line breaks stay.
QString trimBlanks(QStringView text);
// Lower case after trimming.
QString fold(QStringView text);
// Only the printable ASCII characters other than the blank, in order.
QString printableOnly(QStringView text);

// The answer match: the folded, trimmed box text equals either folded, trimmed alternative of the
// answer text.
bool answerMatch(QStringView boxText, QStringView answerText);

// The cursor file "ico" + two characters + ".CUR" in the program folder; empty for a name that may
// not name a file.
QString cursorFilePath(const QString& twoCharacters);

// The hot spot an ElementCode names for the hint frames: two digits their number, a menu title
// "A1"-"G9" its digit, "Z" and a digit 100 plus the digit; the icon codes "S1"-"S9" give 0.
int hintHotSpot(QStringView elementCode);

} // namespace engine::checks
