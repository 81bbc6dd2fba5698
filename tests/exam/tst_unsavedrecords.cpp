#include "AsNobody.h"
#include "ExamRun.h"

#include "exam/FrmChengji.h"
#include "session/UnsavedRecords.h"
#include "shell/QlMsgBox.h"

#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>

using session::FrmTm;
using session::QuestionRecords;
using session::UnsavedRecords;

namespace {

// Every file of the records folder with its bytes.
QMap<QString, QByteArray> recordsFolder(const testsupport::SampleProgramFolder& sample) {
    QMap<QString, QByteArray> out;
    QDirIterator it(sample.file(QStringLiteral("ksdata")), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        QFile file(it.next());
        out.insert(it.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return out;
}

} // namespace

// A records folder that cannot be written any more while a session runs (made read-only, as a full
// disk refuses every write too): the candidate plays on, solves and flags questions and ends the
// session; the session ends as always, the records stay as they were, and the program's own
// message box says once that they could not be saved.
class TestUnsavedRecords : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }
    void cleanup() { shell::QlMsgBox::clear(); }
    void toldOncePerSession_data();
    void toldOncePerSession();
};

void TestUnsavedRecords::toldOncePerSession_data() {
    QTest::addColumn<bool>("examination");
    QTest::newRow("whole-unit practice, finished") << false;
    QTest::newRow("fixed paper, handed in") << true;
}

void TestUnsavedRecords::toldOncePerSession() {
    QFETCH(bool, examination);
    if (!AsNobody::canGiveAway())
        QSKIP("a folder that cannot be written stops the test's own set-up too unless it runs as root");
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    FrmTm* bar = nullptr;
    if (examination) {
        bar = &run.startExam();
    } else {
        ExamRun::startUnitPractice();
        QVERIFY(forms::isLoaded<FrmTm>());
        bar = &forms::form<FrmTm>();
        QCOMPARE(engine::gSessionKind, session::kKindUnitAll);
    }
    // Records of earlier sessions, which this one would change.
    QVERIFY(QuestionRecords::writePair(QuestionRecords::List::Flagged, {QStringLiteral("0105"), QStringLiteral("T")}));
    QVERIFY(QuestionRecords::writeLine(QuestionRecords::kLearnedFlags, QStringLiteral("F")));

    QVERIFY(ExamRun::playClicks());
    ExamRun::click(bar->CmdGN[3]); // question 1 flagged
    const QMap<QString, QByteArray> before = recordsFolder(sample);

    QVERIFY(AsNobody::setMode(sample.path(), 0755));
    QVERIFY(AsNobody::setMode(sample.file(QStringLiteral("ksdata")), 0555));
    const auto reopen = qScopeGuard([&sample] { AsNobody::setMode(sample.file(QStringLiteral("ksdata")), 0755); });
    // Answers for more boxes than one, so that a second notice is seen, not waited for.
    shell::QlMsgBox::setNextAnswer(1);
    shell::QlMsgBox::setNextAnswer(1);
    {
        const AsNobody nobody;
        if (examination) {
            run.handIn();
        } else {
            ExamRun::click(bar->CmdGN[5]);
        }
        ExamRun::advance(600);
    }

    QCOMPARE(shell::QlMsgBox::shown().size(), 1);
    QCOMPARE(shell::QlMsgBox::shown()[0].title, UnsavedRecords::kTitle);
    QCOMPARE(shell::QlMsgBox::shown()[0].prompt, UnsavedRecords::kPrompt);
    QVERIFY(shell::QlMsgBox::shown()[0].oneButton);
    QVERIFY(!forms::isLoaded<FrmTm>());
    if (examination)
        QVERIFY(forms::isLoaded<exam::FrmChengji>() && forms::form<exam::FrmChengji>().isVisible());
    else
        QVERIFY(forms::isLoaded<home::FrmFengmian>() && forms::form<home::FrmFengmian>().isVisible());
    QCOMPARE(recordsFolder(sample), before);
}

QTEST_MAIN(TestUnsavedRecords)
#include "tst_unsavedrecords.moc"
