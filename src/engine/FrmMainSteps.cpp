// Step advance and jump of the desktop form, and its two timers.

#include "FrmMain.h"

#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "engine/StepChar.h"
#include "forms/Timer.h"
#include "platform/TextFile.h"

#include <QFileInfo>

namespace engine {

namespace {
constexpr int kAutoAdvance = 8888;
} // namespace

void FrmMain::doNext() {
    if (building()) {
        // A handler raised by the build itself (a preset list entry, a default text that already
        // answers the step): the step moves once the scene it is part of stands.
        m_pending.push_back([this] { doNext(); });
        return;
    }
    callNeighbour(neighbours().frmCsh);
    SelectedElement = QStringLiteral("00");
    SelectedItem1 = 0;
    if (StepRecord(gStepLine).actionCode() == QStringView(ActionCode::kQuestionEnd)) {
        // The end scene is already shown: an action on it only makes sure of the solved mark.
        if (int* state = gQuestionState.at(gQuestionNo); state && *state < kStateSolved)
            *state += kStateSolved;
    } else {
        advance();
    }
    raiseWindows();
}

void FrmMain::advance() {
    // A question whose last record is not its end never runs on into the next question's records.
    if (gStepNo + 1 > recordCount())
        return;
    ++gStepNo;
    setData();
}

void FrmMain::GoStep(const QString& cStep) {
    if (building()) {
        m_pending.push_back([this, cStep] { GoStep(cStep); });
        return;
    }
    const int step = StepChar::decode(cStep);
    // "0" is no jump; a character that names no step, or a step the question does not have, is
    // ignored rather than sent to some step of this or another question.
    if (step == StepChar::kNoJump || step == StepChar::kInvalid || step > recordCount())
        return;
    gStepNo = step;
    setData();
}

int FrmMain::recordCount() const {
    const QFileInfo info(gStepsFile);
    const auto lines = platform::TextFile::readAllKept(platform::findFile(info.path(), info.fileName()));
    return questionRecordCount(gQuestionNo, lines ? int(lines->size()) : 0);
}

void FrmMain::startQuestion() {
    // An AutoAdvance tick of the question shown before must not move the new one before its
    // first scene stands.
    Timer3->setEnabled(false);
    Timer2->setEnabled(true);
}

void FrmMain::autoAdvanceTick() {
    if (ActionCode == kAutoAdvance)
        doNext();
}

} // namespace engine
