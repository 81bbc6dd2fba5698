// The home form's build FengMainCsh: its head (module check, info bar, counts, fixed layout) and the
// order of the page builds.

#include "FrmFengmian.h"

#include "HomeFiles.h"
#include "HomeGlobals.h"
#include "LearnedFlags.h"
#include "PaperList.h"
#include "RandomPaper.h"
#include "forms/CursorFile.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/App.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/ImeOption.h"
#include "shell/UiPicture.h"
#include "engine/InputMethod.h"
#include "session/SessionState.h"

#include <QFileInfo>

namespace home {

using namespace shell;

namespace {

const QString kTag = QStringLiteral("fengmaincsh");

// Line 1 of a file, or empty text: a file that cannot be opened is reported, an empty one reads as
// an empty line.
QString firstLine(const QString& path) {
    const auto lines = platform::TextFile::readFirst(path, 1);
    if (!lines) {
        raiseError(kTag, kErrFileNotFound);
        return {};
    }
    // value(0) gives empty text when the file holds no line, so an empty file and an empty first
    // line read alike.
    return lines->value(0);
}

double number(const QString& text) {
    return platform::val(text);
}

// Coordinates are given unscaled and scaled here: with gScaleX 1.5 a left of 7800 becomes 11700. A
// null control is skipped.
void place(forms::Control* control, double left, double top, double width, double height) {
    if (control)
        control->move(left * gScaleX, top * gScaleY, width * gScaleX, height * gScaleY);
}

} // namespace

double bankModuleNumber() {
    return platform::val(firstLine(bankFile(kModuleCheckFile)));
}

// Stopping here leaves the paper list unread and no page built.
void FrmFengmian::FengMainCsh() {
    // The head runs the module check; a bank of another module ends the application right there.
    buildHead();
    if (applicationEnding())
        return;
    const PaperList papers = PaperList::read();
    gPaperCount = papers.paperCount();
    session::gUnitCount = papers.unitCount();
    // Counted before the page builds, since the paper page hides random rows past
    // RandomPaperCount.
    countRandomPapers();
    for (int i = 0; i <= 48; ++i) {
        // Ids are zero-padded to two digits: button 5 takes l20005 and button 48 takes l20048. A
        // button not created is skipped; a picture neither loaded nor waiting on its file is
        // reported with its id.
        const QString id = QStringLiteral("l200%1").arg(i, 2, 10, QChar(u'0'));
        if (ClickBotn[i] && !pagePicture(*ClickBotn[i], id))
            raiseError(kTag, kErrFileNotFound, id);
    }
    layoutFixed();

    // buildPaperPage and buildHelpLeftColumn copy PicUnitLeft's position as it stands when they
    // run, so the unit page's build comes before theirs.
    buildUnitPage(papers);
    buildPaperPage();
    buildReviewPages();
    buildHelpLeftColumn();
    buildHelpPage();
}

void FrmFengmian::buildHead() {
    // The raw line is kept for the info bar; only the global is trimmed.
    const QString version = firstLine(bankFile(kBankVersionFile));
    gBankVersion = platform::trimSpaces(version);

    // Compared as doubles, so the file must hold exactly this module's number.
    if (bankModuleNumber() != gModuleNo) {
        endApplication();
        return;
    }

    LblInfo[1]->setCaption(plainCaption(QStringLiteral("官方网站：") + gInfo[16]));
    LblInfo[2]->setCaption(plainCaption(QStringLiteral("客服电话：") + gInfo[10]));
    LblInfo[3]->setCaption(plainCaption(QStringLiteral("客服QQ：") + gInfo[11]));

    // The input method reads the global through the lambda on each use, so a later change to
    // gUseIme needs no new assignment.
    gUseIme = imeOptionOn(firstLine(imeOptionFile()));
    engine::inputMethod().useIme = [] { return shell::gUseIme; };

    setCaption(QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
    LblCaption->move(240 * gScaleX, 120 * gScaleY);
    LblCaption->setFontSize(10 * gScaleX);
    LblCaption->setCaption(plainCaption(gSoftName));
    LblInfo[0]->setCaption(plainCaption(QStringLiteral("题库版本：V") + version));

    // A missing cursor file is reported, and the buttons and links still get pointer 99, only
    // without the hand icon.
    const auto hand = forms::loadCursorFile(uiPicturePath(QStringLiteral("9l0015")));
    if (!hand)
        raiseError(kTag, kErrFileNotFound, QStringLiteral("9l0015"));
    for (int i = 0; i <= 99; ++i) {
        if (shell::qlvtButton* button = ClickBotn[i]) {
            button->setMousePointer(99);
            if (hand)
                button->setMouseIcon(*hand);
        }
    }
    // The link labels of the info bar and the cover take the same hand.
    for (int i : {0, 1, 3, 17, 18, 19, 20, 21}) {
        LblInfo[i]->setMousePointer(99);
        if (hand)
            LblInfo[i]->setMouseIcon(*hand);
    }

    ClickBotn[0]->setVisible(false);
    ClickBotn[1]->setVisible(false);
    ClickBotn[8]->setVisible(true);

    // Info bar: one colour from gInfo[29], a fixed top, and each label's left from gInfo[30] to
    // gInfo[33]; gInfo[31] of 1200 puts LblInfo[1] at 1200 scaled.
    const QColor infoColour = colorFromNumber(number(gInfo[29]));
    for (int i = 0; i <= 3; ++i) {
        forms::Label& info = *LblInfo[i];
        info.setTop(8670 * gScaleY);
        info.setFontSize(9 * gScaleX);
        info.setForeColor(infoColour);
        info.setLeft(number(gInfo[std::size_t(30 + i)]) * gScaleX);
    }
}

void FrmFengmian::countRandomPapers() {
    // The list ends at its first blank line; a file whose first fifteen lines all hold papers keeps
    // the count of the build before.
    const auto lines = platform::TextFile::readFirst(recordFile(kRandomPaperFile), kRandomPaperLinesRead);
    if (!lines) {
        raiseError(kTag, kErrFileNotFound);
        RandomPaperCount = 0;
        return;
    }
    for (int i = 1; i <= kRandomPaperLinesRead; ++i) {
        if (platform::trimSpaces(lines->value(i - 1)).isEmpty()) {
            RandomPaperCount = i - 1;
            return;
        }
    }
}

void FrmFengmian::layoutFixed() {
    // The form's width in unscaled units, so buttons 2 and 13 sit 825 from its right edge and 3
    // and 14 sit 420 from it, each pair sharing a place.
    const double formWidth = Width() / gScaleX;
    place(ClickBotn[2], formWidth - 825, 90, 330, 330);
    place(ClickBotn[3], formWidth - 420, 90, 330, 330);
    place(ClickBotn[13], formWidth - 825, 90, 330, 330);
    place(ClickBotn[14], formWidth - 420, 90, 330, 330);
    for (int i = 44; i <= 46; ++i)
        ClickBotn[i]->setVisible(false);

    // Layout 2 puts cover buttons 4 and 5 at 2400 and 6900 and the links 17 to 20 in a two-by-two
    // grid: 17 at 1440, 6840; 18 at 3030, 6840; 19 and 20 the same 600 lower.
    if (platform::trimSpaces(gInfo[34]) == u"2") {
        for (int i = 4; i <= 7; ++i)
            place(ClickBotn[i], ClickBotn[i]->Left() / gScaleX, 3000, 2250, 2250);
        ClickBotn[4]->setLeft(2400 * gScaleX);
        ClickBotn[5]->setLeft(6900 * gScaleX);
        ClickBotn[6]->setVisible(false);
        ClickBotn[7]->setVisible(false);
        for (int i = 17; i <= 20; ++i) {
            forms::Label& link = *LblInfo[i];
            link.setVisible(true);
            link.setCaption(QString());
            place(&link, 1440 + ((i + 1) % 2) * 1590, 6840 + ((i - 17) / 2) * 600, 1380, 300);
        }
        LblInfo[21]->setVisible(true);
        LblInfo[21]->setCaption(QString());
        place(LblInfo[21], 480, 6570, 2820, 300);
    } else {
        for (int i = 4; i <= 7; ++i)
            place(ClickBotn[i], 750 + (i - 4) * 2700, 3840, 2250, 2400);
        for (int i = 17; i <= 21; ++i)
            LblInfo[i]->setVisible(false);
    }

    place(ClickBotn[8], 7800, 7320, 540, 825);
    for (int i : {11, 12})
        place(ClickBotn[i], 7800 + (i - 9) * 960, 7320, 540, 825);
    for (int i = 15; i <= 19; ++i)
        place(ClickBotn[i], 225 + (i - 15) * 1305, 435, 1230, 1200);

    place(ClickBotn[20], 9000, 5880, 1800, 600);
    place(ClickBotn[21], 9750, 5850, 1800, 600);
    place(ClickBotn[22], 8880, 2310, 1800, 600);
    place(ClickBotn[23], 6240, 3300, 1200, 375);
    place(ClickBotn[24], 8880, 2310, 1800, 600);
    place(ClickBotn[25], 6240, 3300, 1200, 375);
}

void FrmFengmian::buildHelpLeftColumn() {
    PicHelpLeft->move(PicUnitLeft->Left(), PicUnitLeft->Top());
    pagePicture(*PicHelpLeft, QStringLiteral("l20054"));
    // Topic buttons 32 to 36 stack 750 apart, tops 15 to 3015, in the same column as the paper
    // tabs.
    for (int i = 32; i <= 36; ++i)
        place(ClickBotn[i], 15, 15 + (i - 32) * 750, 2700, 750);
}

} // namespace home
