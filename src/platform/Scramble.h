#pragma once

#include <QString>

namespace platform {

// The product-information files keep every character as a six-digit decimal group: the GBK code
// of the character plus one of two offsets. Both ver.txt and the bank's override use these values,
// and tools/mkinstall writes them with the same ones.
inline constexpr int kScrambleLow = 100000;
inline constexpr int kScrambleHigh = 300000;

struct DescrambleResult {
    QString text;
    int invalidGroups = 0; // groups whose code is no valid GBK character; they add nothing
};

// Six-character groups (the last may be shorter), each read as a number (Val, rounded half to
// even); 0 adds nothing; above kScrambleHigh subtract it, otherwise subtract kScrambleLow; the
// difference is a GBK code (<= 255 one byte, else lead byte in the high byte).
DescrambleResult descramble(QStringView line);
// The inverse; `useHigh` picks the larger offset for every group.
QString scramble(QStringView text, bool useHigh = false);

} // namespace platform
