/*
 * Tests the readers of three bank tables: StyleTable (font names and colours in 41 entries),
 * TabLayout (one line that describes a tab strip) and TabLayouts (layout lines picked by a
 * letter). Tables are built either from in-memory lines with fromLines or by writing a file with
 * writeLines into a temporary directory and reading it back with load. Data rows fix the parsing
 * rules: trimming, fixed-width fields, short or non-numeric fields, clamping, and indices outside
 * the table. Missing files and one oversized line check that load still yields a usable table.
 */
#include "engine/StyleTable.h"
#include "engine/TabLayout.h"
#include "engine/TabLayouts.h"
#include "platform/LineReader.h"
#include "platform/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using engine::StyleTable;
using engine::TabLayout;
using engine::TabLayouts;

namespace {

// Writes each line GBK-encoded and ends it with CRLF. Returns false only when the file cannot be
// opened.
bool writeLines(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& line : lines)
        f.write(platform::toGbk(line) + "\r\n");
    return true;
}

// For example, numberedLines("e", 3) gives e1, e2, e3, so entry k of a table built from it reads
// "e" followed by k + 1.
QStringList numberedLines(const QString& stem, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << stem + QString::number(i);
    return lines;
}

// Tab i occupies columns 10i to 10i+9: page picture, then left.
QString tab(int i, int left) {
    // For example, tab(3, 1200) gives "P00003" followed by "1200", ten characters in all.
    return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')) +
           QStringLiteral("%1").arg(left, 4, 10, QLatin1Char('0'));
}

// Five tabs whose fourth lies left of the third; the line ends right after the fifth.
const QString kFiveTabs =
    QStringLiteral("T50300240") + tab(1, 0) + tab(2, 600) + tab(3, 1200) + tab(4, 1000) + tab(5, 2000);

// Thirteen tabs 700 apart, then the combo field: left 150, top 200, width 1095.
QString thirteenTabs() {
    // Count letter D stands for thirteen tabs, since the header rows read A as ten.
    QString line = QStringLiteral("TD0300240");
    for (int i = 1; i <= 13; ++i)
        line += tab(i, 700 * (i - 1));
    return line + QStringLiteral("015002001095");
}

} // namespace

class TestBankTables : public QObject {
    Q_OBJECT

private slots:
    void fontName_data();
    void fontName();
    void colour_data();
    void colour();
    void styleTableKeepsFortyOneEntries_data();
    void styleTableKeepsFortyOneEntries();
    void styleTableLoadsGbk();
    void styleTableOfAHugeFile();
    void tabLayoutHeader_data();
    void tabLayoutHeader();
    void tabLayoutTabs_data();
    void tabLayoutTabs();
    void tabLayoutsByLetter_data();
    void tabLayoutsByLetter();
    void tabLayoutsLoad();

private:
    // Holds the files written by the load tests. Two tests reuse 288905.mxy, and writeLines
    // truncates, so each sees only its own lines.
    QTemporaryDir m_dir;
};

void TestBankTables::fontName_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // Entries are trimmed first, then their first character is dropped. For example, "  0黑体  "
    // becomes "0黑体" and then "黑体"; an entry of one character or none gives an empty name.
    QTest::newRow("first character ignored") << "1宋体"
                                             << "宋体";
    QTest::newRow("blanks trimmed first") << "  0黑体  "
                                          << "黑体";
    QTest::newRow("inner blanks kept") << "0Courier New"
                                       << "Courier New";
    QTest::newRow("empty entry") << ""
                                 << "";
    QTest::newRow("one character") << "x"
                                   << "";
}

void TestBankTables::fontName() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QCOMPARE(StyleTable::fromLines({entry}).fontName(0), expected);
}

void TestBankTables::colour_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected"); // "r,g,b" or "none"
    // After trimming and dropping the first character, red, green and blue are read from three
    // 3-character fields. For example, "   1000128255  " gives "000", "128" and "255".
    QTest::newRow("pure red") << "0255000000"
                              << "255,0,0";
    QTest::newRow("trimmed before reading") << "   1000128255  "
                                            << "0,128,255";
    QTest::newRow("empty entry is black") << ""
                                          << "0,0,0";
    // For "x012", only "012" remains, so red is 12 and the absent fields read 0.
    QTest::newRow("short entry") << "x012"
                                 << "12,0,0";
    QTest::newRow("letters read 0") << "0abc010def"
                                    << "0,10,0";
    // Each component is clamped to 255, so 300, 999 and 256 all read 255.
    QTest::newRow("above 255 counts as 255") << "0300999256"
                                             << "255,255,255";
    // A negative field makes colour() return no value, which the test prints as "none".
    QTest::newRow("negative component is unusable") << "0-01000000"
                                                    << "none";
    // The fields are fixed columns whose blanks are skipped: " 1 2 3 4" splits into " 1 ", "2 3"
    // and " 4", which gives 1, 23 and 4.
    QTest::newRow("inner blanks skipped") << "0 1 2 3 4 "
                                          << "1,23,4";
}

void TestBankTables::colour() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // All other entries stay empty, so only the entry at kFirstForeColour + 3 affects the result.
    QStringList lines(StyleTable::kEntryCount);
    lines[StyleTable::kFirstForeColour + 3] = entry;
    const auto c = StyleTable::fromLines(lines).colour(StyleTable::kFirstForeColour + 3);
    const QString got =
        c ? QStringLiteral("%1,%2,%3").arg(c->red()).arg(c->green()).arg(c->blue()) : QStringLiteral("none");
    QCOMPARE(got, expected);
}

void TestBankTables::styleTableKeepsFortyOneEntries_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // Line k + 1 becomes entry k. Lines after the 41st are ignored, and an index past the table or
    // below 0 reads an empty entry.
    QTest::newRow("line k+1 is entry k") << 41 << 0 << "e1";
    QTest::newRow("last entry") << 41 << 40 << "e41";
    QTest::newRow("lines beyond the table unused") << 50 << 41 << "";
    QTest::newRow("short file leaves entries empty") << 25 << 30 << "";
    QTest::newRow("negative index") << 41 << -1 << "";
}

void TestBankTables::styleTableKeepsFortyOneEntries() {
    QFETCH(int, lineCount);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QCOMPARE(StyleTable::fromLines(numberedLines(QStringLiteral("e"), lineCount)).entry(index), expected);
}

// A style table with a first line longer than any real one, and more lines than any real one, is
// read no further than its 41 entries: the huge line reads as empty and is reported.
void TestBankTables::styleTableOfAHugeFile() {
    // The handler lambda captures nothing, so the faults it reports are collected in a static
    // list, which is cleared first.
    static QStringList faults;
    faults.clear();
    platform::setReadFaultHandler([](const QString&, const QString& fault) { faults << fault; });
    const QString path = m_dir.filePath(QStringLiteral("288905.mxy"));
    QStringList lines = numberedLines(QStringLiteral("e"), 200000);
    // A 4 MiB first line, far above the 65536-byte limit named in the expected fault.
    lines[0] = QString(4 * 1024 * 1024, u'1');
    QVERIFY(writeLines(path, lines));
    // Frees the 200000-line list before load reads the file.
    lines.clear();
    const StyleTable table = StyleTable::load(path);
    // Cleared right after load so later tests report no faults into this list.
    platform::setReadFaultHandler(nullptr);
    // The oversized line reads as empty, but the next lines keep their places (entry 1 is "e2").
    // Exactly one fault is reported.
    QCOMPARE(table.entry(0), QString());
    QCOMPARE(table.entry(1), QStringLiteral("e2"));
    QCOMPARE(table.entry(StyleTable::kEntryCount - 1), QStringLiteral("e41"));
    QCOMPARE(faults, QStringList{QStringLiteral("line 1 is longer than 65536 bytes")});
}

void TestBankTables::styleTableLoadsGbk() {
    const QString path = m_dir.filePath(QStringLiteral("288905.mxy"));
    QStringList lines(StyleTable::kEntryCount);
    // The leading blank is trimmed and the digit dropped, leaving the font name.
    lines[2] = QStringLiteral(" 2楷体_GB2312");
    lines[21] = QStringLiteral("1000000255");
    QVERIFY(writeLines(path, lines));
    const StyleTable table = StyleTable::load(path);
    QCOMPARE(table.fontName(2), QStringLiteral("楷体_GB2312"));
    QCOMPARE(table.colour(21).value_or(QColor()), QColor(0, 0, 255));

    // A missing file gives empty entries, and an empty entry reads as black rather than as no
    // colour.
    const StyleTable missing = StyleTable::load(m_dir.filePath(QStringLiteral("nothing.mxy")));
    QCOMPARE(missing.entry(0), QString());
    QCOMPARE(missing.colour(10).value_or(QColor()), QColor(0, 0, 0));
}

void TestBankTables::tabLayoutHeader_data() {
    QTest::addColumn<QString>("line");
    // Fields are printed in the order of the comment; fields the line is too short to hold read 0.
    QTest::addColumn<QString>("expected"); // count|strip top|tab height|combo left|top|width|height
    QTest::newRow("five tabs") << kFiveTabs << "5|300|240|0|0|0|0";
    QTest::newRow("thirteen tabs and a combo field") << thirteenTabs() << "13|300|240|150|200|1095|5002";
    // "TA" holds only the count, so the count reads ten and every other field reads 0.
    QTest::newRow("count A is ten") << QStringLiteral("TA") << "10|0|0|0|0|0|0";
    // Count E gives no tabs, yet the strip top that follows it is still read.
    QTest::newRow("count E is no tab") << QStringLiteral("TE0300") << "0|300|0|0|0|0|0";
    QTest::newRow("count 0") << QStringLiteral("T0") << "0|0|0|0|0|0|0";
    QTest::newRow("empty layout") << QString() << "0|0|0|0|0|0|0";
}

void TestBankTables::tabLayoutHeader() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    const TabLayout t(line);
    const QString got = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(t.tabCount())
                            .arg(t.stripTop())
                            .arg(t.tabHeight())
                            .arg(t.comboFieldLeft())
                            .arg(t.comboFieldTop())
                            .arg(t.comboFieldWidth())
                            .arg(t.comboFieldHeight());
    QCOMPARE(got, expected);
}

void TestBankTables::tabLayoutTabs_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("expected"); // page|left|width
    // A tab's width is the next tab's left minus its own, e.g. tab 1 gives 600 - 0 = 600. When the
    // next left is smaller (tab 3: 1000 < 1200), or the line ends after the tab, the width is 990.
    // Tab 4 gives 2000 - 1000 = 1000.
    QTest::newRow("first tab") << kFiveTabs << 1 << "P00001|0|600";
    QTest::newRow("next left smaller: 990") << kFiveTabs << 3 << "P00003|1200|990";
    QTest::newRow("tab after a narrow one") << kFiveTabs << 4 << "P00004|1000|1000";
    QTest::newRow("line ends after the last tab: 990") << kFiveTabs << 5 << "P00005|2000|990";
    QTest::newRow("tab past the line") << kFiveTabs << 6 << "|0|0";
    QTest::newRow("tab 13 reads its width from the combo columns") << thirteenTabs() << 13 << "P00013|8400|990";
    // Tab 12 gives 8400 - 7700 = 700; tab 13 is followed by the combo columns and gets 990.
    QTest::newRow("tab 12") << thirteenTabs() << 12 << "P00012|7700|700";
    QTest::newRow("tab 0 has no page") << kFiveTabs << 0 << "|0|0";
    QTest::newRow("tab 14 has no page") << thirteenTabs() << 14 << "|10|990";
    // The two lefts, -1E9 and 1E99, are clamped to -kLimit and kLimit. Tab 1's width then comes
    // out as kLimit - (-kLimit) = 2 * kLimit.
    QTest::newRow("extreme lefts are kept within range")
        << QStringLiteral("T20300240P00001-1E9P000021E99") << 1
        << QStringLiteral("P00001|%1|%2").arg(-TabLayout::kLimit).arg(2 * TabLayout::kLimit);
}

void TestBankTables::tabLayoutTabs() {
    QFETCH(QString, line);
    QFETCH(int, tab);
    QFETCH(QString, expected);
    const TabLayout t(line);
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(t.pagePicture(tab)).arg(t.tabLeft(tab)).arg(t.tabWidth(tab)), expected);
}

void TestBankTables::tabLayoutsByLetter_data() {
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<QString>("expected"); // the layout's line, or "none"
    // Letters A to U select entries 0 to 20. Any other letter, a lower-case letter, a digit or a
    // null QChar gives no layout, even though 30 lines are present.
    QTest::newRow("A is entry 0") << QChar(u'A') << "t1";
    QTest::newRow("U is entry 20") << QChar(u'U') << "t21";
    QTest::newRow("V selects nothing") << QChar(u'V') << "none";
    QTest::newRow("lower-case selects nothing") << QChar(u'a') << "none";
    QTest::newRow("digit selects nothing") << QChar(u'1') << "none";
    QTest::newRow("missing column selects nothing") << QChar() << "none";
}

void TestBankTables::tabLayoutsByLetter() {
    QFETCH(QChar, letter);
    QFETCH(QString, expected);
    const auto layout = TabLayouts::fromLines(numberedLines(QStringLiteral("t"), 30)).forLetter(letter);
    QCOMPARE(layout ? layout->line() : QStringLiteral("none"), expected);
}

void TestBankTables::tabLayoutsLoad() {
    const QString path = m_dir.filePath(QStringLiteral("288906.mxy"));
    QVERIFY(writeLines(path, {kFiveTabs, QStringLiteral("T2")}));
    const TabLayouts layouts = TabLayouts::load(path);
    QCOMPARE(layouts.forLetter(u'A')->tabCount(), 5);
    QCOMPARE(layouts.forLetter(u'B')->tabCount(), 2);
    // A letter still within A to U returns a layout even past the end of the file; only its line
    // is empty.
    QCOMPARE(layouts.forLetter(u'C')->tabCount(), 0); // beyond the file: a tab set without tabs
    QCOMPARE(TabLayouts::load(m_dir.filePath(QStringLiteral("none.mxy"))).entry(0), QString());
}

QTEST_GUILESS_MAIN(TestBankTables)
#include "tst_banktables.moc"
