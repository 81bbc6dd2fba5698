/*
 * Builds the mock login's two pages in code and runs them with two timers. Timer1 shows the entry
 * page once after load. The login click stores the normalised entries and some fixed values in the
 * session globals and shows them on the confirmation page. Timer2 then grows the progress strip
 * until it ends the login and opens the session windows. The seat number is kept as two characters
 * and the identity number as eighteen, and the close box and the exit area share one yes/no
 * question that returns to the home form.
 */
#include "FrmLogon.h"

#include "ExamWindows.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "home/SessionStart.h"
#include "home/SessionWindows.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

namespace exam {

using shell::gScaleX;
using shell::gScaleY;

namespace {

// Both pages have this size in twips; Timer1 puts them at the same spot, so switching pages is
// only a matter of visibility.
constexpr double kPageWidth = 12000;
constexpr double kPageHeight = 9000;
constexpr double kStripStep = 1500; // the progress strip grows this much a tick
constexpr int kBackspace = 8;
const QString kFont = QStringLiteral("宋体");

} // namespace

FrmLogon::FrmLogon() : forms::Form(QStringLiteral("FrmLogon")) {
    createControls();
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer2->onTimer = [this] { Timer2_Timer(); };
    TxtSFZ->onKeyPress = [this](int& keyAscii) { TxtSFZ_KeyPress(keyAscii); };
    CmdLog->onClick = [this] { CmdLog_Click(); };
    CmdExit->onClick = [this] { CmdExit_Click(); };
}

void FrmLogon::createControls() {
    setBackColor(QColor(64, 128, 128));
    const QColor page(246, 249, 254);
    auto makePage = [this, &page](const QString& name) {
        auto* box = new forms::PictureBox(this, name);
        box->setBackColor(page);
        box->move(0, 0, kPageWidth, kPageHeight);
        return box;
    };
    Picture1 = makePage(QStringLiteral("Picture1"));
    Picture2 = makePage(QStringLiteral("Picture2"));

    // Both boxes are made on the entry page at a placeholder spot; formLoad moves them to their
    // scaled places and keeps this size.
    auto makeBox = [this](const QString& name, int maxLength, const QString& text) {
        auto* box = new forms::TextBox(Picture1, name);
        box->setFontName(kFont);
        box->setFontSize(12);
        box->setFontBold(true);
        box->setMaxLength(maxLength);
        box->setText(text);
        box->move(0, 0, 3255, 360);
        return box;
    };
    // The seat box takes three characters, though seatNumber keeps only the last two: 123 is
    // stored as 23.
    TxtZwh = makeBox(QStringLiteral("TxtZwh"), 3, QStringLiteral("18"));
    TxtSFZ = makeBox(QStringLiteral("TxtSFZ"), 18, kSampleId);

    // The areas are labels, so they get the hand pointer only when the picture loaded; pointer 99
    // shows the icon set just before it.
    const auto hand = loginPointer();
    auto makeArea = [this, &hand](const QString& name) {
        auto* area = new forms::Label(Picture1, name);
        area->move(0, 0, 1335, 495);
        if (hand) {
            area->setMouseIcon(*hand);
            area->setMousePointer(99);
        }
        return area;
    };
    CmdLog = makeArea(QStringLiteral("CmdLog"));
    CmdExit = makeArea(QStringLiteral("CmdExit"));

    auto makeValue = [this](const QString& name) {
        auto* label = new forms::Label(Picture2, name);
        label->setAutoSize(true);
        label->setFontName(kFont);
        label->setFontSize(12);
        label->setFontBold(true);
        return label;
    };
    LblName = makeValue(QStringLiteral("LblName"));
    LblZwh = makeValue(QStringLiteral("LblZwh"));
    LblCC = makeValue(QStringLiteral("LblCC"));
    LblKm = makeValue(QStringLiteral("LblKm"));
    LblSfz = makeValue(QStringLiteral("LblSfz"));
    LblDah = makeValue(QStringLiteral("LblDah"));
    LblDate = makeValue(QStringLiteral("LblDate"));

    // LJD starts 255 twips wide inside its track P2, and Timer2 widens it until it passes P2's
    // width.
    P2 = new forms::PictureBox(Picture2, QStringLiteral("P2"));
    P2->setHeight(180);
    LJD = new forms::Label(P2, QStringLiteral("LJD"));
    LJD->setBackStyle(1);
    LJD->setBackColor(QColor(0, 0, 255));
    LJD->move(0, 0, 255, 375);

    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer2 = new forms::Timer(this, QStringLiteral("Timer2"));
    Timer2->setInterval(100);
    // Timer2 stays off until CmdLog_Click; closeRequested reads its Enabled flag to tell whether
    // the strip is running.
    Timer2->setEnabled(false);
}

// Example: the entry " 7 " trims to 7, becomes 007 and keeps 07; an empty entry gives 00.
QString FrmLogon::seatNumber(const QString& entry) {
    return (QStringLiteral("00") + platform::trimSpaces(entry)).right(2);
}

QString FrmLogon::idNumber(const QString& entry) {
    // The filler is prepended and the last 18 characters are kept, so the entry 123 ends up as
    // fifteen zeros followed by 123, and a longer entry loses its front.
    return (kIdFiller + platform::trimSpaces(entry)).right(18);
}

bool FrmLogon::idKeyAccepted(int keyAscii, int length) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace)
        return true;
    // Length is the count before the key: from 17 held characters on, an X is taken, while at 16
    // it is refused. Every other key is refused.
    return (keyAscii == 'X' || keyAscii == 'x') && length >= 17;
}

void FrmLogon::formLoad() {
    if (const auto icon = forms::loadPicture(shell::uiPicturePath(QStringLiteral("l62011"))))
        setIcon(*icon);
    setWindowState(2);
    // Positions are design coordinates scaled by gScaleX and gScaleY; each column reuses its first
    // control's scaled Left, so the column stays aligned.
    TxtZwh->move(5070 * gScaleX, 4440 * gScaleY);
    TxtSFZ->move(TxtZwh->Left(), 4905 * gScaleY);
    CmdLog->move(4275 * gScaleX, 5640 * gScaleY);
    CmdExit->move(6660 * gScaleX, 5640 * gScaleY);
    LblName->move(4080 * gScaleX, 2610 * gScaleY);
    LblZwh->move(LblName->Left(), 2940 * gScaleY);
    LblCC->move(LblName->Left(), 3300 * gScaleY);
    LblKm->move(2505 * gScaleX, 4215 * gScaleY);
    LblSfz->move(LblKm->Left(), 4590 * gScaleY);
    LblDah->move(LblKm->Left(), 4950 * gScaleY);
    LblDate->move(LblKm->Left(), 5250 * gScaleY);
    P2->move(1110 * gScaleX, 7980 * gScaleY);
    P2->setWidth(10335 * gScaleX);
    shell::loadUiPicture(*Picture1, QStringLiteral("9l0056"));
    shell::loadUiPicture(*Picture2, QStringLiteral("9l0057"));
    // The session start has set the files already; the login derives them again for itself.
    home::setSessionFiles();
    Timer1->setEnabled(true);
}

void FrmLogon::Timer1_Timer() {
    // Runs for one tick only: the timer disables itself after showing the entry page and focusing
    // the seat box.
    Picture1->move(0, 0);
    Picture2->move(Picture1->Left(), Picture1->Top());
    Picture1->setVisible(true);
    Picture2->setVisible(false);
    Timer1->setEnabled(false);
    TxtZwh->editor()->setFocus();
}

void FrmLogon::TxtSFZ_KeyPress(int& keyAscii) {
    // A zero keyAscii swallows the key.
    if (!idKeyAccepted(keyAscii, int(TxtSFZ->Text().size())))
        keyAscii = 0;
}

void FrmLogon::CmdLog_Click() {
    session::gBarMayUnload = false;
    session::gSeatNo = seatNumber(TxtZwh->Text());
    // The sitting and archive numbers are fixed, not taken from the form.
    session::gSittingNo = QStringLiteral("18");
    session::gIdNumber = idNumber(TxtSFZ->Text());
    session::gArchiveNo = QStringLiteral("888888");
    LblName->setCaption(shell::gExamineeName);
    LblZwh->setCaption(session::gSeatNo);
    LblCC->setCaption(session::gSittingNo);
    LblKm->setCaption(shell::gModuleName);
    LblSfz->setCaption(session::gIdNumber);
    LblDah->setCaption(session::gArchiveNo);
    LblDate->setCaption(platform::clock().now().toString(QStringLiteral("yyyy年MM月dd日")));
    Picture1->setVisible(false);
    Picture2->setVisible(true);
    Timer2->setEnabled(true);
}

void FrmLogon::Timer2_Timer() {
    // Each tick adds one scaled step; the session starts on the first tick where the strip is
    // wider than the track, not merely equal to it.
    LJD->setWidth(LJD->Width() + kStripStep * gScaleX);
    if (!(LJD->Width() > P2->Width()))
        return;
    // The login leaves the screen only once the bar and the desktop show.
    const forms::WindowHandOver handOver;
    unload();
    // The start time and the first question number are set before showSessionWindows is called.
    session::gExamStartTime = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    engine::gQuestionNo = 1;
    home::showSessionWindows(true);
}

void FrmLogon::closeRequested() {
    // Before the login the close is the exit button's question; once the strip runs there is no
    // way back, and the examination starts when it is full.
    if (!Timer2->Enabled())
        CmdExit_Click();
}

void FrmLogon::CmdExit_Click() {
    const int answer = forms::msgBox(QStringLiteral("确实要退出考试系统吗？"),
                                     forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2,
                                     shell::gInfo[0] + QStringLiteral("衡鉴电脑科"));
    if (answer != forms::vbYes)
        return;
    // The login leaves the screen only once the home form shows.
    const forms::WindowHandOver handOver;
    unload();
    session::gReturnButton = 0;
    // When no gShowHome is set, the exit only unloads the login.
    if (session::gShowHome)
        session::gShowHome();
}

} // namespace exam
