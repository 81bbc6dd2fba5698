#pragma once

#include <QList>
#include <QString>

namespace shell {

// The calling protocol of the own message box FrmQLMSGBOX in one call: gMsgResult is cleared, the
// box is made, titled, given its picture and prompt, shown modally, and gMsgResult is returned
// (1 confirmed; 0 cancelled, closed, or a notice acknowledged).
//
// Prompts keep the callers' layout: two or three leading line breaks bring a one- or two-line
// text down to the middle of the prompt area.
//
// Only one box exists at a time: asking while one is showing (a timer's question under a box)
// answers 0 at once, so nothing destructive happens without the user's confirmation.
class QlMsgBox {
public:
    enum class Icon { Question, Notice }; // pictures "l20071" and "l20072"

    static int ask(const QString& title, const QString& prompt, Icon icon = Icon::Question);
    // A notice that only informs: the notice picture and the confirming button alone, as a second
    // button that did the same would ask for a choice that is none.
    static void tell(const QString& title, const QString& prompt);

    // Test seam: a queued answer is given to the next box without showing it (gMsgResult is set to
    // it as the box would set it); every box, shown or answered, is recorded.
    struct Box {
        QString title;
        QString prompt;
        Icon icon = Icon::Question;
        bool oneButton = false;
    };
    static void setNextAnswer(int answer);
    static QList<Box> shown();
    static void clear(); // forgets the record and the queued answers
};

} // namespace shell
