#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace engine {

// A fixed-width field of a bank record: its first column (counted from 1) and its width. Records are
// read only through named Field constants, so every column number is written once.
struct Field {
    int column;
    int width;

    constexpr int last() const { return column + width - 1; }
    // The field `offset` columns further on (a sub-field of a group or slot).
    constexpr Field at(int offset, int w) const { return {column + offset, w}; }
};

// Reading rules shared by the fixed-width records (step records, tab layouts). None of them checks
// the length of a line: a field beyond the end yields only the characters that exist, possibly none.
namespace fields {

// Columns `column` to `column + width - 1` of the line; what lies outside the line is left out.
// A column below 1 or a negative width gives the part that exists of the requested range.
QString mid(QStringView line, int column, int width);
inline QString text(QStringView line, Field f) {
    return mid(line, f.column, f.width);
}
// The character at the column, or a null QChar beyond the line.
QChar at(QStringView line, int column);

// The number a field spells, read the Val way (blanks skipped, leading digits, nothing gives 0).
double value(QStringView text);
// A number as a 16-bit integer, halves to even; empty when it lies outside -32768..32767, where the
// data's own reading fails and the property it was meant for keeps its value.
std::optional<int> toInt16(double value);
// A number as an int, halves to even, clamped into the int range: for counts and line numbers, where
// a value out of range can only mean "far beyond the end".
int toIntClamped(double value);

} // namespace fields

} // namespace engine
