// The flagged-question page and the wrong-question page: twins that count, practise and clear the
// two groups (not reviewed, reviewed) of the flagged questions and of the wrong-question book.

#include "FrmFengmian.h"

#include "SessionSlot.h"
#include "engine/Session.h"
#include "platform/Text.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"

#include <QList>

namespace home {

using session::QuestionRecords;
using namespace shell;

namespace {

// The page's filter holds these bits together: 1 picks the not-reviewed group, 2 the reviewed one
// and 3 both, while 0 makes both start and clear return without doing anything.
constexpr int kNotReviewed = 1; // filter bits
constexpr int kReviewed = 2;
// A practice list is cut to this many characters, so it names at most engine::kMaxQuestions codes
// of kCodeWidth characters each.
constexpr int kMaxListChars = engine::kMaxQuestions * QuestionRecords::kCodeWidth;

// What tells the two pages apart.
struct Twin {
    // Each field is a pointer to a member of FrmFengmian, read as this->*field, so one body of
    // code drives whichever page's widgets and filter the twin names.
    forms::PictureBox* FrmFengmian::*page;
    forms::Image* FrmFengmian::*back;
    forms::Label* FrmFengmian::*notReviewedCount;
    forms::Label* FrmFengmian::*reviewedCount;
    int FrmFengmian::*filter;
    QString backPicture;
    int firstCheck; // the not-reviewed check button; the reviewed one follows it
    // Indexes into ClickBotn of the page's start and clear buttons; tab is handed to showPage when
    // the page opens.
    int start;
    int clear;
    int tab;
    QuestionRecords::List list;
    // The session kind set for both groups, for the not-reviewed group and for the reviewed group,
    // in that order.
    int kindBoth, kindNotReviewed, kindReviewed;
    QString startTitle, noneAtAll, noneNotReviewed, noneReviewed;
    QString clearTitle, clearNotReviewed, clearReviewed, clearBoth;
};

// Built on the first call and kept as a function-local static, so the references twinOf returns
// stay valid; its checks are buttons 40 and 41, start 22, clear 23, tab 18.
const Twin& flaggedTwin() {
    static const Twin twin{&FrmFengmian::PicBiaoZhi,
                           &FrmFengmian::ImgBiaoZhiBack,
                           &FrmFengmian::LblBiaoZhiWei,
                           &FrmFengmian::LblBiaoZhiYI,
                           &FrmFengmian::FlagFilter,
                           QStringLiteral("l20057"),
                           40,
                           22,
                           23,
                           18,
                           QuestionRecords::List::Flagged,
                           session::kKindFlaggedAll,
                           session::kKindFlaggedNotReviewed,
                           session::kKindFlaggedReviewed,
                           QStringLiteral("收藏题目练习"),
                           QStringLiteral("您还没有已收藏题目！"),
                           QStringLiteral("您没有未复习的收藏题目！"),
                           QStringLiteral("您没有已复习的收藏题目！"),
                           QStringLiteral("清除收藏的题目"),
                           QStringLiteral("您确实要清除未复习的收藏题目吗？"),
                           QStringLiteral("您确实要清除已复习的收藏题目吗？"),
                           QStringLiteral("您确实要清除全部收藏题目吗？")};
    return twin;
}

// Same layout as the flagged twin: checks 42 and 43, start 24, clear 25, tab 19, reading the Wrong
// list.
const Twin& wrongTwin() {
    static const Twin twin{&FrmFengmian::PicCuoTi,
                           &FrmFengmian::ImgCuoTiBack,
                           &FrmFengmian::LblCuoTiWei,
                           &FrmFengmian::LblCuoTiYI,
                           &FrmFengmian::WrongFilter,
                           QStringLiteral("l20058"),
                           42,
                           24,
                           25,
                           19,
                           QuestionRecords::List::Wrong,
                           session::kKindWrongAll,
                           session::kKindWrongNotReviewed,
                           session::kKindWrongReviewed,
                           QStringLiteral("错题复习"),
                           QStringLiteral("您还没有错题记录！"),
                           QStringLiteral("您还没有未复习的错题记录！"),
                           QStringLiteral("您还没有已复习的错题记录！"),
                           QStringLiteral("清除我的错题"),
                           QStringLiteral("您确实要清除未学习的我的错题题目吗？"),
                           QStringLiteral("您确实要清除已学习的我的错题题目吗？"),
                           QStringLiteral("您确实要清除全部我的错题题目吗？")};
    return twin;
}

// The twin a button belongs to: the flagged page's are 6, 18, 22, 23, 40 and 41.
const Twin& twinOf(int index) {
    // Any index not listed below falls to the wrong-question page.
    switch (index) {
    case 6:
    case 18:
    case 22:
    case 23:
    case 40:
    case 41:
        return flaggedTwin();
    default:
        return wrongTwin();
    }
}

// Puts three line breaks before the text, as the other message texts here do.
QString prompt(const QString& text) {
    return QStringLiteral("\r\n\r\n\r\n") + text;
}

// A list's codes split by their state characters: "T" reviewed, any other not reviewed. A code
// without a state character belongs to neither group.
struct Groups {
    QString reviewed;
    QString notReviewed;
};

// Code i is the kCodeWidth characters starting at i * kCodeWidth, and it is filed by states[i]:
// codes "AB" with states "TF" give reviewed "A" and not reviewed "B". Codes past the end of states
// are left out.
Groups split(const QString& codes, const QString& states) {
    Groups groups;
    for (qsizetype i = 0; i < states.size(); ++i) {
        const QString code = codes.mid(i * QuestionRecords::kCodeWidth, QuestionRecords::kCodeWidth);
        (states[i] == u'T' ? groups.reviewed : groups.notReviewed) += code;
    }
    return groups;
}

} // namespace

void FrmFengmian::createReviewPages() {
    // Each page's picture lies under everything else on it.
    for (const Twin* twin : {&flaggedTwin(), &wrongTwin()}) {
        forms::PictureBox* page = this->*twin->page;
        // The object name is chosen by comparing with PicBiaoZhi, so PicBiaoZhi must already be
        // created when this runs.
        this->*twin->back = new forms::Image(page, page == PicBiaoZhi ? QStringLiteral("ImgBiaoZhiBack")
                                                                      : QStringLiteral("ImgCuoTiBack"));
        for (forms::Label* FrmFengmian::*count : {twin->notReviewedCount, twin->reviewedCount}) {
            // Compares member pointers to tell which of the two labels this pass is creating.
            const bool notReviewed = count == twin->notReviewedCount;
            const QString name = page == PicBiaoZhi
                                     ? (notReviewed ? QStringLiteral("LblBiaoZhiWei") : QStringLiteral("LblBiaoZhiYI"))
                                     : (notReviewed ? QStringLiteral("LblCuoTiWei") : QStringLiteral("LblCuoTiYI"));
            forms::Label* label = new forms::Label(page, name);
            label->setAutoSize(true);
            label->setFontName(QStringLiteral("宋体"));
            this->*count = label;
        }
        // Creates the start, clear and both check buttons on this page.
        for (int i : {twin->start, twin->clear, twin->firstCheck, twin->firstCheck + 1})
            ClickBotn.create(i, page);
    }
}

// Dereferences the widgets createReviewPages made, so it must run after that method.
void FrmFengmian::buildReviewPages() {
    for (const Twin* twin : {&flaggedTwin(), &wrongTwin()}) {
        forms::Image& back = *(this->*twin->back);
        back.move(0, 0);
        pagePicture(back, twin->backPicture);
        forms::Label& notReviewed = *(this->*twin->notReviewedCount);
        forms::Label& reviewed = *(this->*twin->reviewedCount);
        notReviewed.move(7140 * gScaleX, 2385 * gScaleY);
        reviewed.move(7140 * gScaleX, 2835 * gScaleY);
        for (forms::Label* label : {&notReviewed, &reviewed}) {
            label->setAlignment(2);
            label->setFontSize(10 * gScaleX);
        }
        for (int k = 0; k < 2; ++k)
            ClickBotn[twin->firstCheck + k]->move(5775 * gScaleX, (2235 + 450 * k) * gScaleY, 1200 * gScaleX,
                                                  450 * gScaleY);

        // Each build resets the filter to not reviewed. A ticked check shows picture index + 50
        // and an unticked one shows its own index: on the flagged page, button 40 gets "l20090"
        // and button 41 gets "l20041".
        this->*twin->filter = kNotReviewed;
        pagePicture(*ClickBotn[twin->firstCheck], QStringLiteral("l200%1").arg(twin->firstCheck + 50));
        pagePicture(*ClickBotn[twin->firstCheck + 1], QStringLiteral("l200%1").arg(twin->firstCheck + 1));

        // The counts come from the state line alone: states "TFFT" give 2 reviewed and 2 not
        // reviewed. As in split, any character other than 'T' counts as not reviewed.
        const QString states = QuestionRecords::readLine(QuestionRecords::stateName(twin->list));
        const qsizetype reviewedCount = states.count(u'T');
        notReviewed.setCaption(QString::number(states.size() - reviewedCount));
        reviewed.setCaption(QString::number(reviewedCount));
    }
}

void FrmFengmian::openReviewPage(int Index) {
    const Twin& twin = twinOf(Index);
    showPage(this->*twin.page, twin.tab);
    PicAd->setVisible(true);
}

void FrmFengmian::toggleReviewFilter(int Index) {
    const Twin& twin = twinOf(Index);
    const int bit = Index == twin.firstCheck ? kNotReviewed : kReviewed;
    int& filter = this->*twin.filter;
    // XOR flips only this button's bit. From filter 1, clicking the reviewed check gives 3 and its
    // picture index + 50; clicking the not-reviewed check then gives 2.
    filter ^= bit;
    pagePicture(*ClickBotn[Index], QStringLiteral("l200%1").arg((filter & bit) != 0 ? Index + 50 : Index));
}

void FrmFengmian::startReview(int Index) {
    using namespace engine;
    const Twin& twin = twinOf(Index);
    const int filter = this->*twin.filter;
    if (filter == 0)
        return;
    const QString codes = QuestionRecords::readLine(QuestionRecords::codesName(twin.list));
    // The state line is read only when there are codes.
    const QString states =
        codes.isEmpty() ? QString() : QuestionRecords::readLine(QuestionRecords::stateName(twin.list));
    if (codes.isEmpty() || states.isEmpty()) {
        QlMsgBox::ask(twin.startTitle, prompt(twin.noneAtAll), QlMsgBox::Icon::Notice);
        return;
    }
    const Groups groups = split(codes, states);

    // The list, and the done mark each of its entries starts with.
    QString list;
    // When both groups are ticked, the mark stays empty, and each question takes its own state in
    // the loop below.
    int kind = twin.kindBoth;
    QString mark;
    switch (filter) {
    case kNotReviewed:
        list = groups.notReviewed;
        kind = twin.kindNotReviewed;
        mark = QStringLiteral("F");
        break;
    case kReviewed:
        list = groups.reviewed;
        kind = twin.kindReviewed;
        mark = QStringLiteral("T");
        break;
    default:
        list = codes;
        break;
    }
    list = platform::trimSpaces(list);
    // With only not-reviewed ticked, the not-reviewed text is shown; with any other filter, the
    // reviewed text is shown.
    if (list.isEmpty()) {
        QlMsgBox::ask(twin.startTitle, prompt(filter == kNotReviewed ? twin.noneNotReviewed : twin.noneReviewed),
                      QlMsgBox::Icon::Notice);
        return;
    }
    // Codes beyond kMaxQuestions entries are dropped from this practice.
    list = list.left(kMaxListChars);
    // Nothing starts when the slot cannot be loaded or holds no question.
    if (!InitShiTi(list, kWorkSlot) || gQuestionCount <= 0)
        return;

    // Both groups: each question keeps its own state. The slot leaves out codes whose unit files
    // are missing, so the questions are matched to the list's entries by code, in order.
    const QList<int> listed = codesOfList(list);
    // entry only moves forward through the listed codes, so each list entry matches at most one
    // question.
    qsizetype entry = 0;
    // Runs over every slot up to kMaxQuestions. With a single group, every slot gets that group's
    // mark, even slots past gQuestionCount; with both groups, slots past the count are cleared.
    for (int q = 1; q <= kMaxQuestions; ++q) {
        QString done = mark;
        if (filter == (kNotReviewed | kReviewed)) {
            done.clear();
            if (q <= gQuestionCount) {
                const int code = platform::toInt(platform::val(gQuestionCodes.value(q)));
                // Skips listed codes the slot did not load. If the list holds 101, 205 and 302 and
                // only 101 and 302 loaded, question 2 skips to the third entry and takes the state
                // character at that position.
                while (entry < listed.size() && listed[entry] != code)
                    ++entry;
                done = states.mid(entry, 1);
                ++entry;
            }
        }
        gDoneMarks.set(q, done);
        // Only a "T" mark starts a question as solved; every other mark, including an empty one,
        // starts it at 0.
        gQuestionState.set(q, done == u"T" ? kStateSolved : 0);
    }
    gSessionKind = kind;
    gSetNo = workSlotSetNo(kind);
    gSessionMode = kModePractice;
    gQuestionNo = 1;
    startLianXi();
}

void FrmFengmian::clearReview(int Index) {
    const Twin& twin = twinOf(Index);
    const int filter = this->*twin.filter;
    if (filter == 0)
        return;
    const QString question = filter == kNotReviewed ? twin.clearNotReviewed
                             : filter == kReviewed  ? twin.clearReviewed
                                                    : twin.clearBoth;
    // The clear goes ahead only when the box returns 1.
    if (QlMsgBox::ask(twin.clearTitle, prompt(question), QlMsgBox::Icon::Question) != 1)
        return;
    const QString codes = QuestionRecords::readLine(QuestionRecords::codesName(twin.list));
    if (codes.isEmpty())
        return;
    const QString states = QuestionRecords::readLine(QuestionRecords::stateName(twin.list));
    if (states.isEmpty())
        return;
    const Groups groups = split(codes, states);

    // The group not ticked stays, its state written anew; codes without a state go with any clear.
    QuestionRecords::Pair kept;
    if (filter == kNotReviewed) {
        kept.codes = platform::trimSpaces(groups.reviewed);
        // There is one flag per kept code: three codes of kCodeWidth characters give "TTT".
        kept.flags = QString(kept.codes.size() / QuestionRecords::kCodeWidth, u'T');
    } else if (filter == kReviewed) {
        kept.codes = platform::trimSpaces(groups.notReviewed);
        kept.flags = QString(kept.codes.size() / QuestionRecords::kCodeWidth, u'F');
    }
    // The counts say what the next reader will read: a clear that changed nothing leaves them as
    // they were; one whose flags file could not follow its codes is read as cleared from its journal.
    const QuestionRecords::PairWrite written = QuestionRecords::replacePair(twin.list, kept);
    // The error is raised for every result other than Written, including Unchanged.
    if (written != QuestionRecords::PairWrite::Written)
        raiseError(QStringLiteral("clickbotn"), kErrPathAccess);
    if (written == QuestionRecords::PairWrite::Unchanged)
        return;
    // The not-reviewed count is zeroed unless only the reviewed group was cleared; the reviewed
    // count follows the same rule on the next line.
    if (filter != kReviewed)
        (this->*twin.notReviewedCount)->setCaption(QStringLiteral("0"));
    if (filter != kNotReviewed)
        (this->*twin.reviewedCount)->setCaption(QStringLiteral("0"));
}

} // namespace home
