/*
 * Tests each way the home form starts a practice or examination session, running against a
 * HomeBank fixture that init builds with three units, a paper list and record files. init also
 * installs a session opener that only records its examination flag, so an empty m_opened means the
 * start was refused. Start tests click the form's buttons through start() and then check the
 * globals the session reads: kind, set number, mode, paper slot, file names, question codes,
 * marks, states and first-line table. Other tests cover refusals, flagged-mark merging in
 * prepareSession, and the return timer that reopens a page.
 */
#include "AsNobody.h"
#include "FormsTestSupport.h"
#include "HomeBank.h"
#include "engine/Session.h"
#include "forms/Timer.h"
#include "home/FrmFengmian.h"
#include "home/HomeFiles.h"
#include "home/SessionSlot.h"
#include "home/SessionStart.h"
#include "session/SessionState.h"
#include "shell/App.h"
#include "shell/FrmQLMSGBOX.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QtTest>

using namespace engine;
using home::FrmFengmian;

namespace {

// How a row starts its session.
enum class Start { UnitAll, UnitLearned, UnitNotLearned, FixedPaper, RandomPaper, PaperWrong };

FrmFengmian& homeForm() {
    return forms::form<FrmFengmian>();
}

// The three unit kinds share the leading click on 51 and the final click on 20, and differ only by
// 38 or 39 between them. Paper kinds start with a single click. PaperWrong goes through
// LblShiJuanCCC_Click with index 0, which its data row expects back as paper slot 0.
void start(Start how) {
    FrmFengmian& form = homeForm();
    switch (how) {
    case Start::UnitAll:
        form.ClickBotn_Click(51);
        form.ClickBotn_Click(20);
        break;
    case Start::UnitLearned:
        form.ClickBotn_Click(51);
        form.ClickBotn_Click(38);
        form.ClickBotn_Click(20);
        break;
    case Start::UnitNotLearned:
        form.ClickBotn_Click(51);
        form.ClickBotn_Click(39);
        form.ClickBotn_Click(20);
        break;
    case Start::FixedPaper:
        form.ClickBotn_Click(71);
        break;
    case Start::RandomPaper:
        form.ClickBotn_Click(90);
        break;
    case Start::PaperWrong:
        form.LblShiJuanCCC_Click(0);
        break;
    }
}

} // namespace

// Registering Start as a metatype lets QTest::addColumn<Start> and QFETCH carry it in data rows.
Q_DECLARE_METATYPE(Start)

class TestSessionStart : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each function and each data row starts from the bank
    // built here.
    void init() {
        m_bank = std::make_unique<HomeBank>();
        m_bank->unit(0, {2, 3});
        m_bank->unit(1, {1, 2, 3});
        m_bank->unit(2, {2});
        m_bank->bank("288891", {"0203", "020301", "01010102", "0201"});
        m_bank->record("288893", {"TF", "TFT", "F"});
        m_bank->record("288891", {"01030002"});
        m_bank->record("182400", {"0102"});
        // Flagged twice, so any flag is added once.
        m_bank->record("288862", {"01030103"});
        m_opened.clear();
        // Only the flag is kept, so m_opened shows both whether a session opened and which kind,
        // with one entry per opener call.
        home::setSessionOpener([this](bool examination) { m_opened << examination; });
    }
    void cleanup() {
        // The opener captures this, so it is removed before the fixture goes and is not left
        // installed for a later test.
        home::setSessionOpener(nullptr);
        testsupport::disposeForms();
        m_bank.reset();
    }

    void startEachKind_data() {
        QTest::addColumn<Start>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("stepsFile");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("paperSlot"); // -1: left as it was
        QTest::addColumn<bool>("examination");
        QTest::newRow("all questions of unit 2 (kind 20)")
            << Start::UnitAll << 20 << 1 << "288821" << QStringList{"0101", "0102", "0103"}
            << QStringList{"T", "F", "T"} << QList<int>{4, 0, 6} << 2 << -1 << false;
        // In the unit rows the marks follow, position by position, the letters of the second line
        // recorded for 288893 ("TFT"). The learned row keeps the T positions and the not-learned
        // row keeps the F position.
        QTest::newRow("learned questions of unit 2 (kind 5)")
            << Start::UnitLearned << 5 << 14 << "288819" << QStringList{"0101", "0103"} << QStringList{"T", "T"}
            << QList<int>{4, 6} << 2 << 1 << false;
        QTest::newRow("not-learned questions of unit 2 (kind 6)")
            << Start::UnitNotLearned << 6 << 13 << "288819" << QStringList{"0102"} << QStringList{"F"} << QList<int>{0}
            << 2 << 1 << false;
        QTest::newRow("fixed paper in slot 1 (kind 0)")
            << Start::FixedPaper << 0 << 1 << "288801" << QStringList{"0201"} << QStringList{"F"} << QList<int>{0} << 3
            << 1 << true;
        QTest::newRow("kept random paper in slot 20 (kind 8)")
            << Start::RandomPaper << 8 << 11 << "288819" << QStringList{"0103", "0002"} << QStringList{"F", "F"}
            << QList<int>{2, 0} << 3 << 20 << true;
        QTest::newRow("wrong questions of paper 0 (kind 2)")
            << Start::PaperWrong << 2 << 17 << "288819" << QStringList{"0102"} << QStringList{"F"} << QList<int>{0} << 2
            << 0 << false;
    }
    void startEachKind() {
        QFETCH(Start, how);
        QFETCH(int, kind);
        QFETCH(int, set);
        QFETCH(QString, stepsFile);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, marks);
        QFETCH(QList<int>, states);
        QFETCH(int, mode);
        QFETCH(int, paperSlot);
        QFETCH(bool, examination);
        // Seeded with values a start must overwrite: a slot of -1 lets the rows expecting -1 prove
        // the start leaves it alone, and question and step numbers 3 and 4 prove the reset to 1.
        gPaperSlot = -1;
        gQuestionNo = 3;
        gStepNo = 4;
        session::gBarMayUnload = true; // as the finish of an earlier session left it

        start(how);

        // Exactly one opener call, carrying the row's examination flag; the form must also be
        // unloaded by then.
        QCOMPARE(m_opened, QList<bool>{examination});
        QVERIFY(!forms::isLoaded<FrmFengmian>());
        QCOMPARE(gSessionKind, kind);
        QCOMPARE(shell::gSetNo, set);
        QCOMPARE(gSessionMode, mode);
        QCOMPARE(gPaperSlot, paperSlot);
        QVERIFY(gStepsFile.endsWith(stepsFile + ".mxy"));
        // The index file name is the steps file's last two digits plus 50. For example, steps
        // 288819 gives 19 + 50 = 69, so "288869.mxy"; steps 288801 gives "288851.mxy".
        const QString indexFile = QStringLiteral("2888%1.mxy").arg(stepsFile.right(2).toInt() + 50);
        QVERIFY2(session::gIndexFile.endsWith(indexFile), qPrintable(session::gIndexFile));
        QVERIFY(gTextsFile.endsWith("288890.mxy"));
        QCOMPARE(gQuestionNo, 1);
        QCOMPARE(gStepNo, 1);
        QCOMPARE(session::gMinutesLeft, 50);
        QVERIFY(!session::gBarMayUnload);
        QCOMPARE(gQuestionCount, codes.size());
        for (int k = 1; k <= codes.size(); ++k) {
            QCOMPARE(gQuestionCodes.value(k), codes[k - 1]);
            QCOMPARE(gDoneMarks.value(k), marks[k - 1]);
            QCOMPARE(gQuestionState.value(k), states[k - 1]);
        }
        // The first-line table follows the session's index file.
        const QStringList index = platform::TextFile::readAll(session::gIndexFile).value_or(QStringList());
        // The index file has one line per question of the session.
        QCOMPARE(index.size(), codes.size());
        QCOMPARE(gFirstLine.value(1), 1);
        // The second entry is 1 plus the two characters at positions 4 and 5 of the first index
        // line, read as a number. A first line with "03" there gives 4.
        if (index.size() > 1)
            QCOMPARE(gFirstLine.value(2), 1 + index[0].mid(4, 2).toInt());
    }

    void noSession_data() {
        QTest::addColumn<QStringList>("paperList");
        QTest::addColumn<int>("button");
        QTest::newRow("a unit without questions") << QStringList{"0203", "020300"} << 52;
        QTest::newRow("a unit whose files are missing") << QStringList{"0204", "02030102"} << 53;
        QTest::newRow("a paper line that is missing") << QStringList{"0303", "020301", "0101", "0102"} << 72;
        QTest::newRow("a paper whose codes name no question") << QStringList{"0203", "020301", "0901"} << 70;
        QTest::newRow("a row past the fixed papers") << QStringList{"0203", "020301", "0101", "0102"} << 73;
    }
    void noSession() {
        QFETCH(QStringList, paperList);
        QFETCH(int, button);
        // Each row replaces the paper list and empties record 288893, so only the row's own data
        // can make the start fail.
        m_bank->bank("288891", paperList);
        m_bank->record("288893", {});
        FrmFengmian& form = homeForm();
        // The split at 70 matches start(): unit buttons below 70 need the click on 20 to start,
        // while paper buttons start with their one click.
        if (button < 70) {
            form.ClickBotn_Click(button);
            form.ClickBotn_Click(20);
        } else {
            form.ClickBotn_Click(button);
        }
        // A refusal leaves no opener call and the home form still loaded.
        QCOMPARE(m_opened, QList<bool>{});
        QVERIFY(forms::isLoaded<FrmFengmian>());
    }

    // A slot that cannot be written whole would leave the files of an earlier session in its place:
    // no session starts, and the failure is reported.
    void unwritableSlot_data() {
        QTest::addColumn<Start>("how");
        QTest::addColumn<QString>("blocked"); // slot file made impossible to replace
        // Each blocked name is the index or steps file that startEachKind's row for the same kind
        // ends with. Examples are learned questions' index 288869 and not-learned questions' steps
        // 288819.
        QTest::newRow("learned questions, index file") << Start::UnitLearned << "288869";
        QTest::newRow("not-learned questions, steps file") << Start::UnitNotLearned << "288819";
        QTest::newRow("fixed paper in slot 1") << Start::FixedPaper << "288851";
        QTest::newRow("kept random paper") << Start::RandomPaper << "288869";
        QTest::newRow("wrong questions of paper 0") << Start::PaperWrong << "288819";
    }
    void unwritableSlot() {
        QFETCH(Start, how);
        QFETCH(QString, blocked);
        // A folder in the file's place: no file can be renamed over it, whoever runs the test.
        QVERIFY(QDir().mkpath(m_bank->bankPath(blocked) + "/held"));
        // Cleared so that the check below sees only the name this start sets.
        shell::gErrProcName.clear();
        shell::QlMsgBox::setNextAnswer(0);
        start(how);
        QCOMPARE(m_opened, QList<bool>{});
        QVERIFY(forms::isLoaded<FrmFengmian>());
        QCOMPARE(shell::gErrProcName, QStringLiteral("initshiti"));
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
    }

    // A bank folder that cannot be written (a read-only installation) stops the examination that
    // the candidate starts with the paper's button, and a notice says why: the report's log cannot
    // be written there either.
    void unwritableBankFolderThroughTheWindow() {
        m_bank->usePictures();
        HomeBank::productInfo();
        FrmFengmian& form = homeForm();
        form.show();
        // This test clicks real widgets, so the window must be exposed first; the buttons'
        // visibility is also checked before each click.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.ClickBotn[5]->isVisible()); // the cover's paper button
        clickOn(form.ClickBotn[5]);
        QVERIFY(form.PicKaCH->Visible());
        QVERIFY(form.ClickBotn[71]->isVisible());
        // Blocks the fixed paper's index slot 288851, the same file as the FixedPaper row of
        // unwritableSlot.
        QVERIFY(QDir().mkpath(m_bank->bankPath("288851") + "/held"));
        shell::QlMsgBox::setNextAnswer(0);
        clickOn(form.ClickBotn[71]);
        QCOMPARE(m_opened, QList<bool>{});
        // isVisible is checked here, not isLoaded, because this form was shown on screen.
        QVERIFY(form.isVisible());
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt, home::kUnwritableSlotPrompt);
        QCOMPARE(shell::QlMsgBox::shown()[0].icon, shell::QlMsgBox::Icon::Notice);
        QVERIFY(shell::QlMsgBox::shown()[0].oneButton);
    }

    // A records folder that cannot be written (a read-only installation, another user's program
    // folder) would lose what a practice of all of a unit's questions learns: its start refuses as
    // every other start there does, with the same notice, whose one button closes it.
    void unwritableRecordsFolderThroughTheWindow() {
        m_bank->usePictures();
        HomeBank::productInfo();
        FrmFengmian& form = homeForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // After these clicks the form must report unit 1 and study mode 0; those checks pin down
        // which start the click on 20 makes.
        form.ClickBotn_Click(16);
        clickOn(form.ClickBotn[51]);
        QCOMPARE(form.SelectedUnit, 1);
        QCOMPARE(form.StudyMode, 0); // 全部
        // Captured so the final comparison proves the refused start wrote nothing to the records.
        const QStringList learned = m_bank->recordLines("288893");
        QVERIFY(AsNobody::openProgramFolder(m_bank->path()));
        QVERIFY(AsNobody::setMode(m_bank->path() + "/ksdata", 0555));
        // The guard restores 0755 even when a check fails, so cleanup and later tests can still
        // write to ksdata.
        const auto reopen = qScopeGuard([this] { AsNobody::setMode(m_bank->path() + "/ksdata", 0755); });
        bool confirmOnly = false;
        // Answers the modal box when it appears: it notes whether only button 1 is showing, then
        // clicks it, which the checks on confirmOnly and on the box being unloaded rely on.
        testsupport::whenIdle([&confirmOnly] {
            auto* box = qobject_cast<shell::FrmQLMSGBOX*>(QApplication::activeModalWidget());
            if (!box)
                return;
            confirmOnly = box->LblClick[1]->isVisible() && !box->LblClick[0]->isVisible();
            clickOn(box->LblClick[1]);
        });
        {
            // The AsNobody object lives only in this block, so only the click runs while it
            // exists; the checks after it run without it.
            const AsNobody nobody;
            clickOn(form.ClickBotn[20]);
        }
        QCOMPARE(m_opened, QList<bool>{});
        QVERIFY(form.isVisible());
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt, home::kUnwritableRecordsPrompt);
        QCOMPARE(shell::QlMsgBox::shown()[0].icon, shell::QlMsgBox::Icon::Notice);
        QVERIFY(confirmOnly);
        QVERIFY(!forms::isLoaded<shell::FrmQLMSGBOX>());
        QCOMPARE(m_bank->recordLines("288893"), learned);
    }

    void notices_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("start without a unit")
            << QList<int>{20} << "单元练习"
            << "\r\n本模块共有3单元\r\n\r\n请先点击左边单元名称选择您要学习的单元，再点开始学习！";
        QTest::newRow("learned questions, none learned") << QList<int>{52, 38, 20} << "章节练习"
                                                         << "\r\n\r\n\r\n您本部分没有已学题！";
        QTest::newRow("not-learned questions, all learned") << QList<int>{50, 39, 20} << "章节练习"
                                                            << "\r\n\r\n\r\n您本部分没有未学题！";
    }
    void notices() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        // Replaces the records from init so the units these rows pick give the learned and
        // not-learned notices their empty cases.
        m_bank->record("288893", {"TT", "TFT", "FF"});
        shell::QlMsgBox::setNextAnswer(1);
        // ClickBotn_Click calls the handler directly, so this test needs no shown window.
        for (int index : clicks)
            homeForm().ClickBotn_Click(index);
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, title);
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt, prompt);
        QCOMPARE(shell::QlMsgBox::shown()[0].icon, shell::QlMsgBox::Icon::Notice);
        QCOMPARE(m_opened, QList<bool>{});
    }

    void paperWrongListMissing() {
        shell::QlMsgBox::setNextAnswer(0);
        // Index 1, unlike PaperWrong's 0, leads to the 没有生成错题 box and no session.
        homeForm().LblShiJuanCCC_Click(1);
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, QStringLiteral("没有生成错题"));
        QCOMPARE(m_opened, QList<bool>{});
    }

    void flaggedMarks_data() {
        QTest::addColumn<QStringList>("flagged"); // "<none>": no file
        QTest::addColumn<QList<int>>("before");   // questions 1 to 4; 4 lies past the session
        QTest::addColumn<QList<int>>("states");
        const QList<int> before{0, 4, 0, 0};
        QTest::newRow("no flagged file") << QStringList{"<none>"} << before << QList<int>{0, 4, 0, 0};
        QTest::newRow("an empty flagged file") << QStringList{""} << before << QList<int>{0, 4, 0, 0};
        // The file names 0102 twice, yet question 2's state goes from 4 to 6 only once.
        QTest::newRow("a code flagged twice adds 2 once")
            << QStringList{"01020102"} << before << QList<int>{0, 6, 0, 0};
        QTest::newRow("codes past the session count too") << QStringList{"0201"} << before << QList<int>{0, 4, 0, 2};
        // Read in four-character steps, "10201020" is 1020 and 1020. 0201 and 0102 appear only at
        // offsets 1 and 3, so they must not count.
        QTest::newRow("only whole codes match") << QStringList{"10201020"} << before << QList<int>{0, 4, 0, 0};
        // States past the session stay from an earlier one; a flag there is not added twice.
        QTest::newRow("a flag already set stays as it is")
            << QStringList{"01020201"} << QList<int>{0, 6, 0, 7} << QList<int>{0, 6, 0, 7};
    }
    void flaggedMarks() {
        QFETCH(QStringList, flagged);
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, states);
        QFile::remove(m_bank->path() + "/ksdata/288862.mxy");
        if (flagged != QStringList{"<none>"})
            m_bank->record("288862", flagged);
        // The globals are set directly, not by clicking, so prepareSession runs alone over four
        // codes with a count of 3. The fourth code shows that states past the session take flags
        // too.
        gSessionKind = 20;
        shell::gSetNo = 1;
        gQuestionCount = 3;
        const QStringList codes{"0101", "0102", "0103", "0201"};
        for (int k = 1; k <= 4; ++k) {
            gQuestionCodes.set(k, codes[k - 1]);
            gQuestionState.set(k, before[k - 1]);
        }
        QVERIFY(home::prepareSession());
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(gQuestionState.value(k), states[k - 1]);
    }

    // A session whose index file cannot be read is not opened; the home form stays.
    void missingIndexFile() {
        gSessionKind = 20;
        // Set 5 is given so that no readable index file exists. prepareSession must then fail, and
        // startLianXi must not open anything.
        shell::gSetNo = 5;
        QVERIFY(!home::prepareSession());
        homeForm().startLianXi();
        QCOMPARE(m_opened, QList<bool>{});
        QVERIFY(forms::isLoaded<FrmFengmian>());
    }

    void returnToPage_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("page"); // the panel shown, empty for the cover
        QTest::newRow("after a unit practice: the unit page") << 16 << "PicTiKu";
        QTest::newRow("after an examination: the paper page") << 17 << "PicKaCH";
        QTest::newRow("after the flagged questions: their page") << 18 << "PicBiaoZhi";
        QTest::newRow("after the wrong-question book: its page") << 19 << "PicCuoTi";
        QTest::newRow("after a paper's wrong questions: the cover") << 0 << "";
    }
    void returnToPage() {
        QFETCH(int, button);
        QFETCH(QString, page);
        // The form is unloaded and disposed so that gShowHome has to bring up a fresh one with the
        // return button already set.
        homeForm().unload();
        testsupport::disposeForms();
        session::gReturnButton = button;
        QVERIFY(session::gShowHome);
        session::gShowHome();

        FrmFengmian& form = homeForm();
        QVERIFY(form.isVisible());
        // The form opens on its cover; the return timer opens the page.
        QVERIFY(!form.PicTop->Visible());
        // The return timer is armed only for a nonzero button; with 0 the form stays on its cover.
        QCOMPARE(form.TimFH->Enabled(), button != 0);
        if (button != 0)
            form.TimFH->fire();
        QVERIFY(!form.TimFH->Enabled());
        // The return button is used up, with the timer disabled and the global back to 0.
        QCOMPARE(session::gReturnButton, 0);
        for (forms::PictureBox* panel : {form.PicTiKu, form.PicKaCH, form.PicBiaoZhi, form.PicCuoTi, form.PicHelp})
            QCOMPARE(panel->Visible(), panel->Name() == page);
        QCOMPARE(form.PicTop->Visible(), !page.isEmpty());
        // Of tabs 15 to 19, only the button the return came from is disabled.
        for (int tab = 15; tab <= 19; ++tab)
            QCOMPARE(form.ClickBotn[tab]->Enabled(), tab != button);
    }

private:
    // Owns the fixture bank; init replaces it and cleanup releases it.
    std::unique_ptr<HomeBank> m_bank;
    // One entry per session-opener call, holding that call's examination flag.
    QList<bool> m_opened;
};

QTEST_MAIN(TestSessionStart)
#include "tst_sessionstart.moc"
