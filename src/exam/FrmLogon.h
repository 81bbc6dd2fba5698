#pragma once

#include "forms/Form.h"

namespace forms {
class Label;
class PictureBox;
class TextBox;
class Timer;
} // namespace forms

namespace exam {

// The login of a mock examination, shown instead of the desktop and the bar. The entry page takes
// a seat number and an identity number (nothing is checked: any value is accepted); the login area
// switches to the confirmation page, whose progress strip then starts the examination (the bar and
// the desktop) and closes the window. The exit area asks and goes back to the home form.
//
// The identity number is kept only in memory for the bar's examinee panel: it is never written to
// a log, a report or a file.
class FrmLogon : public forms::Form {
    Q_OBJECT
public:
    FrmLogon();

    // An identity entry shorter than 18 characters is filled from the left with this; it and the
    // sample shown at load are all zeros, so neither can be anyone's number.
    static inline const QString kIdFiller = QStringLiteral("000000000000000000");
    static inline const QString kSampleId = kIdFiller;

    forms::PictureBox* Picture1 = nullptr; // entry page
    forms::PictureBox* Picture2 = nullptr; // confirmation page
    forms::TextBox* TxtZwh = nullptr;
    forms::TextBox* TxtSFZ = nullptr;
    forms::Label* CmdLog = nullptr;
    forms::Label* CmdExit = nullptr;
    forms::Label* LblName = nullptr;
    forms::Label* LblZwh = nullptr;
    forms::Label* LblCC = nullptr;
    forms::Label* LblKm = nullptr;
    forms::Label* LblSfz = nullptr;
    forms::Label* LblDah = nullptr;
    forms::Label* LblDate = nullptr;
    forms::PictureBox* P2 = nullptr; // track of the progress strip
    forms::Label* LJD = nullptr;     // the progress strip
    forms::Timer* Timer1 = nullptr;  // one-shot page set-up
    forms::Timer* Timer2 = nullptr;  // the progress strip

    // The seat number as kept: the trimmed entry's last two characters, zeros in front.
    static QString seatNumber(const QString& entry);
    // The identity number as kept: the trimmed entry's last 18 characters, the filler in front.
    static QString idNumber(const QString& entry);
    // Whether the identity box takes a typed character while it holds `length` characters: digits
    // and backspace always, "X" or "x" only as the 18th character.
    static bool idKeyAccepted(int keyAscii, int length);

    void Timer1_Timer();
    void Timer2_Timer();
    void TxtSFZ_KeyPress(int& keyAscii);
    void CmdLog_Click();
    void CmdExit_Click();

protected:
    void formLoad() override;
    void closeRequested() override;

private:
    void createControls();
};

} // namespace exam
