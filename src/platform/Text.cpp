#include "Text.h"

#include <QtEndian>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <locale.h>

namespace platform {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kUtf16 = "UTF-16LE";
#else
constexpr const char* kUtf16 = "UTF-16BE";
#endif
constexpr const char* kGbk = "GBK";

// One conversion handle per direction and thread, opened on first use and reset before each
// conversion: every bank file goes through here, and opening a handle costs far more than a line.
class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (valid())
            iconv_close(m_cd);
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    // Clears any shift state a previous, possibly interrupted, conversion left behind.
    iconv_t reset() {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

private:
    iconv_t m_cd;
};

IconvHandle& decoder() {
    thread_local IconvHandle handle(kUtf16, kGbk);
    return handle;
}

IconvHandle& encoder() {
    thread_local IconvHandle handle(kGbk, kUtf16);
    return handle;
}

bool isAscii(const char* data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return false;
    return true;
}

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

QString fromGbk(const QByteArray& bytes) {
    if (isAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    IconvHandle& handle = decoder();
    if (!handle.valid()) // no GBK tables installed: keep what is plain ASCII readable
        return QString::fromLatin1(bytes);
    iconv_t cd = handle.reset();

    // Every input byte gives at most one UTF-16 unit (GBK is all in the basic plane).
    QString out(bytes.size(), Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* outStart = reinterpret_cast<char*>(out.data());
    char* outPtr = outStart;
    size_t outLeft = static_cast<size_t>(out.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break; // E2BIG cannot happen with the size above
        // An invalid byte, or a lead byte cut off at the end: one replacement character, then on
        // with the next byte, so a damaged character never swallows the one after it.
        const char16_t replacement = u'\uFFFD';
        memcpy(outPtr, &replacement, sizeof replacement);
        outPtr += sizeof replacement;
        outLeft -= sizeof replacement;
        ++in;
        --inLeft;
        cd = handle.reset();
    }
    out.truncate(static_cast<qsizetype>((outPtr - outStart) / sizeof(char16_t)));
    return out;
}

QByteArray toGbk(QStringView text) {
    if (isAscii(text)) {
        QByteArray ascii(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            ascii[i] = static_cast<char>(text[i].unicode());
        return ascii;
    }
    IconvHandle& handle = encoder();
    if (!handle.valid())
        return text.toLatin1();
    iconv_t cd = handle.reset();

    // Every UTF-16 unit gives at most two bytes.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.data()));
    size_t inLeft = static_cast<size_t>(text.size()) * sizeof(char16_t);
    char* outStart = out.data();
    char* outPtr = outStart;
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // A character GBK cannot hold becomes one '?', as the Windows conversion does; a surrogate
        // pair is one character.
        *outPtr++ = '?';
        --outLeft;
        const qsizetype at = text.size() - static_cast<qsizetype>(inLeft / sizeof(char16_t));
        qsizetype units = 1;
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            units = 2;
        in += units * sizeof(char16_t);
        inLeft -= units * sizeof(char16_t);
        cd = handle.reset();
    }
    out.truncate(outPtr - outStart);
    return out;
}

namespace {

// Visual Basic's Val ignores these wherever they stand, even between digits.
bool isValBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Walks the text the way Val reads it: the blanks are invisible.
class ValReader {
public:
    explicit ValReader(QStringView text) : m_text(text) { skip(); }
    char16_t peek() const { return m_pos < m_text.size() ? m_text[m_pos].unicode() : u'\0'; }
    void next() {
        ++m_pos;
        skip();
    }

private:
    void skip() {
        while (m_pos < m_text.size() && isValBlank(m_text[m_pos].unicode()))
            ++m_pos;
    }
    QStringView m_text;
    qsizetype m_pos = 0;
};

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int hexDigit(char16_t c) {
    if (isDigit(c))
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// "&H..." and "&O...": the reader stands after the letter. Like VB, a value that fits 16 bits is an
// Integer and one that fits 32 bits a Long, both two's complement, so "&HFFFF" is -1.
double radixValue(ValReader& r, int radix) {
    quint64 value = 0;
    double magnitude = 0; // VB would stop with an overflow past 32 bits; keep the size instead
    for (;;) {
        const char16_t c = r.peek();
        const int digit = radix == 16 ? hexDigit(c) : (c >= u'0' && c <= u'7' ? c - u'0' : -1);
        if (digit < 0)
            break;
        if (value <= 0xFFFFFFFFu)
            value = value * radix + digit;
        magnitude = magnitude * radix + digit;
        r.next();
    }
    if (value <= 0xFFFF)
        return double(qint16(quint16(value)));
    if (value <= 0xFFFFFFFFu)
        return double(qint32(quint32(value)));
    return magnitude;
}

// Locale-independent conversion: QCoreApplication sets the C library's locale from the
// environment, and a German one would read "1.5" as 1.
double parseCDouble(const QByteArray& number) {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    if (cLocale == locale_t(nullptr))
        return QByteArray(number).toDouble();
    return strtod_l(number.constData(), nullptr, cLocale);
}

} // namespace

double val(QStringView text) {
    ValReader r(text);
    if (r.peek() == u'&') {
        r.next();
        const char16_t kind = r.peek();
        if (kind == u'H' || kind == u'h') {
            r.next();
            return radixValue(r, 16);
        }
        if (kind == u'O' || kind == u'o') {
            r.next();
            return radixValue(r, 8);
        }
        return 0.0;
    }

    QByteArray number;
    if (r.peek() == u'-' || r.peek() == u'+') {
        number += char(r.peek());
        r.next();
    }
    bool digits = false;
    bool point = false;
    for (;;) {
        const char16_t c = r.peek();
        if (isDigit(c)) {
            number += char(c);
            digits = true;
        } else if (c == u'.' && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
        r.next();
    }
    if (!digits)
        return 0.0;
    const char16_t e = r.peek();
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        r.next();
        QByteArray exponent = "e";
        if (r.peek() == u'-' || r.peek() == u'+') {
            exponent += char(r.peek());
            r.next();
        }
        bool expDigits = false;
        while (isDigit(r.peek())) {
            exponent += char(r.peek());
            expDigits = true;
            r.next();
        }
        if (expDigits) // "1E" alone is just 1
            number += exponent;
    }
    return parseCDouble(number);
}

double roundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even.
    return std::nearbyint(value);
}

int toInt(double value, bool* ok) {
    const double rounded = roundHalfEven(value);
    bool inRange = true;
    int result = 0;
    if (std::isnan(rounded)) {
        inRange = false;
    } else if (rounded > double(INT_MAX)) {
        inRange = false;
        result = INT_MAX;
    } else if (rounded < double(INT_MIN)) {
        inRange = false;
        result = INT_MIN;
    } else {
        result = static_cast<int>(rounded);
    }
    if (ok)
        *ok = inRange;
    return result;
}

} // namespace platform
