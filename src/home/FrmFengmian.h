#pragma once

#include "PaperHistoryFile.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "shell/UiPicture.h"
#include "shell/qlvtButton.h"

#include <QSet>
#include <QString>

#include <functional>
#include <map>

namespace forms {
class Timer;
class WebBrowser;
} // namespace forms

namespace home {

class PaperList;

// The home form, the application's main window. Every load checks that the question bank belongs
// to this module (ending the application silently when it does not) and builds the cover and the
// pages from the bank and the user's records; a start button turns the user's choice into a
// session, which closes the form until the session ends.
//
// Views: the cover (the form's own picture, picShouYe and the controls on the form) or one page
// (the top bar PicTop, one page panel and the advert strip PicAd). The buttons of every view are
// the elements of ClickBotn; ClickBotn_Click dispatches by index, for the user's clicks and for the
// form's own calls alike. The chosen button of a group (the tab of the page shown, the chosen unit,
// paper tab or study mode) is marked by disabling it, which shows its fourth frame.
class FrmFengmian : public forms::Form {
    Q_OBJECT
public:
    FrmFengmian();
    ~FrmFengmian() override;

    // The whole build: the module check and the head, the unit page, the paper page with the random
    // papers, the flagged and wrong-question pages and the help page. Ends the application on a
    // module mismatch.
    void FengMainCsh();
    void ClickBotn_Click(int Index);
    void LblInfo_Click(int Index);
    void LblAD_Click();
    // Practises the questions answered wrongly in the last examination of paper slot Index.
    void LblShiJuanCCC_Click(int Index);
    // Deletes random paper slot Index after the user's confirmation and rebuilds the form.
    void LblShiJuanDel_Click(int Index);

    // Builds session slot nBTTS from a code list (see SessionSlot.h); false when the slot could not
    // be written whole.
    bool InitShiTi(const QString& btShuJu, int nBTTS);
    // Opens the session the starter has filled: its files and tables, then this form closes and
    // the session's windows open. A session whose index file cannot be read is not opened.
    void startLianXi();

    // Frame
    forms::Image* picShouYe = nullptr;
    forms::PictureBox* PicTop = nullptr;
    forms::Label* lblMove = nullptr;
    forms::Label* LblCaption = nullptr;
    forms::PictureBox* PicTiKu = nullptr;
    forms::PictureBox* PicKaCH = nullptr;
    forms::PictureBox* PicBiaoZhi = nullptr;
    forms::PictureBox* PicCuoTi = nullptr;
    forms::PictureBox* PicHelp = nullptr;
    forms::PictureBox* PicAd = nullptr;
    forms::Label* LblAD = nullptr;
    forms::ControlArray<shell::qlvtButton> ClickBotn{QStringLiteral("ClickBotn")};
    forms::ControlArray<forms::Label> LblInfo{QStringLiteral("LblInfo")};
    forms::Timer* TimFH = nullptr; // the return timer: clicks gReturnButton once

    // Unit page
    forms::Image* PicUnitLeft = nullptr;
    forms::Image* ImgUnitGezi = nullptr;
    forms::Image* imgPicIII = nullptr;
    forms::Image* ImgUnitD = nullptr; // bar of the learned share
    forms::Image* ImgUnitC = nullptr; // bar of the not-learned share
    forms::ControlArray<forms::Label> LblUnitDQCAP{QStringLiteral("LblUnitDQCAP")};

    // Paper page: one row per paper slot 0 to 29
    forms::Image* PicKaCHLeft = nullptr;
    forms::Image* ImgSuiJi = nullptr;
    forms::Label* LblNoHis = nullptr;
    forms::ControlArray<forms::Image> ImgShiJuan{QStringLiteral("ImgShiJuan")};
    forms::ControlArray<forms::Label> LblShiJuanBiao{QStringLiteral("LblShiJuanBiao")};
    forms::ControlArray<forms::Label> LblShiJuanTime{QStringLiteral("LblShiJuanTime")};
    forms::ControlArray<forms::Label> LblShiJuanSSSS{QStringLiteral("LblShiJuanSSSS")};
    forms::ControlArray<forms::Label> LblShiJuanScore{QStringLiteral("LblShiJuanScore")};
    forms::ControlArray<forms::Label> LblShiJuanCCC{QStringLiteral("LblShiJuanCCC")};
    forms::ControlArray<forms::Label> LblShiJuanCuoTi{QStringLiteral("LblShiJuanCuoTi")};
    forms::ControlArray<forms::Label> LblShiJuanDel{QStringLiteral("LblShiJuanDel")};

    // Flagged and wrong-question pages: the page picture and the counts of the not-reviewed and
    // the reviewed questions
    forms::Image* ImgBiaoZhiBack = nullptr;
    forms::Label* LblBiaoZhiWei = nullptr;
    forms::Label* LblBiaoZhiYI = nullptr;
    forms::Image* ImgCuoTiBack = nullptr;
    forms::Label* LblCuoTiWei = nullptr;
    forms::Label* LblCuoTiYI = nullptr;

    // Help page
    forms::Image* PicHelpLeft = nullptr;
    forms::WebBrowser* WebHelpCON = nullptr; // the current topic's document
    forms::Label* LlbHelpCAP = nullptr;      // the current topic's caption

    // Form variables
    QString AdUrl;                 // the advert strip's link
    int RandomPaperCount = 0;      // random papers kept; keeps its value from one build to the next
    PaperHistoryFile PaperHistory; // the paper history as read by the last build
    int SelectedUnit = -1;         // chosen unit, -1 for all units
    int StudyMode = 0;             // 0 all questions, 1 the learned ones, 2 the not-learned ones
    int SprintLastPaper = 7;       // last slot of the sprint papers
    // Ticked groups of the flagged and the wrong-question page: bit 1 not reviewed, bit 2 reviewed.
    int FlagFilter = 1;
    int WrongFilter = 1;

protected:
    void formLoad() override;
    void formUnload(bool& cancel) override;
    void closeRequested() override;

private:
    void createControls();
    void createUnitPage();
    void createPaperPage();
    void createReviewPages();

    // Pictures of the pages are loaded when their page is first shown: most starts show only the
    // cover, and the pages' pictures are most of the form's. A control on a page not shown yet gets
    // the picture last asked for it then. true when the picture was loaded, or (waiting) when its
    // file is there.
    template <class Target> bool pagePicture(Target& target, const QString& id) {
        return pagePicture(&target, shell::uiPicturePath(id),
                           [&target, id] { return shell::loadUiPicture(target, id); });
    }
    bool pagePicture(QWidget* target, const QString& path, std::function<bool()> load);
    // The page panel a control lies on (the top bar and the advert strip count as pages), or null
    // for the cover.
    QWidget* pageOf(QWidget* control) const;
    void loadPagePictures(std::initializer_list<QWidget*> pages);

    // Views
    void showPage(forms::PictureBox* page, int tab);
    void showCover();
    void showHelp();
    void minimise();
    void exitAfterConfirmation();
    void openLink(const QString& link);

    // Build sections
    void buildHead();
    void layoutFixed();
    void countRandomPapers();
    void buildUnitPage(const PaperList& papers);
    void buildPaperPage();
    void buildReviewPages();
    void buildHelpLeftColumn();
    void buildHelpPage();

    // Unit page
    void openUnitPage();
    void showUnitFigures(int Index);
    void chooseUnitGroup(int Index);
    void showUnitGroup(int group);
    void chooseStudyMode(int Index);
    void startUnitPractice();

    // Paper page
    void openPaperPage();
    void choosePaperTab(int Index);
    void startPaper(int Index);
    bool paperExists(int slot) const;
    void centreScore(int p);

    // Random papers
    void generateRandomPaper();

    // Flagged and wrong-question pages
    void openReviewPage(int Index);
    void toggleReviewFilter(int Index);
    void startReview(int Index);
    void clearReview(int Index);

    // Help page
    void showHelpTopic(int Index);

    void TimFH_Timer();

    QSet<const QWidget*> m_picturedPages;
    std::map<QWidget*, std::pair<QWidget*, std::function<bool()>>> m_waitingPictures; // by target: page, load
};

// Loads the home form and shows it, unless its load found a bank of another module and ended the
// application.
void showHomeForm();

// One piece of the home form's first showing done ahead: its controls created (the form prepared,
// not loaded), the pictures its first paint shows decoded and the fonts its labels take opened.
// Shows nothing and reports nothing; a picture that changes before the load is decoded again.
// false once nothing is left.
bool warmUpStep();

// The bank's module number, read from line 1 of its module-check file the way the data's numbers
// are read; a missing or empty file reads 0. It is compared as read: "7.4" is not module 7.
double bankModuleNumber();

// The units the unit page offers and random papers draw from: the bank's, up to the 20 that have
// rows on the page and files to practise from.
int offeredUnitCount();

// Unit row caption: the unit's number, ".", its name, cut to 25 display columns (a character GBK
// writes in two bytes takes two) and filled to them.
QString unitRowCaption(int unit, const QString& name);

// Text from data shown as it stands: "&" is no access-key mark.
QString plainCaption(const QString& text);

// A colour number of the data (red in the low byte) as a colour.
QColor colorFromNumber(double number);

} // namespace home
