// The question bar's layout on the scaled twips grid and its drawn pictures.

#include "FrmTm.h"

#include "FrmTmParts.h"
#include "SessionState.h"
#include "engine/Session.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QPainter>

namespace session {

using namespace engine;
using namespace frmtm;

namespace {

// The title strip's height: lblMove covers it, and the three panels start just below it.
constexpr double kTitleHeight = 450;
constexpr double kRow1Top = 15;
constexpr double kRow2Top = 2355;
constexpr double kButtonHeight = 330;

// Function-button Lefts of members 0 to 7; 8 to 11 share the places of 5, 6, 7 and 3.
constexpr std::array<double, 8> kButtonLefts = {90, 1020, 1950, 3030, 4110, 90, 2010, 3930};

} // namespace

namespace frmtm {

// The strip's face: a blue band with its words over a document and pencil.
QPixmap stripPicture() {
    // The strip picture is 54 by 58 pixels, and its blue band takes the top 17 rows.
    QPixmap pixmap(54, 58);
    pixmap.fill(QColor(kPanelBack, kPanelBack, kPanelBack));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(0, 0, 54, 17), QColor(0x00, 0x54, 0xe3));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 54, 17), Qt::AlignCenter, QStringLiteral("显示题框"));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(15.5, 22.5, 20, 28));
    for (int y = 28; y <= 44; y += 5)
        p.drawLine(19, y, 31, y);
    p.setPen(QPen(QColor(0xd0, 0x8a, 0x10), 3));
    p.drawLine(QPointF(42, 26), QPointF(30, 46));
    return pixmap;
}

// The placeholder portrait: a graduate's silhouette in a square cap with a rolled certificate.
QPixmap portraitPicture() {
    QPixmap pixmap(138, 188);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x2e, 0x8b, 0x3a);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QRectF(44, 48, 50, 56));                               // head
    p.drawPolygon(QPolygonF({{30, 44}, {69, 28}, {108, 44}, {69, 58}})); // cap board
    p.drawRoundedRect(QRectF(18, 112, 102, 76), 30, 30);                 // shoulders
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(74, 140, 40, 12), 5, 5); // certificate
    return pixmap;
}

} // namespace frmtm

// Places every control on the twips grid scaled by sx and sy (twips times gScaleX or gScaleY), so
// with gScaleX 1.5 a 390-twip offset becomes 585 pixels. The close and minimise buttons are
// anchored to the bar's width w: LblClose sits 390 twips in from the right edge and LblZXH 795, so
// the two 330-twip buttons have a 75-twip gap between them.
void FrmTm::layOut() {
    const double w = Width();
    for (forms::Label* label : {LblUnit, LblTime, LblIME, LblName})
        label->setFontSize(9 * gScaleX);

    LblBiao->move(sx(510), sy(90));
    LblBiao->setFontSize(10 * gScaleX);
    lblMove->move(0, 0, w, sy(kTitleHeight));
    LblClose->move(w - sx(390), sy(30), sx(330), sy(330));
    shell::loadUiPicture(*LblClose, QStringLiteral("l20003"));
    LblZXH->move(w - sx(795), sy(30), sx(330), sy(330));
    shell::loadUiPicture(*LblZXH, QStringLiteral("l20002"));

    FrmSelect->move(0, sy(kTitleHeight), w, sy(4035));
    FrmKSXX->move(0, sy(kTitleHeight), w, sy(4035));
    FrmZhuYa->move(0, sy(kTitleHeight));
    FrmZhuYa->setWidth(w);
    FrmZXH->move(0, 0);

    // Button i loads the picture named by its two-digit index, so button 3 loads l01003. Buttons
    // 0, 1 and 4 are 720 twips wide and the rest 870.
    for (int i = 0; i < kFunctionButtons; ++i) {
        shell::qlvtButton* button = CmdGN[i];
        if (!button)
            continue;
        shell::loadUiPicture(*button, QStringLiteral("l010%1").arg(i, 2, 10, QLatin1Char('0')));
        const bool narrow = i == 0 || i == 1 || i == 4;
        button->move(button->Left(), sy(kRow1Top), sx(narrow ? 720 : 870), sy(kButtonHeight));
    }
    // In exam mode, buttons 3 and 11 load their own pictures in place of the shared ones.
    if (gSessionMode == kModeExam) {
        shell::loadUiPicture(*CmdGN[3], QStringLiteral("l01053"));
        shell::loadUiPicture(*CmdGN[11], QStringLiteral("l01054"));
    }
    // Buttons 5 to 10 move to the second row, and 0 to 4 and 11 stay on the first.
    for (int i = 5; i <= 10; ++i)
        CmdGN[i]->setTop(sy(kRow2Top));
    for (int i = 0; i < int(kButtonLefts.size()); ++i)
        CmdGN[i]->setLeft(sx(kButtonLefts[std::size_t(i)]));
    // These copy the Lefts of 5, 6, 7 and 3, so they must run after the table has set those.
    CmdGN[8]->setLeft(CmdGN[5]->Left());
    CmdGN[9]->setLeft(CmdGN[6]->Left());
    CmdGN[10]->setLeft(CmdGN[7]->Left());
    CmdGN[11]->setLeft(CmdGN[3]->Left());

    // Centres Command2 in the strip: its left is half of the strip's width minus the scaled 645
    // twips.
    Command2->move((FrmZXH->Width() - sx(645)) / 2, sy(270), sx(645), sy(540));

    // The question text lines up with CmdGN[0], which is at 90 twips once the table has run.
    RtbTM->move(CmdGN[0]->Left(), sy(450), sx(4770), sy(1815));
    RtbTM->setFontSize(11 * gScaleX);

    Image2->move(sx(3720), sy(1800), sx(870), sy(330));
    Image2->setFontSize(9 * gScaleX);
    Image2->setCaption(kShowPicture);
    Image2->setForeColor(Qt::black);
    shell::loadUiPicture(*Image2, QStringLiteral("l01044"));

    // LblTime is placed first because PTime, LblName and LblIME take its Top and Height.
    LblTime->move(CmdGN[5]->Left(), sy(2760), sx(1215), sy(285));
    PTime->move(sx(1365), LblTime->Top(), sx(2055), LblTime->Height());
    LblName->move(sx(3450), LblTime->Top(), sx(735), LblTime->Height());
    LblIME->move(sx(4230), LblTime->Top(), sx(615), LblTime->Height());
    // The unsolved strip runs from 90 to 4170 twips, so it ends just short of LblIME at 4230.
    PicUnit->move(LblTime->Left(), LblTime->Top(), sx(4080), LblTime->Height());
    // Shown in practice, it lies over the clock row's box and labels.
    PicUnit->zOrder(0);
    LblUnit->move(0, 0);

    Image1->move(sx(120), sy(120), sx(1455), sy(1740));
    Label1[0]->move(sx(1680), sy(120));
    // Each caption sits 315 twips below the one before it, so Label1[5] has a top of sy(120) plus
    // five times sy(315).
    for (int i = 1; i <= 5; ++i)
        Label1[i]->move(Label1[0]->Left(), Label1[i - 1]->Top() + sy(315));
    forms::Label* values[] = {KsName1, KsZWH1, KsCC1, KsDAH1, KsKM1, KsSFZ1};
    Label1[0]->setFontSize(9 * gScaleX);
    for (int i = 0; i < 6; ++i) {
        Label1[i]->setFontSize(Label1[0]->FontSize());
        values[i]->move(sx(2640), Label1[i]->Top());
        values[i]->setFontSize(Label1[i]->FontSize());
    }
    KsName1->setCaption(shell::gExamineeName);
    KsZWH1->setCaption(gSeatNo);
    KsCC1->setCaption(gSittingNo);
    KsDAH1->setCaption(gArchiveNo);
    KsKM1->setCaption(shell::gModuleName);
    KsSFZ1->setCaption(gIdNumber);

    // CmdEn is 240 twips wide, and its right edge lines up with LblIME's right edge.
    CmdEn->move(LblIME->Left() + LblIME->Width() - sx(240), LblIME->Top(), sx(240), sy(270));
    shell::loadUiPicture(*CmdEn, QStringLiteral("l01043"));

    // The clock starts with the full exam time before its row is first drawn.
    gMinutesLeft = kExamMinutes;
    showClock();
    LblName->setCaption(shell::gExamineeName);

    // The grid has ten columns and four rows with a 480-twip pitch. For example, button 23 is in
    // column 2 and row 2, so it goes at sx(1020), sy(1110).
    for (int i = 1; i <= kGridButtons; ++i) {
        shell::qlvtButton* number = CmTNO[i];
        number->setCaption(QString::number(i));
        number->setForeColor(Qt::black);
        number->move(sx(60 + ((i - 1) % 10) * 480), sy(150 + ((i - 1) / 10) * 480), sx(450), sy(450));
        shell::loadUiPicture(*number, QStringLiteral("l01030"));
    }
    GridPage = 0;
    // With 40 or fewer questions the page arrows hide, and so do the buttons past gQuestionCount.
    // The qMax keeps the loop starting at 1, so with no questions every button hides.
    const bool paging = gQuestionCount > kGridButtons;
    CmdSelLast->setVisible(paging);
    CmdSelNext->setVisible(paging);
    if (!paging)
        for (int i = qMax(gQuestionCount + 1, 1); i <= kGridButtons; ++i)
            CmTNO[i]->setVisible(false);
    GridLastPage = lastGridPage(gQuestionCount);
    // The return button sits 540 twips below the bottom of button 35, which is in the last grid
    // row, and is centred in FrmSelect.
    CmdSelFH->move(0, CmTNO[35]->Top() + CmTNO[35]->Height() + sy(540), sx(825), sy(330));
    CmdSelFH->setLeft((FrmSelect->Width() - CmdSelFH->Width()) / 2);
    shell::loadUiPicture(*CmdSelFH, QStringLiteral("l01045"));
    // The previous and next arrows sit one and a half widths to either side of CmdSelFH, which
    // leaves half a width between each pair. CmdKSFH takes the same place in the examinee panel.
    CmdSelLast->move(CmdSelFH->Left() - 1.5 * CmdSelFH->Width(), CmdSelFH->Top(), CmdSelFH->Width(),
                     CmdSelFH->Height());
    shell::loadUiPicture(*CmdSelLast, QStringLiteral("l01047"));
    CmdKSFH->move(CmdSelFH->Left(), CmdSelFH->Top(), CmdSelFH->Width(), CmdSelFH->Height());
    shell::loadUiPicture(*CmdKSFH, QStringLiteral("l01045"));
    CmdSelNext->move(CmdSelFH->Left() + 1.5 * CmdSelFH->Width(), CmdSelFH->Top(), CmdSelFH->Width(),
                     CmdSelFH->Height());
    shell::loadUiPicture(*CmdSelNext, QStringLiteral("l01048"));
}

} // namespace session
