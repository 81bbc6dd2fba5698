#pragma once

#include "forms/Form.h"
#include "forms/Menu.h"
#include "platform/InputMethods.h"
#include "shell/qlvtButton.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace forms {
class Frame;
class Image;
class Label;
class PictureBox;
class TextBox;
class Timer;
} // namespace forms

namespace session {

// The question bar, docked at the bottom-right corner of the desktop and above it: the caption
// line and text of the current question, the function buttons, the question-number grid, the
// examinee panel, the unsolved list or the exam clock, and the input-method label. It shrinks to a
// small strip at the desktop's bottom-left corner and comes back docked.
//
// It is loaded by the first touch of a session (the session start enables TimerREDO); the load
// builds it and shows question gQuestionNo, but does not show the window.
class FrmTm : public forms::Form {
    Q_OBJECT
public:
    FrmTm();
    ~FrmTm() override;

    static constexpr double kBarWidth = 4980;
    static constexpr double kBarHeight = 3630;
    static constexpr int kGridButtons = 40;

    // Title strip and minimised strip.
    forms::PictureBox* FrmZXH = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Command2 = nullptr;
    shell::qlvtButton* LblClose = nullptr;
    shell::qlvtButton* LblZXH = nullptr;
    forms::Image* ImgLogo1 = nullptr;
    forms::Label* lblMove = nullptr;
    forms::Label* LblBiao = nullptr;

    // Question-number grid.
    forms::Frame* FrmSelect = nullptr;
    shell::qlvtButton* CmdSelFH = nullptr;
    shell::qlvtButtonArray CmTNO{QStringLiteral("CmTNO")};
    shell::qlvtButton* CmdSelLast = nullptr;
    shell::qlvtButton* CmdSelNext = nullptr;

    // Examinee panel.
    forms::Frame* FrmKSXX = nullptr;
    shell::qlvtButton* CmdKSFH = nullptr;
    forms::ControlArray<forms::Label> Label1{QStringLiteral("Label1")};
    forms::Label* KsName1 = nullptr;
    forms::Label* KsZWH1 = nullptr;
    forms::Label* KsCC1 = nullptr;
    forms::Label* KsDAH1 = nullptr;
    forms::Label* KsKM1 = nullptr;
    forms::Label* KsSFZ1 = nullptr;
    forms::Image* Image1 = nullptr;

    forms::Timer* TimKsModel = nullptr; // shows the button set of the session mode, once
    forms::Timer* TimeKS = nullptr;     // the exam clock
    forms::Timer* TimerREDO = nullptr;  // one DqExam after the caller's handler has returned
    forms::Timer* TimStartYS = nullptr; // demonstration hand-over

    // Main panel.
    forms::PictureBox* FrmZhuYa = nullptr;
    shell::qlvtButton* CmdEn = nullptr;
    shell::qlvtButtonArray CmdGN{QStringLiteral("CmdGN")};
    shell::qlvtButton* Image2 = nullptr;
    forms::PictureBox* PicUnit = nullptr;
    forms::Label* LblUnit = nullptr;
    forms::PictureBox* PTime = nullptr;
    forms::Label* LblTimeJD = nullptr;
    forms::TextBox* RtbTM = nullptr;
    forms::Label* LblIME = nullptr;
    forms::Label* LblName = nullptr;
    forms::Label* LblTime = nullptr;

    // The input-method menu.
    forms::MenuItem mIme{QStringLiteral("mIme"), -1, QStringLiteral("输入法")};
    forms::MenuItem* mEng = nullptr;
    std::array<forms::MenuItem*, 11> mCn{}; // 1 to 10

    // Form variables.
    static constexpr int kMaxLayouts = 16;
    std::array<quint32, kMaxLayouts> ImeLayouts{}; // the system's layouts, in its order
    int ImeEntryCount = 1;                         // 1 + the number of layouts with an input-method description
    int GridPage = 0;
    int GridLastPage = 0;
    int DemoStartTicks = 0;

    // Loads and shows question gQuestionNo in the bar and the desktop form.
    void DqExam();
    // Shows page GridPage of the number grid.
    void dqYeMian();

    // The caption line of question q for the session as it stands; nullopt for a kind that leaves
    // the caption as it was.
    static std::optional<QString> captionFor(int q);
    // The last grid page for a number of questions.
    static int lastGridPage(int questionCount);

    // Handlers, public so that the other windows and tests can run them as a click would.
    void CmdGN_Click(int index);
    void CmTNO_Click(int index);
    void CmdSelLast_Click();
    void CmdSelNext_Click();
    void TimKsModel_Timer();
    void TimeKS_Timer();
    void TimStartYS_Timer();
    // Refreshes the question text and starts the demonstration hand-over (TimStartYS).
    void StartDemo();
    // The clock row for gMinutesLeft: the minutes left and the elapsed-time bar.
    void showClock();
    void LblZXH_Click();
    void Command2_Click();
    void Image2_Click();
    void FinishPractice();
    void LblIME_Click();
    void CmdEn_Click();
    // The input-method menu's entries: 0 mEng, 1 to 10 mCn1 to mCn10.
    void mIme_Click(int entry);

    // Shows the session's unsolved questions (engine::unsolvedList()) in LblUnit: as many whole
    // entries as fit before the input-method box, then "…"; the whole list is the label's tip.
    void showUnsolvedList();

    // Fills ImeLayouts, ImeEntryCount and the menu's captions from the system's layouts.
    void fillImeMenu(const QList<platform::KeyboardLayout>& layouts);
    // The layout an entry of the menu stands for (0 mEng, 1 to 10 mCn1 to mCn10).
    quint32 imeEntryLayout(int entry) const;

protected:
    void formLoad() override;
    void formUnload(bool& cancel) override;
    void closeRequested() override;

private:
    void createControls();
    void wireHandlers();
    void layOut();
    void bringDesktopBack();
    void dragWithLeft(int button);
    void showPictureQuestion(const QString& line);
    void restoreDesktopPictures(int q);
    void setFlagButtons(int q);
    bool writeLearnedFlags();
    // The answer box takes the focus after a choice in the input-method menu, once its window holds
    // the input focus again.
    void focusAnswerBoxForChoice();

    int m_layoutCount = 0;                       // the layouts listed in ImeLayouts
    std::array<bool, kMaxLayouts> m_described{}; // which of them have a description
    // A menu choice waiting for the desktop's window to get the input focus back, and its bound.
    bool m_imeFocusWait = false;
    forms::Timer* m_imeFocusBound = nullptr;
    QString m_unsolvedList;
};

// Hands the bar to the desktop form.
void install();

// Opens a prepared practice session: the bar (its first touch loads it and shows the question), a
// second load of the current question once the caller's handler has returned, the button set of the
// session mode, then the bar and the desktop form shown, the bar docked at the desktop's corner.
void showBar();

} // namespace session
