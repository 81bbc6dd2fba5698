/*
 * Converts between a one-character step field and a step number: decode maps "0" to kNoJump and
 * "1"-"9", "A"-"Z" to 1 to 35, and encode maps those numbers back.
 */
#include "StepChar.h"

namespace engine {

int StepChar::decode(QChar c) {
    const char16_t u = c.unicode();
    if (u == u'0')
        return kNoJump;
    if (u >= u'1' && u <= u'9')
        return u - u'0';
    // "A" gives 10 and "Z" gives 10 + 25 = 35, which is kLastStep.
    if (u >= u'A' && u <= u'Z')
        return 10 + (u - u'A');
    return kInvalid;
}

int StepChar::decode(QStringView text) {
    return text.size() == 1 ? decode(text.front()) : kInvalid;
}

QChar StepChar::encode(int step) {
    if (step == kNoJump)
        return u'0';
    if (step >= 1 && step <= 9)
        return QChar(u'0' + step);
    if (step >= 10 && step <= kLastStep)
        return QChar(u'A' + (step - 10));
    return {};
}

} // namespace engine
