/*
 * Tests the update-list parser on string lines and on raw bytes, and the name check on its own.
 * entries() turns each parsed entry into one "line|folder|stamp|local|remote|safe" string and
 * compares the list with the row's expectations. Every entries row begins with the same version
 * line, so the version check holds for each row.
 */
#include "shell/UpdateList.h"

#include <QTest>

using shell::UpdateFolder;

Q_DECLARE_METATYPE(UpdateFolder)

// The list parser on its own; what the dialog does with the entries is tested through the dialog.
class TestUpdateList : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void safeNames_data();
    void safeNames();
    void anyBytesParse();
};

void TestUpdateList::entries_data() {
    QTest::addColumn<QStringList>("lines");
    // One expected entry per line: "line|folder|stamp|local|remote|safe"
    QTest::addColumn<QStringList>("expected");
    // A list with only its version line gives no entries.
    QTest::newRow("version line only") << QStringList{"202701010000"} << QStringList{};
    // Folder numbers here are X 0, D 1, K 2, E 3 and M 0, and the Q line takes the folder of the
    // line before it. A name without a dot gets ".mxy" locally and ".rar" remotely. A name with a
    // dot stays as it is locally, and remotely loses its last four characters before ".rar":
    // "d.text" becomes "d..rar" and "e12.gz" becomes "e1.rar".
    QTest::newRow("kinds and the folder that carries over")
        << QStringList{"202701010000",        "X202701010001aaaaaa", "D202701010002bb.gif", "Q202701010003cccccc",
                       "K202701010004d.text", "E202701010005e12.gz", "M202701010006ffffff"}
        << QStringList{"2|0|202701010001|aaaaaa.mxy|aaaaaa.rar|1", "3|1|202701010002|bb.gif|bb.rar|1",
                       "4|1|202701010003|cccccc.mxy|cccccc.rar|1", "5|2|202701010004|d.text|d..rar|1",
                       "6|3|202701010005|e12.gz|e1.rar|1",         "7|0|202701010006|ffffff.mxy|ffffff.rar|1"};
    // Line numbers count every input line from 1, skipped ones included. The 18-character second
    // line is dropped, but the 19-character third line survives once trimmed and keeps its number
    // 3.
    QTest::newRow("trimmed; 18 characters and lines beginning 20 skipped")
        << QStringList{" 202701010000 ", "D20270101000012345", "  D202701010000123456  ", "20D202701010000123456", ""}
        << QStringList{"3|1|202701010000|123456.mxy|123456.rar|1"};
    // Unsafe entries are still listed, only with safe 0. The name of wide characters fails
    // because, by the safeNames rows, only ASCII letters, digits, dash, underscore and an inner
    // single dot pass.
    QTest::newRow("unsafe names are marked")
        << QStringList{"202701010000", "D202701010000../../x", "D202701010000.hidden", "D202701010000名字名字名字"}
        << QStringList{"2|1|202701010000|../../x|../.rar|0", "3|1|202701010000|.hidden|.hi.rar|0",
                       "4|1|202701010000|名字名字名字.mxy|名字名字名字.rar|0"};
}

void TestUpdateList::entries() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    const shell::UpdateList list = shell::parseUpdateList(lines);
    QCOMPARE(list.version, QStringLiteral("202701010000"));
    QStringList actual;
    // The folder is cast to int for the text, and the three string fields go through one
    // multi-argument arg().
    for (const shell::UpdateEntry& e : list.entries)
        actual << QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(e.line)
                      .arg(int(e.folder))
                      .arg(e.stamp, e.localName, e.remoteName)
                      .arg(e.safe ? 1 : 0);
    QCOMPARE(actual, expected);
}

void TestUpdateList::safeNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    // Each row puts one character class or position in front of isSafeUpdateName; the empty name
    // counts as unsafe.
    QTest::newRow("digits") << "288901" << true;
    QTest::newRow("letters, dash, underscore, dot") << "a-b_C.gif" << true;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("dot dot inside") << "a..b" << false;
    QTest::newRow("leading dot") << ".abc" << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("space") << "a b" << false;
    QTest::newRow("colon") << "c:abc" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUpdateList::safeNames() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(shell::isSafeUpdateName(name), safe);
}

// Bytes of any kind give a list, never a crash: GBK, NULs, a missing line end.
void TestUpdateList::anyBytesParse() {
    // The explicit length of 40 keeps the three trailing NULs that a C string would cut off: 14
    // bytes of version line, 23 bytes of entry line with its CRLF, then the NULs. "K1" follows
    // without any line end.
    const QByteArray bytes = QByteArray("202701010000\r\nD202701010000\xD6\xD0\xCE\xC4"
                                        "abcd\r\n\0\0\0",
                                        40) +
                             "K1";
    const shell::UpdateList list = shell::parseUpdateList(bytes);
    QCOMPARE(list.version, QStringLiteral("202701010000"));
    // Neither the NUL line nor the unterminated "K1" tail may yield an entry.
    QCOMPARE(list.entries.size(), 1);
    // The four high bytes must come out as the two wide characters of the expected name, ahead of
    // the ASCII "abcd".
    QCOMPARE(list.entries[0].name, QStringLiteral("中文abcd"));
    // The decoded wide characters make the name unsafe, as in the entries rows.
    QVERIFY(!list.entries[0].safe);
}

QTEST_GUILESS_MAIN(TestUpdateList)
#include "tst_updatelist.moc"
