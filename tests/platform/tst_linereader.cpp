/*
 * Checks the limits of line reading: lines over kMaxLineBytes, files over kMaxLines lines or over
 * kMaxReadBytes bytes, and GBK decoding. It reads through TextFile::readAll, TextFile::readFirst
 * and readLines. Each row writes its bytes to f.mxy in a fresh temporary folder, reads them back,
 * and compares both the lines and the faults reported. init installs noteFault as the read fault
 * handler and clears the noted faults before every row, and cleanup removes the handler, so faults
 * from one row never reach the next.
 */
#include "platform/LineReader.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

// The faults handed to the handler, as "name: fault".
QStringList g_faults;
// Keeps only the last path section, so the random temporary folder name never enters the expected
// text. For example, a fault on /tmp/xyz/f.mxy is noted as "f.mxy: " followed by the fault.
void noteFault(const QString& path, const QString& fault) {
    g_faults << path.section(u'/', -1) + QStringLiteral(": ") + fault;
}

// A line of `bytes` letters.
QByteArray letters(qsizetype bytes) {
    return QByteArray(bytes, 'x');
}

} // namespace

class TestLineReader : public QObject {
    Q_OBJECT
private slots:
    void init() {
        g_faults.clear();
        setReadFaultHandler(noteFault);
    }
    void cleanup() { setReadFaultHandler(nullptr); }

    // A line too long reads as an empty line and is reported once; the lines after it keep their
    // numbers and their text.
    void limits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines"); // "<long>": a line of exactly kMaxLineBytes letters
        QTest::addColumn<QString>("fault");
        // The expected texts write both limits as 65536, so these rows hold only while
        // kMaxLineBytes and kMaxLines have that value.
        const QString tooLong = QStringLiteral("f.mxy: line %1 is longer than 65536 bytes");
        QTest::newRow("a huge first line, then the normal lines")
            << letters(50 * 1024 * 1024) + "\r\nzwei\r\ndrei\r\n"
            << kMaxLines << QStringList{"", "zwei", "drei"} << tooLong.arg(1);
        QTest::newRow("one byte over, in the middle, LF only")
            << "eins\n" + letters(kMaxLineBytes + 1) + "\ndrei" << kMaxLines << QStringList{"eins", "", "drei"}
            << tooLong.arg(2);
        // Exactly kMaxLineBytes letters is still within the limit, so the line is kept whole and
        // nothing is reported. The "<long>" marker is swapped for the real text in limits().
        QTest::newRow("the longest line that reads, with CR LF")
            << letters(kMaxLineBytes) + "\r\nzwei\r\n"
            << kMaxLines << QStringList{"<long>", "zwei"} << QString();
        QTest::newRow("a huge last line without a line end")
            << "eins\r\n" + letters(3 * kMaxLineBytes) << kMaxLines << QStringList{"eins", ""} << tooLong.arg(2);
        // readFirst stops after two lines, so the huge third line never reaches the length check
        // and no fault is noted.
        QTest::newRow("a huge line after the lines asked for is never read")
            << "eins\r\nzwei\r\n" + letters(50 * 1024 * 1024) << 2 << QStringList{"eins", "zwei"} << QString();
        QTest::newRow("a huge line among the lines asked for") << letters(2 * kMaxLineBytes) + "\r\nzwei\r\ndrei\r\n"
                                                               << 2 << QStringList{"", "zwei"} << tooLong.arg(1);
        // kMaxLines + 5 lines of "a": readAll keeps the first kMaxLines and reports once that
        // there are more. Asked for three, readFirst returns them with no fault.
        QByteArray many;
        for (int i = 0; i < kMaxLines + 5; ++i)
            many += "a\r\n";
        QStringList first(3, QStringLiteral("a"));
        QTest::newRow("more lines than any file has: the rest is not read")
            << many << kMaxLines << QStringList{"<65536 lines>"} << QStringLiteral("f.mxy: more than 65536 lines");
        QTest::newRow("a file of many lines, the first three asked for") << many << 3 << first << QString();
        QTest::newRow("GBK text is decoded line by line")
            << QByteArray("\xc4\xe3\xba\xc3\r\nzwei") << kMaxLines << QStringList{"你好", "zwei"} << QString();
    }
    void limits() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.mxy"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        // Frees the written bytes, up to 50 MiB, before the read.
        bytes.clear();

        // Rows whose maxLines equals kMaxLines go through readAll; the others go through
        // readFirst.
        const auto read = maxLines == kMaxLines ? TextFile::readAll(path) : TextFile::readFirst(path, maxLines);
        QVERIFY(read);
        // The marker row is checked by count and last line only, since its full expected list
        // would have kMaxLines entries.
        if (lines == QStringList{"<65536 lines>"}) {
            QCOMPARE(read->size(), kMaxLines);
            QCOMPARE(read->constLast(), QStringLiteral("a"));
        } else {
            if (lines.value(0) == u"<long>")
                lines[0] = QString(kMaxLineBytes, u'x');
            QCOMPARE(*read, lines);
        }
        // An empty fault column means no fault at all; otherwise exactly one fault is expected.
        QCOMPARE(g_faults, fault.isEmpty() ? QStringList() : QStringList{fault});
    }

    // A file of one huge line beyond the reading limit is passed over only up to that limit.
    void readingStopsAtTheByteLimit() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f.mxy"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray block = letters(1024 * 1024);
        for (qint64 written = 0; written <= kMaxReadBytes; written += block.size())
            QVERIFY(file.write(block) == block.size());
        QVERIFY(file.write("\r\nzwei\r\n") == 8);
        file.close();
        // readLines hands back the lines and the fault text itself. Its fault carries no file name
        // in front, unlike what noteFault records.
        const auto read = readLines(path);
        QVERIFY(read);
        QCOMPARE(read->lines, QStringList{QString()});
        QCOMPARE(read->fault, QStringLiteral("line 1 is longer than 65536 bytes"));
        QCOMPARE(TextFile::readLine(path, 2), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
