/*
 * Sets up the shared session globals for question-bar tests without going through the home form.
 * resetBarState puts the bar's globals back to their start-up values. BarSession::start then fills
 * the fixture's bank, writes an index file and sets the per-question codes and done marks and the
 * session kind and mode. start calls resetBarState itself, so each test starts from the same state
 * whatever ran before.
 */
#include "BarSession.h"

#include "SessionFixture.h"
#include "StepRecordBuilder.h"

#include "engine/Session.h"
#include "platform/TextFile.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

#include <QDir>

namespace testsupport {

void resetBarState() {
    session::gBarMayUnload = false;
    session::gMinutesLeft = session::kExamMinutes;
    session::gUnitCount = 0;
    session::gReturnButton = 0;
    session::gIndexFile.clear();
    session::gIndexLine.clear();
    session::gShowHome = nullptr;
    session::gShowHandIn = nullptr;
    session::gShowViewAnswer = nullptr;
    session::gTimeUp = nullptr;
    session::gShowDemo = nullptr;
    session::gStopDemo = nullptr;
    session::gShowExamLogin = nullptr;
    session::gExamStartTime.clear();
    shell::gDemoRunning = false;
}

void BarSession::start(SessionFixture& bank) const {
    // Resetting first keeps values set by an earlier test in this process from leaking into this
    // session.
    resetBarState();
    QList<QStringList> questions;
    for (int q = 1; q <= count; ++q)
        questions.append(records.value(q - 1, QStringList{StepRecordBuilder().str()}));
    bank.setQuestions(questions);
    // Only creates the records folder when it is missing; start writes nothing into it.
    QDir(bank.programFolder()).mkpath(QStringLiteral("ksdata"));

    QStringList lines = indexLines;
    // Given index lines cover the first questions and generated ones start after them. With count
    // 3 and one given line, questions 2 and 3 are generated.
    for (int q = int(lines.size()) + 1; q <= count; ++q)
        lines += QStringLiteral("0101%1题目%2").arg(1, 2, 10, QLatin1Char('0')).arg(q);
    session::gIndexFile = bank.bankFolder() + QStringLiteral("288870.mxy");
    platform::TextFile::writeWhole(session::gIndexFile, lines);

    for (int q = 1; q <= count; ++q) {
        // Missing codes default to "01" plus the two-digit question number, for example "0103" for
        // question 3.
        engine::gQuestionCodes.set(q, codes.value(q - 1, QStringLiteral("01%1").arg(q, 2, 10, QLatin1Char('0'))));
        engine::gDoneMarks.set(q, doneMark);
    }
    engine::gSessionKind = kind;
    engine::gSessionMode = mode;
}

} // namespace testsupport
