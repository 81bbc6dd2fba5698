#include "FrmChengji.h"

#include "ExamWindows.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "home/PaperHistoryFile.h"
#include "home/SessionSlot.h"
#include "home/SessionStart.h"
#include "home/SessionWindows.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "session/FrmTm.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "session/UnsavedRecords.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"

namespace exam {

using engine::gQuestionCount;
using session::QuestionRecords;
using shell::gScaleX;
using shell::gScaleY;

namespace {

constexpr double kGridCell = 450;
constexpr double kGridPitch = 480;
constexpr int kGridColumns = 10;
const QString kNotRecorded = QStringLiteral("-1");

int sessionQuestions() {
    return qBound(0, gQuestionCount, engine::kMaxQuestions);
}

} // namespace

FrmChengji::FrmChengji() : forms::Form(QStringLiteral("FrmChengji")) {
    Picture1 = new forms::PictureBox(this, QStringLiteral("Picture1"));
    Picture1->move(0, 0, 12000, 9000);
    Command3 = new shell::qlvtButton(Picture1, QStringLiteral("Command3"));
    Command1 = new shell::qlvtButton(Picture1, QStringLiteral("Command1"));
    Command2 = new shell::qlvtButton(Picture1, QStringLiteral("Command2"));
    Label1 = new forms::Label(Picture1, QStringLiteral("Label1"));
    Label1->setAutoSize(true);
    Label1->setFontName(QStringLiteral("宋体"));
    Label1->setFontSize(12);
    Label1->setFontBold(true);
    Frame1 = new forms::Frame(Picture1, QStringLiteral("Frame1"));
    Frame1->setBorderStyle(0);
    // The grid lies on the report's white card.
    Frame1->setBackColor(Qt::white);
    LblTiMuYQ = new forms::Label(Picture1, QStringLiteral("LblTiMuYQ"));
    LblTiMuYQ->setWordWrap(true);
    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    Timer1->onTimer = [this] { Timer1_Timer(); };
    CmTNO.onClick = [this](int index) { CmTNO_Click(index); };
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
}

QString FrmChengji::scoreText(double score) {
    return QString::number(score, 'g', 6);
}

void FrmChengji::formLoad() {
    // The hand-in has unloaded both already; touching them here would only load them again.
    if (forms::isLoaded<engine::FrmMain>())
        forms::form<engine::FrmMain>().unload();
    if (forms::isLoaded<session::FrmTm>())
        forms::form<session::FrmTm>().unload();

    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setCaption(shell::ProductCaption());
    setWindowState(2);
    Command3->setVisible(true);
    shell::loadUiPicture(*Picture1, QStringLiteral("9l0058"));
    Command3->move(3480 * gScaleX, 4080 * gScaleY, 1920 * gScaleX, 450 * gScaleY);
    Command1->move(Command3->Left() + Command3->Width() + 120 * gScaleX, Command3->Top(), Command3->Width(),
                   Command3->Height());
    Command2->move(Command1->Left() + Command1->Width() + 120 * gScaleX, Command3->Top(), 870 * gScaleX, 450 * gScaleY);
    shell::loadUiPicture(*Command3, QStringLiteral("l01036"));
    shell::loadUiPicture(*Command1, QStringLiteral("l01035"));
    shell::loadUiPicture(*Command2, QStringLiteral("l01037"));
    Label1->move(5010 * gScaleX, 5040 * gScaleY);

    session::UnsavedRecords::note(QuestionRecords::addFlagged());

    // Scored and recorded by the session's own questions and codes: a code skipped at the session
    // start (its unit files missing) was never played and is neither scored nor recorded.
    QStringList unsolved;
    m_score = 0;
    for (int q = 1; q <= sessionQuestions(); ++q) {
        if (QuestionRecords::isSolved(q))
            m_score += kPointsPerQuestion;
        else
            unsolved += QuestionRecords::codeOf(q);
    }
    layOutGrid();
    session::UnsavedRecords::note(QuestionRecords::replacePaperWrong(engine::gPaperSlot, unsolved));
    session::UnsavedRecords::note(QuestionRecords::addWrong(unsolved));
    // A paper without wrong questions has nothing to review.
    Command3->setEnabled(!unsolved.isEmpty());

    Label1->setCaption(engine::gSessionKind == session::kKindRandomPaper
                           ? QStringLiteral("随机题得分：") + scoreText(m_score) + u'分'
                           : QStringLiteral("第%1套得分：").arg(shell::gSetNo + 1) + scoreText(m_score) + u'分');
    recordHistory();
    session::gExamStartTime = kNotRecorded;
    readTexts();
    Timer1->setEnabled(true);
}

void FrmChengji::layOutGrid() {
    for (int q = 1; q <= sessionQuestions(); ++q) {
        shell::qlvtButton& button = CmTNO.create(q, Frame1);
        button.move(((q - 1) % kGridColumns) * kGridPitch * gScaleX, ((q - 1) / kGridColumns) * kGridPitch * gScaleY,
                    kGridCell * gScaleX, kGridCell * gScaleY);
        button.setCaption(QString::number(q));
        shell::loadUiPicture(button,
                             QuestionRecords::isSolved(q) ? QStringLiteral("l01033") : QStringLiteral("l01034"));
        button.setFontBold(true);
        button.setForeColor(Qt::black);
        button.setVisible(true);
    }
    double width = 0, height = 0;
    if (shell::qlvtButton* last = CmTNO[sessionQuestions()]) {
        width = last->Left() + last->Width();
        height = last->Top() + last->Height();
    }
    Frame1->move((Picture1->Width() - width) / 2, 5520 * gScaleY, width, height);
    Frame1->setEnabled(true);
    LblTiMuYQ->move((Picture1->Width() - 9855 * gScaleX) / 2, Frame1->Top() + Frame1->Height() + 360 * gScaleY,
                    9855 * gScaleX, 855 * gScaleY);
}

void FrmChengji::recordHistory() {
    const int slot = engine::gPaperSlot;
    home::PaperHistoryFile history;
    history.read();
    const int timeLine = 3 * slot + 1;
    history.setEntry(timeLine, session::gExamStartTime);
    if (session::gExamStartTime != kNotRecorded) {
        if (m_score > platform::val(history.entry(timeLine + 1)))
            history.setEntry(timeLine + 1, scoreText(m_score));
    } else {
        history.setEntry(timeLine, platform::clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    }
    session::UnsavedRecords::note(history.write());
}

void FrmChengji::readTexts() {
    m_texts.clear();
    const QStringList lines = platform::TextFile::readAll(session::gIndexFile).value_or(QStringList());
    for (int q = 1; q <= sessionQuestions() && q <= lines.size(); ++q) {
        const QString text = lines[q - 1].mid(6);
        m_texts += text.startsWith(QStringLiteral("picture")) ? lines[q - 1].mid(19) : text;
    }
}

void FrmChengji::Timer1_Timer() {
    Picture1->move((ScaleWidth() - Picture1->Width()) / 2, (ScaleHeight() - Picture1->Height()) / 2);
    Timer1->setEnabled(false);
}

void FrmChengji::CmTNO_Click(int index) {
    // Shown as stored: a "|" stays a "|".
    LblTiMuYQ->setCaption(QStringLiteral("第%1题： ").arg(index) + m_texts.value(index - 1));
}

void FrmChengji::Command1_Click() {
    // A wrong-question review that could neither replace the examination's slot nor put its steps
    // back left the slot without them: nothing of the examination is left to play.
    if (!home::slotPlayable(home::sessionFileNumber())) {
        shell::raiseError(QStringLiteral("command1"), shell::kErrPathAccess);
        shell::QlMsgBox::tell(home::kUnwritableSlotTitle, home::kUnwritableSlotPrompt);
        return;
    }
    engine::gSessionMode = engine::kModePractice;
    session::gBarMayUnload = false;
    for (int q = 1; q <= sessionQuestions(); ++q)
        engine::gDoneMarks.set(q, QStringLiteral("F"));
    engine::gQuestionNo = 1;
    openReview();
}

void FrmChengji::openReview() {
    // The report leaves the screen only once the bar and the desktop show.
    const forms::WindowHandOver handOver;
    unload();
    // A fresh bar and desktop; the bar's own clock must not count a review.
    home::showSessionWindows(false);
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.LblUnit->setCaption(QString());
    showBarDocked();
    bar.TimeKS->setEnabled(false);
}

void FrmChengji::Command2_Click() {
    // The report leaves the screen only once the home form shows.
    const forms::WindowHandOver handOver;
    if (forms::isLoaded<engine::FrmMain>())
        forms::form<engine::FrmMain>().unload();
    unload();
    session::gReturnButton = 17;
    if (session::gShowHome)
        session::gShowHome();
}

void FrmChengji::closeRequested() {
    // The report is the only window left after the hand-in: closing it goes back to the papers
    // page as its home button does.
    Command2_Click();
}

void FrmChengji::Command3_Click() {
    engine::gSessionMode = engine::kModePractice;
    startReview();
}

namespace {

// The examination's session as the report shows it. A wrong-question review that cannot start
// puts it back, so that the report stays as it was and its whole-examination review plays the
// examination, not the half-prepared review.
struct ExamSession {
    int kind = engine::gSessionKind;
    int setNo = shell::gSetNo;
    int mode = engine::gSessionMode;
    int count = engine::gQuestionCount;
    engine::QuestionArray<QString> codes = engine::gQuestionCodes;
    engine::QuestionArray<int> states = engine::gQuestionState;
    engine::QuestionArray<QString> doneMarks = engine::gDoneMarks;
    QString textsFile = engine::gTextsFile;
    QString stepsFile = engine::gStepsFile;
    QString indexFile = session::gIndexFile;

    void restore() const {
        engine::gSessionKind = kind;
        shell::gSetNo = setNo;
        engine::gSessionMode = mode;
        engine::gQuestionCount = count;
        engine::gQuestionCodes = codes;
        engine::gQuestionState = states;
        engine::gDoneMarks = doneMarks;
        engine::gTextsFile = textsFile;
        engine::gStepsFile = stepsFile;
        session::gIndexFile = indexFile;
    }
};

} // namespace

void FrmChengji::startReview() {
    const QString list = QuestionRecords::readLine(QuestionRecords::paperWrongName(engine::gPaperSlot));
    if (QuestionRecords::codesOf(list).isEmpty())
        return;
    const ExamSession exam;
    // A slot that could not be written whole may hold another session's files: no review starts on
    // it (the failure is reported by the slot's builder).
    if (!home::InitShiTi(list, home::kWorkSlot) || engine::gQuestionCount == 0) {
        exam.restore();
        return;
    }
    // The wrong questions of paper gPaperSlot, played from the work slot (kind 2 + set 17 = 19).
    engine::gSessionKind = session::kKindPaperWrong;
    shell::gSetNo = home::workSlotSetNo(session::kKindPaperWrong);
    engine::gSessionMode = engine::kModePractice;
    for (int q = 1; q <= engine::gQuestionCount; ++q) {
        engine::gQuestionState.set(q, 0);
        engine::gDoneMarks.set(q, QStringLiteral("F"));
    }
    if (!home::prepareSession()) {
        exam.restore();
        return;
    }
    openReview();
}

} // namespace exam
