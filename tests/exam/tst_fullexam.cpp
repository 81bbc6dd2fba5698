#include "ExamRun.h"

#include "engine/ActionCode.h"
#include "engine/StepRecord.h"
#include "exam/FrmChengji.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "home/PaperHistoryFile.h"

using engine::ActionKind;
using engine::FrmMain;
using session::FrmTm;
using session::QuestionRecords;

namespace {

// Plays the current question with real mouse events on the desktop's target area as long as its
// steps are clicks or double-clicks there; true when the question ends solved.
bool playClicks() {
    FrmMain& desk = forms::form<FrmMain>();
    for (int guard = 0; guard < 10; ++guard) {
        ExamRun::advance(100); // the scene of the step
        if (engine::gQuestionState.value(engine::gQuestionNo) >= engine::kStateSolved)
            return true;
        const ActionKind kind = engine::StepRecord(engine::gStepLine).actionKind();
        const QPoint at = testsupport::inWindow(desk.Label1);
        if (kind == ActionKind::LeftClick)
            QTest::mouseClick(&desk, Qt::LeftButton, {}, at);
        else if (kind == ActionKind::DoubleClick)
            QTest::mouseDClick(&desk, Qt::LeftButton, {}, at);
        else
            return false;
    }
    return false;
}

} // namespace

class TestFullExam : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }
    void fullExamination();
};

// A candidate sits fixed paper 1 from the papers page: logs in with typed numbers, solves a few
// questions, hands in, reads the report and its files, and plays the wrong-question review.
void TestFullExam::fullExamination() {
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    exam::FrmLogon& logon = run.startPaper(0);
    QWidget* seat = logon.TxtZwh->editor();
    seat->setFocus();
    QTest::keyClick(seat, Qt::Key_End);
    QTest::keyClick(seat, Qt::Key_Backspace);
    QTest::keyClick(seat, Qt::Key_Backspace);
    QTest::keyClicks(seat, QStringLiteral("7"));
    QWidget* identity = logon.TxtSFZ->editor();
    identity->setFocus();
    QTest::keyClick(identity, Qt::Key_End);
    for (int i = 0; i < 18; ++i)
        QTest::keyClick(identity, Qt::Key_Backspace);
    QTest::keyClicks(identity, QStringLiteral("12345678901234567X"));
    FrmTm& bar = run.login();
    QCOMPARE(session::gSeatNo, QStringLiteral("07"));
    QCOMPARE(session::gIdNumber, QStringLiteral("12345678901234567X"));
    QCOMPARE(engine::gQuestionCount, 40);

    // Through the paper with the next button, solving what plain clicks solve.
    QList<int> solved;
    for (int q = 1; q <= engine::gQuestionCount && solved.size() < 4; ++q) {
        QCOMPARE(engine::gQuestionNo, q);
        if (playClicks())
            solved += q;
        ExamRun::click(bar.CmdGN[1]);
    }
    QCOMPARE(solved.size(), 4);
    // One question flagged on the way.
    ExamRun::click(bar.CmdGN[3]);
    const int flagged = engine::gQuestionNo;
    ExamRun::advance(60000);
    QCOMPARE(bar.LblTime->Caption(), QStringLiteral("剩余49分钟"));

    run.handIn();
    exam::FrmChengji& report = forms::form<exam::FrmChengji>();
    QVERIFY(report.isVisible());
    QCOMPARE(report.Label1->Caption(), QStringLiteral("第1套得分：10分"));
    QStringList wrong;
    for (int q = 1; q <= 40; ++q)
        if (!solved.contains(q))
            wrong += QuestionRecords::codeOf(q);
    QCOMPARE(run.record(QuestionRecords::paperWrongName(0)), wrong.join(QString()));
    QCOMPARE(run.record(QuestionRecords::kWrongCodes), wrong.join(QString()));
    QCOMPARE(run.record(QuestionRecords::kFlaggedCodes), QuestionRecords::codeOf(flagged));
    home::PaperHistoryFile history;
    QVERIFY(history.read());
    QCOMPARE(history.score(0), QStringLiteral("10"));

    // The wrong-question review: the first wrong question played, then the practice finished.
    ExamRun::click(report.Command3);
    ExamRun::advance(600);
    QCOMPARE(engine::gQuestionCount, 36);
    FrmTm& review = forms::form<FrmTm>();
    bool reviewSolved = false;
    for (int q = 1; q <= engine::gQuestionCount && !reviewSolved; ++q) {
        reviewSolved = playClicks();
        if (!reviewSolved)
            ExamRun::click(review.CmdGN[1]);
    }
    QVERIFY(reviewSolved);
    const QString droppedCode = QuestionRecords::codeOf(engine::gQuestionNo);
    forms::MsgBoxSeam::setNextAnswer(forms::vbYes);
    ExamRun::click(review.CmdGN[5]);
    QVERIFY(!forms::isLoaded<FrmTm>());
    wrong.removeOne(droppedCode);
    QCOMPARE(run.record(QuestionRecords::paperWrongName(0)), wrong.join(QString()));
    QVERIFY(forms::form<home::FrmFengmian>().isVisible());
}

QTEST_MAIN(TestFullExam)
#include "tst_fullexam.moc"
