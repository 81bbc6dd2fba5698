#include "AsNobody.h"
#include "FakeClock.h"
#include "HomeBank.h"
#include "engine/Session.h"
#include "home/FrmFengmian.h"
#include "home/RandomPaper.h"
#include "home/SessionSlot.h"
#include "home/SessionStart.h"
#include "session/SessionState.h"

#include <QSet>
#include <QtTest>

using namespace engine;
using home::FrmFengmian;

namespace {

FrmFengmian& homeForm() {
    return forms::form<FrmFengmian>();
}

// Kept paper k's code list: forty times one code of its own, so its line tells where it went.
QString paper(int k) {
    return home::codeText(100 + k).repeated(40);
}

QString wrongName(int slot) {
    return QStringLiteral("1824%1").arg(slot, 2, 10, QChar(u'0'));
}

// Whether a code list names 40 different questions of the fixture's units (0 to 2 with 20, 20
// and 10 questions).
bool isPaperOfBank(const QString& list) {
    if (list.size() != 160)
        return false;
    QSet<int> seen;
    for (const int code : home::codesOfList(list)) {
        const int unit = code / 100;
        const int question = code % 100;
        if (unit < 0 || unit > 2 || question < 1 || question > (unit == 2 ? 10 : 20) || seen.contains(code))
            return false;
        seen.insert(code);
    }
    return seen.size() == 40;
}

} // namespace

class TestRandomPapers : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_bank = std::make_unique<HomeBank>();
        HomeBank::productInfo();
        m_bank->usePictures();
        m_bank->unit(0, QList<int>(20, 1));
        m_bank->unit(1, QList<int>(20, 1));
        m_bank->unit(2, QList<int>(10, 1));
        m_bank->bank("288891", {"0203", "202010", "0101", "0102"});
        m_opened.clear();
        home::setSessionOpener([this](bool examination) { m_opened << examination; });
    }
    void cleanup() {
        home::setSessionOpener(nullptr);
        home::setRandomSource(nullptr);
        testsupport::disposeForms();
        m_bank.reset();
    }

    // The first paper: the file gets it and nine blank lines, the history its generation time, its
    // wrong list one empty line; its examination starts in the work slot.
    void firstGeneration() {
        testsupport::FakeClock clock(QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5)));
        generate();

        QCOMPARE(m_opened, QList<bool>{true});
        const QStringList papers = m_bank->recordLines("288891");
        QCOMPARE(papers.size(), 10);
        QVERIFY2(isPaperOfBank(papers[0]), qPrintable(papers[0]));
        QCOMPARE(papers.mid(1), QStringList(9, QString()));
        const QStringList history = m_bank->recordLines("288892");
        QCOMPARE(history.size(), 90);
        QCOMPARE(history.mid(60, 3), (QStringList{"2026-12-17 09:30:05", "0", "E"}));
        QCOMPARE(history.mid(57, 3), (QStringList{"您还未考试！", "0", "E"}));
        QCOMPARE(m_bank->recordLines(wrongName(20)), QStringList{QString()});

        QCOMPARE(gSessionKind, 8);
        QCOMPARE(shell::gSetNo, 11);
        QCOMPARE(gPaperSlot, 20);
        QCOMPARE(gSessionMode, 3);
        QCOMPARE(gQuestionCount, 40);
        for (int q = 1; q <= 40; ++q) {
            QCOMPARE(gQuestionCodes.value(q), papers[0].mid(4 * (q - 1), 4));
            QCOMPARE(gDoneMarks.value(q), QStringLiteral("F"));
            QCOMPARE(gQuestionState.value(q), 0);
        }
        QCOMPARE(m_bank->bankLines("288869").size(), 40);
    }

    // With ten papers kept, the tenth (slot 29) leaves the file and the history; its wrong list
    // goes to slot 30, which no page shows.
    void tenPapers() {
        QStringList papers, history;
        for (int k = 1; k <= 10; ++k)
            papers << paper(k);
        for (int slot = 0; slot < 30; ++slot)
            history << QStringLiteral("time %1").arg(slot) << QString::number(slot) << "E";
        m_bank->record("288891", papers);
        m_bank->record("288892", history);
        for (int slot = 20; slot < 30; ++slot)
            m_bank->record(wrongName(slot), {home::codeText(slot).repeated(2)});
        generate();

        const QStringList written = m_bank->recordLines("288891");
        QCOMPARE(written.size(), 10);
        QCOMPARE(written.mid(1), papers.mid(0, 9));
        const QStringList newHistory = m_bank->recordLines("288892");
        QCOMPARE(newHistory.size(), 90);
        QCOMPARE(newHistory.mid(0, 60), history.mid(0, 60));
        QCOMPARE(newHistory.mid(63, 27), history.mid(60, 27));
        for (int slot = 21; slot <= 30; ++slot)
            QCOMPARE(m_bank->recordLines(wrongName(slot)), QStringList{home::codeText(slot - 1).repeated(2)});
        QCOMPARE(m_bank->recordLines(wrongName(20)), QStringList{QString()});
    }

    // A paper without a wrong list gives its next slot none: no list stays with another paper.
    void missingWrongListMoves() {
        m_bank->record("288891", {paper(1), paper(2), paper(3)});
        m_bank->record(wrongName(20), {"0101"});
        m_bank->record(wrongName(22), {"0103"});
        m_bank->record(wrongName(23), {"0909"}); // stale, past the kept papers
        generate();
        QCOMPARE(m_bank->recordLines(wrongName(21)), QStringList{"0101"});
        QCOMPARE(m_bank->recordLines(wrongName(22)), QStringList{"<missing>"});
        QCOMPARE(m_bank->recordLines(wrongName(23)), QStringList{"0103"});
    }

    // A list named in capitals moves with its paper and is emptied in place for the new one.
    void wrongListNamedInCapitalsMoves() {
        m_bank->record("288891", {paper(1), paper(2)});
        const QString capitals = m_bank->path() + "/ksdata/" + wrongName(20) + ".MXY";
        platform::TextFile::writeWhole(capitals, {"0101"});
        generate();
        QCOMPARE(m_bank->recordLines(wrongName(21)), QStringList{"0101"});
        QCOMPARE(platform::TextFile::readAll(capitals).value_or(QStringList{"<missing>"}), QStringList{QString()});
        QCOMPARE(m_bank->recordLines(wrongName(20)), QStringList{"<missing>"});
    }

    // Too few questions for 40 different ones: the own message box says so, nothing is written.
    void smallBank_data() {
        QTest::addColumn<QStringList>("paperList");
        QTest::newRow("39 questions") << QStringList{"0203", "201009"};
        QTest::newRow("no units") << QStringList{"0200", ""};
        QTest::newRow("the counts name questions the units do not have") << QStringList{"0203", "200099"};
    }
    void smallBank() {
        QFETCH(QStringList, paperList);
        m_bank->bank("288891", paperList);
        m_bank->unit(1, QList<int>(10, 1));
        shell::QlMsgBox::setNextAnswer(0);
        generate();
        QCOMPARE(m_opened, QList<bool>{});
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, QStringLiteral("生成随机试卷"));
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt,
                 QStringLiteral("\r\n\r\n\r\n题库中的题目不足40道，无法生成随机试卷。"));
        for (const char* name : {"288891", "288892", "182420"})
            QCOMPARE(m_bank->recordLines(name), QStringList{"<missing>"});
        QVERIFY(forms::isLoaded<FrmFengmian>());
    }

    // The draw ends whatever the source gives, names only questions that exist, never a unit
    // without questions, and no code twice.
    void draw_data() {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<double>>("source"); // repeated
        QTest::addColumn<QString>("start");        // the paper's first codes
        QTest::newRow("a source stuck on 0: the first codes not drawn")
            << QList<int>{0, 30, 0, 15} << QList<double>{0.0} << "010101020103";
        QTest::newRow("units by the whole part of r x 1000")
            << QList<int>{5, 0, 50} << QList<double>{0.001, 0.0025, 0.0, 0.0041} << "02030005";
        QTest::newRow("exactly 40 questions") << QList<int>{40} << QList<double>{0.5, 0.25, 0.999} << "0011";
        QTest::newRow("numbers outside [0, 1) are taken in")
            << QList<int>{99, 99} << QList<double>{-3, 7.5, 1.0, 0.0} << "00100101";
    }
    void draw() {
        QFETCH(QList<int>, counts);
        QFETCH(QList<double>, source);
        QFETCH(QString, start);
        int next = 0;
        const QString list = home::drawRandomPaper(counts, [&] { return source[next++ % source.size()]; });
        QVERIFY2(list.startsWith(start), qPrintable(list));
        QCOMPARE(list.size(), 160);
        QSet<int> codes;
        for (const int code : home::codesOfList(list)) {
            QVERIFY(code % 100 >= 1 && code % 100 <= counts.value(code / 100));
            codes.insert(code);
        }
        QCOMPARE(codes.size(), 40);
    }

    void deletion_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("papers");      // the file afterwards
        QTest::addColumn<QList<int>>("historySlots"); // where slots 19 to 22 take their entries from
        QTest::addColumn<QList<int>>("wrongSlots");   // where lists 20 to 22 come from
        QTest::newRow("the first of three")
            << 20 << 1 << QStringList{paper(2), paper(3)} << QList<int>{19, 21, 22, 22} << QList<int>{21, 22, 22};
        QTest::newRow("the last of three")
            << 22 << 1 << QStringList{paper(1), paper(2)} << QList<int>{19, 20, 21, 22} << QList<int>{20, 21, 22};
        QTest::newRow("cancelled") << 20 << 0 << QStringList{paper(1), paper(2), paper(3)} << QList<int>{19, 20, 21, 22}
                                   << QList<int>{20, 21, 22};
    }
    void deletion() {
        QFETCH(int, slot);
        QFETCH(int, answer);
        QFETCH(QStringList, papers);
        QFETCH(QList<int>, historySlots);
        QFETCH(QList<int>, wrongSlots);
        threePapersWithRecords();

        FrmFengmian& form = openRandomPapers();
        form.ClickBotn_Click(34); // a help topic, which the rebuild sets back
        shell::QlMsgBox::setNextAnswer(answer);
        clickOn(form.LblShiJuanDel[slot]);

        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, QStringLiteral("删除试卷"));
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt, QStringLiteral("\r\n\r\n\r\n您确实要删除本套随机试题吗？"));
        QCOMPARE(m_bank->recordLines("288891"), papers);
        const QStringList written = m_bank->recordLines("288892");
        QCOMPARE(written.size(), 90);
        for (int k = 0; k < historySlots.size(); ++k)
            QCOMPARE(written.mid(3 * (19 + k), 2),
                     (QStringList{QStringLiteral("time %1").arg(historySlots[k]), QString::number(historySlots[k])}));
        for (int k = 0; k < wrongSlots.size(); ++k)
            QCOMPARE(m_bank->recordLines(wrongName(20 + k)), QStringList{home::codeText(wrongSlots[k])});

        // Rebuilt in place when deleted: the paper page stays, on its first tab, the first topic.
        QCOMPARE(form.RandomPaperCount, papers.size());
        QVERIFY(form.PicKaCH->Visible());
        QCOMPARE(disabledButtons(form, 28, 31), answer == 1 ? QList<int>{28} : QList<int>{31});
        QCOMPARE(form.LlbHelpCAP->Caption(), answer == 1 ? QStringLiteral("软件介绍") : QStringLiteral("考试大纲"));
        QCOMPARE(m_opened, QList<bool>{});
    }

    // A paper list that cannot be rewritten keeps every paper in its slot: neither a deletion nor
    // a generation moves a history entry or a wrong list away from its paper, and no examination
    // starts on a paper the list does not keep.
    void paperListNotWritten_data() {
        QTest::addColumn<bool>("deletion");
        QTest::newRow("deletion") << true;
        QTest::newRow("generation") << false;
    }
    void paperListNotWritten() {
        QFETCH(bool, deletion);
        if (!AsNobody::canGiveAway())
            QSKIP("locking one record of a writable folder gives the others to another user, which needs root");
        threePapersWithRecords();
        const QStringList names{"288891", "288892", wrongName(20), wrongName(21), wrongName(22), wrongName(23)};
        QList<QStringList> before;
        for (const QString& name : names)
            before << m_bank->recordLines(name);

        FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[5]);
        clickOn(form.ClickBotn[deletion ? 31 : 30]);
        QVERIFY(AsNobody::openProgramFolder(m_bank->path()));
        QVERIFY(AsNobody::lockOneRecord(m_bank->path(), "288891"));
        {
            const AsNobody nobody;
            shell::QlMsgBox::setNextAnswer(1);
            clickOn(deletion ? static_cast<const QWidget*>(form.LblShiJuanDel[20]) : form.ClickBotn[21]);
        }
        for (int k = 0; k < names.size(); ++k)
            QVERIFY2(m_bank->recordLines(names[k]) == before[k], qPrintable(names[k]));
        QCOMPARE(m_opened, QList<bool>{});
    }

    // Deletion is for the kept random papers only.
    void deletionOutsideTheRandomPapers_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("a fixed paper") << 0;
        QTest::newRow("the last fixed slot") << 19;
        QTest::newRow("a random slot without a paper") << 23;
    }
    void deletionOutsideTheRandomPapers() {
        QFETCH(int, slot);
        m_bank->record("288891", {paper(1), paper(2), paper(3)});
        FrmFengmian& form = homeForm();
        form.LblShiJuanDel_Click(slot);
        QCOMPARE(shell::QlMsgBox::shown().size(), 0);
        QCOMPARE(m_bank->recordLines("288891"), (QStringList{paper(1), paper(2), paper(3)}));
        QCOMPARE(m_bank->recordLines("288892"), QStringList{"<missing>"});
    }

    // A paper's wrong list of 12 codes starts a practice of 12 questions, fixed and random alike;
    // the list is found ignoring letter case, by the row's count and its link alike.
    void paperWrongPractice_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("extension");
        QTest::newRow("a fixed paper") << 1 << ".mxy";
        QTest::newRow("a random paper") << 21 << ".mxy";
        QTest::newRow("a fixed paper's list named in capitals") << 1 << ".MXY";
        QTest::newRow("a random paper's list named in capitals") << 21 << ".MXY";
    }
    void paperWrongPractice() {
        QFETCH(int, slot);
        QFETCH(QString, extension);
        m_bank->record("288891", {paper(1), paper(2)});
        platform::TextFile::writeWhole(m_bank->path() + "/ksdata/" + wrongName(slot) + extension,
                                       {"000100020003000400050006010101020103010402010202"});
        FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[5]);
        clickOn(form.ClickBotn[slot < 20 ? 28 : 31]);
        QCOMPARE(form.LblShiJuanCuoTi[slot]->Caption(), QStringLiteral("(12)"));
        clickOn(form.LblShiJuanCCC[slot]);

        QCOMPARE(m_opened, QList<bool>{false});
        QCOMPARE(gSessionKind, 2);
        QCOMPARE(shell::gSetNo, 17);
        QCOMPARE(gPaperSlot, slot);
        QCOMPARE(gSessionMode, 2);
        QCOMPARE(gQuestionCount, 12);
        QCOMPARE(gQuestionCodes.value(12), QStringLiteral("0202"));
        for (int q = 1; q <= 12; ++q)
            QCOMPARE(gDoneMarks.value(q), QStringLiteral("F"));
    }

private:
    // Three random papers in slots 20 to 22, each with its wrong list, and a history entry in
    // every slot that tells it apart.
    void threePapersWithRecords() {
        QStringList history;
        for (int s = 0; s < 30; ++s)
            history << QStringLiteral("time %1").arg(s) << QString::number(s) << "E";
        m_bank->record("288891", {paper(1), paper(2), paper(3)});
        m_bank->record("288892", history);
        for (int s = 20; s <= 22; ++s)
            m_bank->record(wrongName(s), {home::codeText(s)});
    }

    FrmFengmian& openRandomPapers() {
        FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[5]);
        clickOn(form.ClickBotn[31]);
        return form;
    }

    // The paper page, its introduction tab and the button that generates a paper, clicked.
    void generate() {
        FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[5]);
        clickOn(form.ClickBotn[30]);
        QVERIFY(form.ClickBotn[21]->isVisible());
        clickOn(form.ClickBotn[21]);
    }

    std::unique_ptr<HomeBank> m_bank;
    QList<bool> m_opened;
};

QTEST_MAIN(TestRandomPapers)
#include "tst_randompapers.moc"
