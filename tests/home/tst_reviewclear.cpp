/*
 * Tests the flagged-question and wrong-question pages of the home form through ReviewPageFixture,
 * which gives each test a fresh bank, a page opener and a tick helper. Each case writes a codes
 * record and a flags record, opens the page and ticks its filter. It then sets the next message
 * box answer and clicks the start or clear button. Finally it checks the box shown, the rewritten
 * records and the two count labels. The write-failure cases lock one record or take the journal's
 * name, so a clear is written in part or not at all. They check that every reader then sees one
 * consistent pair.
 */
#include "AsNobody.h"
#include "ReviewPageFixture.h"
#include "session/QuestionRecords.h"
#include "shell/ErrorReport.h"

using namespace engine;
using home::FrmFengmian;

// The flagged and wrong-question pages: the starts that find nothing, the clear buttons and the
// return from a practice.
class TestReviewClear : public QObject {
    Q_OBJECT
private slots:
    // Each test gets its own fixture, and cleanup drops it, so the bank and the list of opened
    // sessions start fresh for every row.
    void init() { m_fixture = std::make_unique<ReviewPageFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void nothingToStart_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<QStringList>("codes"); // "<none>": no file
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QString>("prompt"); // empty: no message
        const QStringList codes{"01010102"};
        // The expected prompts show the flag letters: F marks a question not yet reviewed, T one
        // reviewed, and a flags line of blanks counts as no flagged question.
        QTest::newRow("flagged: no codes file")
            << Page{true} << Ticks{} << QStringList{"<none>"} << QStringList{"FF"} << "您还没有已收藏题目！";
        QTest::newRow("flagged: no state line")
            << Page{true} << Ticks{} << codes << QStringList{"  "} << "您还没有已收藏题目！";
        QTest::newRow("flagged: none not reviewed")
            << Page{true} << Ticks{} << codes << QStringList{"TT"} << "您没有未复习的收藏题目！";
        // Ticks{1, 0} makes the start look for reviewed questions, so codes flagged FF give the
        // none-reviewed prompt. Ticks{0} selects nothing, and the click shows no box.
        QTest::newRow("flagged: none reviewed")
            << Page{true} << Ticks{1, 0} << codes << QStringList{"FF"} << "您没有已复习的收藏题目！";
        QTest::newRow("flagged: nothing ticked") << Page{true} << Ticks{0} << codes << QStringList{"FF"} << "";
        // On the wrong page an empty codes line, not a missing file, gives the no-records prompt.
        QTest::newRow("wrong: empty codes line")
            << Page{false} << Ticks{} << QStringList{""} << QStringList{"FF"} << "您还没有错题记录！";
        QTest::newRow("wrong: none not reviewed")
            << Page{false} << Ticks{} << codes << QStringList{"TT"} << "您还没有未复习的错题记录！";
        QTest::newRow("wrong: none reviewed")
            << Page{false} << Ticks{1, 0} << codes << QStringList{"FF"} << "您还没有已复习的错题记录！";
        QTest::newRow("wrong: nothing ticked") << Page{false} << Ticks{0} << codes << QStringList{"FF"} << "";
    }
    void nothingToStart() {
        QFETCH(Page, page);
        QFETCH(Ticks, ticks);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, states);
        QFETCH(QString, prompt);
        if (codes != QStringList{"<none>"})
            m_fixture->bank().record(page.codesFile(), codes);
        m_fixture->bank().record(page.stateFile(), states);
        FrmFengmian& form = m_fixture->openPage(page);
        ReviewPageFixture::tick(form, page, ticks);
        // The answer is set before the click, so any box the start shows returns it at once.
        shell::QlMsgBox::setNextAnswer(0);
        clickOn(form.ClickBotn[page.startButton()]);
        QCOMPARE(m_fixture->opened, QList<bool>{});
        const auto shown = shell::QlMsgBox::shown();
        // An empty prompt means no box at all. The count is checked before the title, the text and
        // the Notice icon are read.
        QCOMPARE(shown.size(), prompt.isEmpty() ? 0 : 1);
        if (!prompt.isEmpty()) {
            QCOMPARE(shown[0].title, page.flagged ? QStringLiteral("收藏题目练习") : QStringLiteral("错题复习"));
            QCOMPARE(shown[0].prompt, "\r\n\r\n\r\n" + prompt);
            QCOMPARE(shown[0].icon, shell::QlMsgBox::Icon::Notice);
        }
    }

    void clear_data() {
        QTest::addColumn<Page>("page");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("question"); // empty: no box
        QTest::addColumn<QString>("keptCodes");
        QTest::addColumn<QString>("keptStates");
        QTest::addColumn<QStringList>("counts"); // not reviewed, reviewed
        // Three four-digit codes, 0101, 0203 and 0305, paired in order with the characters of the
        // flags string.
        const QString three = "010102030305";
        // With the default ticks the not-reviewed questions go. In TFT only 0203 carries F, so
        // 0101 and 0305 stay with TT, and the counts become 0 not reviewed and 2 reviewed.
        QTest::newRow("flagged: not reviewed cleared") << Page{true} << Ticks{} << 1 << three << "TFT"
                                                       << "您确实要清除未复习的收藏题目吗？"
                                                       << "01010305"
                                                       << "TT" << QStringList{"0", "2"};
        QTest::newRow("flagged: reviewed cleared") << Page{true} << Ticks{1, 0} << 1 << three << "TFT"
                                                   << "您确实要清除已复习的收藏题目吗？"
                                                   << "0203"
                                                   << "F" << QStringList{"1", "0"};
        // Ticks{1} clears both kinds, leaving each record one empty line and both counts at 0.
        QTest::newRow("flagged: both cleared") << Page{true} << Ticks{1} << 1 << three << "TFT"
                                               << "您确实要清除全部收藏题目吗？"
                                               << ""
                                               << "" << QStringList{"0", "0"};
        // Answering 0 cancels: the question is still shown, but both records stay as written and
        // the counts stay 1 and 2.
        QTest::newRow("flagged: cancelled")
            << Page{true} << Ticks{} << 0 << three << "TFT"
            << "您确实要清除未复习的收藏题目吗？" << three << "TFT" << QStringList{"1", "2"};
        QTest::newRow("flagged: nothing ticked") << Page{true} << Ticks{0} << 1 << three << "TFT"
                                                 << "" << three << "TFT" << QStringList{"1", "2"};
        QTest::newRow("wrong: not reviewed cleared") << Page{false} << Ticks{} << 1 << three << "TFT"
                                                     << "您确实要清除未学习的我的错题题目吗？"
                                                     << "01010305"
                                                     << "TT" << QStringList{"0", "2"};
        // Only 0101 has a flag here. The not-reviewed clear removes 0203 and 0305, which lie past
        // the end of "T", and keeps 0101 with T, giving counts 0 and 1.
        QTest::newRow("wrong: codes past the state line go") << Page{false} << Ticks{} << 1 << three << "T"
                                                             << "您确实要清除未学习的我的错题题目吗？"
                                                             << "0101"
                                                             << "T" << QStringList{"0", "1"};
        // With flags xTy the reviewed clear removes 0203. The x and y of 0101 and 0305 are written
        // back as F, giving FF and 2 not reviewed.
        QTest::newRow("wrong: other characters kept as F") << Page{false} << Ticks{1, 0} << 1 << three << "xTy"
                                                           << "您确实要清除已学习的我的错题题目吗？"
                                                           << "01010305"
                                                           << "FF" << QStringList{"2", "0"};
        QTest::newRow("wrong: both cleared") << Page{false} << Ticks{1} << 1 << three << "TFT"
                                             << "您确实要清除全部我的错题题目吗？"
                                             << ""
                                             << "" << QStringList{"0", "0"};
    }
    void clear() {
        QFETCH(Page, page);
        QFETCH(Ticks, ticks);
        QFETCH(int, answer);
        QFETCH(QString, codes);
        QFETCH(QString, states);
        QFETCH(QString, question);
        QFETCH(QString, keptCodes);
        QFETCH(QString, keptStates);
        QFETCH(QStringList, counts);
        m_fixture->bank().record(page.codesFile(), {codes});
        m_fixture->bank().record(page.stateFile(), {states});
        FrmFengmian& form = m_fixture->openPage(page);
        ReviewPageFixture::tick(form, page, ticks);
        shell::QlMsgBox::setNextAnswer(answer);
        clickOn(form.ClickBotn[page.clearButton()]);

        const auto shown = shell::QlMsgBox::shown();
        QCOMPARE(shown.size(), question.isEmpty() ? 0 : 1);
        if (!question.isEmpty()) {
            QCOMPARE(shown[0].title, page.flagged ? QStringLiteral("清除收藏的题目") : QStringLiteral("清除我的错题"));
            QCOMPARE(shown[0].prompt, "\r\n\r\n\r\n" + question);
            QCOMPARE(shown[0].icon, shell::QlMsgBox::Icon::Question);
        }
        // Each record is compared as a single line. It holds the kept codes and flags, or an empty
        // line after a full clear, or the input unchanged when nothing was asked or the answer was
        // 0.
        QCOMPARE(m_fixture->bank().recordLines(page.codesFile()), QStringList{keptCodes});
        QCOMPARE(m_fixture->bank().recordLines(page.stateFile()), QStringList{keptStates});
        // The labels are read after the click, so they must have been refreshed from the rewritten
        // records.
        QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), counts[0]);
        QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), counts[1]);
        QCOMPARE(m_fixture->opened, QList<bool>{});
    }

    // A clear that cannot be written (its journal's name taken by a folder) changes neither the
    // records nor the counts: the page does not show a list as cleared that is still there.
    void clearNotWritten_data() { bothPages(); }
    void clearNotWritten() {
        QFETCH(Page, page);
        m_fixture->bank().record(page.codesFile(), {"010102030305"});
        m_fixture->bank().record(page.stateFile(), {"TFT"});
        // A folder made at the codes record's .pair name stops the journal from being created, so
        // the clear fails before either record changes.
        QVERIFY(QDir().mkpath(m_fixture->bank().path() + "/ksdata/" + page.codesFile() + ".pair"));
        FrmFengmian& form = m_fixture->openPage(page);
        ReviewPageFixture::tick(form, page, {1});
        shell::QlMsgBox::setNextAnswer(1);
        clickOn(form.ClickBotn[page.clearButton()]);
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(m_fixture->bank().recordLines(page.codesFile()), QStringList{"010102030305"});
        QCOMPARE(m_fixture->bank().recordLines(page.stateFile()), QStringList{"TFT"});
        // The counts stay those of TFT: one F and two T.
        QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), QStringLiteral("1"));
        QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), QStringLiteral("2"));
    }

    // A clear whose codes file is replaced but whose flags file cannot be (that one record locked)
    // is done all the same: its journal stays, and every reader reads the cleared pair from it. The
    // counts show that pair, as after a clear written whole.
    void clearHalfWritten_data() { bothPages(); }
    void clearHalfWritten() {
        QFETCH(Page, page);
        if (!AsNobody::canGiveAway())
            QSKIP("locking one record of a writable folder gives the others to another user, which needs root");
        HomeBank& bank = m_fixture->bank();
        bank.record(page.codesFile(), {"010102030305"});
        bank.record(page.stateFile(), {"TFT"});
        FrmFengmian& form = m_fixture->openPage(page);
        QVERIFY(AsNobody::openProgramFolder(bank.path()));
        // Only the flags record is locked, so the codes file can be replaced while the flags file
        // cannot.
        QVERIFY(AsNobody::lockOneRecord(bank.path(), page.stateFile()));
        {
            // Only the click runs while the AsNobody object lives, so the locked record cannot be
            // written during it.
            const AsNobody nobody;
            shell::QlMsgBox::setNextAnswer(1);
            clickOn(form.ClickBotn[page.clearButton()]);
        }
        // The default ticks clear the not-reviewed 0203. The codes file already holds the cleared
        // list, the flags file keeps TFT, and the journal stays beside them.
        QCOMPARE(bank.recordLines(page.codesFile()), QStringList{"01010305"});
        QCOMPARE(bank.recordLines(page.stateFile()), QStringList{"TFT"});
        QVERIFY(QFile::exists(bank.path() + "/ksdata/" + page.codesFile() + ".pair"));
        QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), QStringLiteral("0"));
        QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), QStringLiteral("2"));
        // A reader of the flags record gets TT from the journal, not the TFT still on disk.
        QCOMPARE(session::QuestionRecords::readLine(page.stateFile()), QStringLiteral("TT"));
    }

    // A writer killed between the codes and the flags left its journal, and the codes file cannot be
    // replaced (that one record locked), so the journal stays pending. The clear does not begin a
    // pair over it: it reports the failed write, and the page and every file stay as they were, the
    // page counting the pending pair that every reader reads.
    void clearOverPendingJournal_data() { bothPages(); }
    void clearOverPendingJournal() {
        QFETCH(Page, page);
        if (!AsNobody::canGiveAway())
            QSKIP("locking one record of a writable folder gives the others to another user, which needs root");
        HomeBank& bank = m_fixture->bank();
        const QString journal = bank.path() + "/ksdata/" + page.codesFile() + ".pair";
        bank.record(page.codesFile(), {"010102030305"});
        // The flags file holds T while the journal holds the pair 010102030305 and TFT, as a
        // writer stopped after writing its journal would leave them.
        bank.record(page.stateFile(), {"T"});
        QVERIFY(platform::TextFile::writeWhole(journal, {"010102030305", "TFT"}));
        QVERIFY(AsNobody::openProgramFolder(bank.path()));
        // Locking the codes record keeps the pending journal from being applied while the click
        // runs.
        QVERIFY(AsNobody::lockOneRecord(bank.path(), page.codesFile()));
        // The error globals are reset so the checks below see only the report from this click.
        shell::gErrProcName.clear();
        shell::gErrNumber = 0;
        {
            const AsNobody nobody;
            FrmFengmian& form = m_fixture->openPage(page);
            shell::QlMsgBox::setNextAnswer(1);
            clickOn(form.ClickBotn[page.clearButton()]);
            // The counts 1 and 2 come from the journal's TFT, not from the flags file's single T.
            QCOMPARE((page.flagged ? form.LblBiaoZhiWei : form.LblCuoTiWei)->Caption(), QStringLiteral("1"));
            QCOMPARE((page.flagged ? form.LblBiaoZhiYI : form.LblCuoTiYI)->Caption(), QStringLiteral("2"));
        }
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        // The failed write is reported under the name clickbotn with the path-access error number.
        QCOMPARE(shell::gErrProcName, QStringLiteral("clickbotn"));
        QCOMPARE(shell::gErrNumber, int(shell::kErrPathAccess));
        QCOMPARE(platform::TextFile::readAll(journal), QStringList({"010102030305", "TFT"}));
        QCOMPARE(bank.recordLines(page.codesFile()), QStringList{"010102030305"});
        QCOMPARE(bank.recordLines(page.stateFile()), QStringList{"T"});
        // The lock lifted, the next reader completes the pending pair.
        QCOMPARE(session::QuestionRecords::readLine(page.stateFile()), QStringLiteral("TFT"));
        // Completing the pair removes the journal file.
        QVERIFY(!QFile::exists(journal));
    }

    // After a return from the practice the page opens with fresh counts and the filter as built.
    void returnFromPractice() {
        FrmFengmian& form = m_fixture->openPage(Page{true});
        ReviewPageFixture::tick(form, Page{true}, {1});
        // The form is unloaded and disposed so gShowHome builds a new one rather than reusing the
        // page with its changed tick.
        form.unload();
        testsupport::disposeForms();
        // Written after the unload, these records hold two codes flagged TF, which the rebuilt
        // page must count as one not reviewed and one reviewed.
        m_fixture->bank().record("288862", {"01010102"});
        m_fixture->bank().record("288872", {"TF"});
        session::gReturnButton = 18;
        session::gShowHome();
        FrmFengmian& back = ReviewPageFixture::homeForm();
        // The return page is checked only after TimFH fires, so the test fires it directly.
        back.TimFH->fire();
        QVERIFY(back.PicBiaoZhi->Visible());
        // FlagFilter is back at 1 although the earlier form had its tick changed before it was
        // unloaded.
        QCOMPARE(back.FlagFilter, 1);
        QCOMPARE(back.LblBiaoZhiWei->Caption(), QStringLiteral("1"));
        QCOMPARE(back.LblBiaoZhiYI->Caption(), QStringLiteral("1"));
    }

private:
    std::unique_ptr<ReviewPageFixture> m_fixture;
};

QTEST_MAIN(TestReviewClear)
#include "tst_reviewclear.moc"
