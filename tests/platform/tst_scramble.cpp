/*
 * Checks scramble and descramble, which turn text into lines of six-digit groups and back. Each
 * character is written as its GBK code plus an offset of 100000, or 300000 when useHigh is set.
 * descramble reads a line six characters at a time and subtracts whichever offset fits. It counts
 * the groups it cannot turn into a character in invalidGroups but still reads the rest of the
 * line. The round trip runs both offsets over mixed text.
 */
#include "platform/Scramble.h"
#include "platform/Text.h"

#include <QTest>

using namespace platform;

class TestScramble : public QObject {
    Q_OBJECT
private slots:
    void descramble_data();
    void descramble();
    void scramble_data();
    void scramble();
    void roundTrip_data();
    void roundTrip();
};

void TestScramble::descramble_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");
    QTest::newRow("empty line") << ""
                                << "" << 0;
    // 100065 minus the low offset 100000 leaves 65, read as A. 300065 gives the same through the
    // high offset.
    QTest::newRow("ascii, low offset") << "100065100066"
                                       << "AB" << 0;
    QTest::newRow("ascii, high offset") << "300065300066"
                                        << "AB" << 0;
    QTest::newRow("offsets mixed in a line") << "100065300066"
                                             << "AB" << 0;
    QTest::newRow("double-byte chinese") << "154992152932" << QStringLiteral("中文") << 0;
    QTest::newRow("double-byte, high offset") << "354992" << QStringLiteral("中") << 0;
    // A group whose whole value is 0 is skipped without counting as invalid. 100000 is different:
    // it leaves code 0 after the offset and is counted.
    QTest::newRow("zero groups add nothing") << "000000100065000000"
                                             << "A" << 0;
    // Letters make the group read as 0, so it is skipped like 000000.
    QTest::newRow("letters read as zero") << "abcdef100065"
                                          << "A" << 0;
    QTest::newRow("code zero") << "100000"
                               << "" << 1;
    // 300000 leaves code 0 after the high offset and counts as invalid, while 300049 leaves 49 and
    // gives a character.
    QTest::newRow("the high offset itself") << "300000"
                                            << "" << 1;
    QTest::newRow("just above the high offset") << "300049"
                                                << "1" << 0;
    // 165536 leaves 65536, which does not fit in two bytes. 999999 leaves 699999 even after the
    // high offset.
    QTest::newRow("code beyond two bytes") << "165536"
                                           << "" << 1;
    QTest::newRow("above both ranges") << "999999"
                                       << "" << 1;
    // One-byte and two-byte codes must form a valid GBK character. An undefined byte, a lead byte
    // alone, 16706 (whose two bytes are both ASCII) and a bad trail byte each count as one invalid
    // group.
    QTest::newRow("undefined single byte") << "100255"
                                           << "" << 1;
    QTest::newRow("lead byte alone") << "100214"
                                     << "" << 1;
    QTest::newRow("two ascii bytes are no character") << "116706"
                                                      << "" << 1;
    QTest::newRow("bad trail byte") << "154911"
                                    << "" << 1;
    QTest::newRow("negative") << "-00065"
                              << "" << 1;
    // The invalid middle group adds nothing, but reading goes on, so the line still yields AB with
    // one invalid group.
    QTest::newRow("invalid group skipped, rest read") << "100065100000100066"
                                                      << "AB" << 1;
    // A last group shorter than six characters is read as it stands: 10006 counts as invalid,
    // while 00 is zero and is skipped.
    QTest::newRow("short last group") << "10006510006"
                                      << "A" << 1;
    QTest::newRow("short last group of zeros") << "10006500"
                                               << "A" << 0;
    // The six characters "1.5e5 " read as 150000, leaving code 50000, which is the two bytes 195
    // and 80 (195*256+80).
    QTest::newRow("number in exponent form") << "1.5e5 " << fromGbk("\xC3\x50") << 0;
    // Here the blank inside the group gives no character and counts as one invalid group.
    QTest::newRow("blanks inside a group") << "10 065"
                                           << "" << 1;
}

void TestScramble::descramble() {
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(int, invalid);
    const DescrambleResult result = platform::descramble(line);
    QCOMPARE(result.text, text);
    QCOMPARE(result.invalidGroups, invalid);
}

void TestScramble::scramble_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("useHigh");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "" << false << "";
    // 中 is the GBK bytes 214 and 208 in tst_text. 214*256+208 = 54992, so with the offset it
    // becomes group 154992, or 354992 with useHigh.
    QTest::newRow("ascii and chinese, low") << QStringLiteral("A中") << false << "100065154992";
    QTest::newRow("ascii and chinese, high") << QStringLiteral("A中") << true << "300065354992";
    // Adding the offset keeps every group six digits: the one-byte euro code 128 gives 100128, and
    // a tab (9) gives 100009.
    QTest::newRow("euro sign is one byte") << QStringLiteral("€A") << false << "100128100065";
    QTest::newRow("control character padded") << "\t" << false << "100009";
    // A character with no GBK code is written as ?, code 63. The emoji's two UTF-16 units give one
    // group between them.
    QTest::newRow("unencodable becomes ?") << QStringLiteral("\U0001F600") << false << "100063";
}

void TestScramble::scramble() {
    QFETCH(QString, text);
    QFETCH(bool, useHigh);
    QFETCH(QString, line);
    QCOMPARE(platform::scramble(text, useHigh), line);
}

void TestScramble::roundTrip_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("product title") << QStringLiteral("全域岗位人员电脑应用技能测评练习系统");
    QTest::newRow("folder name") << QStringLiteral("tk_xp01");
    QTest::newRow("web address") << QStringLiteral("http://127.0.0.1:8080/a?b=1&c=2");
    QTest::newRow("full-width punctuation and euro") << QStringLiteral("（模块）€");
    QTest::newRow("spaces kept") << QStringLiteral("  a  ");
}

void TestScramble::roundTrip() {
    QFETCH(QString, text);
    // Both offsets must read back with no invalid groups.
    for (const bool useHigh : {false, true}) {
        const QString line = platform::scramble(text, useHigh);
        // Every row holds only single-unit, encodable characters, so each unit gives exactly one
        // group. Text like the emoji above would not meet this count.
        QCOMPARE(line.size(), text.size() * 6);
        const DescrambleResult back = platform::descramble(line);
        QCOMPARE(back.text, text);
        QCOMPARE(back.invalidGroups, 0);
    }
}

QTEST_GUILESS_MAIN(TestScramble)
#include "tst_scramble.moc"
