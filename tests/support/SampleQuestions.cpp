/*
 * Reads the sample bank's questions and starts a practice session on one of them. sampleQuestions
 * pairs each unit's index file with its steps file and cuts the steps into questions by the record
 * counts in the index lines. startSampleSession fills the session globals as the home form does,
 * opens the windows and checks that the chosen question's first step is shown.
 */
#include "SampleQuestions.h"

#include "TestSupport.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/VirtualTime.h"
#include "home/SessionStart.h"
#include "platform/TextFile.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

#include <QTest>

#include <algorithm>

namespace testsupport {

namespace {

constexpr int kFirstStepsFile = 20;
constexpr int kFirstIndexFile = 70;
constexpr int kMaxUnits = 20;
// Characters 5-6 of an index line: the question's number of records.
constexpr engine::Field kRecordCount{5, 2};
// The bar shows the question once the start has returned; the desktop then builds it.
constexpr qint64 kQuestionShown = 300;

} // namespace

QList<SampleQuestion> sampleQuestions() {
    const QString bank = sampleBankDir();
    QList<SampleQuestion> questions;
    for (int u = 0; u < kMaxUnits; ++u) {
        // Unit u reads steps file 2888(20+u) and index file 2888(70+u): unit 3 reads "288823.mxy"
        // and "288873.mxy". A unit lacking either file is skipped.
        const auto steps = platform::TextFile::readAll(bank + QStringLiteral("2888%1.mxy").arg(kFirstStepsFile + u));
        const auto index = platform::TextFile::readAll(bank + QStringLiteral("2888%1.mxy").arg(kFirstIndexFile + u));
        if (!steps || !index)
            continue;
        int first = 0;
        for (const QString& line : *index) {
            const int count = engine::fields::text(line, kRecordCount).toInt();
            // Numbering restarts at 1 whenever the last question added belongs to another unit.
            const int number = questions.isEmpty() || questions.last().unit != u ? 1 : questions.last().number + 1;
            // The running offset cuts the steps consecutively: index counts 3 then 2 give the
            // first question steps 0-2 and the second steps 3-4.
            questions.append({u, number, line, steps->mid(first, count)});
            first += count;
        }
    }
    return questions;
}

int unitSize(const QList<SampleQuestion>& questions, int unit) {
    return int(std::count_if(questions.cbegin(), questions.cend(),
                             [unit](const SampleQuestion& q) { return q.unit == unit; }));
}

void startSampleSession(const SampleQuestion& q, int count) {
    using namespace engine;
    gSessionMode = kModePractice;
    gSessionKind = session::kKindUnitAll;
    shell::gSetNo = q.unit;
    gQuestionCount = count;
    for (int i = 1; i <= count; ++i) {
        gDoneMarks.set(i, QStringLiteral("F"));
        gQuestionState.set(i, 0);
        // Codes are the unit times 100 plus the question, four digits: unit 3, question 7 gives
        // "0307".
        gQuestionCodes.set(i, QStringLiteral("%1").arg(q.unit * 100 + i, 4, 10, QLatin1Char('0')));
    }
    QVERIFY(home::prepareSession());
    gQuestionNo = q.number;
    home::openSessionWindows(false);
    FrmMain& desk = forms::form<FrmMain>();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    forms::VirtualTime::advance(kQuestionShown);
    // QVERIFY and QCOMPARE return from this function on failure, so later steps run only after the
    // earlier checks passed.
    QCOMPARE(gQuestionNo, q.number);
    QCOMPARE(gStepLine, q.records.value(0));
}

} // namespace testsupport
