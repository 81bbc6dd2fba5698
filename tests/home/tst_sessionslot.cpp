#include "FileSizeLimit.h"
#include "HomeBank.h"
#include "engine/Session.h"
#include "home/SessionSlot.h"
#include "home/SessionStart.h"
#include "platform/LineReader.h"
#include "shell/Globals.h"

#include <QtTest>

using namespace engine;

namespace {

// "3.2" stands for unit 3, question 2 of the fixture bank.
struct Served {
    int unit;
    int question;
};

QList<Served> parse(const QStringList& served) {
    QList<Served> out;
    for (const QString& s : served)
        out.append({s.section(u'.', 0, 0).toInt(), s.section(u'.', 1, 1).toInt()});
    return out;
}

// Step counts of the fixture units, question by question.
const QList<int> kUnit0{2};
const QList<int> kUnit1{2, 3};
const QList<int> kUnit3{4, 6, 5};

QList<int> countsOf(int unit) {
    return unit == 0 ? kUnit0 : unit == 1 ? kUnit1 : kUnit3;
}

} // namespace

class TestSessionSlot : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_bank = std::make_unique<HomeBank>();
        m_bank->unit(0, kUnit0);
        m_bank->unit(1, kUnit1);
        m_bank->unit(3, kUnit3);
    }
    void cleanup() { m_bank.reset(); }

    void initShiTi_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("served"); // unit.question per slot question, in order
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("one code") << "0102" << QStringList{"1.2"} << QStringList{"0102"};
        QTest::newRow("the two codes 0302 and 0301")
            << "03020301" << QStringList{"3.2", "3.1"} << QStringList{"0302", "0301"};
        QTest::newRow("6 characters: second code from the last two")
            << "030201" << QStringList{"3.2", "0.1"} << QStringList{"0302", "0001"};
        QTest::newRow("10 characters: two codes")
            << "0302030101" << QStringList{"3.2", "3.1"} << QStringList{"0302", "0301"};
        QTest::newRow("a code twice is two questions")
            << "01020102" << QStringList{"1.2", "1.2"} << QStringList{"0102", "0102"};
        QTest::newRow("question 00 is question 1") << "0300" << QStringList{"3.1"} << QStringList{"0300"};
        QTest::newRow("question past the unit is its last") << "0309" << QStringList{"3.3"} << QStringList{"0309"};
        QTest::newRow("leading blanks in a code") << " 301" << QStringList{"3.1"} << QStringList{"0301"};
        QTest::newRow("unit without files is left out") << "05010301" << QStringList{"3.1"} << QStringList{"0301"};
        QTest::newRow("unit past the unit files is left out")
            << "25010101" << QStringList{"1.1"} << QStringList{"0101"};
    }
    void initShiTi() {
        QFETCH(QString, list);
        QFETCH(QStringList, served);
        QFETCH(QStringList, codes);
        // Entries past the list keep what they held.
        gQuestionCodes.set(codes.size() + 1, QStringLiteral("after"));

        QVERIFY(home::InitShiTi(list, 4));

        QStringList index, steps;
        for (const Served& s : parse(served)) {
            const int count = countsOf(s.unit).value(s.question - 1);
            index << HomeBank::indexLine(s.unit, s.question, count);
            for (int k = 1; k <= count; ++k)
                steps << HomeBank::stepLine(s.unit, s.question, k);
        }
        QCOMPARE(m_bank->bankLines("288854"), index);
        QCOMPARE(m_bank->bankLines("288804"), steps);
        // Every line written ends with CR LF.
        QCOMPARE(m_bank->bankBytes("288854").count("\r\n"), index.size());
        QCOMPARE(gQuestionCount, codes.size());
        for (int k = 1; k <= codes.size(); ++k)
            QCOMPARE(gQuestionCodes.value(k), codes[k - 1]);
        QCOMPARE(gQuestionCodes.value(codes.size() + 1), QStringLiteral("after"));
    }

    // A list that brings no question fails and leaves the slot with the session it holds.
    void noQuestion_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("empty list") << "";
        QTest::newRow("2 characters: no code") << "03";
        QTest::newRow("no unit with files") << "05012501";
    }
    void noQuestion() {
        QFETCH(QString, list);
        QVERIFY(home::InitShiTi(QStringLiteral("0102"), 4));
        const QByteArray index = m_bank->bankBytes("288854");
        const QByteArray steps = m_bank->bankBytes("288804");
        QVERIFY(!home::InitShiTi(list, 4));
        QCOMPARE(gQuestionCount, 0);
        QCOMPARE(m_bank->bankBytes("288854"), index);
        QCOMPARE(m_bank->bankBytes("288804"), steps);
    }

    // A unit line longer than any real one reads as empty and is reported; the lines around it are
    // copied as they are, and nothing after the last record a slot can need is read.
    void hugeUnitLines() {
        const QString huge(platform::kMaxLineBytes + 1, u'x');
        QStringList index, steps;
        for (int q = 1; q <= 3; ++q) {
            index << HomeBank::indexLine(3, q, kUnit3[q - 1]);
            for (int s = 1; s <= kUnit3[q - 1]; ++s)
                steps << HomeBank::stepLine(3, q, s);
        }
        index[2] = huge;
        steps[4] = huge; // the first record of question 2
        m_bank->bank("288873", index);
        m_bank->bank("288823", steps << huge); // a line past every question's records
        shell::gLogFile = m_bank->path() + QStringLiteral("/run.log");
        QVERIFY(home::InitShiTi(QStringLiteral("03020303"), 4));
        shell::gLogFile.clear();

        QCOMPARE(m_bank->bankLines("288854"), (QStringList{HomeBank::indexLine(3, 2, 6), QString()}));
        QStringList copied{QString()};
        for (int s = 2; s <= 6; ++s)
            copied << HomeBank::stepLine(3, 2, s);
        QCOMPARE(m_bank->bankLines("288804"), copied);
        const QStringList log =
            platform::TextFile::readAll(m_bank->path() + QStringLiteral("/run.log")).value_or(QStringList());
        QCOMPARE(log.filter(QStringLiteral("readfile")),
                 (QStringList{QStringLiteral("软件运行提示:readfile288873.mxy: line 3 is longer than 65536 bytes"),
                              QStringLiteral("软件运行提示:readfile288823.mxy: line 5 is longer than 65536 bytes")}));
    }

    // A slot is rebuilt from scratch: nothing of its earlier questions is left.
    void initShiTiReplacesTheSlot() {
        home::InitShiTi(QStringLiteral("030303020301"), 19);
        home::InitShiTi(QStringLiteral("0101"), 19);
        QCOMPARE(m_bank->bankLines("288869"), QStringList{HomeBank::indexLine(1, 1, 2)});
        QCOMPARE(m_bank->bankLines("288819").size(), 2);
    }

    // A disk with room for a small steps file but not for the index: the slot gets its old steps
    // back where they fit, and where they do not either, the new steps never stay under the old
    // index. The slot then plays nothing until a build writes it whole.
    void fullDisk_data() {
        QTest::addColumn<QString>("oldList"); // the slot's earlier session
        QTest::addColumn<bool>("putBack");
        QTest::newRow("old steps fit") << "0101" << true;
        QTest::newRow("old steps larger than the disk takes") << "0701" << false;
    }
    void fullDisk() {
        QFETCH(QString, oldList);
        QFETCH(bool, putBack);
        constexpr int kLimit = 1000;
        // Unit 6: one step under a question text past the limit; unit 7: 20 steps past it together.
        m_bank->bank(QStringLiteral("288876"), {QStringLiteral("060101") + QString(2 * kLimit, u'x')});
        m_bank->bank(QStringLiteral("288826"), {HomeBank::stepLine(6, 1, 1)});
        QStringList steps;
        for (int s = 1; s <= 20; ++s)
            steps << HomeBank::stepLine(7, 1, s) + QString(100, u'.');
        m_bank->bank(QStringLiteral("288877"), {HomeBank::indexLine(7, 1, 20)});
        m_bank->bank(QStringLiteral("288827"), steps);
        QVERIFY(home::InitShiTi(oldList, 4));
        const QByteArray oldIndex = m_bank->bankBytes("288854");
        const QByteArray oldSteps = m_bank->bankBytes("288804");

        shell::QlMsgBox::setNextAnswer(0);
        {
            FileSizeLimit limit(kLimit);
            QVERIFY(limit.isSet());
            QVERIFY(!home::InitShiTi(QStringLiteral("0601"), 4));
        }
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
        QCOMPARE(m_bank->bankBytes("288854"), oldIndex);
        QCOMPARE(QFile::exists(m_bank->bankPath("288804")), putBack);
        if (putBack)
            QCOMPARE(m_bank->bankBytes("288804"), oldSteps);
        QCOMPARE(home::slotPlayable(4), putBack);
        QVERIFY(home::slotPlayable(19)); // another slot is not touched

        // A build with room writes the slot whole again.
        QVERIFY(home::InitShiTi(QStringLiteral("0601"), 4));
        QCOMPARE(m_bank->bankLines("288804"), QStringList{HomeBank::stepLine(6, 1, 1)});
        QCOMPARE(m_bank->bankLines("288854").size(), 1);
        QVERIFY(home::slotPlayable(4));
    }

    void firstLineTable_data() {
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QList<int>>("firstLines"); // entries 1, 2, ...; the next entry must be 0
        QTest::newRow("step counts 6, 4, 5")
            << QStringList{HomeBank::indexLine(3, 2, 6), HomeBank::indexLine(3, 1, 4), HomeBank::indexLine(3, 3, 5)}
            << QList<int>{1, 7, 11, 16};
        QTest::newRow("a blank line ends the table")
            << QStringList{HomeBank::indexLine(1, 1, 2), QStringLiteral("   "), HomeBank::indexLine(1, 2, 3)}
            << QList<int>{1, 3};
        QTest::newRow("no lines") << QStringList{} << QList<int>{1};
        QTest::newRow("step count with a blank") << QStringList{QStringLiteral("0101 3text")} << QList<int>{1, 4};
    }
    void firstLineTable() {
        QFETCH(QStringList, index);
        QFETCH(QList<int>, firstLines);
        // An earlier session's longer table must not show through.
        for (int k = 1; k <= 10; ++k)
            gFirstLine.set(k, 99);
        home::buildFirstLineTable(index);
        for (int k = 1; k <= firstLines.size(); ++k)
            QCOMPARE(gFirstLine.value(k), firstLines[k - 1]);
        QCOMPARE(gFirstLine.value(firstLines.size() + 1), 0);
    }

    // 500 questions fill entries 1 to 500 and nothing past them.
    void firstLineTableOf500() {
        QStringList index;
        for (int q = 0; q < 501; ++q)
            index << HomeBank::indexLine(1, 1, 2);
        home::buildFirstLineTable(index);
        QCOMPARE(gFirstLine.value(500), 1 + 499 * 2);
        QCOMPARE(gFirstLine.value(501), 0);
    }

private:
    std::unique_ptr<HomeBank> m_bank;
};

QTEST_MAIN(TestSessionSlot)
#include "tst_sessionslot.moc"
