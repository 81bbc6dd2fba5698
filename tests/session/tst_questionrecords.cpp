/*
 * Checks the question-record store against record files in a fresh program folder for each test.
 * The table-driven test writes the "before" lines, sets the session's question codes and states,
 * runs one writer, and compares the named records line by line. Further tests cover reading absent
 * or padded files and paper record names. They cover a pair journal left between the codes file
 * and the flags file, and writers that must leave a pending journal alone while its codes file is
 * locked. The last covers the learned-rows file.
 */
#include "AsNobody.h"
#include "BarSession.h"
#include "SessionFixture.h"

#include "engine/Session.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using session::QuestionRecords;
using testsupport::SessionFixture;

namespace {

// ClearPage: the flagged or wrong-question page's clear, which replaces the pair itself.
enum Rule { AddFlagged, RemoveUnflagged, Review, AddWrong, ReplacePaper, PrunePaper, ClearPage };

// "name=line" entries: the record files before and after.
void writeRecords(const QStringList& entries) {
    // section(u'=', 1) with no end field keeps everything after the first '=', so "288872=" writes
    // an empty line rather than skipping the record.
    for (const QString& entry : entries)
        QuestionRecords::writeLine(entry.section(u'=', 0, 0), entry.section(u'=', 1));
}

// The session's questions with their codes and states, then the writer applied to `list` where it
// takes one. Its answer: whether it reports its records written.
bool apply(Rule rule, QuestionRecords::List list, const QStringList& codes, const QList<int>& states) {
    // The session globals are indexed from 1, and states.value() yields 0 for a question with no
    // state given, so a short states list leaves the rest at state 0.
    engine::gQuestionCount = int(codes.size());
    for (int q = 1; q <= codes.size(); ++q) {
        engine::gQuestionCodes.set(q, codes[q - 1]);
        engine::gQuestionState.set(q, states.value(q - 1));
    }
    // Only Review and ClearPage use `list`; the other writers pick their own records, and AddWrong
    // gets the whole code list, leaving the choice of questions to QuestionRecords.
    switch (rule) {
    case AddFlagged:
        return QuestionRecords::addFlagged();
    case RemoveUnflagged:
        return QuestionRecords::removeUnflagged();
    case Review:
        return QuestionRecords::markReviewed(list);
    case AddWrong:
        return QuestionRecords::addWrong(codes);
    // States below 4 count as unsolved here; with {0, 0} both codes are unsolved. Paper 3's list
    // is the record 182403, as readingMissingFiles shows.
    case ReplacePaper: {
        QStringList unsolved;
        for (int q = 1; q <= codes.size(); ++q)
            if (states.value(q - 1) < 4)
                unsolved += codes[q - 1];
        return QuestionRecords::replacePaperWrong(3, unsolved);
    }
    case PrunePaper:
        return QuestionRecords::prunePaperWrong(3);
    // An empty pair stands for the cleared page; any outcome but Unchanged, including a failed
    // write, counts as written.
    case ClearPage:
        return QuestionRecords::replacePair(list, {}) != QuestionRecords::PairWrite::Unchanged;
    }
    return false;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

class TestQuestionRecords : public QObject {
    Q_OBJECT

private slots:
    // Every test gets its own fixture, so no record or journal left by one row or test reaches the
    // next; the ksdata folder is where the records and journals live.
    void init() {
        m_bank = std::make_unique<SessionFixture>();
        QDir(m_bank->programFolder()).mkpath(QStringLiteral("ksdata"));
    }
    void cleanup() { m_bank.reset(); }

    void rules_data();
    void rules();
    void readingMissingFiles();
    void pairJournalIsCompleted();
    void pendingJournalIsNotOverwritten_data();
    void pendingJournalIsNotOverwritten();
    void learnedRows();

private:
    std::unique_ptr<SessionFixture> m_bank;
};

// Code lines are four-digit codes run together and flag lines hold one character per code. In the
// first row, 0101 is already listed as T, 0102 joins as F, and 0103's state 1 adds nothing, giving
// 01010102 and TF.
void TestQuestionRecords::rules_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("codes"); // session questions' codes
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("after");

    // Which states count as flagged, solved or skipped is decided by QuestionRecords; these rows
    // fix the states 0 to 7 that the writers must honour.
    QTest::newRow("rule 1: a new flagged code goes last with F, a listed one is not added again")
        << int(AddFlagged) << QStringList{"288862=0101", "288872=T"} << QStringList{"0101", "0102", "0103"}
        << QList<int>{3, 6, 1} << QStringList{"288862=01010102", "288872=TF"};
    QTest::newRow("rule 1: a short flag line is padded with F however many are missing")
        << int(AddFlagged) << QStringList{"288862=010101020103", "288872="} << QStringList{"0201"} << QList<int>{0}
        << QStringList{"288862=010101020103", "288872=FFF"};
    QTest::newRow("rule 1: a long flag line is cut to the codes")
        << int(AddFlagged) << QStringList{"288862=0101", "288872=TFT"} << QStringList{"0201"} << QList<int>{2}
        << QStringList{"288862=01010201", "288872=TF"};
    QTest::newRow("rule 1: codes written as numbers with four digits")
        << int(AddFlagged) << QStringList{} << QStringList{"105", " 0307"} << QList<int>{2, 7}
        << QStringList{"288862=01050307", "288872=FF"};
    QTest::newRow("rule 2: unflagging removes the code and exactly its flag")
        << int(RemoveUnflagged) << QStringList{"288862=010101020103", "288872=TFT"} << QStringList{"0102", "0103"}
        << QList<int>{5, 2} << QStringList{"288862=01010103", "288872=TT"};
    QTest::newRow("rule 2: two removals look positions up in the shrunk list")
        << int(RemoveUnflagged) << QStringList{"288862=0101010201030104", "288872=TFTF"} << QStringList{"0101", "0103"}
        << QList<int>{0, 4} << QStringList{"288862=01020104", "288872=FF"};
    QTest::newRow("rule 2: a short flag line is padded first, so flags stay with their codes")
        << int(RemoveUnflagged) << QStringList{"288862=010101020103", "288872=T"} << QStringList{"0101"}
        << QList<int>{1} << QStringList{"288862=01020103", "288872=FF"};
    QTest::newRow("rule 2: a code cannot match across two neighbours")
        << int(RemoveUnflagged) << QStringList{"288862=01020304", "288872=TT"} << QStringList{"0203"} << QList<int>{0}
        << QStringList{"288862=01020304", "288872=TT"};
    QTest::newRow("rule 2: a code listed twice loses its first entry only")
        << int(RemoveUnflagged) << QStringList{"288862=010201020103", "288872=TFT"} << QStringList{"0102"}
        << QList<int>{0} << QStringList{"288862=01020103", "288872=FT"};
    // Code 05 at the start of a code line marks a skipped entry in these rows; the review flags
    // then follow the played codes, not the raw positions.
    QTest::newRow("rule 3: solved questions mark their own codes")
        << int(Review) << QStringList{"288863=010101020103", "288873=FFF"} << QStringList{"0101", "0102", "0103"}
        << QList<int>{4, 1, 7} << QStringList{"288873=TFT", "288863=010101020103"};
    QTest::newRow("rule 3: a skipped code keeps its flag, the played codes get theirs")
        << int(Review) << QStringList{"288863=050101010102", "288873=FFF"} << QStringList{"0101", "0102"}
        << QList<int>{4, 1} << QStringList{"288873=FTF", "288863=050101010102"};
    QTest::newRow("rule 4: TFTF with both questions solved")
        << int(Review) << QStringList{"288863=0101010201030104", "288873=TFTF"} << QStringList{"0102", "0104"}
        << QList<int>{5, 4} << QStringList{"288873=TTTT"};
    QTest::newRow("rule 4: TFTF with only the second question solved")
        << int(Review) << QStringList{"288863=0101010201030104", "288873=TFTF"} << QStringList{"0102", "0104"}
        << QList<int>{1, 4} << QStringList{"288873=TFTT"};
    QTest::newRow("rule 4: a skipped not-reviewed code stays F")
        << int(Review) << QStringList{"288863=0501010101020103", "288873=FFTF"} << QStringList{"0101", "0103"}
        << QList<int>{4, 4} << QStringList{"288873=FTTT"};
    QTest::newRow("rule 5: unsolved exam questions join the book once, as F")
        << int(AddWrong) << QStringList{"288863=0101", "288873=T"} << QStringList{"0101", "0105"} << QList<int>{0, 0}
        << QStringList{"288863=01010105", "288873=TF"};
    QTest::newRow("rule 6: a paper's list is replaced")
        << int(ReplacePaper) << QStringList{"182403=0909"} << QStringList{"0101", "0105"} << QList<int>{0, 0}
        << QStringList{"182403=01010105"};
    QTest::newRow("rule 6: nothing unsolved leaves an empty line")
        << int(ReplacePaper) << QStringList{"182403=0909"} << QStringList{} << QList<int>{} << QStringList{"182403="};
    QTest::newRow("rule 7: solved questions 1 and 3 leave codes 2 and 4")
        << int(PrunePaper) << QStringList{"182403=0101010201030104"} << QStringList{"0101", "0102", "0103", "0104"}
        << QList<int>{4, 3, 7, 0} << QStringList{"182403=01020104"};
    QTest::newRow("rule 7: a skipped code is kept, the solved code is dropped")
        << int(PrunePaper) << QStringList{"182403=050101010102"} << QStringList{"0101", "0102"} << QList<int>{4, 1}
        << QStringList{"182403=05010102"};
}

// The list passed is Wrong, so the Review rows act on 288863 and 288873; the writer's answer is
// ignored here and only the files are checked.
void TestQuestionRecords::rules() {
    QFETCH(int, rule);
    QFETCH(QStringList, before);
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, states);
    QFETCH(QStringList, after);

    writeRecords(before);
    apply(Rule(rule), QuestionRecords::List::Wrong, codes, states);

    // Only the records named in "after" are compared; for example, the rule 4 rows leave the code
    // line unchecked.
    for (const QString& entry : after) {
        const QString name = entry.section(u'=', 0, 0);
        QCOMPARE(name + u'=' + QuestionRecords::readLine(name), entry);
        // Written whole with its line end.
        QVERIFY(QFile::exists(QuestionRecords::recordPath(name)));
    }
}

// A record that does not exist reads as an empty string. Paper numbers are padded to two digits,
// so 3 becomes 182403 and 20 becomes 182420. Only the first line is read, trimmed: "  01010102 "
// reads as 01010102.
void TestQuestionRecords::readingMissingFiles() {
    QCOMPARE(QuestionRecords::readLine(QStringLiteral("288862")), QString());
    QCOMPARE(QuestionRecords::paperWrongName(3), QStringLiteral("182403"));
    QCOMPARE(QuestionRecords::paperWrongName(20), QStringLiteral("182420"));
    platform::TextFile::writeWhole(QuestionRecords::recordPath(QStringLiteral("288862")), {"  01010102 ", "0909"});
    QCOMPARE(QuestionRecords::readLine(QStringLiteral("288862")), QStringLiteral("01010102"));
}

// A writer killed after recording the new pair in its journal but before both files were written:
// the next reader completes the pair, and the journal goes.
void TestQuestionRecords::pairJournalIsCompleted() {
    // The journal holds the new codes line, then the new flags line. The codes file already has
    // the new codes, but the flags file still holds T.
    writeRecords({"288862=0101", "288872=T"});
    const QString journal = m_bank->programFolder() + QStringLiteral("/ksdata/288862.pair");
    platform::TextFile::writeWhole(journal, {"01010102", "TF"});
    QuestionRecords::writeLine(QStringLiteral("288862"), QStringLiteral("01010102")); // killed here
    // readPair answers with the journal's pair, writes TF into the flags file and removes the
    // journal.
    const QuestionRecords::Pair pair = QuestionRecords::readPair(QuestionRecords::List::Flagged);
    QCOMPARE(pair.codes + u'|' + pair.flags, QStringLiteral("01010102|TF"));
    QCOMPARE(QuestionRecords::readLine(QStringLiteral("288872")), QStringLiteral("TF"));
    QVERIFY(!QFile::exists(journal));
    // A written pair leaves no journal behind.
    QVERIFY(QuestionRecords::writePair(QuestionRecords::List::Flagged, {QStringLiteral("0103"), QStringLiteral("T")}));
    QVERIFY(!QFile::exists(journal));

    // A code list that cannot be replaced (a folder stands in its place) fails the write with both
    // files as they were and no journal left to complete it later.
    QFile::remove(QuestionRecords::recordPath(QStringLiteral("288862")));
    // A folder at the codes file's path makes the first replacement fail. writePair then reports
    // false, leaves no journal and keeps the flags file at T.
    QVERIFY(QDir().mkpath(QuestionRecords::recordPath(QStringLiteral("288862"))));
    QVERIFY(!QuestionRecords::writePair(QuestionRecords::List::Flagged, {QStringLiteral("0105"), QStringLiteral("F")}));
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(QuestionRecords::readLine(QStringLiteral("288872")), QStringLiteral("T"));

    // Codes replaced but flags that cannot follow: the journal stays, so every reader reads the new
    // pair and the write counts as kept.
    QVERIFY(QDir().rmdir(QuestionRecords::recordPath(QStringLiteral("288862"))));
    QFile::remove(QuestionRecords::recordPath(QStringLiteral("288872")));
    QVERIFY(QDir().mkpath(QuestionRecords::recordPath(QStringLiteral("288872"))));
    QVERIFY(QuestionRecords::writePair(QuestionRecords::List::Flagged, {QStringLiteral("0107"), QStringLiteral("T")}));
    QVERIFY(QFile::exists(journal));
    QCOMPARE(QuestionRecords::readLine(QStringLiteral("288862")), QStringLiteral("0107"));
}

void TestQuestionRecords::pendingJournalIsNotOverwritten_data() {
    QTest::addColumn<int>("rule");
    // Review and ClearPage use this flag to choose their list; the other rules always write their
    // own list, which the flag must match.
    QTest::addColumn<bool>("flagged"); // the list written: flagged questions or the wrong-question book
    QTest::newRow("adding a flagged code") << int(AddFlagged) << true;
    QTest::newRow("removing an unflagged code") << int(RemoveUnflagged) << true;
    QTest::newRow("review marks of the flagged list") << int(Review) << true;
    QTest::newRow("review marks of the wrong-question book") << int(Review) << false;
    QTest::newRow("adding a wrong code") << int(AddWrong) << false;
    QTest::newRow("the flagged page's clear") << int(ClearPage) << true;
    QTest::newRow("the wrong-question page's clear") << int(ClearPage) << false;
}

// A writer killed between the codes and the flags leaves its journal, and the codes file can no
// longer be replaced (that one record locked), so no reader can carry the journal out. Every writer
// of the pair then reports its records unsaved and leaves the three files as they are: readers go
// on reading the pending pair, and once the lock is lifted it is completed.
void TestQuestionRecords::pendingJournalIsNotOverwritten() {
    QFETCH(int, rule);
    QFETCH(bool, flagged);
    // The lock relies on handing the other records to another user, so the test is skipped without
    // root rights.
    if (!AsNobody::canGiveAway())
        QSKIP("locking one record of a writable folder gives the others to another user, which needs root");
    const auto list = flagged ? QuestionRecords::List::Flagged : QuestionRecords::List::Wrong;
    const QString codesName = QuestionRecords::codesName(list);
    const QString stateName = QuestionRecords::stateName(list);
    const QString journal = m_bank->programFolder() + "/ksdata/" + codesName + ".pair";
    // The flags line T is one flag short for two codes; read alone it would fit to TF, while the
    // journal says FF.
    writeRecords({codesName + "=01010102", stateName + "=T"}); // the old flags: T and, fitted, F
    platform::TextFile::writeWhole(journal, {"01010102", "FF"});
    const QStringList files{journal, QuestionRecords::recordPath(codesName), QuestionRecords::recordPath(stateName)};
    QList<QByteArray> before;
    for (const QString& file : files)
        before += bytesOf(file);
    // Mode 0755 lets the other user read the folder but not create files in it; lockOneRecord then
    // makes only the codes record unreplaceable.
    QVERIFY(AsNobody::setMode(m_bank->programFolder(), 0755));
    QVERIFY(AsNobody::lockOneRecord(m_bank->programFolder(), codesName));

    {
        // While nobody exists, the process runs as the other user. Each writer must fail because
        // it cannot carry out the journal first, and it must not write a journal of its own.
        const AsNobody nobody;
        // 0101 no longer flagged, 0102 solved, 0103 flagged and unsolved: every writer has a change.
        QVERIFY(!apply(Rule(rule), list, {"0101", "0102", "0103"}, {0, 4, 2}));
        // All three files must be byte-for-byte as before, the journal included.
        for (qsizetype k = 0; k < files.size(); ++k)
            QCOMPARE(bytesOf(files[k]), before[k]);
        // Even though it cannot complete the journal, a reader still answers with the pending
        // pair, not the stale files.
        const QuestionRecords::Pair pending = QuestionRecords::readPair(list);
        QCOMPARE(pending.codes + u'|' + pending.flags, QStringLiteral("01010102|FF"));
    }

    // Back under the owning user, the reader completes the journal: the flags file gets FF with a
    // CRLF line end, and the journal is removed.
    const QuestionRecords::Pair completed = QuestionRecords::readPair(list);
    QCOMPARE(completed.codes + u'|' + completed.flags, QStringLiteral("01010102|FF"));
    QCOMPARE(bytesOf(QuestionRecords::recordPath(stateName)), QByteArray("FF\r\n"));
    QVERIFY(!QFile::exists(journal));
}

void TestQuestionRecords::learnedRows() {
    // markedAt pads with F to the given 1-based position and sets it to T: FF at 4 gives FFFT.
    // Position 0 changes nothing.
    QCOMPARE(QuestionRecords::markedAt(QStringLiteral("FF"), 4), QStringLiteral("FFFT"));
    QCOMPARE(QuestionRecords::markedAt(QStringLiteral("FFF"), 2), QStringLiteral("FTF"));
    QCOMPARE(QuestionRecords::markedAt(QStringLiteral("FFF"), 0), QStringLiteral("FFF"));
    QStringList rows;
    for (int i = 0; i < 30; ++i)
        rows += QStringLiteral("F%1").arg(i);
    platform::TextFile::writeWhole(QuestionRecords::recordPath(QStringLiteral("288893")), rows);
    // Of the 30 rows written, 26 are read back.
    QCOMPARE(QuestionRecords::readLearned().size(), 26);
    // A unit count of 0 makes writeLearned refuse, so the 26 rows remain readable.
    QVERIFY(!QuestionRecords::writeLearned({}, 0)); // no unit count known: the file is kept
    QCOMPARE(QuestionRecords::readLearned().size(), 26);
    // With a count of 2, only the first two rows are written, each ending in CRLF.
    QVERIFY(QuestionRecords::writeLearned(QuestionRecords::readLearned(), 2));
    QFile file(QuestionRecords::recordPath(QStringLiteral("288893")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("F0\r\nF1\r\n"));
}

QTEST_MAIN(TestQuestionRecords)
#include "tst_questionrecords.moc"
