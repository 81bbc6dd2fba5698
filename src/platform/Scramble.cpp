#include "Scramble.h"

#include "Text.h"

#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr qsizetype kGroupWidth = 6;

// The character with this code page code, or nothing when the code names none: a single byte
// that GBK leaves undefined, a lead byte alone, or a pair that is no character.
std::optional<QChar> gbkCharacter(int code) {
    QByteArray bytes;
    if (code > 0xFF)
        bytes += char(code >> 8);
    bytes += char(code & 0xFF);
    // A "two-byte" code with an ASCII high byte would decode as two characters: no character.
    const QString text = fromGbk(bytes);
    if (text.size() != 1 || text[0] == QChar(u'\uFFFD'))
        return std::nullopt;
    return text[0];
}

} // namespace

DescrambleResult descramble(QStringView line) {
    DescrambleResult result;
    for (qsizetype at = 0; at < line.size(); at += kGroupWidth) {
        const double value = roundHalfEven(val(line.mid(at, kGroupWidth)));
        if (value == 0)
            continue;
        const double code = value - (value > kScrambleHigh ? kScrambleHigh : kScrambleLow);
        std::optional<QChar> c;
        if (std::isfinite(code) && code > 0 && code <= 0xFFFF)
            c = gbkCharacter(static_cast<int>(code));
        if (c)
            result.text += *c;
        else
            ++result.invalidGroups;
    }
    return result;
}

QString scramble(QStringView text, bool useHigh) {
    const int offset = useHigh ? kScrambleHigh : kScrambleLow;
    const QByteArray bytes = toGbk(text);
    QString out;
    out.reserve(bytes.size() * kGroupWidth);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        int code = static_cast<unsigned char>(bytes[i]);
        // Bytes from 0x81 on lead a two-byte character; 0x80 alone is the euro sign.
        if (code > 0x80 && i + 1 < bytes.size())
            code = (code << 8) | static_cast<unsigned char>(bytes[++i]);
        out += QStringLiteral("%1").arg(code + offset, int(kGroupWidth), 10, QChar(u'0'));
    }
    return out;
}

} // namespace platform
