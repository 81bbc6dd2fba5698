/*
 * Checks the text helpers. val reads the number at the start of a text, roundHalfEven and toInt
 * round ties to the even neighbour, toGbk and fromGbk convert between text and GBK bytes, and
 * trimSpaces trims. Each _data function feeds one row per case into the test function of the same
 * name.
 */
#include "platform/Text.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

class TestText : public QObject {
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void roundHalfEven_data();
    void roundHalfEven();
    void toInt_data();
    void toInt();
    void gbkRoundTrip_data();
    void gbkRoundTrip();
    void fromGbkInvalid_data();
    void fromGbkInvalid();
    void toGbkUnencodable_data();
    void toGbkUnencodable();
    void trimSpaces_data();
    void trimSpaces();
};

void TestText::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    // Blanks, tabs and line feeds are skipped anywhere, even between digits and around the
    // exponent mark, so "1 2 3" is 123. A carriage return, a letter or a full-width space ends the
    // number.
    QTest::newRow("leading blank") << " 12" << 12.0;
    QTest::newRow("tab and line feed skipped") << "\t1\n2" << 12.0;
    QTest::newRow("carriage return stops") << "1\r2" << 1.0;
    QTest::newRow("blanks between digits") << "1 2 3" << 123.0;
    QTest::newRow("negative decimal then letter") << "-3.5x" << -3.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    // One sign may lead, after blanks too. A second sign leaves no number, so --4 is 0.
    QTest::newRow("sign after blank") << " - 4" << -4.0;
    QTest::newRow("two signs") << "--4" << 0.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    // A second point ends the number, so 1.2.3 reads as 1.2.
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    // E or D starts an exponent with an optional sign: 25D-1 is 25 × 10^-1 = 2.5. A mark with no
    // digits after it leaves the number as it was, so 7E is 7.
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent D and sign") << "25D-1" << 2.5;
    QTest::newRow("exponent without digits") << "7E" << 7.0;
    QTest::newRow("exponent with blanks") << "1 e 2" << 100.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    // &H and &O read hex and octal digits up to the first digit out of range. A prefix with no
    // digits, a lone & or another letter after & gives 0.
    QTest::newRow("hex") << "&HC" << 12.0;
    QTest::newRow("hex lower case") << "&hff" << 255.0;
    QTest::newRow("hex prefix alone") << "&H" << 0.0;
    // The rows show 16-bit wrapping up to FFFF and 32-bit wrapping above it. FFFF is 65535, minus
    // 65536 gives -1, and 8000 gives -32768; 10000 stays 65536, while FFFFFFFF wraps to -1.
    QTest::newRow("hex 16-bit wraps") << "&HFFFF" << -1.0;
    QTest::newRow("hex 16-bit lowest") << "&H8000" << -32768.0;
    QTest::newRow("hex 32-bit positive") << "&H10000" << 65536.0;
    QTest::newRow("hex 32-bit wraps") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("hex colour") << "&H666666" << 6710886.0;
    QTest::newRow("hex stops at non-hex") << "&H1G" << 1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O18" << 1.0;
    QTest::newRow("ampersand alone") << "&" << 0.0;
    QTest::newRow("ampersand other letter") << "&X1" << 0.0;
    // Only ASCII digits count as digits.
    QTest::newRow("full-width digits are no digits") << QStringLiteral("１２") << 0.0;
    QTest::newRow("full-width space stops") << QStringLiteral("1\u30002") << 1.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
}

void TestText::val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(platform::val(text), expected);
}

void TestText::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Ties go to the even neighbour: 0.5 goes to 0, and both 1.5 and 2.5 go to 2. Values off the
    // tie round to the nearest whole number.
    QTest::newRow("0.5 to 0") << 0.5 << 0.0;
    QTest::newRow("1.5 to 2") << 1.5 << 2.0;
    QTest::newRow("2.5 to 2") << 2.5 << 2.0;
    QTest::newRow("3.5 to 4") << 3.5 << 4.0;
    // -0.5 must round to -0. Because -0 == 0, the sign bit is compared as well.
    QTest::newRow("-0.5 to -0") << -0.5 << -0.0;
    QTest::newRow("-1.5 to -2") << -1.5 << -2.0;
    QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
    QTest::newRow("2.4999 down") << 2.4999 << 2.0;
    QTest::newRow("2.5001 up") << 2.5001 << 3.0;
}

void TestText::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    const double rounded = platform::roundHalfEven(value);
    QCOMPARE(rounded, expected);
    QCOMPARE(std::signbit(rounded), std::signbit(expected));
}

void TestText::toInt_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("half to even") << 2.5 << 2 << true;
    // toInt rounds half to even before the range check. 2147483647.5 rounds to the even
    // 2147483648, one past the largest int, so it is clamped and out of range. -2147483648.5
    // rounds to the even -2147483648, which fits.
    QTest::newRow("largest int") << 2147483647.4 << std::numeric_limits<int>::max() << true;
    QTest::newRow("rounds past largest") << 2147483647.5 << std::numeric_limits<int>::max() << false;
    QTest::newRow("smallest int by rounding") << -2147483648.5 << std::numeric_limits<int>::min() << true;
    // Values out of range, infinity included, clamp to the nearer int limit, while NaN gives 0.
    QTest::newRow("far below") << -3e9 << std::numeric_limits<int>::min() << false;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << std::numeric_limits<int>::max() << false;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << false;
}

void TestText::toInt() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QFETCH(bool, ok);
    // inRange starts as the opposite of the expected flag, so the row passes only if toInt writes
    // it.
    bool inRange = !ok;
    QCOMPARE(platform::toInt(value, &inRange), expected);
    QCOMPARE(inRange, ok);
}

void TestText::gbkRoundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("gbk");
    QTest::newRow("ascii") << "Windows XP 1.0" << QByteArray("Windows XP 1.0");
    QTest::newRow("chinese") << QStringLiteral("中文") << QByteArray("\xD6\xD0\xCE\xC4");
    QTest::newRow("mixed") << QStringLiteral("XP模块") << QByteArray("XP\xC4\xA3\xBF\xE9");
    QTest::newRow("full-width punctuation") << QStringLiteral("，！") << QByteArray("\xA3\xAC\xA3\xA1");
    QTest::newRow("ideographic space") << QStringLiteral("\u3000") << QByteArray("\xA1\xA1");
    // The euro sign is one byte in this encoding, not two.
    QTest::newRow("euro sign single byte") << QStringLiteral("\u20AC") << QByteArray("\x80");
    QTest::newRow("empty") << "" << QByteArray();
}

// Each row must hold both ways: toGbk gives the bytes, and fromGbk gives the text back.
void TestText::gbkRoundTrip() {
    QFETCH(QString, text);
    QFETCH(QByteArray, gbk);
    QCOMPARE(toGbk(text), gbk);
    QCOMPARE(fromGbk(gbk), text);
}

void TestText::fromGbkInvalid_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // Each byte that cannot start or finish a character becomes one U+FFFD. A lead byte followed
    // by ASCII or by the end of the data is replaced alone, and the next byte is read on its own.
    QTest::newRow("undefined byte") << QByteArray("a\xFF"
                                                  "b")
                                    << QStringLiteral("a\uFFFDb");
    QTest::newRow("lead byte before ascii keeps the ascii") << QByteArray("\x81 A") << QStringLiteral("\uFFFD A");
    QTest::newRow("lead byte cut off at end") << QByteArray("A\xD6") << QStringLiteral("A\uFFFD");
    QTest::newRow("one replacement per bad byte") << QByteArray("\xFF\xFF\xD6\xD0") << QStringLiteral("\uFFFD\uFFFD中");
    // In a pair whose second byte is not a valid trail, only the first byte is replaced and the
    // second is read as a character by itself.
    QTest::newRow("bad pair then good text") << QByteArray("\xA1\x40\xCE\xC4") << QStringLiteral("\uFFFD@文");
}

void TestText::fromGbkInvalid() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(fromGbk(bytes), expected);
}

void TestText::toGbkUnencodable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // Each character with no GBK code becomes one ?. A surrogate pair gives one ?, not two, and a
    // lone surrogate also gives ?.
    QTest::newRow("katakana middle dot") << QStringLiteral("a\u30FBb") << QByteArray("a?b");
    QTest::newRow("emoji is one character") << QStringLiteral("\U0001F600中") << QByteArray("?\xD6\xD0");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
    QTest::newRow("private use") << QStringLiteral("\uE000") << QByteArray("?");
}

void TestText::toGbkUnencodable() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(toGbk(text), expected);
}

void TestText::trimSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the plain space is trimmed, from both ends; tabs and the ideographic space stay.
    QTest::newRow("both ends") << "  a b  "
                               << "a b";
    QTest::newRow("tabs stay") << "\t a \t"
                               << "\t a \t";
    QTest::newRow("ideographic space stays") << QStringLiteral("\u3000a") << QStringLiteral("\u3000a");
    QTest::newRow("only spaces") << "   "
                                 << "";
}

void TestText::trimSpaces() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(platform::trimSpaces(text), expected);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
