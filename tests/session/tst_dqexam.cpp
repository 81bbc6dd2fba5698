/*
 * Tests how the bar's DqExam resumes a question on the desktop. Each test gets a fresh
 * DesktopFixture and installs the session. It loads the desk and sets the engine's per-question
 * globals, because the desk's first load resets them. It then calls DqExam and fires the desk's
 * Timer2 so the resumed scene runs. The last two tests use forty questions to check that the
 * unsolved-list label is cut after a whole entry, before the input-method box. cleanup unloads the
 * bar, if it is loaded, before it drops the fixture.
 */
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "session/FrmTm.h"
#include "shell/Globals.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using session::FrmTm;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

class TestDqExam : public QObject {
    Q_OBJECT

private slots:
    // A new fixture for every test, and it comes before session::install, so no state carries over
    // between rows.
    void init() {
        m_fixture = std::make_unique<DesktopFixture>();
        session::install();
    }
    // The bar is unloaded first, while the fixture it was built on still exists.
    void cleanup() {
        if (forms::isLoaded<FrmTm>())
            forms::form<FrmTm>().unload();
        m_fixture.reset();
    }

    void resume_data();
    void resume();
    void longUnsolvedListShowsWholeEntries();
    void solvingKeepsTheListShortened();

private:
    std::unique_ptr<DesktopFixture> m_fixture;
};

// The inputs are question 1's stored resume step, its state, the session mode and its done mark.
// Expected holds "name=value" entries that the fixture's mismatches() checks after the scene has
// run.
void TestDqExam::resume_data() {
    QTest::addColumn<int>("resumeStep");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("doneMark");
    QTest::addColumn<QStringList>("expected");

    // At state 0 and step 2, the step's picture comes from gPicNames(1, 1), so it is PIC002 and
    // not the record's 888888. The background comes from gPicNames(1, 0). The state becomes 1. The
    // list shows 1 2 because question 3 was set to the solved state 4.
    QTest::newRow("resumes at its stored step with its last pictures") << 2 << 0 << 2 << "F"
                                                                       << QStringList{"gStepNo=2",
                                                                                      "gQuestionState=1",
                                                                                      "Image1.picture=PIC002",
                                                                                      "form.picture=BACK01",
                                                                                      "LblBiao=Wi 1单元1/3题(未完成)",
                                                                                      "LblUnit=未完成的题目 1 2",
                                                                                      "Timer2=0"};
    // Step 3 is the 9999 end record. Resuming there with state 5 reads as done even with the done
    // mark F, and question 1 drops out of the unsolved list.
    QTest::newRow("resumes at the end record: the end scene again, solved once")
        << 3 << 5 << 2 << "F"
        << QStringList{"gStepNo=3", "gQuestionState=5", "LblSuccess.visible=1", "LblBiao=Wi 1单元1/3题(已完成)",
                       "LblUnit=未完成的题目 2"};
    // The done mark T alone makes the caption read 已完成, even at step 1.
    QTest::newRow("a question done before reads done")
        << 1 << 0 << 2 << "T" << QStringList{"gStepNo=1", "LblBiao=Wi 1单元1/3题(已完成)"};
    // In mode 1, resuming hides the hint label. Mode 1 becomes 2, as checked after DqExam.
    QTest::newRow("hints end with the question") << 1 << 1 << 1 << "F" << QStringList{"LHelp.visible=0"};
    // Mode 3 is kept as it is, and the question still gets the visited state 1.
    QTest::newRow("an exam stays an exam") << 1 << 1 << 3 << "F" << QStringList{"gQuestionState=1"};
}

void TestDqExam::resume() {
    QFETCH(int, resumeStep);
    QFETCH(int, state);
    QFETCH(int, mode);
    QFETCH(QString, doneMark);
    QFETCH(QStringList, expected);

    // The question has three steps: two picture steps with hints, then the end record.
    m_fixture->setQuestion({StepRecordBuilder().image(1, 0, 0, u"PIC001").hint(300, 300).hintLine(6).str(),
                            StepRecordBuilder().image(1, 0, 0, u"888888").hint(300, 300).hintLine(6).str(),
                            StepRecordBuilder().actionCode(u"9999").str()});
    // Kind 20 is the whole-unit caption. gSetNo 0 shows as "1单元", and this module name gives the
    // captions their "Wi" prefix.
    engine::gSessionKind = 20;
    shell::gSetNo = 0;
    shell::gModuleName = QStringLiteral("Windows XP");
    FrmTm& bar = forms::form<FrmTm>();
    FrmMain& m = m_fixture->desk(); // its first load starts questions 1 to 40 afresh
    // These values are set only after desk(), because its first load starts the questions afresh
    // and would overwrite them. Question 3 is marked solved so that the list has a known shape.
    engine::gResumeStep.set(1, resumeStep);
    engine::gQuestionState.set(1, state);
    engine::gQuestionState.set(3, 4);
    engine::gSessionMode = mode;
    engine::gDoneMarks.set(1, doneMark);
    engine::gPicNames.set(1, 0, QStringLiteral("BACK01"));
    engine::gPicNames.set(1, 1, QStringLiteral("PIC002"));

    // DqExam starts Timer2 and stops Timer3. Firing Timer2 plays the resumed step, so the
    // expectations are checked after that.
    bar.DqExam();
    QVERIFY(m.Timer2->Enabled());
    QVERIFY(!m.Timer3->Enabled());
    QCOMPARE(engine::gSessionMode, mode == 3 ? 3 : 2);
    m.Timer2->fire();

    // If any expected entry does not match, the row fails with every difference on a line of its
    // own.
    const QStringList differences = m_fixture->mismatches(expected);
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
}

namespace {

// The list label ends with "…" after the last whole entry that fits before the input-method box.
void verifyShortenedList(const FrmTm& bar) {
    // kept is the caption without its two-character " …" tail. It must be a prefix of the whole
    // list that is followed by a space, so the cut falls between entries and never inside a
    // number.
    const QString whole = engine::unsolvedList();
    const QString shown = bar.LblUnit->Caption();
    QVERIFY2(shown.endsWith(QStringLiteral(" …")), qPrintable(shown));
    const QString kept = shown.chopped(2);
    QVERIFY(whole.startsWith(kept + u' '));
    const QWidget* label = bar.LblUnit->widget();
    // The global x where the caption's text ends must lie at or left of the input-method box's
    // left edge, and within PicUnit's right edge.
    const int right = label->mapToGlobal(QPoint(QFontMetrics(label->font()).horizontalAdvance(shown), 0)).x();
    QVERIFY(right <= bar.LblIME->widget()->mapToGlobal(QPoint(0, 0)).x());
    QVERIFY(right <= bar.PicUnit->widget()->mapToGlobal(QPoint(bar.PicUnit->widget()->width(), 0)).x());
}

} // namespace

// Forty unsolved questions do not fit before the input-method box.
void TestDqExam::longUnsolvedListShowsWholeEntries() {
    // A single end record is the only step, so every question stays unsolved and the list is as
    // long as it can be.
    m_fixture->setQuestion({StepRecordBuilder().actionCode(u"9999").str()}, 39);
    engine::gSessionKind = 20;
    FrmTm& bar = forms::form<FrmTm>();
    m_fixture->desk();
    bar.DqExam();
    verifyShortenedList(bar);
}

// The desktop's end of a question rebuilds the list by the bar's rule: question 1 of forty, solved
// by a click on its target, leaves the list, which is still cut before the input-method box.
void TestDqExam::solvingKeepsTheListShortened() {
    // Question 1 has a click step whose target is a 900 by 600 rectangle at 3000, 2000. The click
    // on Label1 below hits it, and the end record then closes the question.
    m_fixture->setQuestion({StepRecordBuilder().actionCode(u"0001").target(3000, 2000, 900, 600).str(),
                            StepRecordBuilder().actionCode(u"9999").str()},
                           39);
    engine::gSessionKind = 20;
    FrmTm& bar = forms::form<FrmTm>();
    FrmMain& m = m_fixture->desk();
    bar.DqExam();
    m.Timer2->fire();
    // Before the click, question 1 heads the list.
    QVERIFY(engine::unsolvedList().startsWith(QStringLiteral("未完成的题目 1 2 ")));
    testsupport::play(&m, QStringLiteral("click Label1"));
    QVERIFY(engine::gQuestionState.value(1) >= engine::kStateSolved);
    // After the question is solved, the list starts at 2 and must still be cut by the same rule.
    QVERIFY(engine::unsolvedList().startsWith(QStringLiteral("未完成的题目 2 3 ")));
    verifyShortenedList(bar);
    // The tip, set when the pointer comes over the label, holds the whole new list.
    bar.show();
    testsupport::play(&bar, QStringLiteral("move LblUnit"));
    QCOMPARE(bar.LblUnit->ToolTipText(), engine::unsolvedList());
}

QTEST_MAIN(TestDqExam)
#include "tst_dqexam.moc"
