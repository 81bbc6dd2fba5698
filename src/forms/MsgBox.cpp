/*
 * Shows the standard message box, or hands back a queued test answer in its place, and keeps the
 * application title that untitled boxes use. msgBox records every call first, then takes the front
 * of the answer queue if it holds any. Only when the queue is empty does it build a QMessageBox
 * from the button set (flags & 0x0F), the icon (flags & 0xF0) and the default button (bits 8 to
 * 11). The title, the queue and the record are function-local statics shared by msgBox and
 * MsgBoxSeam, so queued answers are used in order across calls until clear empties both lists.
 */
#include "forms/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace forms {

namespace {

QString& title() {
    static QString text;
    return text;
}

QList<int>& answers() {
    static QList<int> queue;
    return queue;
}

QList<MsgBoxSeam::Box>& record() {
    static QList<MsgBoxSeam::Box> boxes;
    return boxes;
}

// Pairs the answer a button returns with its caption; a button's place in the list is its place in
// the box and the index the default-button bits choose.
struct ButtonChoice {
    int answer;
    const char16_t* text;
};

// Any kind other than 1 to 5, vbOKOnly and unknown values included, gives the single OK button.
std::vector<ButtonChoice> buttonsFor(int kind) {
    switch (kind) {
    case vbOKCancel:
        return {{vbOK, u"确定"}, {vbCancel, u"取消"}};
    case vbAbortRetryIgnore:
        return {{vbAbort, u"中止(&A)"}, {vbRetry, u"重试(&R)"}, {vbIgnore, u"忽略(&I)"}};
    case vbYesNoCancel:
        return {{vbYes, u"是(&Y)"}, {vbNo, u"否(&N)"}, {vbCancel, u"取消"}};
    case vbYesNo:
        return {{vbYes, u"是(&Y)"}, {vbNo, u"否(&N)"}};
    case vbRetryCancel:
        return {{vbRetry, u"重试(&R)"}, {vbCancel, u"取消"}};
    default:
        return {{vbOK, u"确定"}};
    }
}

QMessageBox::Icon iconFor(int flags) {
    // Only bits 4 to 7 choose the icon, so a combined value such as 80 (16 | 64) matches no case
    // and shows no icon.
    switch (flags & 0xF0) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QString appTitle() {
    return title();
}
void setAppTitle(const QString& text) {
    title() = text;
}

int msgBox(const QString& prompt, int flags, const QString& boxTitle) {
    const QString shownTitle = boxTitle.isEmpty() ? appTitle() : boxTitle;
    // Recorded before the queue is checked, so the record holds every box, whether answered from
    // the queue or shown.
    record().append({prompt, flags, shownTitle});
    if (!answers().isEmpty())
        return answers().takeFirst();

    const auto choices = buttonsFor(flags & 0x0F);
    QMessageBox box(iconFor(flags), shownTitle, prompt, QMessageBox::NoButton, QApplication::activeWindow());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowModality(Qt::ApplicationModal);
    std::vector<QAbstractButton*> buttons;
    // Stays 0 for Yes/No and Abort/Retry/Ignore boxes, which have no Cancel button and more than
    // one button.
    int escapeAnswer = 0;
    for (const auto& choice : choices) {
        // One role for all: the box itself must not pick an answer for a close or Esc.
        buttons.push_back(box.addButton(QString::fromUtf16(choice.text), QMessageBox::ActionRole));
        if (choice.answer == vbCancel)
            escapeAnswer = vbCancel;
    }
    // A lone OK button answers OK to Esc or to closing the box.
    if (choices.size() == 1)
        escapeAnswer = vbOK;
    // With no escape answer the close button is removed, so only a button click ends the box.
    if (escapeAnswer == 0)
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].answer == escapeAnswer)
            box.setEscapeButton(buttons[i]);
    // Example: vbYesNoCancel | vbDefaultButton3 (3 + 512) gives index 2, the Cancel button; an
    // index past the last button, such as vbDefaultButton3 on an OK box, falls back to the first
    // button.
    const size_t preferred = static_cast<size_t>((flags & 0xF00) >> 8);
    box.setDefaultButton(qobject_cast<QPushButton*>(buttons[preferred < buttons.size() ? preferred : 0]));
    box.exec();
    // The clicked button is found by pointer, and its index gives the answer from the same list
    // the buttons were built from.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    // Reached when no button of the list was clicked: the escape answer if there is one, else the
    // first button's answer.
    return escapeAnswer != 0 ? escapeAnswer : choices.front().answer;
}

void MsgBoxSeam::setNextAnswer(int answer) {
    answers().append(answer);
}
QList<MsgBoxSeam::Box> MsgBoxSeam::shown() {
    return record();
}

void MsgBoxSeam::clear() {
    record().clear();
    answers().clear();
}

} // namespace forms
