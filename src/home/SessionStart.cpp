#include "SessionStart.h"

#include "HomeFiles.h"
#include "SessionSlot.h"
#include "SessionWindows.h"
#include "engine/Session.h"
#include "session/SessionState.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"

#include <QFile>
#include <QSet>

namespace home {

namespace {

const QString kTag = QStringLiteral("startlianxi");

SessionOpener& opener() {
    static SessionOpener instance;
    return instance;
}

} // namespace

void buildFirstLineTable(const QStringList& indexLines) {
    using engine::gFirstLine;
    gFirstLine.fill(0);
    gFirstLine.set(1, 1);
    int k = 0;
    for (const QString& line : indexLines) {
        session::gIndexLine = line;
        if (platform::trimSpaces(line).isEmpty())
            break;
        ++k;
        if (engine::QuestionArray<int>::inRange(k + 1))
            gFirstLine.set(k + 1, gFirstLine.value(k) + questionStepCount(line));
    }
}

int sessionFileNumber() {
    return engine::gSessionKind + shell::gSetNo;
}

void setSessionFiles() {
    const int fileNumber = sessionFileNumber();
    engine::gTextsFile = bankFile(kTextsFile);
    engine::gStepsFile = stepsFilePath(fileNumber);
    session::gIndexFile = indexFilePath(fileNumber);
}

bool prepareSession() {
    setSessionFiles();

    const auto index = platform::TextFile::readAll(session::gIndexFile);
    if (!index) {
        shell::raiseError(kTag, shell::kErrFileNotFound);
        return false;
    }
    engine::gQuestionNo = 1;
    engine::gStepNo = 1;
    session::gMinutesLeft = session::kExamMinutes;
    // The finish or hand-in of an earlier session let its bar go; this session's bar stays until
    // its own end.
    session::gBarMayUnload = false;
    buildFirstLineTable(*index);

    // Read as the page that started the session read its list: a journal that cannot be carried
    // out (a records folder that cannot be written) holds the flagged list, not the file beside it.
    using session::QuestionRecords;
    const QString flagged = QuestionRecords::readLine(QuestionRecords::kFlaggedCodes);
    if (flagged.isEmpty() && !QFile::exists(QuestionRecords::recordPath(QuestionRecords::kFlaggedCodes))) {
        shell::raiseError(kTag, shell::kErrFileNotFound);
        return true;
    }
    // Whole four-character codes only, so a code never matches the end of one flagged code joined
    // to the start of the next; a code flagged twice still adds the bit once.
    QSet<QString> codes;
    for (qsizetype i = 0; i + 4 <= flagged.size(); i += 4)
        codes.insert(flagged.mid(i, 4));
    if (codes.isEmpty())
        return true;
    for (int k = 1; k <= engine::kMaxQuestions; ++k) {
        const int code = platform::toInt(platform::val(engine::gQuestionCodes.value(k)));
        if (codes.contains(codeText(code)))
            if (int* state = engine::gQuestionState.at(k))
                *state |= engine::kStateFlagged;
    }
    return true;
}

void setSessionOpener(SessionOpener replacement) {
    opener() = std::move(replacement);
}

void openSessionWindows(bool examination) {
    if (opener())
        opener()(examination);
    else if (examination && session::gShowExamLogin)
        session::gShowExamLogin(); // the login opens the windows itself
    else
        showSessionWindows(examination);
}

} // namespace home
