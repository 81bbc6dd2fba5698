/*
 * Sends every question and notice through show, which records it, then either returns a queued
 * test answer with no window or fills, runs modally and unloads the single FrmQLMSGBOX. Queued
 * answers and the record share one static until clear, and answers are used first in, first out.
 */
#include "QlMsgBox.h"

#include "FrmQLMSGBOX.h"
#include "UiPicture.h"
#include "forms/Image.h"
#include "forms/Label.h"

#include <QPointer>

#include <deque>

namespace shell {

namespace {

struct Seam {
    std::deque<int> answers;
    QList<QlMsgBox::Box> shown;
};

Seam& seam() {
    static Seam instance;
    return instance;
}

int show(const QlMsgBox::Box& asked) {
    seam().shown.append(asked);
    // Zeroed first, so an earlier box's result never carries over into this one.
    gMsgResult = 0;
    // A queued answer is used even while a box is already showing.
    if (!seam().answers.empty()) {
        gMsgResult = seam().answers.front();
        seam().answers.pop_front();
        return gMsgResult;
    }
    if (forms::isLoaded<FrmQLMSGBOX>() && forms::form<FrmQLMSGBOX>().isVisible())
        return gMsgResult;

    FrmQLMSGBOX& box = forms::form<FrmQLMSGBOX>();
    // QPointer goes null if the form is deleted during showModal, so the unload below never
    // touches a freed form.
    QPointer<FrmQLMSGBOX> alive(&box);
    box.LblTitle->setCaption(asked.title);
    loadUiPicture(*box.Image1,
                  asked.icon == QlMsgBox::Icon::Question ? QStringLiteral("l20071") : QStringLiteral("l20072"));
    box.LblPrompt->setCaption(asked.prompt);
    if (asked.oneButton)
        box.keepConfirmOnly();
    box.showModal();
    // A box that was only hidden is closed too, so the next question starts from a new box.
    if (alive && forms::isLoaded<FrmQLMSGBOX>() && &forms::form<FrmQLMSGBOX>() == alive.data())
        alive->unload();
    return gMsgResult;
}

} // namespace

int QlMsgBox::ask(const QString& title, const QString& prompt, Icon icon) {
    return show({title, prompt, icon});
}

void QlMsgBox::tell(const QString& title, const QString& prompt) {
    show({title, prompt, Icon::Notice, true});
}

void QlMsgBox::setNextAnswer(int answer) {
    seam().answers.push_back(answer);
}

QList<QlMsgBox::Box> QlMsgBox::shown() {
    return seam().shown;
}

void QlMsgBox::clear() {
    seam().answers.clear();
    seam().shown.clear();
}

} // namespace shell
