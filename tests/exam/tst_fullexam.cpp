#include "ExamRun.h"

#include <QFileInfo>

#include "engine/Scene.h"
#include "exam/FrmChengji.h"
#include "forms/Picture.h"
#include "forms/Label.h"
#include "forms/TextBox.h"
#include "home/PaperHistoryFile.h"

using session::FrmTm;
using session::QuestionRecords;

class TestFullExam : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }
    void fullExamination();
    void redoDecodesEachPictureOnce();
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
        if (ExamRun::playClicks())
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
        reviewSolved = ExamRun::playClicks();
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

// A redo through the bar's button shows the question's first scene again: pictures shown before are
// not decoded again, and each one no longer kept is decoded once.
void TestFullExam::redoDecodesEachPictureOnce() {
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    FrmTm& bar = run.startExam(0);
    ExamRun::advance(100);
    const engine::StepRecord first(engine::gStepLine);
    QStringList scene{engine::bankPicturePath(first.backgroundPicture())};
    for (int n = 1; n <= 6; ++n)
        if (const engine::ImageGroup g = first.image(n); !g.hidden && !g.keeps)
            scene << engine::bankPicturePath(g.picture);
    scene.removeDuplicates();
    QVERIFY(QFileInfo::exists(scene.first()));
    const auto decodes = [&scene] {
        QList<int> counts;
        for (const QString& path : scene)
            counts << forms::pictureDecodeCount(path);
        return counts;
    };
    const auto redo = [&bar] {
        ExamRun::click(bar.CmdGN[2]);
        ExamRun::advance(600);
        QCOMPARE(engine::gStepNo, 1);
    };

    const QList<int> shown = decodes();
    redo();
    QCOMPARE(decodes(), shown);

    forms::clearPictureCache();
    redo();
    QList<int> once = shown;
    for (int& count : once)
        ++count;
    QCOMPARE(decodes(), once);
}

QTEST_MAIN(TestFullExam)
#include "tst_fullexam.moc"
