#include "Field.h"

#include "platform/Text.h"

#include <algorithm>

namespace engine::fields {

QString mid(QStringView line, int column, int width) {
    if (width <= 0)
        return {};
    // Work in 64 bits: column + width may not fit an int for absurd arguments.
    qint64 first = column;
    qint64 end = first + width; // one past the last column
    first = std::max<qint64>(first, 1);
    end = std::min<qint64>(end, qint64(line.size()) + 1);
    if (first >= end)
        return {};
    return line.mid(first - 1, end - first).toString();
}

QChar at(QStringView line, int column) {
    if (column < 1 || column > line.size())
        return {};
    return line[column - 1];
}

double value(QStringView text) {
    return platform::val(text);
}

std::optional<int> toInt16(double value) {
    const double rounded = platform::roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) // also refuses NaN
        return std::nullopt;
    return int(rounded);
}

int toIntClamped(double value) {
    return platform::toInt(value);
}

} // namespace engine::fields
