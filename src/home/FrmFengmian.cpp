// The home form's frame: its controls, the load, the views and the button dispatch.

#include "FrmFengmian.h"

#include "Guarded.h"
#include "HomeFiles.h"
#include "HomeGlobals.h"
#include "SessionSlot.h"
#include "SessionStart.h"
#include "engine/Session.h"
#include "forms/CursorFile.h"
#include "forms/Picture.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "forms/WebBrowser.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/App.h"
#include "shell/ErrorReport.h"
#include "shell/FrmAbout.h"
#include "shell/FrmUpdata.h"
#include "shell/Globals.h"
#include "shell/HomeLink.h"
#include "shell/QlMsgBox.h"
#include "shell/UiPicture.h"
#include "session/SessionState.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace home {

using namespace shell;

namespace {

constexpr double kFormWidth = 12000;
constexpr double kFormHeight = 9000;
constexpr double kTopBarHeight = 1650;
constexpr double kPageHeight = 6900;
constexpr int kReturnInterval = 100;

// The built-in links that replace entries 1 to 4 of the product information when entry 26 asks
// for them: two web pages, two chat pages. Placeholders: the program names no real server.
const QString kBuiltInLinks[] = {
    QStringLiteral("https://www.example.com/"),
    QStringLiteral("https://www.example.com/xp/"),
    QStringLiteral("https://www.example.com/chat/1"),
    QStringLiteral("https://www.example.com/chat/2"),
};

// The advert file's three lines: text, colour, link.
struct Advert {
    QString text;
    double colour = 0;
    QString link;
};

Advert readAdvert() {
    Advert advert;
    const auto lines = platform::TextFile::readFirst(recordFile(kAdvertFile), 3);
    if (!lines) {
        raiseError(QStringLiteral("fmload"), kErrFileNotFound);
        return advert;
    }
    advert.text = platform::trimSpaces(lines->value(0)).replace(u'◎', QStringLiteral("\r\n"));
    advert.colour = platform::val(lines->value(1));
    advert.link = lines->value(2);
    return advert;
}

} // namespace

QString plainCaption(const QString& text) {
    QString plain = text;
    return plain.replace(u'&', QStringLiteral("&&"));
}

QColor colorFromNumber(double number) {
    const int n = platform::toInt(number);
    return QColor(n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff);
}

FrmFengmian::FrmFengmian() : forms::Form(QStringLiteral("FrmFengmian")) {
    createControls();
    createUnitPage();
    createPaperPage();
    // The advert strip lies over the lower part of whichever page is open.
    PicAd = new forms::PictureBox(this, QStringLiteral("PicAd"));
    LblAD = new forms::Label(PicAd, QStringLiteral("LblAD"));
    LblAD->setAutoSize(true);
    LblAD->setMousePointer(99);
    PicAd->setVisible(false);

    TimFH = new forms::Timer(this, QStringLiteral("TimFH"));
    TimFH->setInterval(kReturnInterval);
    TimFH->setEnabled(false);

    ClickBotn.onClick = [this](int index) { ClickBotn_Click(index); };
    LblInfo.onClick = [this](int index) { LblInfo_Click(index); };
    LblAD->onClick = [this] { LblAD_Click(); };
    TimFH->onTimer = [this] { TimFH_Timer(); };
    const auto drag = [this](int button, int, double, double) {
        if (button == 1)
            beginDrag();
    };
    lblMove->onMouseDown = drag;
    picShouYe->onMouseDown = drag;
    LblShiJuanCCC.onClick = [this](int index) { LblShiJuanCCC_Click(index); };
    LblShiJuanDel.onClick = [this](int index) { LblShiJuanDel_Click(index); };

    // The end of a session shows the home form again; its return timer opens the page named.
    session::gShowHome = [] {
        FrmFengmian& home = forms::form<FrmFengmian>();
        if (applicationEnding())
            return;
        if (session::gReturnButton != 0)
            home.TimFH->setEnabled(true);
        home.show();
    };
}

FrmFengmian::~FrmFengmian() {
    gHomeBankVersionCaption = nullptr;
}

void FrmFengmian::createControls() {
    // The cover: its picture first, so that everything on the form lies above it.
    picShouYe = new forms::Image(this, QStringLiteral("picShouYe"));
    for (int i : {0, 1, 2, 3, 17, 18, 19, 20, 21}) {
        forms::Label& info = LblInfo.create(i, this);
        info.setFontName(QStringLiteral("宋体"));
    }
    for (int i = 0; i <= 3; ++i)
        LblInfo[i]->setAutoSize(true);
    // The cover's buttons come before the page panels, which cover them while a page is open.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 44, 45, 46})
        ClickBotn.create(i, this);

    PicTop = new forms::PictureBox(this, QStringLiteral("PicTop"));
    lblMove = new forms::Label(PicTop, QStringLiteral("lblMove"));
    LblCaption = new forms::Label(PicTop, QStringLiteral("LblCaption"));
    LblCaption->setAutoSize(true);
    LblCaption->setForeColor(Qt::white);
    LblCaption->setFontBold(true);
    for (int i = 13; i <= 19; ++i)
        ClickBotn.create(i, PicTop);

    PicTiKu = new forms::PictureBox(this, QStringLiteral("PicTiKu"));
    PicKaCH = new forms::PictureBox(this, QStringLiteral("PicKaCH"));
    PicBiaoZhi = new forms::PictureBox(this, QStringLiteral("PicBiaoZhi"));
    PicCuoTi = new forms::PictureBox(this, QStringLiteral("PicCuoTi"));
    PicHelp = new forms::PictureBox(this, QStringLiteral("PicHelp"));
    for (forms::PictureBox* page : {PicTop, PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp})
        page->setVisible(false);

    createReviewPages();
    PicHelpLeft = new forms::Image(PicHelp, QStringLiteral("PicHelpLeft"));
    for (int i = 32; i <= 36; ++i)
        ClickBotn.create(i, PicHelp);
    WebHelpCON = new forms::WebBrowser(PicHelp, QStringLiteral("WebHelpCON"));
    LlbHelpCAP = new forms::Label(PicHelp, QStringLiteral("LlbHelpCAP"));
    LlbHelpCAP->setAutoSize(true);
    LlbHelpCAP->setFontName(QStringLiteral("宋体"));
    LlbHelpCAP->setFontBold(true);
}

void FrmFengmian::formLoad() {
    guarded(QStringLiteral("fmload"), [this] {
        gScaleX = 1.0;
        gScaleY = 1.0;
        setWidth(kFormWidth * gScaleX);
        setHeight(kFormHeight * gScaleY);
        if (auto icon = forms::loadPicture(uiPicturePath(QStringLiteral("l62011"))))
            setIcon(*icon);
        if (!loadUiPicture(*this, QStringLiteral("l20060")))
            raiseError(QStringLiteral("fmload"), kErrFileNotFound);
        picShouYe->move(0, 0);
        loadUiPicture(*picShouYe, QStringLiteral("l20051"));
        PicTop->move(0, 0, kFormWidth * gScaleX, kTopBarHeight * gScaleY);
        pagePicture(*PicTop, QStringLiteral("l20052"));
        lblMove->move(0, 0, 10455 * gScaleX, 675 * gScaleY);
        PicTiKu->move(0, kTopBarHeight * gScaleY, kFormWidth * gScaleX, kPageHeight * gScaleY);
        // Every page shows the same page picture.
        for (forms::PictureBox* page : {PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp}) {
            page->move(PicTiKu->Left(), PicTiKu->Top(), PicTiKu->Width(), PicTiKu->Height());
            pagePicture(*page, QStringLiteral("l20053"));
        }

        const Advert advert = readAdvert();
        AdUrl = advert.link;
        PicAd->move(3000 * gScaleX, 8100 * gScaleY);
        LblAD->move(0, 0);
        if (auto hand = forms::loadCursorFile(uiPicturePath(QStringLiteral("9l0015"))))
            LblAD->setMouseIcon(*hand);
        LblAD->setFontSize(10 * gScaleX);
        LblAD->setCaption(plainCaption(advert.text));
        LblAD->setForeColor(colorFromNumber(advert.colour));
        PicAd->setWidth(LblAD->Width());
        PicAd->setHeight(LblAD->Height());
        // The strip shows the page behind its text: its own picture is that part of the page's.
        const QString pagePath = uiPicturePath(QStringLiteral("l20053"));
        pagePicture(PicAd, pagePath, [this, pagePath] {
            const auto page = forms::loadPicture(pagePath);
            if (!page || page->isNull())
                return false;
            PicAd->setPicture(page->copy(forms::twipsToPixels(PicAd->Left() - PicTiKu->Left()),
                                         forms::twipsToPixels(PicAd->Top() - PicTiKu->Top()),
                                         forms::twipsToPixels(PicAd->Width()), forms::twipsToPixels(PicAd->Height())));
            return true;
        });
        PicAd->setVisible(false);
        centreOnScreen();

        QPointer<FrmFengmian> self(this);
        gHomeBankVersionCaption = [self] {
            const forms::Label* info = self ? self->LblInfo[0] : nullptr;
            return info ? info->Caption() : QString();
        };
        FengMainCsh();
    });
    if (applicationEnding())
        return;
    // The command that ends a session names the page to go back to; the form opens on the cover
    // and its return timer shows that page once the form stands.
    TimFH->setEnabled(session::gReturnButton != 0);
}

void FrmFengmian::formUnload(bool&) {
    gHomeBankVersionCaption = nullptr;
}

void FrmFengmian::closeRequested() {
    // The home form is the program's only window here: closing it is the exit button's question,
    // never a program left running without a window.
    exitAfterConfirmation();
}

// Page pictures

bool FrmFengmian::pagePicture(QWidget* target, const QString& path, std::function<bool()> load) {
    QWidget* page = pageOf(target);
    if (!page || m_picturedPages.contains(page)) {
        m_waitingPictures.erase(target);
        return load();
    }
    m_waitingPictures[target] = {page, std::move(load)};
    return forms::pictureFileExists(path);
}

QWidget* FrmFengmian::pageOf(QWidget* control) const {
    const std::initializer_list<const QWidget*> pages{PicTop, PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp, PicAd};
    for (QWidget* w = control; w && w != this; w = w->parentWidget())
        if (std::find(pages.begin(), pages.end(), w) != pages.end())
            return w;
    return nullptr;
}

void FrmFengmian::loadPagePictures(std::initializer_list<QWidget*> pages) {
    std::vector<std::function<bool()>> loads;
    for (QWidget* page : pages) {
        m_picturedPages.insert(page);
        for (auto it = m_waitingPictures.begin(); it != m_waitingPictures.end();) {
            if (it->second.first == page) {
                loads.push_back(std::move(it->second.second));
                it = m_waitingPictures.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& load : loads)
        load();
}

// Views

void FrmFengmian::showPage(forms::PictureBox* page, int tab) {
    loadPagePictures({PicTop, page, PicAd});
    PicTop->setVisible(true);
    for (forms::PictureBox* panel : {PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp})
        panel->setVisible(panel == page);
    for (int i = 15; i <= 19; ++i)
        if (shell::qlvtButton* button = ClickBotn[i])
            button->setEnabled(true);
    if (shell::qlvtButton* chosen = ClickBotn[tab])
        chosen->setEnabled(false);
}

void FrmFengmian::showCover() {
    PicTop->setVisible(false);
    for (forms::PictureBox* panel : {PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp})
        panel->setVisible(false);
    for (int i = 15; i <= 19; ++i)
        if (shell::qlvtButton* button = ClickBotn[i])
            button->setEnabled(true);
    PicAd->setVisible(false);
}

void FrmFengmian::showHelp() {
    loadPagePictures({PicTop, PicHelp, PicAd});
    PicTop->setVisible(true);
    for (forms::PictureBox* panel : {PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi})
        panel->setVisible(false);
    PicHelp->setVisible(true);
    PicAd->setVisible(true);
}

void FrmFengmian::minimise() {
    setWindowState(1);
}

void FrmFengmian::exitAfterConfirmation() {
    if (QlMsgBox::ask(QStringLiteral("退出系统"), QStringLiteral("\r\n\r\n\r\n您确实要退出学习软件吗？"),
                      QlMsgBox::Icon::Question) == 1)
        endApplication();
}

void FrmFengmian::openLink(const QString& link) {
    // Only web links are handed on; anything else, an empty link included, does nothing.
    platform::openUrl(link);
}

// Dispatch

void FrmFengmian::ClickBotn_Click(int Index) {
    guarded(QStringLiteral("clickbotn"), [this, Index] {
        if (Index >= 50 && Index <= 69)
            return showUnitFigures(Index);
        if (Index >= 70 && Index <= 99)
            return startPaper(Index);
        switch (Index) {
        case 2:
        case 13:
            return minimise();
        case 3:
        case 14:
            return exitAfterConfirmation();
        case 4:
        case 16:
            return openUnitPage();
        case 5:
        case 17:
            return openPaperPage();
        case 6:
        case 18:
        case 7:
        case 19:
            return openReviewPage(Index);
        case 8:
            gUpdateByUser = 1;
            forms::form<FrmUpdata>().show();
            return;
        case 11:
            return showHelp();
        case 12:
            return openLink(gInfo[2]);
        case 15:
            return showCover();
        case 20:
            return startUnitPractice();
        case 21:
            return generateRandomPaper();
        case 22:
        case 24:
            return startReview(Index);
        case 23:
        case 25:
            return clearReview(Index);
        case 28:
        case 29:
        case 30:
        case 31:
            return choosePaperTab(Index);
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
            return showHelpTopic(Index);
        case 37:
        case 38:
        case 39:
            return chooseStudyMode(Index);
        case 40:
        case 41:
        case 42:
        case 43:
            return toggleReviewFilter(Index);
        case 47:
        case 48:
            return chooseUnitGroup(Index);
        case 49:
            return showUnitFigures(Index);
        default:
            return;
        }
    });
}

void FrmFengmian::LblInfo_Click(int Index) {
    guarded(QStringLiteral("lblinfo"), [this, Index] {
        int link = 0;
        switch (Index) {
        case 0:
        case 21:
            forms::form<FrmAbout>().showModal();
            return;
        case 1:
        case 17:
            link = 1;
            break;
        case 18:
            link = 2;
            break;
        case 3:
        case 20:
            link = 3;
            break;
        case 19:
            link = 4;
            break;
        default:
            return;
        }
        const bool builtIn = platform::trimSpaces(gInfo[26]).startsWith(QStringLiteral("2099"));
        openLink(builtIn ? kBuiltInLinks[link - 1] : gInfo[std::size_t(link)]);
    });
}

void FrmFengmian::LblAD_Click() {
    openLink(AdUrl);
}

void FrmFengmian::TimFH_Timer() {
    // Off before the click, so that a dialog the page may open cannot let it tick a second time;
    // the page is named once, so a later showing of the form (the exam login's exit) opens on
    // the cover.
    TimFH->setEnabled(false);
    const int button = session::gReturnButton;
    session::gReturnButton = 0;
    ClickBotn_Click(button);
}

// Session start

bool FrmFengmian::InitShiTi(const QString& btShuJu, int nBTTS) {
    return home::InitShiTi(btShuJu, nBTTS);
}

void FrmFengmian::startLianXi() {
    if (!prepareSession())
        return;
    const bool examination = session::isExamKind(engine::gSessionKind);
    // The form is rebuilt from the records when the session ends; nothing of its page state is
    // kept meanwhile. Its window goes only once the session's windows show.
    const forms::WindowHandOver handOver;
    unload();
    openSessionWindows(examination);
}

void showHomeForm() {
    FrmFengmian& home = forms::form<FrmFengmian>();
    if (!applicationEnding())
        home.show();
}

} // namespace home
