#include "AsNobody.h"
#include "ReviewPageFixture.h"

using namespace engine;
using home::FrmFengmian;

// The flagged and wrong-question pages: their build, the check buttons and the start of a practice.
class TestReviewPages : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<ReviewPageFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void build_data() { bothPages(); }
    void build() {
        QFETCH(Page, page);
        m_fixture->bank().record(page.codesFile(), {"01010102010302010202"});
        m_fixture->bank().record(page.stateFile(), {" TFTxF "});
        FrmFengmian& form = m_fixture->openPage(page);
        forms::Image* back = page.flagged ? form.ImgBiaoZhiBack : form.ImgCuoTiBack;
        forms::Label* notReviewed = page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei;
        forms::Label* reviewed = page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI;
        QCOMPARE(back->Picture().toImage(), pictureOf(page.flagged ? "l20057" : "l20058"));
        QCOMPARE(QPointF(back->Left(), back->Top()), QPointF(0, 0));
        QCOMPARE(notReviewed->Caption(), QStringLiteral("3"));
        QCOMPARE(reviewed->Caption(), QStringLiteral("2"));
        QCOMPARE(QPointF(notReviewed->Left(), notReviewed->Top()), QPointF(7140, 2385));
        QCOMPARE(QPointF(reviewed->Left(), reviewed->Top()), QPointF(7140, 2835));
        QCOMPARE(notReviewed->FontSize(), 10.0);
        const int check = page.notReviewedCheck();
        QCOMPARE(form.ClickBotn[check + 1]->Top(), 2685.0);
        QCOMPARE((page.flagged ? form.FlagFilter : form.WrongFilter), 1);
        QCOMPARE(form.ClickBotn[check]->Picture().toImage(), pictureOf(QStringLiteral("l200%1").arg(check + 50)));
        QCOMPARE(form.ClickBotn[check + 1]->Picture().toImage(), pictureOf(QStringLiteral("l200%1").arg(check + 1)));
        QVERIFY(form.PicAd->Visible());
    }

    void emptyRecords_data() { bothPages(); }
    void emptyRecords() {
        QFETCH(Page, page);
        FrmFengmian& form = m_fixture->openPage(page);
        QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), QStringLiteral("0"));
        QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), QStringLiteral("0"));
    }

    void filters_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<int>("filter");
        for (const Page page : {Page{true}, Page{false}}) {
            const char* name = page.flagged ? "flagged" : "wrong";
            QTest::addRow("%s: as built", name) << page << Ticks{} << 1;
            QTest::addRow("%s: reviewed ticked too", name) << page << Ticks{1} << 3;
            QTest::addRow("%s: only reviewed", name) << page << Ticks{1, 0} << 2;
            QTest::addRow("%s: none", name) << page << Ticks{0} << 0;
        }
    }
    void filters() {
        QFETCH(Page, page);
        QFETCH(Ticks, ticks);
        QFETCH(int, filter);
        FrmFengmian& form = m_fixture->openPage(page);
        ReviewPageFixture::tick(form, page, ticks);
        QCOMPARE((page.flagged ? form.FlagFilter : form.WrongFilter), filter);
        for (int k = 0; k < 2; ++k) {
            const int button = page.notReviewedCheck() + k;
            const bool ticked = (filter & (1 << k)) != 0;
            QCOMPARE(form.ClickBotn[button]->Picture().toImage(),
                     pictureOf(QStringLiteral("l200%1").arg(ticked ? button + 50 : button)));
        }
    }

    void start_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("states");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("sessionCodes");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QList<int>>("status");
        const QString five = "01010102010302010202";
        for (const Page page : {Page{true}, Page{false}}) {
            const char* name = page.flagged ? "flagged" : "wrong";
            // Every flagged question starts with its flag bit.
            const int f = page.flagged ? 2 : 0;
            QTest::addRow("%s: TFT, not reviewed: the second code alone", name)
                << page << Ticks{} << five << "TFT" << page.kindBoth() + 1 << QStringList{"0102"} << QStringList{"F"}
                << QList<int>{f};
            QTest::addRow("%s: TFT, both: all five, the last two without a mark", name)
                << page << Ticks{1} << five << "TFT" << page.kindBoth()
                << QStringList{"0101", "0102", "0103", "0201", "0202"} << QStringList{"T", "F", "T", "", ""}
                << QList<int>{4 + f, f, 4 + f, f, f};
            QTest::addRow("%s: TFT, reviewed: done and solved", name)
                << page << Ticks{1, 0} << five << "TFT" << page.kindBoth() + 2 << QStringList{"0101", "0103"}
                << QStringList{"T", "T"} << QList<int>{4 + f, 4 + f};
            QTest::addRow("%s: other characters are not reviewed", name)
                << page << Ticks{} << five << "TxFT?" << page.kindBoth() + 1 << QStringList{"0102", "0103", "0202"}
                << QStringList{"F", "F", "F"} << QList<int>{f, f, f};
        }
    }
    void start() {
        QFETCH(Page, page);
        QFETCH(Ticks, ticks);
        QFETCH(QString, codes);
        QFETCH(QString, states);
        QFETCH(int, kind);
        QFETCH(QStringList, sessionCodes);
        QFETCH(QStringList, marks);
        QFETCH(QList<int>, status);
        m_fixture->bank().record(page.codesFile(), {codes});
        m_fixture->bank().record(page.stateFile(), {states});
        gPaperSlot = 7;
        FrmFengmian& form = m_fixture->openPage(page);
        ReviewPageFixture::tick(form, page, ticks);
        clickOn(form.ClickBotn[page.startButton()]);

        QCOMPARE(m_fixture->opened, QList<bool>{false});
        QCOMPARE(gSessionKind, kind);
        QCOMPARE(shell::gSetNo, 19 - kind);
        QCOMPARE(gSessionMode, 2);
        QCOMPARE(gPaperSlot, 7);
        QVERIFY(gStepsFile.endsWith("288819.mxy"));
        QCOMPARE(gQuestionCount, sessionCodes.size());
        for (int q = 1; q <= sessionCodes.size(); ++q) {
            QCOMPARE(gQuestionCodes.value(q), sessionCodes[q - 1]);
            QCOMPARE(gDoneMarks.value(q), marks[q - 1]);
            QCOMPARE(gQuestionState.value(q), status[q - 1]);
        }
        QCOMPARE(m_fixture->bank().bankLines("288869").size(), sessionCodes.size());
    }

    // A practice holds at most 500 questions; the page counts them all.
    void fiveHundred() {
        m_fixture->bank().record("288863", {QStringLiteral("0101").repeated(510)});
        m_fixture->bank().record("288873", {QString(510, u'F')});
        FrmFengmian& form = m_fixture->openPage(Page{false});
        QCOMPARE(form.LblCuoTiWei->Caption(), QStringLiteral("510"));
        clickOn(form.ClickBotn[24]);
        QCOMPARE(m_fixture->opened, QList<bool>{false});
        QCOMPARE(gQuestionCount, 500);
        QCOMPARE(m_fixture->bank().bankLines("288869").size(), 500);
    }

    // A writer killed between the two files of a pair left the new codes, the old review flags and
    // its journal of the new pair. Each reader on the page carries the journal out first: the counts,
    // the start and the clear all work on the new pair, and the journal goes.
    void killedWriterJournal_data() { pageRows({"counts", "start", "clear"}); }
    void killedWriterJournal() {
        QFETCH(Page, page);
        QFETCH(QString, use);
        HomeBank& bank = m_fixture->bank();
        // The old pair, then the page open before the writer ran, for the buttons.
        bank.record(page.codesFile(), {"0101"});
        bank.record(page.stateFile(), {"T"});
        if (use == u"counts")
            leaveKilledWriter(page);
        FrmFengmian& form = m_fixture->openPage(page);
        if (use == u"counts")
            checkNewPairCounted(form, page);
        if (use == u"start") {
            leaveKilledWriter(page);
            startNewPair(form, page);
        }
        if (use == u"clear") {
            leaveKilledWriter(page);
            shell::QlMsgBox::setNextAnswer(1);
            clickOn(form.ClickBotn[page.clearButton()]);
            QCOMPARE(bank.recordLines(page.codesFile()), QStringList{"0102"});
            QCOMPARE(bank.recordLines(page.stateFile()), QStringList{"T"});
        }
        QVERIFY(!QFile::exists(journalOf(page)));
    }

    // A journal that cannot be carried out (the records folder cannot be written) is read as the
    // pair it holds, by the page and by the session's start alike: the codes file is the new one
    // already, its flags still the old ones, or (a writer killed before the codes) both still old.
    void journalInUnwritableFolder_data() { pageRows({"counts", "start", "start, codes still old"}); }
    void journalInUnwritableFolder() {
        QFETCH(Page, page);
        QFETCH(QString, use);
        HomeBank& bank = m_fixture->bank();
        leaveKilledWriter(page, use != u"start, codes still old");
        QVERIFY(AsNobody::openProgramFolder(bank.path()));
        QVERIFY(AsNobody::setMode(bank.path() + "/ksdata", 0555));
        // Opened again afterwards, so that the test's folder can be removed.
        const auto reopen = qScopeGuard([&bank] { AsNobody::setMode(bank.path() + "/ksdata", 0755); });
        const AsNobody nobody;
        FrmFengmian& form = m_fixture->openPage(page);
        if (use == u"counts")
            checkNewPairCounted(form, page);
        else
            startNewPair(form, page);
        QVERIFY(QFile::exists(journalOf(page)));
    }

private:
    // A row for each page and each use of the records on it.
    static void pageRows(std::initializer_list<const char*> uses) {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("use");
        for (const Page page : {Page{true}, Page{false}}) {
            for (const char* use : uses)
                QTest::addRow("%s: %s", page.flagged ? "flagged" : "wrong", use) << page << QString::fromLatin1(use);
        }
    }

    QString journalOf(const Page& page) const {
        return m_fixture->bank().path() + "/ksdata/" + page.codesFile() + ".pair";
    }

    // What a writer killed between the two files of a pair leaves: the new codes (0101 0102 0103),
    // the old flags and the journal of the new pair (F T F); killed before the codes, the old codes
    // (0101) instead.
    void leaveKilledWriter(const Page& page, bool newCodes = true) {
        HomeBank& bank = m_fixture->bank();
        bank.record(page.codesFile(), {newCodes ? "010101020103" : "0101"});
        bank.record(page.stateFile(), {"T"});
        QVERIFY(platform::TextFile::writeWhole(journalOf(page), {"010101020103", "FTF"}));
    }

    // The page counts the new pair: two questions not reviewed, one reviewed.
    static void checkNewPairCounted(FrmFengmian& form, const Page& page) {
        QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), QStringLiteral("2"));
        QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), QStringLiteral("1"));
    }

    // The page's start plays the new pair's questions not reviewed; the new flagged list flags both.
    void startNewPair(FrmFengmian& form, const Page& page) {
        shell::QlMsgBox::setNextAnswer(0); // a notice that would come up is closed
        clickOn(form.ClickBotn[page.startButton()]);
        QCOMPARE(m_fixture->opened, QList<bool>{false});
        QCOMPARE(gQuestionCount, 2);
        QCOMPARE(gQuestionCodes.value(1), QStringLiteral("0101"));
        QCOMPARE(gQuestionCodes.value(2), QStringLiteral("0103"));
        for (int q = 1; q <= 2; ++q)
            QCOMPARE(gQuestionState.value(q) & kStateFlagged, page.flagged ? kStateFlagged : 0);
    }

    std::unique_ptr<ReviewPageFixture> m_fixture;
};

QTEST_MAIN(TestReviewPages)
#include "tst_reviewpages.moc"
