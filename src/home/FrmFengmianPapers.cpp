// The paper page: the fixed papers in two groups, the random papers, their history and the start
// of an examination.

#include "FrmFengmian.h"

#include "Guarded.h"
#include "HomeFiles.h"
#include "RandomPaper.h"
#include "HomeGlobals.h"
#include "PaperList.h"
#include "forms/CursorFile.h"
#include "forms/Twips.h"
#include "SessionSlot.h"
#include "SessionStart.h"
#include "engine/Session.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"

#include <QFontMetricsF>

namespace home {

using namespace shell;

namespace {

// Rows 0 to 29: fixed papers below kFirstRandomSlot, random papers from it on; every per-row array
// is created with this many elements.
constexpr int kPaperSlots = 30;
// Slot p's start button is ClickBotn[70 + p]; startPaper subtracts this to get the slot back.
constexpr int kFirstStartButton = 70;
constexpr int kPaperQuestions = 40;

const QColor kBlue{12, 127, 233};
const QColor kDark{51, 51, 51};
const QColor kGrey{102, 102, 102};
const QColor kLinkRed{224, 0, 0};

// The k-th character of "一二三四五六七八九十"; nothing past ten.
QString numeral(int k) {
    static const QString numerals = QStringLiteral("一二三四五六七八九十");
    // k of 3 gives 三; 0 or 11 give empty text, so a title past the tenth paper of its group ends
    // without a numeral.
    return k >= 1 && k <= numerals.size() ? numerals.mid(k - 1, 1) : QString();
}

// The last sprint slot grows with the bank: 10 papers give 3, so slots 0 to 3 are sprint and 4 to
// 9 mock. Fewer than 4 or more than 15 papers give 7; paperExists still hides slots past the
// bank's count.
int sprintLastPaper(int paperCount) {
    if (paperCount >= 4 && paperCount <= 7)
        return 1;
    if (paperCount >= 8 && paperCount <= 11)
        return 3;
    if (paperCount >= 12 && paperCount <= 15)
        return 5;
    return 7;
}

// The number of codes in a paper's wrong list; no file means none, and is no error.
int wrongCount(int slot) {
    using session::QuestionRecords;
    // Integer division counts whole codes only: a list of n codes of kCodeWidth characters gives
    // n, and a trailing partial code is dropped.
    return int(platform::trimSpaces(QuestionRecords::readLine(QuestionRecords::paperWrongName(slot))).size() /
               QuestionRecords::kCodeWidth);
}

} // namespace

void FrmFengmian::createPaperPage() {
    PicKaCHLeft = new forms::Image(PicKaCH, QStringLiteral("PicKaCHLeft"));
    ImgSuiJi = new forms::Image(PicKaCH, QStringLiteral("ImgSuiJi"));
    for (int p = 0; p < kPaperSlots; ++p)
        ImgShiJuan.create(p, PicKaCH);
    for (auto* labels : {&LblShiJuanBiao, &LblShiJuanTime, &LblShiJuanSSSS, &LblShiJuanScore, &LblShiJuanCCC,
                         &LblShiJuanCuoTi, &LblShiJuanDel}) {
        for (int p = 0; p < kPaperSlots; ++p) {
            forms::Label& label = labels->create(p, PicKaCH);
            label.setAutoSize(true);
            label.setFontName(QStringLiteral("宋体"));
            label.setForeColor(kGrey);
        }
    }
    for (int p = 0; p < kPaperSlots; ++p) {
        LblShiJuanBiao[p]->setFontBold(true);
        // The blanks in this frame are where centreScore puts the score.
        LblShiJuanSSSS[p]->setCaption(QStringLiteral("最好成绩：    分"));
        LblShiJuanScore[p]->setFontBold(true);
        LblShiJuanScore[p]->setForeColor(kBlue);
        LblShiJuanCCC[p]->setCaption(QStringLiteral("错题复习"));
        LblShiJuanDel[p]->setForeColor(kBlue);
    }
    LblNoHis = new forms::Label(PicKaCH, QStringLiteral("LblNoHis"));
    LblNoHis->setAutoSize(true);
    LblNoHis->setFontName(QStringLiteral("宋体"));
    LblNoHis->setForeColor(QColor(64, 64, 64));
    LblNoHis->setCaption(QStringLiteral("您还没有练习过随机试卷！"));
    // Buttons 28 to 31 are the tabs of the left column; 21 is shown and hidden with the
    // random-paper panel ImgSuiJi.
    for (int i = 28; i <= 31; ++i)
        ClickBotn.create(i, PicKaCH);
    ClickBotn.create(21, PicKaCH);
    for (int i = kFirstStartButton; i < kFirstStartButton + kPaperSlots; ++i)
        ClickBotn.create(i, PicKaCH);
}

void FrmFengmian::centreScore(int p) {
    // The frame "最好成绩：    分" keeps four half-width characters of room for the score, in the
    // Windows faces from box Left + 1020 to 1380. A score left at box Left + 1140 and sized to its
    // text would run over "分" from three characters on ("27.5", "100"); centred in the blanks it fits
    // whatever its length, in whatever face the frame is drawn.
    const forms::Label& frame = *LblShiJuanSSSS[p];
    forms::Label& score = *LblShiJuanScore[p];
    const QString text = frame.Caption();
    // The blanks between first and last mark the score's room; in this frame they are characters 5
    // to 8.
    const qsizetype first = text.indexOf(u' ');
    const qsizetype last = text.lastIndexOf(u' ');
    if (first < 0)
        return;
    const QFontMetricsF metrics(frame.font());
    // Midpoint, in pixels, between the advance before the first blank and the advance through the
    // last.
    const double centre =
        (metrics.horizontalAdvance(text.left(first)) + metrics.horizontalAdvance(text.left(last + 1))) / 2;
    // Converted to twips and moved left by half the score's own width, which the label's autosize
    // took from its caption.
    score.setLeft(frame.Left() + forms::kTwipsPerPixel * centre - score.Width() / 2);
}

bool FrmFengmian::paperExists(int slot) const {
    // Fixed slots exist up to the bank's paper count, random slots up to RandomPaperCount past
    // kFirstRandomSlot; slots outside 0 to 29 never exist.
    if (slot >= 0 && slot < kFirstRandomSlot)
        return slot < gPaperCount;
    return slot >= kFirstRandomSlot && slot < kPaperSlots && slot - kFirstRandomSlot < RandomPaperCount;
}

void FrmFengmian::buildPaperPage() {
    PicKaCHLeft->move(PicUnitLeft->Left(), PicUnitLeft->Top());
    pagePicture(*PicKaCHLeft, QStringLiteral("l20054"));
    for (int i = 28; i <= 31; ++i)
        ClickBotn[i]->move(15 * gScaleX, (15 + (i - 28) * 750) * gScaleY, 2700 * gScaleX, 750 * gScaleY);
    SprintLastPaper = sprintLastPaper(gPaperCount);

    // Rows of papers the bank or the records do not have stay hidden on every tab.
    for (int p = 0; p < kPaperSlots; ++p) {
        int k = 0;
        QString title;
        QColor colour = kDark;
        // k is the row's place within its group; two rows share a line, column from p % 2 and line
        // from k / 2. With SprintLastPaper 3, slot 5 is 模拟试卷二 with k 1: left 7440, top 120.
        // SprintLastPaper is always odd, so each group starts in the left column.
        if (p <= SprintLastPaper) {
            k = p;
            title = QStringLiteral("冲刺试卷") + numeral(p + 1);
            colour = kBlue;
        } else if (p < kFirstRandomSlot) {
            k = p - SprintLastPaper - 1;
            title = QStringLiteral("模拟试卷") + numeral(p - SprintLastPaper);
        } else {
            k = p - kFirstRandomSlot;
            title = QStringLiteral("随机试卷") + numeral(p - 19);
        }
        forms::Image& box = *ImgShiJuan[p];
        box.move((2880 + (p % 2) * 4560) * gScaleX, (120 + (k / 2) * 1350) * gScaleY);
        // Only sprint rows show until the tab click at the end chooses the rows.
        box.setVisible(p <= SprintLastPaper && paperExists(p));
        LblShiJuanBiao[p]->setCaption(title);
        LblShiJuanBiao[p]->setForeColor(colour);
        LblShiJuanDel[p]->setCaption(p >= kFirstRandomSlot ? QStringLiteral("删除试卷") : QString());
    }

    if (!PaperHistory.read())
        raiseError(QStringLiteral("fengmaincsh"), kErrFileNotFound);

    const auto hand = forms::loadCursorFile(uiPicturePath(QStringLiteral("9l0015")));
    for (int p = 0; p < kPaperSlots; ++p) {
        forms::Image& box = *ImgShiJuan[p];
        box.setStretch(true);
        box.setWidth(4410 * gScaleX);
        box.setHeight(1200 * gScaleY);
        pagePicture(box, QStringLiteral("l20065"));
        const double left = box.Left();
        const double top = box.Top();
        forms::Label& title = *LblShiJuanBiao[p];
        title.move(left + 120 * gScaleX, top + 210 * gScaleY);
        title.setFontSize(10 * gScaleX);
        LblShiJuanTime[p]->move(title.Left(), top + 555 * gScaleY);
        LblShiJuanSSSS[p]->move(title.Left(), top + 870 * gScaleY);
        // A first place for the score; centreScore moves it once its caption is set.
        LblShiJuanScore[p]->move(left + 1140 * gScaleX, LblShiJuanSSSS[p]->Top());
        LblShiJuanCCC[p]->move(left + 1800 * gScaleX, LblShiJuanSSSS[p]->Top());
        LblShiJuanCuoTi[p]->move(left + 2520 * gScaleX, LblShiJuanSSSS[p]->Top());
        LblShiJuanDel[p]->move(LblShiJuanCCC[p]->Left(), title.Top() + 15 * gScaleY);
        for (auto* labels :
             {&LblShiJuanTime, &LblShiJuanSSSS, &LblShiJuanScore, &LblShiJuanCCC, &LblShiJuanCuoTi, &LblShiJuanDel})
            labels->at(p)->setFontSize(9 * gScaleX);
        LblShiJuanScore[p]->setCaption(QString());
        LblShiJuanScore[p]->setAlignment(2);
        for (forms::Label* link : {LblShiJuanCCC[p], LblShiJuanDel[p]}) {
            link->setMousePointer(99);
            if (hand)
                link->setMouseIcon(*hand);
        }
        LblShiJuanCCC[p]->setForeColor(kLinkRed);
        ClickBotn[kFirstStartButton + p]->move(left + 3000 * gScaleX, top + 630 * gScaleY, 1275 * gScaleX,
                                               450 * gScaleY);

        // The wrong count is read on every build, so it follows the records as they stand.
        LblShiJuanCuoTi[p]->setCaption(QStringLiteral("(%1)").arg(wrongCount(p)));
        LblShiJuanTime[p]->setCaption(plainCaption(QStringLiteral("最后考试时间：") + PaperHistory.time(p).left(16)));
        LblShiJuanScore[p]->setCaption(plainCaption(PaperHistory.score(p)));
        // Centred after the caption is set, because the autosized width it centres depends on the
        // text.
        centreScore(p);
    }
    ImgSuiJi->move(2730 * gScaleX, 90 * gScaleY);
    pagePicture(*ImgSuiJi, QStringLiteral("l20066"));
    // The random-paper panel starts hidden, and button 21 follows its visibility here and in
    // choosePaperTab.
    ImgSuiJi->setVisible(false);
    ClickBotn[21]->setVisible(ImgSuiJi->Visible());
    LblNoHis->move(4680 * gScaleX, 2160 * gScaleY);
    LblNoHis->setFontSize(20 * gScaleX);
    LblNoHis->setVisible(false);

    ClickBotn_Click(28);
}

void FrmFengmian::openPaperPage() {
    showPage(PicKaCH, 17);
    // The mock papers come first once every sprint paper after the first has scored 75 or more.
    int tab = 29;
    for (int t = 1; t <= SprintLastPaper; ++t) {
        if (platform::val(PaperHistory.score(t)) < 75) {
            tab = 28;
            break;
        }
    }
    ClickBotn_Click(tab);
    PicAd->setVisible(true);
}

void FrmFengmian::choosePaperTab(int Index) {
    LblNoHis->setVisible(false);
    for (int i = 28; i <= 31; ++i)
        ClickBotn[i]->setEnabled(i != Index);

    // first 0 and last -1 show no row, which is what tab 30, the random-paper panel, and any other
    // index get.
    int first = 0;
    int last = -1;
    QString startPicture;
    switch (Index) {
    case 28:
        last = SprintLastPaper;
        startPicture = QStringLiteral("l20047");
        break;
    case 29:
        first = SprintLastPaper + 1;
        last = gPaperCount - 1;
        startPicture = QStringLiteral("l20048");
        break;
    case 31:
        first = kFirstRandomSlot;
        last = kFirstRandomSlot - 1 + RandomPaperCount;
        startPicture = QStringLiteral("l20048");
        // The no-history note shows only on the random tab with no random papers.
        LblNoHis->setVisible(RandomPaperCount == 0);
        break;
    default:
        break;
    }
    for (int p = 0; p < kPaperSlots; ++p) {
        // paperExists also checks each row, so a range that reaches past the papers shows nothing
        // there.
        const bool shown = p >= first && p <= last && paperExists(p);
        ImgShiJuan[p]->setVisible(shown);
        // Only shown rows get a start picture, which differs between the sprint tab and the
        // others.
        if (shown)
            pagePicture(*ClickBotn[kFirstStartButton + p], startPicture);
    }
    ImgSuiJi->setVisible(Index == 30);
    ClickBotn[21]->setVisible(ImgSuiJi->Visible());
    for (int p = 0; p < kPaperSlots; ++p) {
        const bool shown = ImgShiJuan[p]->Visible();
        for (auto* labels : {&LblShiJuanBiao, &LblShiJuanTime, &LblShiJuanSSSS, &LblShiJuanScore, &LblShiJuanCCC,
                             &LblShiJuanCuoTi, &LblShiJuanDel})
            labels->at(p)->setVisible(shown);
        ClickBotn[kFirstStartButton + p]->setVisible(shown);
    }
}

void FrmFengmian::startPaper(int Index) {
    using namespace engine;
    const int slot = Index - kFirstStartButton;
    if (!paperExists(slot))
        return;
    std::optional<QString> line;
    if (slot < kFirstRandomSlot) {
        line = PaperList::paperLine(slot);
    } else {
        // Random papers are read from their own line of the random-paper file, not from the bank's
        // list.
        line = platform::TextFile::readLine(recordFile(kRandomPaperFile), slot - 19);
    }
    // A paper whose line is missing has no questions to examine.
    if (!line) {
        raiseError(QStringLiteral("clickbotn"), kErrFileNotFound);
        return;
    }
    const int kind = slot < kFirstRandomSlot ? session::kKindFixedPaper : session::kKindRandomPaper;
    // A fixed paper uses its slot as set number; a random paper is built in the work slot's set.
    // The session slot passed on is kind plus set.
    const int set = slot < kFirstRandomSlot ? slot : workSlotSetNo(session::kKindRandomPaper);
    // A slot that could not be written or a paper with no questions stops here, before any session
    // global changes.
    if (!InitShiTi(*line, kind + set) || gQuestionCount <= 0)
        return;
    gPaperSlot = slot;
    gSessionKind = kind;
    gSetNo = set;
    gSessionMode = kModeExam;
    gQuestionNo = 1;
    // Marks are cleared for at least 40 questions, so a paper of 25 also clears entries 26 to 40.
    for (int i = 1; i <= std::max(gQuestionCount, kPaperQuestions); ++i) {
        gDoneMarks.set(i, QStringLiteral("F"));
        gQuestionState.set(i, 0);
    }
    startLianXi();
}

void FrmFengmian::LblShiJuanCCC_Click(int Index) {
    guarded(QStringLiteral("lblshijuancc"), [this, Index] {
        using namespace engine;
        if (Index < 0 || Index >= kPaperSlots)
            return;
        const QString list =
            platform::trimSpaces(session::QuestionRecords::readLine(session::QuestionRecords::paperWrongName(Index)));
        // An empty or missing wrong list only shows a message; no session is built.
        if (list.isEmpty()) {
            QlMsgBox::ask(QStringLiteral("没有生成错题"),
                          QStringLiteral("\r\n\r\n\r\n你可能是还没有做本套试题，或者上次得分为0。\r\n"
                                         "请点“开始考试”做本套试题。"),
                          QlMsgBox::Icon::Question);
            return;
        }
        // The wrong questions are built into the work slot, whatever paper they came from;
        // gPaperSlot keeps the paper.
        if (!InitShiTi(list, kWorkSlot) || gQuestionCount <= 0)
            return;
        gPaperSlot = Index;
        gSessionMode = kModePractice;
        gQuestionNo = 1;
        gSessionKind = session::kKindPaperWrong;
        gSetNo = workSlotSetNo(session::kKindPaperWrong);
        // Unlike a paper start, only entries 1 to gQuestionCount are reset.
        for (int i = 1; i <= gQuestionCount; ++i) {
            gQuestionState.set(i, 0);
            gDoneMarks.set(i, QStringLiteral("F"));
        }
        startLianXi();
    });
}

} // namespace home
