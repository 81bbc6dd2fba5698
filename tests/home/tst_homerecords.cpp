/*
 * Tests the home record readers apart from the form: how PaperList parses the header, the counts
 * line and the paper lines, how LearnedFlags::refresh cuts or fills the stored flags to the unit
 * counts and writes them back, how PaperHistoryFile looks up slots and falls back to defaults, and
 * how home::unitRowCaption pads row captions. Each test gets a new HomeBank in init() and writes
 * its files before calling a reader.
 */
#include "HomeBank.h"
#include "home/FrmFengmian.h"
#include "home/LearnedFlags.h"
#include "home/PaperHistoryFile.h"
#include "home/PaperList.h"

#include <QtTest>

using home::LearnedFlags;
using home::PaperList;

class TestHomeRecords : public QObject {
    Q_OBJECT
private slots:
    void init() { m_bank = std::make_unique<HomeBank>(); }
    void cleanup() { m_bank.reset(); }

    void paperList_data() {
        QTest::addColumn<QStringList>("file"); // one line "<none>": no file
        QTest::addColumn<int>("papers");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("hasCounts");
        QTest::addColumn<QList<int>>("counts"); // units 0, 1, ...
        // The header gives two digits of papers and then two of units, after any leading blanks; a
        // single digit is the paper count alone, with 0 units.
        QTest::newRow("1020: 10 papers, 20 units") << QStringList{"1020"} << 10 << 20 << false << QList<int>{0};
        QTest::newRow("blanks before 0815") << QStringList{"  0815"} << 8 << 15 << false << QList<int>{0};
        QTest::newRow("the single digit 7") << QStringList{"7"} << 7 << 0 << false << QList<int>{0};
        QTest::newRow("no file") << QStringList{"<none>"} << 0 << 0 << false << QList<int>{0};
        // Two digits per unit give 12, 29, 05 and 01; a unit past the end of the line counts 0.
        QTest::newRow("counts two digits a unit")
            << QStringList{"0405", "12290501"} << 4 << 5 << true << QList<int>{12, 29, 5, 1, 0};
        // An empty counts line still counts as present, with every unit at 0.
        QTest::newRow("an empty counts line") << QStringList{"0405", ""} << 4 << 5 << true << QList<int>{0, 0};
    }
    void paperList() {
        QFETCH(QStringList, file);
        QFETCH(int, papers);
        QFETCH(int, units);
        QFETCH(bool, hasCounts);
        QFETCH(QList<int>, counts);
        if (file != QStringList{"<none>"})
            m_bank->bank("288891", file);
        const PaperList list = PaperList::read();
        QCOMPARE(list.paperCount(), papers);
        QCOMPARE(list.unitCount(), units);
        QCOMPARE(list.hasUnitCounts(), hasCounts);
        for (int u = 0; u < counts.size(); ++u)
            QCOMPARE(list.unitQuestionCount(u), counts[u]);
    }

    void paperLine_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("line"); // "<none>": missing
        QTest::newRow("slot 0 is line 3") << 0 << " 0101  ";
        QTest::newRow("slot 1 is line 4") << 1 << "0102";
        QTest::newRow("a slot past the list has none") << 2 << "<none>";
    }
    void paperLine() {
        QFETCH(int, slot);
        QFETCH(QString, line);
        m_bank->bank("288891", {"0205", "0404", " 0101  ", "0102"});
        QCOMPARE(PaperList::paperLine(slot).value_or(QStringLiteral("<none>")), line);
    }

    void learnedFlags_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("countsLine");
        QTest::addColumn<QStringList>("first"); // the refreshed lines of units 0, 1, ...
        // A line is filled with F up to its count or cut down to it.
        QTest::newRow("count grows from 10 to 15")
            << QStringList{"TTTTTFFFFT"} << "15" << QStringList{"TTTTTFFFFTFFFFF"};
        QTest::newRow("count falls from 15 to 10")
            << QStringList{"TTTTTFFFFTTTTTT"} << "10" << QStringList{"TTTTTFFFFT"};
        QTest::newRow("no file, a unit of 50, filled at once")
            << QStringList{} << "50" << QStringList{QString(50, u'F')};
        QTest::newRow("a unit of count 0 has an empty line")
            << QStringList{"TTT", "TF"} << "0002" << QStringList{"", "TF"};
        // Counts "01" cover only unit 0, so units 1 and 2 lose their T.
        QTest::newRow("units the bank lacks are empty")
            << QStringList{"T", "T", "T"} << "01" << QStringList{"T", "", ""};
        // Only the counts read as numbers cut or fill: a damaged line says nothing of the others.
        QTest::newRow("a count that is no number keeps its line")
            << QStringList{"TTTF", "TTTTF", "TT", "TF"} << "03x201" << QStringList{"TTT", "TTTTF", "T", "TF", ""};
        // " 3" and " 1" read as 3 and 1, so TTTF becomes TTT and TT becomes T.
        QTest::newRow("a blank before a single digit is a count")
            << QStringList{"TTTF", "TT"} << " 3 1" << QStringList{"TTT", "T", ""};
    }
    void learnedFlags() {
        QFETCH(QStringList, stored);
        QFETCH(QString, countsLine);
        QFETCH(QStringList, first);
        if (!stored.isEmpty())
            m_bank->record("288893", stored);
        // Header 0125 declares 1 paper and 25 units.
        const PaperList counts = PaperList::fromLines({"0125", countsLine});
        const QStringList lines = LearnedFlags::refresh(counts);
        QCOMPARE(lines.size(), LearnedFlags::kUnitLines);
        QCOMPARE(lines.mid(0, first.size()), first);
        // Written whole: the 25 unit lines and one more line end.
        QCOMPARE(m_bank->recordLines("288893"), QStringList(lines) << QString());
    }

    // A 26th stored line is read but not written back.
    void learnedFlagsDropsTheTwentySixthLine() {
        QStringList stored(26, QStringLiteral("T"));
        m_bank->record("288893", stored);
        // 26 units are declared, the first with 1 question and the rest with none, yet only 25
        // lines are written, plus the final line end.
        LearnedFlags::refresh(PaperList::fromLines({"0126", QString(52, u'0').replace(0, 2, "01")}));
        QCOMPARE(m_bank->recordLines("288893").size(), LearnedFlags::kUnitLines + 1);
    }

    // Without the counts line nothing trustworthy says how long a line should be: the stored lines
    // stand and the file is not touched.
    void learnedFlagsWithoutCountsLine() {
        m_bank->record("288893", {"TFT", "FFFFF"});
        const QStringList lines = LearnedFlags::refresh(PaperList::fromLines({"0102"}));
        QCOMPARE(lines, (QStringList{"TFT", "FFFFF"}));
        QCOMPARE(m_bank->recordLines("288893"), (QStringList{"TFT", "FFFFF"}));
    }

    void paperHistory_data() {
        QTest::addColumn<QStringList>("file"); // "<none>": no file
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("score");
        // The defaults are the not-yet-taken text and the score 0.
        QTest::newRow("no file: defaults") << QStringList{"<none>"} << 0 << "您还未考试！"
                                           << "0";
        QTest::newRow("slot 1 from lines 4 and 5")
            << QStringList{"a", "1", "E", "2021-05-24 10:31:07", "97.5", "E"} << 1 << "2021-05-24 10:31:07"
            << "97.5";
        QTest::newRow("lines past the file keep their defaults") << QStringList{"a", "1", "E"} << 2 << "您还未考试！"
                                                                 << "0";
    }
    void paperHistory() {
        QFETCH(QStringList, file);
        QFETCH(int, slot);
        QFETCH(QString, time);
        QFETCH(QString, score);
        if (file != QStringList{"<none>"})
            m_bank->record("288892", file);
        home::PaperHistoryFile history;
        // read() reports whether the file was there.
        QCOMPARE(history.read(), file != QStringList{"<none>"});
        QCOMPARE(history.time(slot), time);
        QCOMPARE(history.score(slot), score);
        // entry() counts lines from 1, so entry(3n + 3) is the slot's third line, or E when it is
        // absent.
        QCOMPARE(history.entry(3 * slot + 3), file.value(3 * slot + 2, QStringLiteral("E")));
    }

    void unitRowCaption_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const QString twelve = QStringLiteral("文件和文件夹管理与控制面");
        // Captions fill 25 columns, where a double-byte character takes 2: "1." plus 11 characters
        // makes 24, the next double-byte character would overflow, so a blank ends the caption.
        QTest::newRow("24 columns reached exactly, next double-byte: a blank")
            << 0 << twelve << QStringLiteral("1.") + twelve.left(11) + u' ';
        // "10." plus 11 characters reaches 25 exactly, so nothing is added.
        QTest::newRow("25 columns reached at once") << 9 << twelve << QStringLiteral("10.") + twelve.left(11);
        // At 24 columns a one-byte x still fits and is taken.
        QTest::newRow("24 columns reached exactly, next one-byte: it")
            << 0 << QStringLiteral("文件和文件夹管理与控制xyz") << QStringLiteral("1.文件和文件夹管理与控制x");
        // "5." and four double-byte characters make 10 columns, padded with 15 blanks to 25; units
        // count from 0 but are numbered from 1.
        QTest::newRow("short name filled with blanks")
            << 4 << QStringLiteral("综合操作") << QStringLiteral("5.综合操作") + QString(15, u' ');
    }
    void unitRowCaption() {
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(home::unitRowCaption(unit, name), caption);
    }

private:
    std::unique_ptr<HomeBank> m_bank;
};

QTEST_MAIN(TestHomeRecords)
#include "tst_homerecords.moc"
