// The unit page: the learned-flags refresh, the unit column, the progress chart, the study modes and
// the start of a unit practice.

#include "FrmFengmian.h"

#include "HomeFiles.h"
#include "HomeGlobals.h"
#include "LearnedFlags.h"
#include "PaperList.h"
#include "SessionSlot.h"
#include "SessionStart.h"
#include "engine/Session.h"
#include "session/SessionState.h"
#include "platform/Text.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace home {

using namespace shell;

namespace {

// The unit rows are shown ten at a time: group 0 holds units 0 to 9 and group 1 holds units 10 to
// 19.
constexpr int kUnitsPerGroup = 10;
// Unit u's row is ClickBotn button 50 + u; button 49, just before it, is the all-units heading.
constexpr int kFirstUnitRow = 50;
constexpr int kLastUnitRow = 69;
// The page has a row for 20 units, and only units 0 to 19 have files to practise from.
constexpr int kPageUnits = kLastUnitRow - kFirstUnitRow + 1;
// The chart measures are given before scaling by gScaleX and gScaleY. With 100 questions and 25
// not learned, the learned bar is 0.75 × 3570 = 2677.5 high, and its top is 5550 − 2677.5, both
// scaled.
constexpr double kBarBase = 5550;       // the bars stand on this line
constexpr double kBarFullHeight = 3570; // a bar of the whole count
constexpr double kBarWidth = 900;
// The learned bar's left edge; the not-learned bar starts 1500 to its right.
constexpr double kLearnedBarLeft = 4410 + 1500;
// The display width, in columns, at which a unit row's caption is cut.
constexpr double kRowColumns = 24;

// The bars' own pictures, drawn once: a green one for the learned share and an orange one for the
// rest, stretched to the bar's height.
QPixmap barPicture(const QColor& light, const QColor& dark) {
    // A 60 by 240 picture shaded dark, light, dark across its width and outlined in a darker
    // shade. The bars stretch it, so its size does not limit their height.
    QPixmap bar(60, 240);
    QPainter p(&bar);
    QLinearGradient g(0, 0, bar.width(), 0);
    g.setColorAt(0.0, dark);
    g.setColorAt(0.45, light);
    g.setColorAt(1.0, dark);
    p.fillRect(bar.rect(), g);
    p.setPen(dark.darker(130));
    p.drawRect(bar.rect().adjusted(0, 0, -1, -1));
    return bar;
}

// Rows outside the table read as 0. The columns used here are 1 for the name, 2 for the question
// count, 3 for the not-learned count and 4 for the flags.
double column(int unit, int c) {
    if (unit < 0 || unit >= kUnitRows)
        return 0;
    return platform::val(gUnitInfo[std::size_t(unit)][std::size_t(c)]);
}

// The display columns a character takes: one when GBK writes it in one byte, else two.
int displayColumns(QChar c) {
    return platform::toGbk(QStringView(&c, 1)).size() == 1 ? 1 : 2;
}

} // namespace

// A negative unit count gives 0, and a count above 20 gives 20.
int offeredUnitCount() {
    return std::clamp(session::gUnitCount, 0, kPageUnits);
}

// Counts display columns until the caption reaches kRowColumns. At exactly 24, it adds the next
// character if that takes one column, else a space; a two-column character crossing from 23 to 25
// ends the caption. Either way, a cut caption is 25 columns wide. The 71 spaces of padding make
// the cut always fall inside the loop.
QString unitRowCaption(int unit, const QString& name) {
    const QString source = QString::number(unit + 1) + u'.' + name + QString(71, u' ');
    int columns = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        columns += displayColumns(source[i]);
        if (columns < kRowColumns)
            continue;
        QString caption = source.left(i + 1);
        if (columns == kRowColumns) {
            const QChar next = i + 1 < source.size() ? source[i + 1] : QChar(u' ');
            caption += displayColumns(next) == 1 ? next : QChar(u' ');
        }
        return caption;
    }
    return source;
}

void FrmFengmian::createUnitPage() {
    PicUnitLeft = new forms::Image(PicTiKu, QStringLiteral("PicUnitLeft"));
    ImgUnitGezi = new forms::Image(PicTiKu, QStringLiteral("ImgUnitGezi"));
    imgPicIII = new forms::Image(PicTiKu, QStringLiteral("imgPicIII"));
    ImgUnitD = new forms::Image(PicTiKu, QStringLiteral("ImgUnitD"));
    ImgUnitC = new forms::Image(PicTiKu, QStringLiteral("ImgUnitC"));
    // The bars start at zero height, and showUnitFigures sizes them.
    for (forms::Image* bar : {ImgUnitD, ImgUnitC}) {
        bar->setStretch(true);
        bar->setHeight(0);
    }
    ImgUnitD->setPicture(barPicture(QColor(0x8c, 0xe0, 0x6c), QColor(0x2e, 0x9a, 0x2a)));
    ImgUnitC->setPicture(barPicture(QColor(0xff, 0xc8, 0x6a), QColor(0xe0, 0x7a, 0x10)));
    // Label 0 is the heading, 1 the title of the selection, 2 the total, 3 the learned count
    // (green like its bar) and 4 the not-learned count (orange).
    for (int i = 0; i <= 4; ++i) {
        forms::Label& label = LblUnitDQCAP.create(i, PicTiKu);
        label.setAutoSize(true);
        label.setFontName(QStringLiteral("宋体"));
    }
    LblUnitDQCAP[0]->setCaption(QStringLiteral("学习进度信息"));
    LblUnitDQCAP[0]->setForeColor(QColor(102, 102, 102));
    LblUnitDQCAP[1]->setForeColor(QColor(0x1c, 0x4c, 0xa8));
    LblUnitDQCAP[1]->setFontBold(true);
    LblUnitDQCAP[2]->setForeColor(QColor(0x1c, 0x4c, 0xa8));
    LblUnitDQCAP[2]->setFontBold(true);
    LblUnitDQCAP[3]->setForeColor(QColor(0x2e, 0x8a, 0x2a));
    LblUnitDQCAP[3]->setFontBold(true);
    LblUnitDQCAP[4]->setForeColor(QColor(0xd0, 0x60, 0x00));
    LblUnitDQCAP[4]->setFontBold(true);

    // Creates the study-mode buttons 37 to 39, the group buttons 47 and 48 and the heading 49,
    // then the twenty unit rows.
    for (int i : {20, 37, 38, 39, 47, 48, 49})
        ClickBotn.create(i, PicTiKu);
    for (int i = kFirstUnitRow; i <= kLastUnitRow; ++i)
        ClickBotn.create(i, PicTiKu);
}

// A unit whose flags line is "TTFTF" gets a count of 5, 2 not learned and the line itself. Rows
// past the unit count are cleared.
void FrmFengmian::buildUnitPage(const PaperList& papers) {
    const QStringList flags = LearnedFlags::refresh(papers);
    for (int u = 0; u < kUnitRows; ++u) {
        auto& row = gUnitInfo[std::size_t(u)];
        if (u < session::gUnitCount) {
            const QString line = platform::trimSpaces(flags.value(u));
            row[2] = QString::number(line.size());
            row[3] = QString::number(line.count(u'F'));
            row[4] = line;
        } else {
            row[2].clear();
            row[3].clear();
            row[4].clear();
        }
    }

    // Anchors the left picture to the bottom of the page.
    PicUnitLeft->move(0, PicTiKu->Height() - 6870 * gScaleY - 30 * gScaleY);
    pagePicture(*PicUnitLeft, QStringLiteral("l20054"));

    for (int i = kFirstUnitRow; i <= kLastUnitRow; ++i) {
        const int u = i - kFirstUnitRow;
        shell::qlvtButton& row = *ClickBotn[i];
        row.setCaption(plainCaption(unitRowCaption(u, gUnitInfo[std::size_t(u)][1])));
        pagePicture(row, QStringLiteral("l20045"));
        // Rows of both groups share the same ten positions below the 870-high heading, and only
        // the first group starts visible.
        row.move(15 * gScaleX, (870 + 525 * (u % kUnitsPerGroup)) * gScaleY, 2700 * gScaleX, 525 * gScaleY);
        row.setForeColor(Qt::black);
        row.setFontSize(9 * gScaleX);
        row.setVisible(i < kFirstUnitRow + kUnitsPerGroup);
    }
    ClickBotn[49]->move(15 * gScaleX, 0, 2700 * gScaleX, 870 * gScaleY);
    pagePicture(*ClickBotn[49], QStringLiteral("l20044"));
    SelectedUnit = -1;

    for (int i : {47, 48}) {
        shell::qlvtButton& group = *ClickBotn[i];
        group.move((150 + (i - 47) * 1215) * gScaleX, 6270 * gScaleY, 1185 * gScaleX, 555 * gScaleY);
        pagePicture(group, i == 47 ? QStringLiteral("l20086") : QStringLiteral("l20046"));
        group.setForeColor(Qt::white);
        group.setFontSize(9 * gScaleX);
    }
    ClickBotn[48]->setEnabled(true);
    ClickBotn[47]->setCaption(QStringLiteral("1-10单元"));
    ClickBotn[48]->setCaption(QStringLiteral("11-%1单元").arg(offeredUnitCount()));
    // With ten units or fewer, the second group button is disabled and blank, and the first reads,
    // for 8 units, "1-8单元". With 15 units, the captions are "1-10单元" and "11-15单元".
    if (offeredUnitCount() <= kUnitsPerGroup) {
        ClickBotn[48]->setEnabled(false);
        ClickBotn[48]->setCaption(QString());
        ClickBotn[47]->setCaption(QStringLiteral("1-%1单元").arg(offeredUnitCount()));
    }

    ImgUnitGezi->move(2730 * gScaleX, 1680 * gScaleY);
    pagePicture(*ImgUnitGezi, QStringLiteral("l20055"));
    ImgUnitD->setLeft(kLearnedBarLeft * gScaleX);
    ImgUnitD->setWidth(kBarWidth * gScaleX);
    ImgUnitC->setLeft(ImgUnitD->Left() + 1500 * gScaleX);
    ImgUnitC->setWidth(kBarWidth * gScaleX);
    // Mode 0 is drawn selected: chooseStudyMode's picture for a chosen button is its index + 50,
    // here "l20087".
    StudyMode = 0;
    for (int i = 37; i <= 39; ++i)
        ClickBotn[i]->move((4485 + 1500 * (i - 37)) * gScaleX, 5700 * gScaleY, 900 * gScaleX, 375 * gScaleY);
    pagePicture(*ClickBotn[37], QStringLiteral("l20087"));
    imgPicIII->move(3150 * gScaleX, 420 * gScaleY);
    pagePicture(*imgPicIII, QStringLiteral("l20064"));

    LblUnitDQCAP[1]->setFontSize(12 * gScaleX);
    LblUnitDQCAP[1]->move(4245 * gScaleX, 630 * gScaleY);
    LblUnitDQCAP[0]->setFontSize(10 * gScaleX);
    LblUnitDQCAP[0]->move(LblUnitDQCAP[1]->Left(), 975 * gScaleY);
    LblUnitDQCAP[2]->setFontSize(10 * gScaleX);
    LblUnitDQCAP[2]->move(4590 * gScaleX, 1740 * gScaleY);
    LblUnitDQCAP[3]->setFontSize(10 * gScaleX);
    LblUnitDQCAP[3]->setLeft(ImgUnitD->Left() + 240 * gScaleX);
    LblUnitDQCAP[4]->setFontSize(10 * gScaleX);
    LblUnitDQCAP[4]->setLeft(ImgUnitC->Left() + 240 * gScaleX);

    ClickBotn_Click(49);
}

void FrmFengmian::openUnitPage() {
    showPage(PicTiKu, 16);
    // The first unit more than a fifth of which is not yet learned; a unit without questions counts
    // as all unlearned, and so does every row past the last unit, which ends the search there.
    int u = 0;
    for (; u < kUnitRows; ++u) {
        double total = column(u, 2);
        double notLearned = column(u, 3);
        if (total == 0)
            total = notLearned = 10;
        if (notLearned / total > 0.2)
            break;
    }
    // The result is clamped to the last offered unit. With no units offered, u becomes −1, and the
    // click goes to button 49.
    if (u > offeredUnitCount() - 1)
        u = offeredUnitCount() - 1;
    ClickBotn_Click(kFirstUnitRow + u);
    PicAd->setVisible(true);
}

void FrmFengmian::showUnitGroup(int group) {
    pagePicture(*ClickBotn[47], group == 0 ? QStringLiteral("l20086") : QStringLiteral("l20046"));
    pagePicture(*ClickBotn[48], group == 1 ? QStringLiteral("l20086") : QStringLiteral("l20046"));
    // Shows only the rows of the chosen group, then hides rows past the offered units. With 15
    // units, group 1 shows buttons 60 to 64.
    for (int i = kFirstUnitRow; i <= kLastUnitRow; ++i)
        ClickBotn[i]->setVisible((i - kFirstUnitRow) / kUnitsPerGroup == group);
    for (int i = kFirstUnitRow + offeredUnitCount(); i <= kLastUnitRow; ++i)
        ClickBotn[i]->setVisible(false);
}

void FrmFengmian::showUnitFigures(int Index) {
    // For button 49, this gives −1, so startUnitPractice then asks for a unit to be chosen first.
    SelectedUnit = Index - kFirstUnitRow;
    double total = 0;
    double notLearned = 0;
    if (Index == 49) {
        LblUnitDQCAP[1]->setCaption(QStringLiteral("所有题库中题目"));
        for (int u = 0; u < offeredUnitCount(); ++u) {
            total += column(u, 2);
            notLearned += column(u, 3);
        }
    } else {
        const int u = SelectedUnit;
        showUnitGroup(u / kUnitsPerGroup);
        LblUnitDQCAP[1]->setCaption(
            plainCaption(QStringLiteral("第%1单元 ").arg(u + 1) + gUnitInfo[std::size_t(u)][1]));
        total = column(u, 2);
        notLearned = column(u, 3);
    }
    const auto count = [](double n) { return QString::number(platform::toInt(n)) + QStringLiteral("题"); };
    LblUnitDQCAP[2]->setCaption(count(total));
    LblUnitDQCAP[3]->setCaption(count(total - notLearned));
    LblUnitDQCAP[4]->setCaption(count(notLearned));

    // With no questions, the bars keep their earlier heights, and only their tops are set again.
    if (total > 0) {
        ImgUnitD->setHeight((total - notLearned) / total * kBarFullHeight * gScaleY);
        ImgUnitC->setHeight(notLearned / total * kBarFullHeight * gScaleY);
    }
    for (forms::Image* bar : {ImgUnitD, ImgUnitC})
        bar->setTop(kBarBase * gScaleY - bar->Height());
    LblUnitDQCAP[3]->setTop(ImgUnitD->Top() - 240 * gScaleY);
    LblUnitDQCAP[4]->setTop(ImgUnitC->Top() - 240 * gScaleY);

    // Only the row just chosen is disabled, so the current selection cannot be clicked again.
    for (int i = 49; i <= kLastUnitRow; ++i)
        ClickBotn[i]->setEnabled(true);
    ClickBotn[Index]->setEnabled(false);
}

void FrmFengmian::chooseUnitGroup(int Index) {
    // Button 47 selects unit 0 (button 50), and button 48 selects unit 10 (button 60).
    SelectedUnit = (Index - 47) * kUnitsPerGroup;
    ClickBotn_Click(SelectedUnit + kFirstUnitRow);
    showUnitGroup(Index - 47);
}

void FrmFengmian::chooseStudyMode(int Index) {
    // Mode 0 practises the whole unit, mode 1 its learned questions, and mode 2 its not-learned
    // ones.
    StudyMode = Index - 37;
    for (int i = 37; i <= 39; ++i)
        pagePicture(*ClickBotn[i], QStringLiteral("l200%1").arg(i == Index ? i + 50 : i));
}

void FrmFengmian::startUnitPractice() {
    using namespace engine;
    PicAd->setVisible(true);
    if (SelectedUnit < 0 || SelectedUnit >= kUnitRows) {
        QlMsgBox::ask(
            QStringLiteral("单元练习"),
            QStringLiteral("\r\n本模块共有%1单元\r\n\r\n请先点击左边单元名称选择您要学习的单元，再点开始学习！")
                .arg(session::gUnitCount),
            QlMsgBox::Icon::Notice);
        return;
    }
    const int u = SelectedUnit;
    const QString flags = gUnitInfo[std::size_t(u)][4];

    if (StudyMode == 0) {
        // Codes are built directly as unit × 100 + number, so question 5 of unit 2 is code 205.
        // Marks come from the flags line, and a question past its end gets an empty mark.
        const int count = std::min(platform::toInt(column(u, 2)), kMaxQuestions);
        // A unit without questions would open an empty desktop; nothing starts.
        if (count <= 0)
            return;
        // The practice plays from the unit's own files, so nothing is written before it starts;
        // what it learns is written at its end, and would be lost where that cannot be done.
        if (!recordsWritable()) {
            QlMsgBox::tell(kUnwritableSlotTitle, kUnwritableRecordsPrompt);
            return;
        }
        gSessionMode = kModePractice;
        gQuestionNo = 1;
        gSessionKind = session::kKindUnitAll;
        gSetNo = u;
        gQuestionCount = count;
        for (int i = 1; i <= count; ++i) {
            const QString mark = flags.mid(i - 1, 1);
            gDoneMarks.set(i, mark);
            gQuestionState.set(i, mark == u"T" ? kStateSolved : 0);
            gQuestionCodes.set(i, codeText(u * 100 + i));
        }
        startLianXi();
        return;
    }

    const bool learned = StudyMode == 1;
    const QChar wanted = learned ? u'T' : u'F';
    QString list;
    // With flags "TFT" in unit 0 and learned mode, the list holds the codes of questions 1 and 3.
    for (qsizetype i = 0; i < flags.size(); ++i)
        if (flags[i] == wanted)
            list += codeText(u * 100 + int(i) + 1);
    if (list.isEmpty()) {
        QlMsgBox::ask(QStringLiteral("章节练习"),
                      QStringLiteral("\r\n\r\n\r\n") +
                          (learned ? QStringLiteral("您本部分没有已学题！") : QStringLiteral("您本部分没有未学题！")),
                      QlMsgBox::Icon::Notice);
        return;
    }
    // The mode and question number are set before the slot loads, so they stay changed if it
    // fails.
    gSessionMode = kModePractice;
    gQuestionNo = 1;
    if (!InitShiTi(list, kWorkSlot) || gQuestionCount <= 0)
        return;
    gSessionKind = learned ? session::kKindUnitLearned : session::kKindUnitNotLearned;
    gSetNo = workSlotSetNo(gSessionKind);
    // For these modes, the unit number goes into gPaperSlot.
    gPaperSlot = u;
    for (int i = 1; i <= gQuestionCount; ++i) {
        gDoneMarks.set(i, learned ? QStringLiteral("T") : QStringLiteral("F"));
        gQuestionState.set(i, learned ? kStateSolved : 0);
    }
    startLianXi();
}

} // namespace home
