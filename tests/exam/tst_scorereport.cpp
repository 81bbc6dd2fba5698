#include "AsNobody.h"
#include "ExamTestCase.h"
#include "FakeClock.h"
#include "FileSizeLimit.h"

#include "exam/FrmCZTS.h"
#include "exam/FrmChengji.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "home/PaperHistoryFile.h"
#include "home/SessionSlot.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"
#include "shell/qlvtButton.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <optional>

using exam::FrmChengji;
using session::FrmTm;
using session::QuestionRecords;

namespace {

// The picture a button shows is the file's: the first frame's pixels compared.
bool showsPicture(const shell::qlvtButton* button, const QString& id) {
    const auto picture = forms::loadPicture(shell::uiPicturePath(id));
    return picture && button->Picture().toImage() == picture->toImage();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList sessionCodes(const QList<int>& questions) {
    QStringList codes;
    for (int q : questions)
        codes += QuestionRecords::codeOf(q);
    return codes;
}

} // namespace

class TestScoreReport : public ExamTestCase {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void skippedCodes();
    void gridShowsTexts();
    void wholeReview();
    void wrongReview();
    void noWrongReview();
    void wrongReviewRefused_data();
    void wrongReviewRefused();
    void randomPaperSlotKept_data();
    void randomPaperSlotKept();
    void randomPaperSlotLost();
    void backToPapers();
    void viewAnswer_data();
    void viewAnswer();
};

void TestScoreReport::score_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("unsolved"); // questions 1 to n unsolved, the rest solved
    QTest::addColumn<QString>("bestBefore");
    QTest::addColumn<bool>("answersViewed");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bestAfter"); // empty: the slot gets no history entry
    QTest::addColumn<QString>("timeAfter");
    const QString login = QStringLiteral("2021-05-04 09:30:00");
    const QString handIn = QStringLiteral("2021-05-04 10:20:00");
    QTest::newRow("all solved: 100 beats the stored best") << 0 << 0 << 0 << "97.5" << false << "第1套得分：100分"
                                                           << "100" << login;
    QTest::newRow("none solved: 0, every code a wrong one") << 0 << 3 << 40 << "0" << false << "第1套得分：0分"
                                                            << "0" << login;
    QTest::newRow("39 solved: 97.5 beats a lower best") << 0 << 5 << 1 << "80" << false << "第1套得分：97.5分"
                                                        << "97.5" << login;
    QTest::newRow("an equal score keeps the best") << 0 << 5 << 1 << "97.5" << false << "第1套得分：97.5分"
                                                   << "97.5" << login;
    QTest::newRow("a lower score keeps the best") << 0 << 5 << 4 << "97.5" << false << "第1套得分：90分"
                                                  << "97.5" << login;
    QTest::newRow("answers viewed: hand-in time, best untouched") << 0 << 5 << 0 << "80" << true << "第1套得分：100分"
                                                                  << "80" << handIn;
    QTest::newRow("a random paper: its own label and slot") << 8 << 20 << 2 << "0" << false << "随机题得分：95分"
                                                            << "95" << login;
    QTest::newRow("a slot above 30 gets no history entry") << 8 << 31 << 2 << "0" << false << "随机题得分：95分"
                                                           << ""
                                                           << "";
}

void TestScoreReport::score() {
    QFETCH(int, kind);
    QFETCH(int, slot);
    QFETCH(int, unsolved);
    QFETCH(QString, bestBefore);
    QFETCH(bool, answersViewed);
    QFETCH(QString, label);
    QFETCH(QString, bestAfter);
    QFETCH(QString, timeAfter);
    testsupport::FakeClock clock(QDateTime(QDate(2021, 5, 4), QTime(9, 30, 0)));
    m_run->startPaper(0);
    m_run->login();
    QCOMPARE(engine::gQuestionCount, 40);
    engine::gSessionKind = kind;
    engine::gPaperSlot = slot;
    if (answersViewed)
        session::gExamStartTime = QStringLiteral("-1");
    QStringList history;
    for (int line = 1; line <= 3 * 32; ++line)
        history += line % 3 == 2 ? bestBefore : home::PaperHistoryFile::defaultEntry(line);
    platform::TextFile::writeWhole(m_run->folder.recordFile(QStringLiteral("288892")), history);
    // One code already in the wrong book keeps its review flag and is not added twice.
    QuestionRecords::writeLine(QuestionRecords::kWrongCodes, QuestionRecords::codeOf(1));
    QuestionRecords::writeLine(QuestionRecords::kWrongState, QStringLiteral("T"));
    for (int q = 1; q <= 40; ++q)
        engine::gQuestionState.set(q, q <= unsolved ? 1 : 5);
    clock.setNow(QDateTime(QDate(2021, 5, 4), QTime(10, 20, 0)));

    m_run->handIn();

    FrmChengji& report = forms::form<FrmChengji>();
    QVERIFY(report.isVisible());
    QCOMPARE(report.Label1->Caption(), label);
    QList<int> wrong;
    for (int q = 1; q <= unsolved; ++q)
        wrong += q;
    QCOMPARE(m_run->record(QuestionRecords::paperWrongName(slot)), sessionCodes(wrong).join(QString()));
    QStringList book{QuestionRecords::codeOf(1)};
    for (int q = 2; q <= unsolved; ++q)
        book += QuestionRecords::codeOf(q);
    QCOMPARE(m_run->record(QuestionRecords::kWrongCodes), book.join(QString()));
    QCOMPARE(m_run->record(QuestionRecords::kWrongState), u'T' + QString(book.size() - 1, u'F'));
    for (int q = 1; q <= 40; ++q)
        QVERIFY2(showsPicture(report.CmTNO[q], q <= unsolved ? QStringLiteral("l01034") : QStringLiteral("l01033")),
                 qPrintable(QString::number(q)));
    QVERIFY(!report.CmTNO[41]);

    home::PaperHistoryFile file;
    QVERIFY(file.read());
    const QStringList lines =
        platform::TextFile::readAll(m_run->folder.recordFile(QStringLiteral("288892"))).value_or(QStringList());
    QCOMPARE(lines.size(), 93);
    if (bestAfter.isEmpty()) {
        QCOMPARE(lines, history.mid(0, 93));
    } else {
        QCOMPARE(file.time(slot), timeAfter);
        QCOMPARE(file.score(slot), bestAfter);
    }
    QCOMPARE(session::gExamStartTime, QStringLiteral("-1"));
}

// Codes skipped at the session start (their unit missing) are neither scored nor recorded.
void TestScoreReport::skippedCodes() {
    m_run->startPaper(0);
    m_run->login();
    engine::gQuestionCount = 3;
    engine::gQuestionState.set(1, 5);
    engine::gQuestionState.set(2, 1);
    engine::gQuestionState.set(3, 1);
    m_run->handIn();
    FrmChengji& report = forms::form<FrmChengji>();
    QCOMPARE(report.score(), 2.5);
    QCOMPARE(m_run->record(QuestionRecords::paperWrongName(0)), sessionCodes({2, 3}).join(QString()));
    QVERIFY(report.CmTNO[3]);
    QVERIFY(!report.CmTNO[4]);
}

void TestScoreReport::gridShowsTexts() {
    m_run->startExam();
    const QStringList index = platform::TextFile::readAll(session::gIndexFile).value_or(QStringList());
    m_run->handIn();
    FrmChengji& report = forms::form<FrmChengji>();
    for (int q : {1, 7, 40}) {
        ExamRun::click(report.CmTNO[q]);
        const QString line = index.value(q - 1);
        const QString text = line.mid(6).startsWith(QStringLiteral("picture")) ? line.mid(19) : line.mid(6);
        QCOMPARE(report.LblTiMuYQ->Caption(), QStringLiteral("第%1题： ").arg(q) + text);
    }
}

// The whole examination again as a practice: bar and desktop reloaded, question 1, the practice
// buttons, no clock, solved and flagged questions kept, every question marked not done.
void TestScoreReport::wholeReview() {
    m_run->startExam();
    engine::gQuestionState.set(2, 5);
    engine::gQuestionState.set(3, 3);
    engine::gQuestionNo = 3;
    m_run->handIn();
    ExamRun::click(forms::form<FrmChengji>().Command1);
    QVERIFY(!forms::isLoaded<FrmChengji>());
    ExamRun::advance(600);
    FrmTm& bar = forms::form<FrmTm>();
    engine::FrmMain& desk = forms::form<engine::FrmMain>();
    QVERIFY(bar.isVisible());
    QVERIFY(desk.isVisible());
    QCOMPARE(bar.Left(), desk.Left() + desk.Width() - bar.Width());
    QCOMPARE(engine::gSessionMode, engine::kModePractice);
    QCOMPARE(engine::gSessionKind, 0);
    QCOMPARE(engine::gQuestionNo, 1);
    QVERIFY(!bar.TimeKS->Enabled());
    QVERIFY(!session::gBarMayUnload);
    QVERIFY(bar.CmdGN[5]->Visible());
    QVERIFY(!bar.CmdGN[8]->Visible());
    QCOMPARE(engine::gQuestionState.value(2), 5);
    QCOMPARE(engine::gQuestionState.value(3), 3);
    QCOMPARE(engine::gDoneMarks.value(40), QStringLiteral("F"));
}

// Every question of the examination solved but two: question 4, flagged, and question 9, seen.
static void leaveTwoWrong() {
    for (int q = 1; q <= 40; ++q)
        engine::gQuestionState.set(q, 5);
    engine::gQuestionState.set(4, 3);
    engine::gQuestionState.set(9, 1);
}

// The wrong questions of the examination from the work slot, as kind 2 of the same paper slot:
// every question from its first step, unsolved, flagged again when it is in the flagged list.
void TestScoreReport::wrongReview() {
    m_run->startExam();
    leaveTwoWrong();
    const QStringList wrong = sessionCodes({4, 9});
    const QStringList index = platform::TextFile::readAll(session::gIndexFile).value_or(QStringList());
    m_run->handIn();
    ExamRun::click(forms::form<FrmChengji>().Command3);
    QVERIFY(!forms::isLoaded<FrmChengji>());
    ExamRun::advance(600);

    QCOMPARE(engine::gSessionKind, 2);
    QCOMPARE(shell::gSetNo, 17);
    QCOMPARE(engine::gPaperSlot, 0);
    QCOMPARE(engine::gQuestionCount, 2);
    QCOMPARE(engine::gQuestionCodes.value(1), wrong[0]);
    QCOMPARE(engine::gQuestionCodes.value(2), wrong[1]);
    QCOMPARE(engine::gQuestionState.value(1) & ~engine::kStateVisited, engine::kStateFlagged);
    QCOMPARE(engine::gQuestionState.value(2), 0);
    QVERIFY(session::gIndexFile.endsWith(QStringLiteral("288869.mxy")));
    const QStringList slot = platform::TextFile::readAll(session::gIndexFile).value_or(QStringList());
    QCOMPARE(slot, (QStringList{index[3], index[8]}));
    FrmTm& bar = forms::form<FrmTm>();
    QVERIFY(bar.isVisible());
    QVERIFY(!bar.TimeKS->Enabled());
    QVERIFY(!bar.CmTNO[3]->Visible());
    QVERIFY(bar.CmdGN[5]->Visible());
}

// A paper without wrong questions offers no wrong-question review and starts nothing.
void TestScoreReport::noWrongReview() {
    m_run->startExam();
    for (int q = 1; q <= 40; ++q)
        engine::gQuestionState.set(q, 5);
    m_run->handIn();
    FrmChengji& report = forms::form<FrmChengji>();
    QVERIFY(!report.Command3->isEnabled());
    QCOMPARE(report.Command3->frame(), shell::qlvtButton::Frame::Disabled);
    ExamRun::click(report.Command3);
    report.startReview();
    QVERIFY(report.isVisible());
    QVERIFY(!forms::isLoaded<FrmTm>());
    QCOMPARE(engine::gQuestionCount, 40);
    QCOMPARE(engine::gSessionKind, 0);
}

// The bank folder shared as a sticky folder (as /tmp is) in which only the `locked` file of the
// work slot is not nobody's: run as nobody, the slot's other file can be replaced, that one not.
// Everything is given back at the end of the scope. Needs AsNobody::canGiveAway().
class WorkSlotLock {
public:
    WorkSlotLock(const QString& programFolder, const QString& locked) {
        m_set = AsNobody::setMode(programFolder, 0755) && AsNobody::setMode(shell::gDataPath, 01777);
        for (const QString& path : files())
            if (QFileInfo(path).fileName() != locked + QStringLiteral(".mxy"))
                m_set =
                    m_set && ::chown(QFile::encodeName(path).constData(), AsNobody::kNobody, AsNobody::kNobody) == 0;
    }
    ~WorkSlotLock() {
        AsNobody::setMode(shell::gDataPath, 0755);
        for (const QString& path : files())
            (void)::chown(QFile::encodeName(path).constData(), 0, 0);
    }
    WorkSlotLock(const WorkSlotLock&) = delete;
    WorkSlotLock& operator=(const WorkSlotLock&) = delete;
    bool isSet() const { return m_set; }

private:
    static QStringList files() { return {home::stepsFilePath(home::kWorkSlot), home::indexFilePath(home::kWorkSlot)}; }
    bool m_set = false;
};

// A row for each of the work slot's two files, named in `column`.
static void workSlotFileRows(const char* column) {
    QTest::addColumn<QString>(column);
    QTest::newRow("the steps file") << "288819";
    QTest::newRow("the index file") << "288869";
}

void TestScoreReport::wrongReviewRefused_data() {
    workSlotFileRows("blocked"); // the work slot's file made impossible to replace
}

// A work slot that cannot be written whole starts no review: the failure is reported, the report
// stays with the examination's session, and its whole-examination review still plays that.
void TestScoreReport::wrongReviewRefused() {
    QFETCH(QString, blocked);
    m_run->startExam();
    leaveTwoWrong();
    const QStringList codes = sessionCodes({1, 4, 9, 40});
    m_run->handIn();
    const int setNo = shell::gSetNo;
    const QString indexFile = session::gIndexFile;
    const QString stepsFile = engine::gStepsFile;
    // A folder in the file's place: no file can be renamed over it, whoever runs the test.
    const QString slotFile = shell::gDataPath + blocked + QStringLiteral(".mxy");
    QFile::remove(slotFile);
    QVERIFY(QDir().mkpath(slotFile + QStringLiteral("/held")));
    const auto unblock = qScopeGuard([slotFile] { QDir(slotFile).removeRecursively(); });
    shell::gErrProcName.clear();
    shell::QlMsgBox::clear();
    shell::QlMsgBox::setNextAnswer(0);

    FrmChengji& report = forms::form<FrmChengji>();
    ExamRun::click(report.Command3);
    ExamRun::advance(600);
    QCOMPARE(shell::gErrProcName, QStringLiteral("initshiti"));
    // The candidate is told why nothing starts.
    QCOMPARE(shell::QlMsgBox::shown().size(), 1);
    QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
    QVERIFY(forms::isLoaded<FrmChengji>());
    QVERIFY(report.isVisible());
    QVERIFY(!forms::isLoaded<FrmTm>());
    QCOMPARE(engine::gSessionKind, 0);
    QCOMPARE(shell::gSetNo, setNo);
    QCOMPARE(engine::gQuestionCount, 40);
    QCOMPARE(sessionCodes({1, 4, 9, 40}), codes);
    QCOMPARE(engine::gQuestionState.value(1), 5);
    QCOMPARE(engine::gQuestionState.value(4), 3);
    QCOMPARE(engine::gQuestionState.value(9), 1);
    QCOMPARE(session::gIndexFile, indexFile);
    QCOMPARE(engine::gStepsFile, stepsFile);

    ExamRun::click(report.Command1);
    ExamRun::advance(600);
    QVERIFY(!forms::isLoaded<FrmChengji>());
    QVERIFY(forms::form<FrmTm>().isVisible());
    QCOMPARE(engine::gSessionKind, 0);
    QCOMPARE(engine::gQuestionCount, 40);
    QCOMPARE(session::gIndexFile, indexFile);
    QCOMPARE(engine::gQuestionState.value(1) & ~engine::kStateVisited, 4);
    QCOMPARE(engine::gQuestionState.value(9), 1);
}

void TestScoreReport::randomPaperSlotKept_data() {
    workSlotFileRows("locked"); // the work slot's file that cannot be replaced
    // Nothing locked: the bank folder cleaned while the report is open.
    QTest::newRow("no unit file of a wrong question") << "";
}

// A random paper's examination plays from the work slot that its wrong-question review is built
// in: a review refused because one of the slot's two files cannot be replaced, or because none of
// its questions can be read any more, leaves both as they were, so the whole-examination review
// still plays the examination's questions.
void TestScoreReport::randomPaperSlotKept() {
    QFETCH(QString, locked);
    if (!locked.isEmpty() && !AsNobody::canGiveAway())
        QSKIP("locking one file of a writable folder gives the others to another user, which needs root");
    m_run->startRandomPaper();
    m_run->login();
    QCOMPARE(engine::gSessionKind, session::kKindRandomPaper);
    leaveTwoWrong();
    m_run->handIn();
    const QString stepsFile = engine::gStepsFile;
    const QString indexFile = session::gIndexFile;
    const QByteArray steps = fileBytes(stepsFile);
    const QByteArray index = fileBytes(indexFile);

    QStringList gone; // unit files moved aside, put back at the end
    const auto restore = qScopeGuard([&] {
        for (const QString& path : gone)
            QFile::rename(path + QStringLiteral(".gone"), path);
    });
    std::optional<WorkSlotLock> lock;
    if (locked.isEmpty()) {
        for (int q : {4, 9}) {
            const int unit = QuestionRecords::codeOf(q).left(2).toInt();
            const QString path = home::indexFilePath(home::kFirstUnitFile + unit);
            if (!gone.contains(path) && QFile::rename(path, path + QStringLiteral(".gone")))
                gone << path;
        }
        QVERIFY(!gone.isEmpty());
    } else {
        lock.emplace(m_run->folder.path(), locked);
        QVERIFY(lock->isSet());
    }
    shell::QlMsgBox::clear();
    shell::QlMsgBox::setNextAnswer(0);
    FrmChengji& report = forms::form<FrmChengji>();
    {
        std::optional<AsNobody> nobody;
        if (!locked.isEmpty())
            nobody.emplace();
        ExamRun::click(report.Command3);
        ExamRun::advance(600);
    }
    // Only a slot that cannot be written has a notice to give.
    QCOMPARE(shell::QlMsgBox::shown().size(), locked.isEmpty() ? 0 : 1);
    if (!locked.isEmpty())
        QCOMPARE(shell::QlMsgBox::shown()[0].title, home::kUnwritableSlotTitle);
    QVERIFY(report.isVisible());
    QVERIFY(fileBytes(stepsFile) == steps);
    QVERIFY(fileBytes(indexFile) == index);
}

// A random paper's wrong-question review on a disk that takes its new steps but neither its index
// (locked) nor the examination's steps back: the examination's index never gets the review's
// steps, so the whole-examination review refuses with the notice instead of playing them. A
// review with room writes the slot whole and plays again.
void TestScoreReport::randomPaperSlotLost() {
    if (!AsNobody::canGiveAway())
        QSKIP("locking one file of a writable folder gives the others to another user, which needs root");
    m_run->startRandomPaper();
    m_run->login();
    leaveTwoWrong();
    m_run->handIn();
    const QString stepsFile = engine::gStepsFile;
    const QString indexFile = session::gIndexFile;
    const QByteArray index = fileBytes(indexFile);
    const qsizetype stepsSize = fileBytes(stepsFile).size();
    shell::QlMsgBox::clear();
    shell::gErrProcName.clear();
    FrmChengji& report = forms::form<FrmChengji>();
    {
        const WorkSlotLock lock(m_run->folder.path(), QStringLiteral("288869"));
        QVERIFY(lock.isSet());
        const AsNobody nobody;
        // The two wrong questions' steps fit; the examination's, one byte more, do not.
        const FileSizeLimit limit(rlim_t(stepsSize - 1));
        QVERIFY(limit.isSet());
        shell::QlMsgBox::setNextAnswer(0);
        ExamRun::click(report.Command3);
        ExamRun::advance(600);
    }
    QVERIFY(fileBytes(indexFile) == index);
    QVERIFY(!QFile::exists(stepsFile)); // never the review's steps under the examination's index

    shell::gErrProcName.clear();
    shell::QlMsgBox::setNextAnswer(0);
    ExamRun::click(report.Command1);
    ExamRun::advance(600);
    QCOMPARE(shell::QlMsgBox::shown().size(), 2);
    for (const shell::QlMsgBox::Box& box : shell::QlMsgBox::shown())
        QCOMPARE(box.title, home::kUnwritableSlotTitle);
    QCOMPARE(shell::gErrProcName, QStringLiteral("command1"));
    QVERIFY(report.isVisible());
    QVERIFY(!forms::isLoaded<FrmTm>());

    ExamRun::click(report.Command3);
    ExamRun::advance(600);
    QVERIFY(!forms::isLoaded<FrmChengji>());
    QVERIFY(forms::form<FrmTm>().isVisible());
    QCOMPARE(engine::gQuestionCount, 2);
    QCOMPARE(platform::TextFile::readAll(indexFile).value_or(QStringList()).size(), 2);
    QVERIFY(QFile::exists(stepsFile));
}

void TestScoreReport::backToPapers() {
    m_run->startExam();
    m_run->handIn();
    ExamRun::click(forms::form<FrmChengji>().Command2);
    QVERIFY(!forms::isLoaded<FrmChengji>());
    QVERIFY(!forms::isLoaded<engine::FrmMain>());
    QVERIFY(!forms::isLoaded<FrmTm>());
    home::FrmFengmian& home = forms::form<home::FrmFengmian>();
    QVERIFY(home.isVisible());
    ExamRun::advance(100);
    QVERIFY(home.PicKaCH->Visible());
    QCOMPARE(session::gReturnButton, 0);
}

void TestScoreReport::viewAnswer_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("closed by a click on its text") << "close";
    QTest::newRow("No in the question box") << "no";
    QTest::newRow("Yes: a practice with the demonstration") << "yes";
}

// The view-answer warning: closing it or answering No changes nothing; Yes turns the exam into a
// practice that is not recorded, with the practice buttons, and shows the demonstration on the
// second hand-over tick; its end brings the desktop and the bar back. The clock goes on.
void TestScoreReport::viewAnswer() {
    QFETCH(QString, how);
    FrmTm& bar = m_run->startExam();
    const QString loginTime = session::gExamStartTime;
    ExamRun::whenShown<exam::FrmCZTS>([how] {
        exam::FrmCZTS& warning = forms::form<exam::FrmCZTS>();
        QCOMPARE(warning.Caption(), shell::ProductCaption());
        if (how == u"close") {
            ExamRun::click(warning.Label2);
            return;
        }
        forms::MsgBoxSeam::setNextAnswer(how == u"yes" ? forms::vbYes : forms::vbNo);
        ExamRun::click(warning.Command2);
        if (how == u"no") {
            QVERIFY(warning.isVisible());
            ExamRun::click(warning.Command1);
        }
    });
    ExamRun::click(bar.CmdGN[10]);
    QVERIFY(!forms::isLoaded<exam::FrmCZTS>());
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("显示图片"));
    if (how != u"yes") {
        QCOMPARE(engine::gSessionMode, engine::kModeExam);
        QCOMPARE(session::gExamStartTime, loginTime);
        QVERIFY(!bar.TimStartYS->Enabled());
        return;
    }
    const forms::MsgBoxSeam::Box box = forms::MsgBoxSeam::shown().constLast();
    QCOMPARE(box.title, QStringLiteral("不建议您立即看答案"));
    QCOMPARE(box.flags, int(forms::vbYesNo));
    QCOMPARE(engine::gSessionMode, engine::kModePractice);
    QCOMPARE(session::gExamStartTime, QStringLiteral("-1"));
    QVERIFY(showsPicture(bar.CmdGN[3], QStringLiteral("l01003")));
    QVERIFY(showsPicture(bar.CmdGN[11], QStringLiteral("l01011")));
    for (int i = 5; i <= 10; ++i)
        QCOMPARE(bar.CmdGN[i]->Visible(), i <= 7);
    QVERIFY(shell::gDemoRunning);
    ExamRun::advance(100);
    QVERIFY(!forms::isLoaded<demo::FrmYanShi>());
    ExamRun::advance(100);
    QVERIFY(forms::form<demo::FrmYanShi>().isVisible());
    QVERIFY(!bar.isVisible());
    QVERIFY(!forms::form<engine::FrmMain>().isVisible());
    // The demonstration plays until it is stopped; its end timer hands back on its fourth tick.
    QTest::keyClick(&forms::form<demo::FrmYanShi>(), Qt::Key_Escape);
    ExamRun::advance(400);
    QVERIFY(!forms::isLoaded<demo::FrmYanShi>());
    QVERIFY(!shell::gDemoRunning);
    QVERIFY(bar.isVisible());
    QVERIFY(forms::form<engine::FrmMain>().isVisible());
    ExamRun::advance(60000);
    QCOMPARE(bar.LblTime->Caption(), QStringLiteral("剩余49分钟"));
    QVERIFY(bar.CmdGN[5]->Visible());
}

QTEST_MAIN(TestScoreReport)
#include "tst_scorereport.moc"
