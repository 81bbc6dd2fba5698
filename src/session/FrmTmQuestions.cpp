// The question bar's questions: loading one into the bar and the desktop form, its caption, the
// function buttons, the number grid, the unsolved list and the question's picture.

#include "FrmTm.h"

#include "FrmTmParts.h"
#include "QuestionRecords.h"
#include "SessionState.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QFontMetrics>

#include <algorithm>

namespace session {

using namespace engine;
using namespace frmtm;

namespace {

const QString kHidePicture = QStringLiteral("隐藏图片");
const QString kNotDone = QStringLiteral("(未完成)");
const QString kDone = QStringLiteral("(已完成)");

} // namespace

// Zero-based index of the last grid page: with N buttons per page, N questions give page 0 and N +
// 1 give page 1. A count of 0 gives -1, which CmdSelNext_Click lifts back to 0.
int FrmTm::lastGridPage(int questionCount) {
    return questionCount / kGridButtons - (questionCount % kGridButtons == 0 ? 1 : 0);
}

// Returns nullopt for any kind not listed, and DqExam then leaves LblBiao's caption as it was. The
// code shown is the value plus 100, kept to its last four digits: code "0023" gives 23, then 123,
// then "0123".
std::optional<QString> FrmTm::captionFor(int q) {
    const QString m = shell::gModuleName.left(2);
    const QString n = QString::number(q);
    const QString count = QString::number(gQuestionCount);
    const long long value = static_cast<long long>(platform::val(gQuestionCodes.value(q)));
    const QString c = (QStringLiteral("0000") + QString::number(value + 100)).right(4);
    // Only the mark "F" reads as not done; any other mark reads as done.
    const QString d = gDoneMarks.value(q) == u"F" ? kNotDone : kDone;
    const QString code = u'(' + c + u')';
    switch (gSessionKind) {
    case kKindFixedPaper:
    case kKindFixedPaperOld:
        return m + u' ' + QString::number(shell::gSetNo + 1) + QStringLiteral("套第") + n + QStringLiteral("题(") + c +
               u')';
    case kKindPaperWrong:
        return m + QStringLiteral(" 错") + QString::number(gPaperSlot + 1) + u'-' + n + u'/' + count + code + d;
    case kKindUnitLearned:
        return m + QStringLiteral(" 已") + n + u'/' + count + code + d;
    case kKindUnitNotLearned:
        return m + QStringLiteral(" 未") + n + u'/' + count + code + d;
    case kKindRandomPaper:
        // Random papers use slots above 20, so slot 21 shows as 1.
        return m + QStringLiteral(" 随") + QString::number(gPaperSlot - 20) + u'-' + n + code;
    case kKindFlaggedAll:
    case kKindFlaggedNotReviewed:
    case kKindFlaggedReviewed:
        return m + QStringLiteral(" 藏") + n + u'/' + count + code + d;
    case kKindWrongAll:
    case kKindWrongNotReviewed:
    case kKindWrongReviewed:
        return m + QStringLiteral(" 复") + n + u'/' + count + code + d;
    case kKindUnitAll:
        return m + u' ' + QString::number(shell::gSetNo + 1) + QStringLiteral("单元") + n + u'/' + count +
               QStringLiteral("题") + d;
    default:
        return std::nullopt;
    }
}

// A long list would run under the input-method box and be cut in the middle of a character: the
// label shows the whole entries that fit before that box, then "…".
void FrmTm::showUnsolvedList() {
    // The full list is kept in m_unsolvedList, whatever part of it the label can show.
    m_unsolvedList = engine::unsolvedList();
    const QWidget* box = PicUnit->widget();
    const int boxLeft = box->mapToGlobal(QPoint(0, 0)).x();
    int right = boxLeft + box->width();
    if (LblIME->widget()->isVisible())
        right = std::min(right, LblIME->widget()->mapToGlobal(QPoint(0, 0)).x());
    // The width is measured from the label's left edge inside PicUnit up to the box's right edge,
    // or up to the input-method label when it is visible and further left.
    const int room = right - boxLeft - LblUnit->widget()->x();
    const QFontMetrics metrics(LblUnit->widget()->font());
    QString shown = m_unsolvedList;
    if (metrics.horizontalAdvance(shown) > room) {
        const QString more = QStringLiteral(" …");
        const QStringList entries = m_unsolvedList.split(u' ');
        // The first entry is always kept, even if it alone is wider than the room.
        shown = entries.first();
        for (qsizetype i = 1; i < entries.size(); ++i) {
            const QString longer = shown + u' ' + entries[i];
            // Each test includes the " …" suffix, so the suffix still fits after the last whole
            // entry that is shown.
            if (metrics.horizontalAdvance(longer + more) > room)
                break;
            shown = longer;
        }
        shown += more;
    }
    LblUnit->setCaption(shown);
}

void FrmTm::DqExam() {
    const int q = gQuestionNo;
    CmdGN[0]->setEnabled(q > 1);
    CmdGN[1]->setEnabled(q < gQuestionCount);

    if (const auto lines = platform::TextFile::readAllKept(gIndexFile); lines && !lines->isEmpty()) {
        // Question q reads line q. A q past the file's end reads the last line. If the file is
        // missing or empty, gIndexLine keeps the line read before.
        gIndexLine = lines->value(qBound(1, q, int(lines->size())) - 1);
        // The text box breaks lines at a line feed alone.
        RtbTM->setText(gIndexLine.mid(6).replace(u'|', u'\n'));
    }

    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    Image2->setVisible(false);
    // The six characters before "picture" are a prefix that every reader of the line skips.
    if (gIndexLine.mid(6).startsWith(QStringLiteral("picture")))
        showPictureQuestion(gIndexLine);

    // This runs before startQuestion, so the question starts with its pictures already in place.
    restoreDesktopPictures(q);
    FrmMain& desk = forms::form<FrmMain>();
    desk.startQuestion();

    if (const auto caption = captionFor(q))
        LblBiao->setCaption(*caption);
    showUnsolvedList();
    // The visited bit is added only when it is absent; adding it twice would carry into the other
    // state bits.
    if (int* state = gQuestionState.at(q); state && !(*state & kStateVisited))
        *state += kStateVisited;
    gStepNo = gResumeStep.value(q);
    // Any mode but exam returns to practice here. This includes the hints mode that button 6 sets,
    // so hints last only until the next question loads.
    if (gSessionMode != kModeExam)
        gSessionMode = kModePractice;
    setFlagButtons(q);
    // On its tick, TimKsModel shows the practice buttons or the exam buttons to match the mode.
    if (gSessionKind == kKindFixedPaper && gSessionMode == kModePractice)
        TimKsModel->setEnabled(true);

    // Clears any minimised or maximised state before showing, so the desktop reappears at its
    // normal size.
    desk.setWindowState(0);
    desk.show();
}

void FrmTm::showPictureQuestion(const QString& line) {
    // The name begins after the six-character prefix and "picture" (6 + 7 = 13); the question text
    // starts after the name, at 19.
    const QString name = line.mid(13, 6);
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
    // A name that fails the check is not loaded. The window is still hidden and the show-picture
    // button still appears.
    if (platform::isSafeName(name, 6))
        shell::loadUiPicture(*window.Image1, name);
    window.setVisible(false);
    Image2->setCaption(kShowPicture);
    RtbTM->setText(line.mid(19));
    Image2->setVisible(true);
}

void FrmTm::restoreDesktopPictures(int q) {
    FrmMain& desk = forms::form<FrmMain>();
    // The pictures the question showed last, so that its "888888" fields find them again.
    if (const QString path = FrmMain::bankPicturePath(gPicNames.value(q, 0)); !path.isEmpty())
        forms::loadPictureInto(desk, path);
    forms::Image* images[] = {desk.Image1, desk.Image2, desk.Image3, desk.Image4, desk.Image5};
    for (int n = 1; n <= 6; ++n) {
        const QString path = FrmMain::bankPicturePath(gPicNames.value(q, n));
        if (path.isEmpty())
            continue;
        if (n <= 5)
            forms::loadPictureInto(*images[n - 1], path);
        else
            forms::loadPictureInto(*desk.Image6, path);
    }
}

void FrmTm::setFlagButtons(int q) {
    const bool flagged = QuestionRecords::isFlagged(q);
    // Exactly one of the flag button (3) and the unflag button (11) is visible, chosen by the
    // question's flag bit.
    CmdGN[3]->setVisible(!flagged);
    CmdGN[11]->setVisible(flagged);
}

void FrmTm::dqYeMian() {
    // A single page needs no paging buttons. Buttons numbered past the question count are hidden.
    if (gQuestionCount <= kGridButtons) {
        CmdSelLast->setVisible(false);
        CmdSelNext->setVisible(false);
        for (int i = qMax(gQuestionCount + 1, 1); i <= kGridButtons; ++i)
            CmTNO[i]->setVisible(false);
    } else {
        CmdSelLast->setVisible(true);
        CmdSelNext->setVisible(true);
    }
    GridLastPage = lastGridPage(gQuestionCount);
    int n = kGridButtons;
    // Only the last page can be partial. With N per page, 2N + 3 questions on page 2 show 3
    // buttons; with 2N questions, page 1 still shows all N.
    if (gQuestionCount < GridPage * kGridButtons + kGridButtons)
        n = gQuestionCount % kGridButtons;
    for (int i = 1; i <= n; ++i) {
        const int p = GridPage * kGridButtons + i;
        shell::qlvtButton* number = CmTNO[i];
        number->setCaption(QString::number(p));
        const int state = gQuestionState.value(p);
        // A picture that cannot be loaded ends the build here.
        if (!shell::loadUiPicture(*number,
                                  (state & kStateVisited) ? QStringLiteral("l01031") : QStringLiteral("l01030")))
            return;
        // A flagged question's picture is loaded after the visited or unvisited one, so it is the
        // one that shows.
        if ((state & kStateFlagged) && !shell::loadUiPicture(*number, QStringLiteral("l01032")))
            return;
        // The selection frame appears only once at least one button has been built.
        FrmSelect->setVisible(true);
        FrmSelect->raise();
        number->setVisible(true);
    }
    // Hides the buttons this page does not use.
    for (int i = qMax(n + 1, 1); i <= kGridButtons; ++i)
        CmTNO[i]->setVisible(false);
}

void FrmTm::CmdGN_Click(int index) {
    const int q = gQuestionNo;
    FrmMain* desk = forms::isLoaded<FrmMain>() ? &forms::form<FrmMain>() : nullptr;
    switch (index) {
    case 0:
        gQuestionNo = qMax(q - 1, 1);
        DqExam();
        break;
    case 1:
        gQuestionNo = qMin(q + 1, gQuestionCount);
        DqExam();
        break;
    case 2:
        // Button 2 restarts the question from step 1 by reloading it with its resume step reset.
        gResumeStep.set(q, 1);
        DqExam();
        break;
    case 3:
        // The flag bit is added only when it is absent, as with the visited bit.
        if (int* state = gQuestionState.at(q); state && !(*state & kStateFlagged))
            *state += kStateFlagged;
        CmdGN[11]->setVisible(true);
        CmdGN[3]->setVisible(false);
        break;
    case 4:
        dqYeMian();
        break;
    case 5:
        FinishPractice();
        break;
    case 6:
        gSessionMode = kModeHints;
        if (desk) {
            desk->LHelp->setVisible(true);
            desk->Shape1->setVisible(true);
            desk->Shape4->setVisible(true);
            desk->Shape2->setVisible(true);
            desk->setWindowState(0);
            desk->TimerDisFK->setEnabled(true);
            desk->show();
        }
        break;
    case 7:
        StartDemo();
        break;
    case 8:
        // The bar is moved to the origin and hidden before the hand-in window opens.
        move(0, 0);
        setVisible(false);
        if (gShowHandIn)
            gShowHandIn();
        break;
    case 9:
        FrmKSXX->setVisible(true);
        FrmKSXX->raise();
        break;
    case 10:
        if (forms::isLoaded<shell::FrmPicture>())
            forms::form<shell::FrmPicture>().setVisible(false);
        Image2->setCaption(kShowPicture);
        if (gShowViewAnswer)
            gShowViewAnswer();
        break;
    case 11:
        // The flag bit is taken away only when it is set, so the other state bits stay intact.
        if (int* state = gQuestionState.at(q); state && (*state & kStateFlagged))
            *state -= kStateFlagged;
        CmdGN[3]->setVisible(true);
        CmdGN[11]->setVisible(false);
        break;
    default:
        break;
    }
}

void FrmTm::CmTNO_Click(int index) {
    // Button index i on page p stands for question p·N + i, where N is the number of buttons per
    // page.
    const int target = GridPage * kGridButtons + index;
    // The number buttons cannot leave the session.
    if (target < 1 || target > gQuestionCount)
        return;
    gQuestionNo = target;
    FrmSelect->setVisible(false);
    DqExam();
}

void FrmTm::CmdSelLast_Click() {
    GridPage = qMax(GridPage - 1, 0);
    dqYeMian();
}

void FrmTm::CmdSelNext_Click() {
    // The outer qMax keeps the page at 0 when an empty session makes GridLastPage -1.
    GridPage = qMax(qMin(GridPage + 1, GridLastPage), 0);
    dqYeMian();
}

void FrmTm::Image2_Click() {
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
    // The caption marks the window's state: while it reads kShowPicture the picture window is
    // hidden, and any other caption means it is open and this click closes it.
    if (Image2->Caption() != kShowPicture) {
        window.setVisible(false);
        Image2->setCaption(kShowPicture);
        return;
    }
    window.show();
    window.Timer1->setEnabled(true);
    Image2->setCaption(kHidePicture);
}

} // namespace session
