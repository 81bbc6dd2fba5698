/*
 * Checks TextFile and the folder helpers: reading files as GBK lines split at CR LF or LF, reading
 * one line or the last, appending, replacing a whole file, the kept-lines cache, removal of
 * left-over temporaries, case-insensitive look-up and name checks. init gives every row its own
 * temporary folder, and replacing the previous one deletes it together with its files. Bytes are
 * written and read back with plain QFile through writeBytes and readBytes, so each check compares
 * the bytes on disk.
 */
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Writes in place and truncates any old content; the file is closed when the QFile goes out of
// scope.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// An unreadable file reads as empty bytes, which then fails the comparison.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readAll_data();
    void readAll();
    void readMissing();
    void readLine_data();
    void readLine();
    void lastLine_data();
    void lastLine();
    void appendCreatesThenAppends();
    void writeWholeReplaces();
    void writeWholeFailureKeepsOldFile();
    void staleTemporariesAreRemoved();
    void keptLinesFollowTheFile();
    void findFile_data();
    void findFile();
    void findFileSeesEveryChange();
    void isSafeName_data();
    void isSafeName();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Paths lie in the current row's folder, so init must have run first.
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestTextFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestTextFile::readAll_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Lines end at CR LF or at LF. A final line end adds no empty line, but an empty line inside
    // the file is kept.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF without final line end") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb\r\n") << QStringList{"a", "", "b"};
    // An empty file reads as an empty list, which is still a value, unlike a missing file.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList{""};
    // A CR not followed by LF stays part of the line.
    QTest::newRow("lone CR inside a line stays") << QByteArray("a\rb\r\n") << QStringList{"a\rb"};
    QTest::newRow("GBK decoded") << QByteArray("\xD6\xD0\xCE\xC4\r\nx\r\n") << QStringList{QStringLiteral("中文"), "x"};
}

void TestTextFile::readAll() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    writeBytes(path("f.mxy"), bytes);
    const auto read = TextFile::readAll(path("f.mxy"));
    QVERIFY(read.has_value());
    QCOMPARE(*read, lines);
}

void TestTextFile::readMissing() {
    // A missing file and a folder give no value, and readLine and lastLine give none on a missing
    // file either.
    QVERIFY(!TextFile::readAll(path("missing.mxy")));
    QVERIFY(!TextFile::readLine(path("missing.mxy"), 1));
    QVERIFY(!TextFile::lastLine(path("missing.mxy")));
    QVERIFY(!TextFile::readAll(m_dir->path())); // a folder is no file
}

void TestTextFile::readLine_data() {
    QTest::addColumn<int>("n");
    // Lines count from 1. Zero, negative numbers and numbers past the last line give no value,
    // while an existing empty line gives an empty string, told apart by has_value.
    QTest::addColumn<QString>("expected"); // null: no such line
    QTest::newRow("first") << 1 << "one";
    QTest::newRow("empty third") << 3 << "";
    QTest::newRow("last") << 4 << "four";
    QTest::newRow("beyond the end") << 5 << QString();
    QTest::newRow("zero") << 0 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestTextFile::readLine() {
    QFETCH(int, n);
    QFETCH(QString, expected);
    writeBytes(path("f.mxy"), "one\r\ntwo\r\n\r\nfour\r\n");
    const auto line = TextFile::readLine(path("f.mxy"), n);
    QCOMPARE(line.has_value(), !expected.isNull());
    if (line)
        QCOMPARE(*line, expected);
}

void TestTextFile::lastLine_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // null: none
    // A line end at the very end makes no empty last line, but a real empty line before it does,
    // so a\r\n\r\n gives "". An empty file has no last line.
    QTest::newRow("without final line end") << QByteArray("a\r\nb") << "b";
    QTest::newRow("with final line end") << QByteArray("a\r\nb\r\n") << "b";
    QTest::newRow("last line empty") << QByteArray("a\r\n\r\n") << "";
    QTest::newRow("empty file") << QByteArray() << QString();
}

void TestTextFile::lastLine() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    writeBytes(path("f.mxy"), bytes);
    const auto line = TextFile::lastLine(path("f.mxy"));
    QCOMPARE(line.has_value(), !expected.isNull());
    if (line)
        QCOMPARE(*line, expected);
}

void TestTextFile::appendCreatesThenAppends() {
    const QString file = path("log.txt");
    // Each line is written GBK-encoded and followed by CR LF, so an empty string gives a bare CR
    // LF. The first call creates the file and the second adds to it.
    QVERIFY(TextFile::append(file, {QString(), QStringLiteral("中")}));
    QVERIFY(TextFile::append(file, {QStringLiteral("b")}));
    QCOMPARE(readBytes(file), QByteArray("\r\n\xD6\xD0\r\nb\r\n"));
    // A missing folder is not created, so the append fails.
    QVERIFY(!TextFile::append(path("no/such/folder/log.txt"), {QStringLiteral("x")}));
}

void TestTextFile::writeWholeReplaces() {
    const QString file = path("rec.mxy");
    writeBytes(file, "old content that is longer\r\n");
    // The new content is shorter than the old, so the expected bytes also show that no old tail is
    // left.
    QVERIFY(TextFile::writeWhole(file, {QStringLiteral("1"), QStringLiteral("文")}));
    QCOMPARE(readBytes(file), QByteArray("1\r\n\xCE\xC4\r\n"));
    // writeWholeBytes writes the bytes as given, with no line ends added.
    QVERIFY(TextFile::writeWholeBytes(file, QByteArray("raw")));
    QCOMPARE(readBytes(file), QByteArray("raw"));
    // Nothing but the record itself is left in the folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rec.mxy"});
}

void TestTextFile::writeWholeFailureKeepsOldFile() {
    // The superuser can create files in a read-only folder, so the failure could not be produced.
    if (geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    const QString folder = path("ro");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/rec.mxy");
    writeBytes(file, "old\r\n");
    // The folder loses its write permission while rec.mxy itself stays writable. The write can
    // therefore fail only because writeWhole needs a new entry in the folder.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const bool written = TextFile::writeWhole(file, {QStringLiteral("new")});
    // Write permission comes back before any check, so even a failed check leaves a folder
    // QTemporaryDir can remove.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(readBytes(file), QByteArray("old\r\n"));
}

// Kept lines are the file's as long as it is the same file: a write through TextFile, a file
// replaced by another, a change of size and a removal are all seen.
void TestTextFile::keptLinesFollowTheFile() {
    const QString file = path("steps.mxy");
    QVERIFY(TextFile::writeWhole(file, {QStringLiteral("a"), QStringLiteral("b")}));
    // The parentheses stop the QCOMPARE macro from splitting the braced list at its commas.
    QCOMPARE(TextFile::readAllKept(file), (QStringList{"a", "b"}));
    QVERIFY(TextFile::writeWhole(file, {QStringLiteral("c")}));
    QCOMPARE(TextFile::readAllKept(file), QStringList{"c"});
    const QString other = path("other.mxy");
    // other.mxy replaces steps.mxy by rename, so the same path now names a different file.
    writeBytes(other, "d\r\ne\r\n");
    QVERIFY(QFile::remove(file));
    QVERIFY(QFile::rename(other, file));
    QCOMPARE(TextFile::readAllKept(file), (QStringList{"d", "e"}));
    // A rewrite in place through QFile changes the size from 6 bytes to 3.
    writeBytes(file, "f\r\n");
    QCOMPARE(TextFile::readAllKept(file), QStringList{"f"});
    QVERIFY(QFile::remove(file));
    // Once the file is removed, kept lines are no longer returned.
    QVERIFY(!TextFile::readAllKept(file));
}

// What a write killed before its rename leaves is removed; records and other files stay.
void TestTextFile::staleTemporariesAreRemoved() {
    // The two names with a dot and six letters and digits after their extension are the leftovers.
    // Records, run.log and notes.txt.old, whose tail has three letters, stay.
    for (const char* name : {"288862.mxy", "288862.mxy.aB3xYz", "run.log", "2026-01-01.txt.Q1w2E3", "notes.txt.old"})
        writeBytes(path(QString::fromLatin1(name)), "x");
    TextFile::removeStaleTemporaries(m_dir->path());
    // Sorting by name keeps the comparison independent of directory order.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"288862.mxy", "notes.txt.old", "run.log"}));
}

void TestTextFile::findFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the folder
    // Each part of the name is matched without regard to case and returned with its case on disk.
    // A part with no match is kept as asked.
    QTest::newRow("exact") << "Bank.mxy"
                           << "Bank.mxy";
    QTest::newRow("other case") << "bank.MXY"
                                << "Bank.mxy";
    QTest::newRow("missing stays as asked") << "none.mxy"
                                            << "none.mxy";
    QTest::newRow("sub-folder in other case") << "EXAMDATA/back.MXY"
                                              << "examdata/Back.mxy";
    QTest::newRow("missing in sub-folder") << "examdata/none.mxy"
                                           << "examdata/none.mxy";
}

void TestTextFile::findFile() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Bank.mxy and examdata/Back.mxy are made anew for each row.
    writeBytes(path("Bank.mxy"), "x");
    QVERIFY(QDir().mkpath(path("examdata")));
    writeBytes(path("examdata/Back.mxy"), "x");
    QCOMPARE(platform::findFile(m_dir->path(), name), m_dir->path() + u'/' + expected);
    // A folder given with its trailing separator joins the same way.
    QCOMPARE(platform::findFile(m_dir->path() + u'/', name), m_dir->path() + u'/' + expected);
}

// A folder's names are kept between look-ups; every entry added, renamed or removed is still seen,
// also in a folder whose last change is long past.
void TestTextFile::findFileSeesEveryChange() {
    const QString folder = m_dir->path();
    // Sets the folder's access and modification times back to the same fixed past time. After a
    // change, the folder can then show the very time it had before, and look-ups must still see
    // the change.
    const auto ageFolder = [&folder] {
        const struct timespec old[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), old, 0) == 0);
    };
    ageFolder();
    // Before A.MXY exists, the name comes back as asked.
    QCOMPARE(platform::findFile(folder, QStringLiteral("a.mxy")), path(QStringLiteral("a.mxy")));
    writeBytes(path(QStringLiteral("A.MXY")), "x");
    QCOMPARE(platform::findFile(folder, QStringLiteral("a.mxy")), path(QStringLiteral("A.MXY")));
    ageFolder();
    QCOMPARE(platform::findFile(folder, QStringLiteral("a.mxy")), path(QStringLiteral("A.MXY")));
    // After the rename, a.mxy no longer matches and b.mxy finds B.MXY.
    QVERIFY(QFile::rename(path(QStringLiteral("A.MXY")), path(QStringLiteral("B.MXY"))));
    QCOMPARE(platform::findFile(folder, QStringLiteral("a.mxy")), path(QStringLiteral("a.mxy")));
    QCOMPARE(platform::findFile(folder, QStringLiteral("b.mxy")), path(QStringLiteral("B.MXY")));
    ageFolder();
    QCOMPARE(platform::findFile(folder, QStringLiteral("b.mxy")), path(QStringLiteral("B.MXY")));
    QVERIFY(QFile::remove(path(QStringLiteral("B.MXY"))));
    QCOMPARE(platform::findFile(folder, QStringLiteral("b.mxy")), path(QStringLiteral("b.mxy")));
}

void TestTextFile::isSafeName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("safe");
    // Only ASCII letters, digits and underscore are allowed. Length 0 accepts any non-empty
    // length, while any other length must match exactly.
    QTest::newRow("letters digits underscore") << "ab_12Z" << 0 << true;
    QTest::newRow("exact length") << "288901" << 6 << true;
    QTest::newRow("wrong length") << "28890" << 6 << false;
    QTest::newRow("empty") << "" << 0 << false;
    // Dots, separators, blanks and non-ASCII characters, full-width digits included, make a name
    // unsafe.
    QTest::newRow("parent folder") << ".." << 0 << false;
    QTest::newRow("separator") << "a/b" << 0 << false;
    QTest::newRow("backslash") << "a\\b" << 0 << false;
    QTest::newRow("dot") << "a.mxy" << 0 << false;
    QTest::newRow("space") << "a b" << 0 << false;
    QTest::newRow("chinese") << QStringLiteral("图") << 0 << false;
    QTest::newRow("full-width digit") << QStringLiteral("１") << 1 << false;
}

void TestTextFile::isSafeName() {
    QFETCH(QString, name);
    QFETCH(int, length);
    QFETCH(bool, safe);
    QCOMPARE(platform::isSafeName(name, length), safe);
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
