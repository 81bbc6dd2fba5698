#include "ExamRun.h"

#include "exam/FrmChengji.h"
#include "forms/Picture.h"
#include "home/PaperHistoryFile.h"
#include "platform/TextFile.h"

#include <QDirIterator>
#include <QFile>

using session::FrmTm;
using session::QuestionRecords;

namespace {

// What happens to the program's files while a session runs.
enum class Loss {
    None,
    ScenePictures,  // every picture of the bank folder removed
    ChromePictures, // the windows' pictures (examdata) removed
    StepsFile,      // the session's steps file removed
    CutStepsFile,   // the steps file cut after the current question's last record
    GarbledStepsFile,
    RecordsFolder, // ksdata removed whole
};

bool isPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x89PNG") || head.startsWith("BM") || head.startsWith("GIF") || head.startsWith("\xff\xd8");
}

// Replaces the file by `bytes`, or removes it when `bytes` is null. A link is removed first, so the
// sample the link points to stays as it is.
void replace(const QString& path, const QByteArray& bytes = QByteArray()) {
    QFile::remove(path);
    if (bytes.isNull())
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void lose(Loss loss, testsupport::SampleProgramFolder& folder) {
    const auto pictures = [&] {
        QStringList found;
        QDirIterator it(folder.bankFolder(), QDir::Files);
        while (it.hasNext())
            if (const QString path = it.next(); isPicture(path))
                found += path;
        return found;
    };
    switch (loss) {
    case Loss::None:
        break;
    case Loss::ScenePictures:
        for (const QString& path : pictures())
            replace(path);
        break;
    case Loss::ChromePictures:
        QVERIFY(QDir(folder.file(QStringLiteral("examdata"))).removeRecursively());
        break;
    case Loss::StepsFile:
        replace(engine::gStepsFile);
        break;
    case Loss::CutStepsFile: {
        const QStringList lines = platform::TextFile::readAll(engine::gStepsFile).value_or(QStringList());
        const int keep = engine::gFirstLine.value(engine::gQuestionNo + 1) - 1;
        replace(engine::gStepsFile);
        QVERIFY(platform::TextFile::writeWhole(engine::gStepsFile, lines.mid(0, keep)));
        break;
    }
    case Loss::GarbledStepsFile:
        replace(engine::gStepsFile, QByteArray(5000, '\x9f'));
        break;
    case Loss::RecordsFolder:
        QVERIFY(QDir(folder.file(QStringLiteral("ksdata"))).removeRecursively());
        break;
    }
    // The files are seen changed at once, not a clock tick later.
    platform::TextFile::forgetKept();
}

void addLossRows() {
    QTest::addColumn<Loss>("loss");
    QTest::newRow("nothing lost") << Loss::None;
    QTest::newRow("scene pictures gone") << Loss::ScenePictures;
    QTest::newRow("window pictures gone") << Loss::ChromePictures;
    QTest::newRow("steps file gone") << Loss::StepsFile;
    QTest::newRow("steps file cut after the question") << Loss::CutStepsFile;
    QTest::newRow("steps file garbled") << Loss::GarbledStepsFile;
    QTest::newRow("records folder gone") << Loss::RecordsFolder;
}

bool stepsLost(Loss loss) {
    return loss == Loss::StepsFile || loss == Loss::CutStepsFile || loss == Loss::GarbledStepsFile;
}

// Question 1 played (its clicks solve it), the file lost, then question 2 played as far as clicks
// go: the steps it has no records for solve nothing.
void playOnAfterLoss(Loss loss, testsupport::SampleProgramFolder& sample, FrmTm& bar) {
    QVERIFY(ExamRun::playClicks());
    lose(loss, sample);
    ExamRun::click(bar.CmdGN[1]);
    ExamRun::advance(600);
    QCOMPARE(engine::gQuestionNo, 2);
    QCOMPARE(ExamRun::playClicks(), !stepsLost(loss));
    QCOMPARE(QuestionRecords::isSolved(2), !stepsLost(loss));
    ExamRun::click(bar.CmdGN[3]); // flag question 2
}

// Some window of the program is on screen.
bool aWindowShows() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Loss)

class TestFilesGone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }
    void cleanup() { forms::clearPictureCache(); }
    void practice_data() { addLossRows(); }
    void practice();
    void examination_data() { addLossRows(); }
    void examination();
};

// A unit practice loses a file once its first question is solved; the candidate plays on, moves
// through the questions, flags one and ends the practice: every step and window goes on, and the records end
// up whole.
void TestFilesGone::practice() {
    QFETCH(Loss, loss);
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    ExamRun::startUnitPractice();
    QVERIFY(forms::isLoaded<FrmTm>());
    FrmTm& bar = forms::form<FrmTm>();
    QVERIFY(engine::gQuestionCount >= 3);

    playOnAfterLoss(loss, sample, bar);
    if (QTest::currentTestFailed())
        return;
    const QString flagged = QuestionRecords::codeOf(2);
    ExamRun::click(bar.CmdGN[1]);
    ExamRun::advance(600);
    ExamRun::click(bar.CmdGN[0]);
    ExamRun::advance(600);
    QCOMPARE(engine::gQuestionNo, 2);
    QVERIFY(aWindowShows());

    ExamRun::click(bar.CmdGN[5]);
    ExamRun::advance(600);
    QVERIFY(!forms::isLoaded<FrmTm>());
    QVERIFY(forms::isLoaded<home::FrmFengmian>() && forms::form<home::FrmFengmian>().isVisible());
    QCOMPARE(run.record(QuestionRecords::kFlaggedCodes), flagged);
    QCOMPARE(run.record(QuestionRecords::kFlaggedState), QStringLiteral("F"));
}

// A fixed paper loses a file once its first question is solved; the candidate plays on, flags a question and
// hands in: the score report shows and every record of the hand-in is written whole.
void TestFilesGone::examination() {
    QFETCH(Loss, loss);
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    FrmTm& bar = run.startExam();
    QCOMPARE(engine::gQuestionCount, 40);

    playOnAfterLoss(loss, sample, bar);
    if (QTest::currentTestFailed())
        return;
    const QString flagged = QuestionRecords::codeOf(2);
    QVERIFY(aWindowShows());

    run.handIn();
    ExamRun::advance(3000);
    QVERIFY(forms::isLoaded<exam::FrmChengji>() && forms::form<exam::FrmChengji>().isVisible());
    QCOMPARE(run.record(QuestionRecords::kFlaggedCodes), flagged);
    QCOMPARE(run.record(QuestionRecords::kFlaggedState), QStringLiteral("F"));
    int solved = 0;
    for (int q = 1; q <= 40; ++q)
        solved += QuestionRecords::isSolved(q) ? 1 : 0;
    const QString wrong = run.record(QuestionRecords::kWrongCodes);
    QCOMPARE(wrong.size(), (40 - solved) * QuestionRecords::kCodeWidth);
    QCOMPARE(run.record(QuestionRecords::paperWrongName(engine::gPaperSlot)), wrong);
    home::PaperHistoryFile history;
    QVERIFY(history.read());
    QVERIFY(history.entry(3 * engine::gPaperSlot + 1) != home::PaperHistoryFile::defaultEntry(1));
}

QTEST_MAIN(TestFilesGone)
#include "tst_filesgone.moc"
