#pragma once

#include <QList>
#include <QString>

namespace forms {

// Flags and answers of the standard message box, as the toolkit numbered them.
enum MsgBoxFlag {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application title: the default title of message boxes.
QString appTitle();
void setAppTitle(const QString& title);

// The standard message box: `prompt` with the buttons (flags & 15) and icon (flags & 0xF0) asked
// for, the default button from flags & 0xF00, and `title` (appTitle() when empty). Application-modal
// and above the program's other windows; timers keep running. Returns the answer (MsgBoxResult).
// Closing the box answers Cancel when it has a Cancel button, OK for an OK box; a Yes/No or
// Abort/Retry/Ignore box cannot be closed without a button.
int msgBox(const QString& prompt, int flags = 0, const QString& title = {});

// Test seam: queued answers are given to the next boxes without showing them; every box, shown or
// answered, is recorded.
class MsgBoxSeam {
public:
    struct Box {
        QString prompt;
        int flags = 0;
        QString title;
    };
    static void setNextAnswer(int answer);
    static QList<Box> shown();
    static void clear(); // forgets the record and the queued answers
};

} // namespace forms
