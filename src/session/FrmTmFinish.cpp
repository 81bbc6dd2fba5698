// The end of a practice: the question records written, the desktop and the bar unloaded, the
// home form shown at the session's button.

#include "FrmTm.h"

#include "FrmTmParts.h"
#include "QuestionRecords.h"
#include "SessionState.h"
#include "UnsavedRecords.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"

namespace session {

using namespace engine;
using namespace frmtm;

bool FrmTm::writeLearnedFlags() {
    // Without the bank's unit count no row can be placed, and the file is left alone: nothing
    // failed to be written.
    if (gUnitCount <= 0)
        return true;
    if (gSessionKind == kKindUnitAll) {
        QStringList rows = QuestionRecords::readLearned();
        QString row;
        for (int i = 1; i <= gQuestionCount && i <= kMaxQuestions; ++i)
            row += QuestionRecords::isSolved(i) ? u'T' : u'F';
        while (rows.size() <= shell::gSetNo)
            rows += QString();
        if (shell::gSetNo >= 0)
            rows[shell::gSetNo] = row;
        return QuestionRecords::writeLearned(rows, gUnitCount);
    } else if (gSessionKind == kKindUnitNotLearned) {
        QStringList rows = QuestionRecords::readLearned();
        while (rows.size() <= gPaperSlot)
            rows += QString();
        if (gPaperSlot < 0)
            return true;
        for (int i = 1; i <= gQuestionCount && i <= kMaxQuestions; ++i)
            if (QuestionRecords::isSolved(i))
                rows[gPaperSlot] = QuestionRecords::markedAt(
                    rows[gPaperSlot], int(static_cast<long long>(platform::val(gQuestionCodes.value(i))) % 100));
        return QuestionRecords::writeLearned(rows, gUnitCount);
    }
    return true;
}

void FrmTm::FinishPractice() {
    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    Image2->setCaption(kShowPicture);
    LblZXH_Click();

    bool solved = false;
    for (int i = 1; i <= gQuestionCount && i <= kMaxQuestions; ++i)
        solved = solved || QuestionRecords::isSolved(i);

    const int kind = gSessionKind;
    if (solved)
        UnsavedRecords::note(writeLearnedFlags());
    if (solved && (kind == kKindFlaggedAll || kind == kKindFlaggedNotReviewed))
        UnsavedRecords::note(QuestionRecords::markReviewed(QuestionRecords::List::Flagged));
    if (solved && (kind == kKindWrongAll || kind == kKindWrongNotReviewed))
        UnsavedRecords::note(QuestionRecords::markReviewed(QuestionRecords::List::Wrong));
    // A flagged-question session lists all its questions already.
    if (kind != kKindFlaggedAll && kind != kKindFlaggedNotReviewed && kind != kKindFlaggedReviewed)
        UnsavedRecords::note(QuestionRecords::addFlagged());
    UnsavedRecords::note(QuestionRecords::removeUnflagged());
    if (kind == kKindPaperWrong && solved) {
        const QString prompt =
            QStringLiteral("本次答对的题目要从“错题复习”中去掉吗？\r\n如果你认为掌握的还不太好，建议你"
                           "点“否”，把它们保留在错题记录中。");
        if (forms::msgBox(prompt, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) == forms::vbYes)
            UnsavedRecords::note(QuestionRecords::prunePaperWrong(gPaperSlot));
    }
    // Told while the session's windows still show, before the home form rebuilds its pages from
    // records that did not change.
    UnsavedRecords::tell();

    TimeKS->setEnabled(false);
    TimStartYS->setEnabled(false);
    TimerREDO->setEnabled(false);

    gBarMayUnload = true;
    // The desktop and the bar leave the screen only once the home form shows.
    const forms::WindowHandOver handOver;
    if (forms::isLoaded<FrmMain>())
        forms::form<FrmMain>().unload();
    unload();

    switch (kind) {
    case kKindUnitLearned:
    case kKindUnitNotLearned:
    case kKindUnitAll:
        gReturnButton = 16;
        break;
    case kKindFlaggedAll:
    case kKindFlaggedNotReviewed:
    case kKindFlaggedReviewed:
        gReturnButton = 18;
        break;
    case kKindWrongAll:
    case kKindWrongNotReviewed:
    case kKindWrongReviewed:
        gReturnButton = 19;
        break;
    default:
        gReturnButton = 0;
        break;
    }
    if (gShowHome)
        gShowHome();
}

} // namespace session
