// The question bar's input-method menu: its entries from the system's layouts and the choice.

#include "FrmTm.h"

#include "SessionState.h"
#include "engine/FrmMain.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "shell/FrmIME.h"
#include "shell/Globals.h"

#include <QGuiApplication>
#include <QWindow>

namespace session {

using namespace engine;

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

namespace {

// The answer box that a choice switches: the main box, or the third box of a step that types in it
// in the main box's place (the main box is hidden then and would hand the focus on to it). None
// when the step shows neither: the next box that gets the focus switches the layout.
forms::TextBox* answerBoxForChoice(FrmMain& desk) {
    for (forms::TextBox* box : {desk.Text1, desk.Text3})
        if (box->isVisible() && box->isEnabled())
            return box;
    return nullptr;
}

} // namespace

void FrmTm::mIme_Click(int entry) {
    gImeLayout = imeEntryLayout(entry);
    bringDesktopBack();
    FrmMain& desk = forms::form<FrmMain>();
    if (!answerBoxForChoice(desk))
        return;
    desk.raiseWindows();
    // The input method switches the input context that holds the input focus, and the closing menu
    // (or the bar) still holds it until the window system hands it back to the desktop. The box
    // takes the focus, and switches, once the desktop's window has it; should that never come, it
    // does so after the bound all the same.
    m_imeFocusWait = true;
    if (QGuiApplication::focusWindow() == desk.windowHandle())
        focusAnswerBoxForChoice();
    else
        m_imeFocusBound->setEnabled(true);
}

void FrmTm::focusAnswerBoxForChoice() {
    if (!m_imeFocusWait)
        return;
    m_imeFocusWait = false;
    m_imeFocusBound->setEnabled(false);
    if (!forms::isLoaded<FrmMain>())
        return;
    FrmMain& desk = forms::form<FrmMain>();
    forms::TextBox* box = answerBoxForChoice(desk);
    if (!box)
        return;
    // The box keeps its focus while another window is used, so getting it back raises no GotFocus;
    // the choice then runs the box's focus handler itself, as the focus arriving would.
    if (desk.focusWidget() == box->editor())
        box == desk.Text1 ? desk.Text1_GotFocus() : desk.Text3_GotFocus();
    else
        box->setFocus();
}

void FrmTm::CmdEn_Click() {
    LblZXH_Click();
    // The dialog brings the bar back from its strip when it closes.
    forms::form<shell::FrmIME>().showModal();
}

} // namespace session
