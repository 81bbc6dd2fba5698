/*
 * Tests the texts-file reader on GBK files with CR LF line ends, written into a temporary folder.
 * Each row rewrites or removes the same file and reads it through TextsFile's static calls: whole
 * lines by number, the text of a three-digit field, and the default text, alternatives and list
 * items split from a line. The reader keeps what it has read for each path, so init and cleanup
 * call invalidate to keep one test's file out of the next. Two tests check that cache and that a
 * failed read is tried again.
 */
#include "engine/TextsFile.h"
#include "platform/LineReader.h"
#include "platform/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using engine::TextsFile;

namespace {

// Writes the lines as GBK with CR LF, the way the bank files are made.
bool writeTexts(const QString& path, const QStringList& lines) {
    // Returns false only when the file cannot be opened; Truncate drops any longer earlier
    // contents.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& line : lines)
        f.write(platform::toGbk(line) + "\r\n");
    return true;
}

// The fourth entry has no number and is shorter than four characters, so its text is empty; the
// fifth is the line that out-of-range lookups return.
const QStringList kTexts{
    QStringLiteral("001默认文本|其它"), QStringLiteral("002ABC|xyz"), QStringLiteral("003a|b|c|"), QStringLiteral("ab"),
    QStringLiteral("005最后一行"),
};

} // namespace

class TestTextsFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void line_data();
    void line();
    void text_data();
    void text();
    void parts_data();
    void parts();
    void readsEachFileOnce();
    void retriesAFileThatCouldNotBeRead();
    void findsTheFileIgnoringCase();

private:
    // One folder for the whole test object; every test reuses the same file name inside it.
    QTemporaryDir m_dir;
    QString m_path;
};

// Clears the cache first, so a file read by an earlier test is read afresh.
void TestTextsFile::init() {
    TextsFile::invalidate();
    m_path = m_dir.filePath(QStringLiteral("288890.mxy"));
    QVERIFY(writeTexts(m_path, kTexts));
}

void TestTextsFile::cleanup() {
    QFile::remove(m_path);
    TextsFile::invalidate();
}

void TestTextsFile::line_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected"); // "FAIL": the lookup fails

    QTest::newRow("first line") << kTexts << 1 << kTexts[0];
    QTest::newRow("last line") << kTexts << 5 << kTexts[4];
    // With five lines, k = 6 gives the fifth; k of 0 or below also reads to the end and gives the
    // last line.
    QTest::newRow("line beyond the end gives the last") << kTexts << 6 << kTexts[4];
    QTest::newRow("line 0 reads to the end") << kTexts << 0 << kTexts[4];
    QTest::newRow("negative line reads to the end") << kTexts << -3 << kTexts[4];
    QTest::newRow("empty file") << QStringList() << 1 << "";
    QTest::newRow("missing file") << QStringList{QStringLiteral("<missing>")} << 1 << "FAIL";
    // A line longer than any real texts file has reads as empty; the lines after it keep their place.
    const QStringList huge{kTexts[0], QString(platform::kMaxLineBytes + 1, u'x'), kTexts[2]};
    QTest::newRow("a huge line reads as empty") << huge << 2 << "";
    QTest::newRow("the line after a huge one") << huge << 3 << kTexts[2];
}

void TestTextsFile::line() {
    QFETCH(QStringList, lines);
    QFETCH(int, k);
    QFETCH(QString, expected);
    // The "<missing>" row removes the file instead of writing it, so the lookup must return no
    // value.
    if (lines == QStringList{QStringLiteral("<missing>")})
        QVERIFY(QFile::remove(m_path));
    else
        QVERIFY(writeTexts(m_path, lines));
    const auto got = TextsFile::line(m_path, k);
    QCOMPARE(got ? *got : QStringLiteral("FAIL"), expected);
}

void TestTextsFile::text_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("expected");

    // "002" picks "002ABC|xyz" and returns it from its fourth character; "004" picks "ab", which
    // is too short and gives empty; "00A" reads as 0 and, like "099", gives the last line.
    QTest::newRow("text from character 4") << "002" << true << "ABC|xyz";
    QTest::newRow("Chinese text") << "001" << true << "默认文本|其它";
    QTest::newRow("line shorter than 4 characters") << "004" << true << "";
    QTest::newRow("beyond the end gives the last line") << "099" << true << "最后一行";
    QTest::newRow("field that reads 0 gives the last line") << "00A" << true << "最后一行";
    QTest::newRow("000 is no text") << "000" << true << "";
    // 000 gives an empty text even with no file, while any other field on a missing file fails.
    QTest::newRow("000 needs no file") << "000" << false << "";
    QTest::newRow("missing file fails") << "001" << false << "FAIL";
}

void TestTextsFile::text() {
    QFETCH(QString, field);
    QFETCH(bool, fileExists);
    QFETCH(QString, expected);
    if (!fileExists)
        QVERIFY(QFile::remove(m_path));
    const auto got = TextsFile::text(m_path, field);
    QCOMPARE(got ? *got : QStringLiteral("FAIL"), expected);
}

void TestTextsFile::parts_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("items");

    // The rows expect alternativesOf to split the text at its first bar, repeating the whole text
    // when there is none, and listItemsOf to split at every bar, keeping a trailing empty item;
    // with "0|3abc" the default is empty while the text is "abc".
    QTest::newRow("two alternatives") << "002ABC|xyz"
                                      << "ABC"
                                      << "ABC"
                                      << "xyz" << QStringList{"ABC", "xyz"};
    QTest::newRow("no bar") << "003Report"
                            << "Report"
                            << "Report"
                            << "Report" << QStringList{"Report"};
    QTest::newRow("further bars stay in the second") << "003a|b|c|"
                                                     << "a"
                                                     << "a"
                                                     << "b|c|" << QStringList{"a", "b", "c", ""};
    QTest::newRow("bar within the first three characters") << "0|3abc"
                                                           << ""
                                                           << "abc"
                                                           << "abc" << QStringList{"abc"};
    QTest::newRow("bar at character 4") << "003|x"
                                        << ""
                                        << ""
                                        << "x" << QStringList{"", "x"};
    QTest::newRow("empty text") << "003"
                                << ""
                                << ""
                                << "" << QStringList{""};
    QTest::newRow("Chinese") << "007宋体|黑体"
                             << "宋体"
                             << "宋体"
                             << "黑体" << QStringList{"宋体", "黑体"};
}

void TestTextsFile::parts() {
    QFETCH(QString, line);
    QFETCH(QString, defaultText);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, items);
    QCOMPARE(TextsFile::defaultTextOf(line), defaultText);
    const auto alternatives = TextsFile::alternativesOf(TextsFile::textOf(line));
    QCOMPARE(alternatives.first, first);
    QCOMPARE(alternatives.second, second);
    QCOMPARE(TextsFile::listItemsOf(TextsFile::textOf(line)), items);
}

// The rewritten file is not seen until invalidate(m_path) drops the copy read first.
void TestTextsFile::readsEachFileOnce() {
    QCOMPARE(TextsFile::line(m_path, 2).value_or(QString()), kTexts[1]);
    QVERIFY(writeTexts(m_path, {QStringLiteral("001new"), QStringLiteral("002changed")}));
    QCOMPARE(TextsFile::line(m_path, 2).value_or(QString()), kTexts[1]);
    TextsFile::invalidate(m_path);
    QCOMPARE(TextsFile::line(m_path, 2).value_or(QString()), QStringLiteral("002changed"));
}

// A failed read leaves nothing cached, so the file is read once it exists.
void TestTextsFile::retriesAFileThatCouldNotBeRead() {
    QVERIFY(QFile::remove(m_path));
    QVERIFY(!TextsFile::line(m_path, 1));
    QVERIFY(writeTexts(m_path, kTexts));
    QCOMPARE(TextsFile::line(m_path, 1).value_or(QString()), kTexts[0]);
}

void TestTextsFile::findsTheFileIgnoringCase() {
    const QString upper = m_dir.filePath(QStringLiteral("288890.MXY"));
    QVERIFY(QFile::rename(m_path, upper));
    // Looks the file up under its lower-case name after the rename to upper case; renaming back
    // before QCOMPARE, which leaves the test on failure, lets cleanup still find m_path.
    const auto got = TextsFile::line(m_path, 2);
    QFile::rename(upper, m_path);
    QCOMPARE(got.value_or(QStringLiteral("FAIL")), kTexts[1]);
}

// GUI-less main, since these tests only read and write files.
QTEST_GUILESS_MAIN(TestTextsFile)
#include "tst_textsfile.moc"
