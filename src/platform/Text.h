#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// GBK (code page 936) is the encoding of every data and record file. Decoding happens once, at the
// edge; the rest of the program sees Unicode, where a Chinese character is one column.
// Bytes that are not valid GBK decode to U+FFFD each; characters GBK cannot hold encode as '?'.
QString fromGbk(const QByteArray& bytes);
QByteArray toGbk(QStringView text);

// Reads a number from text the way Visual Basic's Val does: blanks, tabs and line feeds are skipped
// anywhere; an optional sign; digits with at most one decimal point and an optional exponent
// (E or D); "&H" hexadecimal and "&O" octal prefixes (like VB, a value that fits 16 bits is a 16-bit
// two's complement Integer, so "&HFFFF" is -1, and one that fits 32 bits a Long); reading stops at
// the first other character; no digits give 0.
double val(QStringView text);

// Rounds half to even, as every conversion of a number to an integer in the data does.
double roundHalfEven(double value);
// roundHalfEven, then clamped into the int range (a value outside it is an overflow: ok = false).
int toInt(double value, bool* ok = nullptr);

// Trims spaces (only U+0020, as the data's own trimming does; tabs and line ends stay) at both ends.
inline QString trimSpaces(QStringView text) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b).toString();
}

} // namespace platform
