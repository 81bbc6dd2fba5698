#pragma once

#include <QChar>
#include <QStringView>

namespace engine {

// One character naming a step of the same question: "0" no jump (the step simply advances), "1" to
// "9" steps 1 to 9, "A" to "Z" steps 10 to 35.
class StepChar {
public:
    static constexpr int kNoJump = 0;
    static constexpr int kInvalid = -1;
    static constexpr int kLastStep = 35;

    // 1..35 for a jump, kNoJump for "0", kInvalid for anything else: a lower-case letter, a blank, a
    // missing column. The old arithmetic sent such characters to step 9 or 10, which no record
    // means; callers ignore an invalid jump instead.
    static int decode(QChar c);
    // A field of one character; empty or longer text is invalid.
    static int decode(QStringView text);
    // The character of step 1..35, "0" for kNoJump; a null QChar for anything else.
    static QChar encode(int step);
};

} // namespace engine
