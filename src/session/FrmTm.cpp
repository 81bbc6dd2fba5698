#include "FrmTm.h"

#include "QuestionRecords.h"
#include "SessionState.h"
#include "engine/FrmMain.h"
#include "engine/InputMethod.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/BarLink.h"
#include "shell/FrmIME.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace session {

using namespace engine;
using shell::gScaleX;
using shell::gScaleY;

namespace {

constexpr double kBarRight = 15360;
constexpr double kBarBottom = 9000;
constexpr double kTitleHeight = 450;
constexpr double kStripWidth = 810; // the strip's picture is fixed in pixels, so never scaled
constexpr double kStripHeight = 870;
constexpr double kRow1Top = 15;
constexpr double kRow2Top = 2355;
constexpr double kButtonHeight = 330;
constexpr int kFunctionButtons = 12;
constexpr int kPanelBack = 0xf0;

const QString kShowPicture = QStringLiteral("显示图片");
const QString kHidePicture = QStringLiteral("隐藏图片");
const QString kNotDone = QStringLiteral("(未完成)");
const QString kDone = QStringLiteral("(已完成)");

// Function-button Lefts of members 0 to 7; 8 to 11 share the places of 5, 6, 7 and 3.
constexpr std::array<double, 8> kButtonLefts = {90, 1020, 1950, 3030, 4110, 90, 2010, 3930};

double sx(double twips) {
    return twips * gScaleX;
}
double sy(double twips) {
    return twips * gScaleY;
}

// The strip's face: a blue band with its words over a document and pencil.
QPixmap stripPicture() {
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

} // namespace

FrmTm::FrmTm() : forms::Form(QStringLiteral("FrmTm")) {
    createControls();
    wireHandlers();
}

FrmTm::~FrmTm() = default;

void FrmTm::createControls() {
    const QColor panel(kPanelBack, kPanelBack, kPanelBack);

    FrmZXH = new forms::PictureBox(this, QStringLiteral("FrmZXH"));
    FrmZXH->setPicture(stripPicture());
    FrmZXH->move(0, 0, kStripWidth, kStripHeight);
    FrmZXH->setVisible(false);
    Label2 = new forms::Label(FrmZXH, QStringLiteral("Label2"));
    Label2->move(-120, 0, 855, 255);
    Command2 = new forms::Label(FrmZXH, QStringLiteral("Command2"));

    LblClose = new shell::qlvtButton(this, QStringLiteral("LblClose"));
    LblZXH = new shell::qlvtButton(this, QStringLiteral("LblZXH"));

    FrmSelect = new forms::Frame(this, QStringLiteral("FrmSelect"));
    FrmSelect->setBorderStyle(0);
    FrmSelect->setBackColor(panel);
    CmdSelFH = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelFH"));
    for (int i = 1; i <= kGridButtons; ++i)
        CmTNO.create(i, FrmSelect);
    CmdSelLast = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelLast"));
    CmdSelNext = new shell::qlvtButton(FrmSelect, QStringLiteral("CmdSelNext"));

    FrmKSXX = new forms::Frame(this, QStringLiteral("FrmKSXX"));
    FrmKSXX->setBorderStyle(0);
    FrmKSXX->setBackColor(panel);
    FrmKSXX->setVisible(false);
    CmdKSFH = new shell::qlvtButton(FrmKSXX, QStringLiteral("CmdKSFH"));
    const QStringList fieldNames = {QStringLiteral("姓    名："), QStringLiteral("座 位 号："),
                                    QStringLiteral("场    次："), QStringLiteral("档 案 号："),
                                    QStringLiteral("报考科目："), QStringLiteral("身份证号：")};
    for (int i = 0; i < fieldNames.size(); ++i) {
        forms::Label& field = Label1.create(i, FrmKSXX);
        field.setAutoSize(true);
        field.setCaption(fieldNames[i]);
    }
    auto valueLabel = [this](const QString& name) {
        auto* label = new forms::Label(FrmKSXX, name);
        label->setAutoSize(true);
        return label;
    };
    KsName1 = valueLabel(QStringLiteral("KsName1"));
    KsZWH1 = valueLabel(QStringLiteral("KsZWH1"));
    KsCC1 = valueLabel(QStringLiteral("KsCC1"));
    KsDAH1 = valueLabel(QStringLiteral("KsDAH1"));
    KsKM1 = valueLabel(QStringLiteral("KsKM1"));
    KsSFZ1 = valueLabel(QStringLiteral("KsSFZ1"));
    Image1 = new forms::Image(FrmKSXX, QStringLiteral("Image1"));
    Image1->setStretch(true);
    Image1->setPicture(portraitPicture());

    auto timer = [this](const QString& name, int interval, bool enabled) {
        auto* t = new forms::Timer(this, name);
        t->setInterval(interval);
        t->setEnabled(enabled);
        return t;
    };
    TimKsModel = timer(QStringLiteral("TimKsModel"), 500, true);
    TimeKS = timer(QStringLiteral("TimeKS"), 60000, true);
    TimerREDO = timer(QStringLiteral("TimerREDO"), 100, false);
    TimStartYS = timer(QStringLiteral("TimStartYS"), 100, false);

    FrmZhuYa = new forms::PictureBox(this, QStringLiteral("FrmZhuYa"));
    FrmZhuYa->setBorderStyle(0);
    FrmZhuYa->setBackColor(panel);
    FrmZhuYa->setHeight(4125);
    CmdEn = new shell::qlvtButton(FrmZhuYa, QStringLiteral("CmdEn"));
    for (int i = 0; i < kFunctionButtons; ++i)
        CmdGN.create(i, FrmZhuYa);
    PicUnit = new forms::PictureBox(FrmZhuYa, QStringLiteral("PicUnit"));
    PicUnit->setBorderStyle(0);
    PicUnit->setBackColor(panel);
    LblUnit = new forms::Label(PicUnit, QStringLiteral("LblUnit"));
    LblUnit->setAutoSize(true);
    LblUnit->setCaption(QStringLiteral("未完成的题目:"));
    PTime = new forms::PictureBox(FrmZhuYa, QStringLiteral("PTime"));
    LblTimeJD = new forms::Label(PTime, QStringLiteral("LblTimeJD"));
    LblTimeJD->setBackStyle(1);
    LblTimeJD->setBackColor(QColor(0, 0, 255));
    LblTimeJD->move(0, 0, 0, 255);
    RtbTM = new forms::TextBox(FrmZhuYa, QStringLiteral("RtbTM"), -1, true);
    RtbTM->setLocked(true);
    // The question text wraps at the box's width, so a horizontal bar would never have work to do.
    if (auto* editor = qobject_cast<QAbstractScrollArea*>(RtbTM->editor()))
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Made after the question text, so that it lies over the text's bottom-right corner.
    Image2 = new shell::qlvtButton(FrmZhuYa, QStringLiteral("Image2"));
    LblIME = new forms::Label(FrmZhuYa, QStringLiteral("LblIME"));
    LblIME->setBackStyle(1);
    LblIME->setBackColor(QColor(0, 0, 255));
    LblIME->setForeColor(Qt::white);
    LblIME->setCaption(QStringLiteral("EN"));
    // The button lies on the label's right end and takes the clicks there: a button of the toolkit is
    // a window of its own and always lies above the labels drawn on its panel.
    CmdEn->zOrder(0);
    LblName = new forms::Label(FrmZhuYa, QStringLiteral("LblName"));
    LblTime = new forms::Label(FrmZhuYa, QStringLiteral("LblTime"));
    LblTime->setCaption(QStringLiteral("剩余50分钟"));

    ImgLogo1 = new forms::Image(this, QStringLiteral("ImgLogo1"));
    lblMove = new forms::Label(this, QStringLiteral("lblMove"));
    LblBiao = new forms::Label(this, QStringLiteral("LblBiao"));
    LblBiao->setAutoSize(true);
    LblBiao->setForeColor(Qt::white);
    LblBiao->setFontBold(true);

    mEng = &mIme.addItem(QStringLiteral("mEng"), QStringLiteral("英语（美国）"));
    for (int k = 1; k <= 10; ++k)
        mCn[std::size_t(k)] = &mIme.addItem(QStringLiteral("mCn%1").arg(k), QStringLiteral("中文%1").arg(k));
}

void FrmTm::wireHandlers() {
    CmdGN.onClick = [this](int index) { CmdGN_Click(index); };
    CmTNO.onClick = [this](int index) { CmTNO_Click(index); };
    CmdSelLast->onClick = [this] { CmdSelLast_Click(); };
    CmdSelNext->onClick = [this] { CmdSelNext_Click(); };
    CmdSelFH->onClick = [this] { FrmSelect->setVisible(false); };
    CmdKSFH->onClick = [this] { FrmKSXX->setVisible(false); };
    TimerREDO->onTimer = [this] {
        DqExam();
        TimerREDO->setEnabled(false);
    };
    TimKsModel->onTimer = [this] { TimKsModel_Timer(); };
    TimeKS->onTimer = [this] { TimeKS_Timer(); };
    TimStartYS->onTimer = [this] { TimStartYS_Timer(); };

    LblZXH->onClick = [this] { LblZXH_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command2->onMouseMove = [this](int, int, double, double) { Command2->setBorderStyle(1); };
    FrmZXH->onMouseMove = [this](int, int, double, double) { Command2->setBorderStyle(0); };
    FrmZXH->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        Command2->setBorderStyle(0);
    };
    Label2->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        Command2->setBorderStyle(0);
        bringDesktopBack();
    };
    lblMove->onMouseDown = [this](int button, int, double, double) {
        dragWithLeft(button);
        bringDesktopBack();
    };
    Image2->onClick = [this] { Image2_Click(); };
    auto showWholeList = [this] { LblUnit->setToolTipText(m_unsolvedList); };
    LblUnit->onClick = showWholeList;
    LblUnit->onMouseMove = [showWholeList](int, int, double, double) { showWholeList(); };
    onKeyUp = [this](int&, int) { bringDesktopBack(); };
    PicUnit->onKeyUp = [this](int&, int) { bringDesktopBack(); };
    RtbTM->onClick = [this] { bringDesktopBack(); };
    RtbTM->onKeyUp = [this](int&, int) { bringDesktopBack(); };

    LblIME->onClick = [this] { LblIME_Click(); };
    CmdEn->onClick = [this] { CmdEn_Click(); };
    mEng->onClick = [this] { mIme_Click(0); };
    for (int k = 1; k <= 10; ++k)
        mCn[std::size_t(k)]->onClick = [this, k] { mIme_Click(k); };
}

void FrmTm::formLoad() {
    // Window, background and logo.
    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setWidth(sx(kBarWidth));
    setHeight(sy(kBarHeight));
    shell::loadUiPicture(*this, QStringLiteral("l01046"));
    ImgLogo1->move(sx(60), sy(30));
    shell::loadUiPicture(*ImgLogo1, QStringLiteral("l20067"));

    // Every question of a new session starts at its first step.
    gResumeStep.fill(1);
    setTopmost(true);
    // Provisional: the desktop form docks the bar when it loads.
    move(sx(kBarRight) - Width(), sy(kBarBottom) - Height());

    layOut();

    FrmSelect->setVisible(false);
    FrmKSXX->setVisible(false);
    if (int* state = gQuestionState.at(1); state && !(*state & kStateVisited))
        *state += kStateVisited;
    fillImeMenu(platform::inputMethods().layouts());
    DqExam();
    TimKsModel->setEnabled(true);
}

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

    for (int i = 0; i < kFunctionButtons; ++i) {
        shell::qlvtButton* button = CmdGN[i];
        if (!button)
            continue;
        shell::loadUiPicture(*button, QStringLiteral("l010%1").arg(i, 2, 10, QLatin1Char('0')));
        const bool narrow = i == 0 || i == 1 || i == 4;
        button->move(button->Left(), sy(kRow1Top), sx(narrow ? 720 : 870), sy(kButtonHeight));
    }
    if (gSessionMode == kModeExam) {
        shell::loadUiPicture(*CmdGN[3], QStringLiteral("l01053"));
        shell::loadUiPicture(*CmdGN[11], QStringLiteral("l01054"));
    }
    for (int i = 5; i <= 10; ++i)
        CmdGN[i]->setTop(sy(kRow2Top));
    for (int i = 0; i < int(kButtonLefts.size()); ++i)
        CmdGN[i]->setLeft(sx(kButtonLefts[std::size_t(i)]));
    CmdGN[8]->setLeft(CmdGN[5]->Left());
    CmdGN[9]->setLeft(CmdGN[6]->Left());
    CmdGN[10]->setLeft(CmdGN[7]->Left());
    CmdGN[11]->setLeft(CmdGN[3]->Left());

    Command2->move((FrmZXH->Width() - sx(645)) / 2, sy(270), sx(645), sy(540));

    RtbTM->move(CmdGN[0]->Left(), sy(450), sx(4770), sy(1815));
    RtbTM->setFontSize(11 * gScaleX);

    Image2->move(sx(3720), sy(1800), sx(870), sy(330));
    Image2->setFontSize(9 * gScaleX);
    Image2->setCaption(kShowPicture);
    Image2->setForeColor(Qt::black);
    shell::loadUiPicture(*Image2, QStringLiteral("l01044"));

    LblTime->move(CmdGN[5]->Left(), sy(2760), sx(1215), sy(285));
    PTime->move(sx(1365), LblTime->Top(), sx(2055), LblTime->Height());
    LblName->move(sx(3450), LblTime->Top(), sx(735), LblTime->Height());
    LblIME->move(sx(4230), LblTime->Top(), sx(615), LblTime->Height());
    PicUnit->move(LblTime->Left(), LblTime->Top(), sx(4080), LblTime->Height());
    // Shown in practice, it lies over the clock row's box and labels.
    PicUnit->zOrder(0);
    LblUnit->move(0, 0);

    Image1->move(sx(120), sy(120), sx(1455), sy(1740));
    Label1[0]->move(sx(1680), sy(120));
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

    CmdEn->move(LblIME->Left() + LblIME->Width() - sx(240), LblIME->Top(), sx(240), sy(270));
    shell::loadUiPicture(*CmdEn, QStringLiteral("l01043"));

    gMinutesLeft = kExamMinutes;
    showClock();
    LblName->setCaption(shell::gExamineeName);

    for (int i = 1; i <= kGridButtons; ++i) {
        shell::qlvtButton* number = CmTNO[i];
        number->setCaption(QString::number(i));
        number->setForeColor(Qt::black);
        number->move(sx(60 + ((i - 1) % 10) * 480), sy(150 + ((i - 1) / 10) * 480), sx(450), sy(450));
        shell::loadUiPicture(*number, QStringLiteral("l01030"));
    }
    GridPage = 0;
    const bool paging = gQuestionCount > kGridButtons;
    CmdSelLast->setVisible(paging);
    CmdSelNext->setVisible(paging);
    if (!paging)
        for (int i = qMax(gQuestionCount + 1, 1); i <= kGridButtons; ++i)
            CmTNO[i]->setVisible(false);
    GridLastPage = lastGridPage(gQuestionCount);
    CmdSelFH->move(0, CmTNO[35]->Top() + CmTNO[35]->Height() + sy(540), sx(825), sy(330));
    CmdSelFH->setLeft((FrmSelect->Width() - CmdSelFH->Width()) / 2);
    shell::loadUiPicture(*CmdSelFH, QStringLiteral("l01045"));
    CmdSelLast->move(CmdSelFH->Left() - 1.5 * CmdSelFH->Width(), CmdSelFH->Top(), CmdSelFH->Width(),
                     CmdSelFH->Height());
    shell::loadUiPicture(*CmdSelLast, QStringLiteral("l01047"));
    CmdKSFH->move(CmdSelFH->Left(), CmdSelFH->Top(), CmdSelFH->Width(), CmdSelFH->Height());
    shell::loadUiPicture(*CmdKSFH, QStringLiteral("l01045"));
    CmdSelNext->move(CmdSelFH->Left() + 1.5 * CmdSelFH->Width(), CmdSelFH->Top(), CmdSelFH->Width(),
                     CmdSelFH->Height());
    shell::loadUiPicture(*CmdSelNext, QStringLiteral("l01048"));
}

void FrmTm::fillImeMenu(const QList<platform::KeyboardLayout>& layouts) {
    ImeEntryCount = 1;
    ImeLayouts.fill(0);
    m_described.fill(false);
    const int n = int(qMin<qsizetype>(layouts.size(), kMaxLayouts));
    m_layoutCount = n;
    for (int p = 0; p < n; ++p) {
        ImeLayouts[std::size_t(p)] = layouts[p].handle;
        const QString description = layouts[p].description.section(QChar(0), 0, 0);
        m_described[std::size_t(p)] = !description.isEmpty();
        if (description.isEmpty()) {
            mEng->setCaption(QStringLiteral("英语（美国）"));
            continue;
        }
        if (ImeEntryCount >= 1 && ImeEntryCount <= 10)
            mCn[std::size_t(ImeEntryCount)]->setCaption(description);
        ++ImeEntryCount;
    }
    for (int k = 2; k <= 10; ++k)
        mCn[std::size_t(k)]->setVisible(ImeEntryCount > k);
}

quint32 FrmTm::imeEntryLayout(int entry) const {
    if (entry == 0) {
        for (int p = 0; p < m_layoutCount; ++p)
            if (!m_described[std::size_t(p)])
                return ImeLayouts[std::size_t(p)];
        return ImeLayouts[0];
    }
    int k = 0;
    for (int p = 0; p < m_layoutCount; ++p)
        if (m_described[std::size_t(p)] && ++k == entry)
            return ImeLayouts[std::size_t(p)];
    // Only mCn1 shows without a described layout; it stands for the second layout of the list.
    return entry == 1 ? ImeLayouts[1] : 0;
}

void FrmTm::LblIME_Click() {
    if (!shell::gUseIme)
        return;
    // The menu opens above the label, its right edge at the label's left edge. It is lifted by its
    // own height, so it clears the label whatever the height of its entries.
    forms::popupMenu(mIme, this, FrmZhuYa->Left() + LblIME->Left(), FrmZhuYa->Top() + LblIME->Top(),
                     forms::kPopupRightAlign | forms::kPopupAbove);
}

void FrmTm::mIme_Click(int entry) {
    gImeLayout = imeEntryLayout(entry);
    bringDesktopBack();
    FrmMain& desk = forms::form<FrmMain>();
    forms::TextBox* box = desk.Text1;
    // A hidden or disabled box cannot take the focus; the next box that gets it switches the layout.
    if (!box->isVisible() || !box->isEnabled())
        return;
    desk.raiseWindows();
    // The box keeps its focus while another window is used, so getting it back raises no GotFocus;
    // the choice then runs the box's focus handler itself, as the focus arriving would.
    if (desk.focusWidget() == box->editor())
        desk.Text1_GotFocus();
    else
        box->setFocus();
}

void FrmTm::CmdEn_Click() {
    LblZXH_Click();
    // The dialog brings the bar back from its strip when it closes.
    forms::form<shell::FrmIME>().showModal();
}

int FrmTm::lastGridPage(int questionCount) {
    return questionCount / kGridButtons - (questionCount % kGridButtons == 0 ? 1 : 0);
}

std::optional<QString> FrmTm::captionFor(int q) {
    const QString m = shell::gModuleName.left(2);
    const QString n = QString::number(q);
    const QString count = QString::number(gQuestionCount);
    const long long value = static_cast<long long>(platform::val(gQuestionCodes.value(q)));
    const QString c = (QStringLiteral("0000") + QString::number(value + 100)).right(4);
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
    m_unsolvedList = engine::unsolvedList();
    const QWidget* box = PicUnit->widget();
    const int boxLeft = box->mapToGlobal(QPoint(0, 0)).x();
    int right = boxLeft + box->width();
    if (LblIME->widget()->isVisible())
        right = std::min(right, LblIME->widget()->mapToGlobal(QPoint(0, 0)).x());
    const int room = right - boxLeft - LblUnit->widget()->x();
    const QFontMetrics metrics(LblUnit->widget()->font());
    QString shown = m_unsolvedList;
    if (metrics.horizontalAdvance(shown) > room) {
        const QString more = QStringLiteral(" …");
        const QStringList entries = m_unsolvedList.split(u' ');
        shown = entries.first();
        for (qsizetype i = 1; i < entries.size(); ++i) {
            const QString longer = shown + u' ' + entries[i];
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
        gIndexLine = lines->value(qBound(1, q, int(lines->size())) - 1);
        // The text box breaks lines at a line feed alone.
        RtbTM->setText(gIndexLine.mid(6).replace(u'|', u'\n'));
    }

    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    Image2->setVisible(false);
    if (gIndexLine.mid(6).startsWith(QStringLiteral("picture")))
        showPictureQuestion(gIndexLine);

    restoreDesktopPictures(q);
    FrmMain& desk = forms::form<FrmMain>();
    desk.startQuestion();

    if (const auto caption = captionFor(q))
        LblBiao->setCaption(*caption);
    showUnsolvedList();
    if (int* state = gQuestionState.at(q); state && !(*state & kStateVisited))
        *state += kStateVisited;
    gStepNo = gResumeStep.value(q);
    if (gSessionMode != kModeExam)
        gSessionMode = kModePractice;
    setFlagButtons(q);
    if (gSessionKind == kKindFixedPaper && gSessionMode == kModePractice)
        TimKsModel->setEnabled(true);

    desk.setWindowState(0);
    desk.show();
}

void FrmTm::showPictureQuestion(const QString& line) {
    const QString name = line.mid(13, 6);
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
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
    CmdGN[3]->setVisible(!flagged);
    CmdGN[11]->setVisible(flagged);
}

void FrmTm::dqYeMian() {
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
        if ((state & kStateFlagged) && !shell::loadUiPicture(*number, QStringLiteral("l01032")))
            return;
        FrmSelect->setVisible(true);
        FrmSelect->raise();
        number->setVisible(true);
    }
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
        gResumeStep.set(q, 1);
        DqExam();
        break;
    case 3:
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
    GridPage = qMax(qMin(GridPage + 1, GridLastPage), 0);
    dqYeMian();
}

void FrmTm::TimKsModel_Timer() {
    PicUnit->setVisible(gSessionMode != kModeExam);
    const bool practice = PicUnit->Visible();
    for (int i = 5; i <= 7; ++i)
        CmdGN[i]->setVisible(practice);
    for (int i = 8; i <= 10; ++i)
        CmdGN[i]->setVisible(!practice);
    TimKsModel->setEnabled(false);
}

void FrmTm::showClock() {
    LblTime->setCaption(QStringLiteral("剩余%1分钟").arg(gMinutesLeft));
    LblTimeJD->setWidth((kExamMinutes - gMinutesLeft) * PTime->Width() / kExamMinutes);
}

void FrmTm::TimeKS_Timer() {
    // The clock counts only in an examination; any other session stops it at its first tick.
    if (!isExamKind(gSessionKind)) {
        TimeKS->setEnabled(false);
        return;
    }
    gMinutesLeft = qMax(gMinutesLeft - 1, 0);
    showClock();
    if (gMinutesLeft > 0)
        return;
    // Off before the time-up's dialogs: they are modal, and the clock must not tick again under them.
    TimeKS->setEnabled(false);
    if (gTimeUp)
        gTimeUp();
}

void FrmTm::StartDemo() {
    if (forms::isLoaded<shell::FrmPicture>())
        forms::form<shell::FrmPicture>().setVisible(false);
    Image2->setCaption(kShowPicture);
    shell::gDemoRunning = true;
    if (const auto lines = platform::TextFile::readAllKept(gIndexFile); lines && !lines->isEmpty())
        gIndexLine = lines->value(qBound(1, gQuestionNo, int(lines->size())) - 1);
    // The demonstration's question note is copied from here as stored: a "|" stays a "|".
    const QString text = gIndexLine.mid(6);
    RtbTM->setText(text);
    Image2->setVisible(false);
    if (text.startsWith(QStringLiteral("picture"))) {
        const QString name = text.mid(7, 6);
        if (platform::isSafeName(name, 6))
            shell::loadUiPicture(*forms::form<shell::FrmPicture>().Image1, name);
        Image2->setCaption(kShowPicture);
        RtbTM->setText(text.mid(13));
        Image2->setVisible(true);
    }
    TimStartYS->setEnabled(true);
}

void FrmTm::TimStartYS_Timer() {
    // The second tick: the click (and the warning's modal loop) that started the hand-over has ended.
    if (++DemoStartTicks < 2)
        return;
    DemoStartTicks = 0;
    TimStartYS->setEnabled(false);
    FrmMain* desk = forms::isLoaded<FrmMain>() ? &forms::form<FrmMain>() : nullptr;
    if (desk) {
        // The hidden desktop takes no part while the demonstration plays: no scene build, no
        // auto-advance and no hint frames of its own may run meanwhile.
        for (forms::Timer* timer : {desk->Timer2, desk->Timer3, desk->TimerDisFK})
            timer->setEnabled(false);
    }
    shell::gDemoRunning = true;
    // The demonstration is loaded and shown first, the desktop and the bar hidden after it, so that
    // the screen never shows a moment without a window of the program while it loads.
    if (gShowDemo)
        gShowDemo();
    // A demonstration that has already ended has handed the windows back.
    if (!shell::gDemoRunning)
        return;
    if (desk && forms::isLoaded<FrmMain>())
        desk->setVisible(false);
    setVisible(false);
}

void FrmTm::LblZXH_Click() {
    setWidth(FrmZXH->Width());
    setHeight(FrmZXH->Height());
    if (forms::isLoaded<FrmMain>()) {
        const FrmMain& desk = forms::form<FrmMain>();
        move(desk.Left(), desk.Top() + desk.Height() - Height());
    }
    FrmZXH->setVisible(true);
    FrmZXH->raise();
}

void FrmTm::Command2_Click() {
    bringDesktopBack();
    setWidth(sx(kBarWidth));
    setHeight(sy(kBarHeight));
    if (forms::isLoaded<FrmMain>()) {
        const FrmMain& desk = forms::form<FrmMain>();
        move(desk.Left() + desk.Width() - Width(), desk.Top() + desk.Height() - Height());
    }
    FrmZXH->setVisible(false);
}

void FrmTm::Image2_Click() {
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
    if (Image2->Caption() != kShowPicture) {
        window.setVisible(false);
        Image2->setCaption(kShowPicture);
        return;
    }
    window.show();
    window.Timer1->setEnabled(true);
    Image2->setCaption(kHidePicture);
}

void FrmTm::bringDesktopBack() {
    FrmMain& desk = forms::form<FrmMain>();
    desk.setWindowState(0);
    desk.show();
}

void FrmTm::dragWithLeft(int button) {
    if (button == 1)
        beginDrag();
}

void FrmTm::formUnload(bool& cancel) {
    // Other forms unload the bar only when a session ends; only a close by hand is refused (below).
    cancel = false;
}

void FrmTm::closeEvent(QCloseEvent* event) {
    // Closing the bar by hand during a session would strand the desktop without its questions.
    if (!gBarMayUnload) {
        event->ignore();
        return;
    }
    forms::Form::closeEvent(event);
}

void FrmTm::writeLearnedFlags() {
    if (gSessionKind == kKindUnitAll) {
        QStringList rows = QuestionRecords::readLearned();
        QString row;
        for (int i = 1; i <= gQuestionCount && i <= kMaxQuestions; ++i)
            row += QuestionRecords::isSolved(i) ? u'T' : u'F';
        while (rows.size() <= shell::gSetNo)
            rows += QString();
        if (shell::gSetNo >= 0)
            rows[shell::gSetNo] = row;
        QuestionRecords::writeLearned(rows, gUnitCount);
    } else if (gSessionKind == kKindUnitNotLearned) {
        QStringList rows = QuestionRecords::readLearned();
        while (rows.size() <= gPaperSlot)
            rows += QString();
        if (gPaperSlot < 0)
            return;
        for (int i = 1; i <= gQuestionCount && i <= kMaxQuestions; ++i)
            if (QuestionRecords::isSolved(i))
                rows[gPaperSlot] = QuestionRecords::markedAt(
                    rows[gPaperSlot], int(static_cast<long long>(platform::val(gQuestionCodes.value(i))) % 100));
        QuestionRecords::writeLearned(rows, gUnitCount);
    }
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
        writeLearnedFlags();
    if (solved && (kind == kKindFlaggedAll || kind == kKindFlaggedNotReviewed))
        QuestionRecords::markReviewed(QuestionRecords::List::Flagged);
    if (solved && (kind == kKindWrongAll || kind == kKindWrongNotReviewed))
        QuestionRecords::markReviewed(QuestionRecords::List::Wrong);
    // A flagged-question session lists all its questions already.
    if (kind != kKindFlaggedAll && kind != kKindFlaggedNotReviewed && kind != kKindFlaggedReviewed)
        QuestionRecords::addFlagged();
    QuestionRecords::removeUnflagged();
    if (kind == kKindPaperWrong && solved) {
        const QString prompt =
            QStringLiteral("本次答对的题目要从“错题复习”中去掉吗？\r\n如果你认为掌握的还不太好，建议你"
                           "点“否”，把它们保留在错题记录中。");
        if (forms::msgBox(prompt, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) == forms::vbYes)
            QuestionRecords::prunePaperWrong(gPaperSlot);
    }

    TimeKS->setEnabled(false);
    TimStartYS->setEnabled(false);
    TimerREDO->setEnabled(false);

    gBarMayUnload = true;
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

void showBar() {
    install();
    FrmTm& bar = forms::form<FrmTm>();
    bar.TimerREDO->setEnabled(true);
    bar.TimKsModel->setEnabled(true);
    bar.show();
    FrmMain& desk = forms::form<FrmMain>();
    desk.show();
    desk.raiseWindows();
}

void install() {
    engine::Neighbours& n = engine::neighbours();
    n.frmTm = [] { return static_cast<forms::Form*>(&forms::form<FrmTm>()); };
    n.showUnsolvedList = [] { forms::form<FrmTm>().showUnsolvedList(); };
    n.LblBiao = [] { return forms::form<FrmTm>().LblBiao; };

    engine::InputMethod& ime = engine::inputMethod();
    ime.useIme = [] { return shell::gUseIme; };
    ime.layout = [] { return gImeLayout; };
    // Until a layout is chosen in the bar the boxes leave the keyboard as the user set it.
    ime.activate = [](quint32 layout) {
        if (layout != 0)
            platform::inputMethods().activate(layout);
    };
    shell::gRestoreQuestionBar = [] {
        if (forms::isLoaded<FrmTm>())
            forms::form<FrmTm>().Command2_Click();
    };
}

} // namespace session
