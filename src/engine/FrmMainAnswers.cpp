// Answer boxes: typed answers, Enter-confirmed answers, renames, the third box, selected hint texts
// and the input method the boxes switch to.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/InputMethod.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/Dispatch.h"
#include "forms/Keys.h"
#include "forms/TextBox.h"

#include <QGuiApplication>
#include <QWindow>

namespace engine {

using checks::fold;
using checks::guarded;
using checks::trimBlanks;

namespace {

constexpr int kEnter = 13;

// The answer text of the current step, nothing when the texts file cannot be read.
std::optional<QString> answerText(const StepRecord& r) {
    return TextsFile::text(gTextsFile, r.answerLine());
}

void activateInputMethod() {
    const InputMethod& ime = inputMethod();
    if (ime.useIme && ime.useIme() && ime.activate)
        ime.activate(ime.layout ? ime.layout() : 0);
}

} // namespace

InputMethod& inputMethod() {
    static InputMethod installed;
    return installed;
}

void FrmMain::wireAnswers() {
    Text1->onChange = [this] { guarded("Text1_Change", [this] { Text1_Change(); }); };
    Text1->onKeyUp = [this](int& keyCode, int shift) {
        const int key = keyCode;
        guarded("Text1_KeyUp", [&] { Text1_KeyUp(key, shift); });
    };
    Text1->onMouseUp = [this](int, int, double, double) { guarded("Text1_MouseUp", [this] { Text1_MouseUp(); }); };
    Text1->onGotFocus = [this] { guarded("Text1_GotFocus", [this] { Text1_GotFocus(); }); };
    // Direct, so that the switch is queued right behind the input context's own update of the
    // focus change (see switchInputMethodFor).
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this](QObject* object) {
        if (m_imeBox && object == m_imeBox.data())
            queueInputMethodSwitch();
    });
    Text2->onChange = [this] { guarded("Text2_Change", [this] { Text2_Change(); }); };
    Text3->onChange = [this] { guarded("Text3_Change", [this] { Text3_Change(); }); };
    Text3->onGotFocus = [this] { guarded("Text3_GotFocus", [this] { Text3_GotFocus(); }); };
}

void FrmMain::Text1_Change() {
    const StepRecord r(gStepLine);
    ActionCode = r.actionCodeNumber().value_or(0);
    const QString code = r.actionCode();
    const auto answer = answerText(r);
    if (!answer)
        return;
    const QString box = Text1->Text();
    if (code == u"0020" && checks::answerMatch(box, *answer)) {
        doNext();
        return;
    }
    if (code == u"0025") {
        const TextsFile::Alternatives a = TextsFile::alternativesOf(*answer);
        const QString t = trimBlanks(box);
        if (t == trimBlanks(a.first) || t == trimBlanks(a.second))
            doNext();
    }
}

void FrmMain::Text1_KeyUp(int keyCode, int) {
    const StepRecord r(gStepLine);
    const QString code = r.actionCode();
    if (keyCode != kEnter || (code != u"0024" && code != u"0022" && code != u"0028"))
        return;
    const auto answer = answerText(r);
    if (!answer)
        return;
    const TextsFile::Alternatives a = TextsFile::alternativesOf(*answer);
    const QString t = Text1->Text();
    const QString f = checks::printableOnly(t);
    const QString first = fold(a.first);
    const QString second = fold(a.second);
    if (fold(f) == first || fold(f) == second || fold(t) == first || fold(t) == second)
        doNext();
    else
        Text1->setText(QString());
}

void FrmMain::Text1_MouseUp() {
    const StepRecord r(gStepLine);
    if (r.actionCode() != u"0023")
        return;
    const auto hint = TextsFile::text(gTextsFile, r.hintLine());
    if (!hint)
        return;
    const QString selected = Text1->SelText();
    // A hint with capitals could never be selected as folded text; the text as it stands counts too.
    if (selected == fold(*hint) || selected == trimBlanks(*hint))
        doNext();
}

void FrmMain::Text1_GotFocus() {
    guarded("Text1_GotFocus", [this] { switchInputMethodFor(Text1); });
    if (StepRecord(gStepLine).actionCode() == u"0027")
        guarded("Text1_GotFocus", [this] { Text3->setFocus(); });
}

void FrmMain::Text2_Change() {
    const auto answer = answerText(StepRecord(gStepLine));
    if (answer && trimBlanks(Text2->Text()) == trimBlanks(*answer))
        doNext();
}

void FrmMain::Text3_Change() {
    const auto answer = answerText(StepRecord(gStepLine));
    if (answer && checks::answerMatch(Text3->Text(), *answer))
        doNext();
}

void FrmMain::Text3_GotFocus() {
    guarded("Text3_GotFocus", [this] { switchInputMethodFor(Text3); });
}

// The input method switches the input context of the widget that has the focus, and the input-method
// front end hands that context the new widget's capabilities only in an update that it queues when
// the focus moves. A switch sent at once reaches a context that still carries the capabilities of
// the widget focused before: fcitx5 takes a context disabled for input methods (a label, the bare
// form) to type with the plain keyboard, drops a switch to the plain keyboard as one to the method it
// has already, and the box then types with the input method it had. So the switch waits until the
// box is the application's focus object and runs behind the update queued with that change.
void FrmMain::switchInputMethodFor(forms::TextBox* box) {
    QWidget* editor = box->editor();
    const QWindow* window = editor->window()->windowHandle();
    if (!window || QGuiApplication::focusWindow() != window) {
        // No input context follows the box before its window has the input focus, so there is
        // nothing to wait for: the question bar's menu choice comes here when the window system
        // never hands the focus back.
        m_imeBox = nullptr;
        activateInputMethod();
        return;
    }
    // The latest box to get the focus is the one to switch (the first box hands it on to the third).
    m_imeBox = editor;
    if (QGuiApplication::focusObject() == editor)
        queueInputMethodSwitch();
    // Otherwise the focus object follows within this focus change, and its signal queues the switch.
}

void FrmMain::queueInputMethodSwitch() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            forms::runHandler([this] {
                if (!m_imeBox || QGuiApplication::focusObject() != m_imeBox.data())
                    return; // the box lost the focus first: the switch waits until it is back
                m_imeBox = nullptr;
                activateInputMethod();
            });
        },
        Qt::QueuedConnection);
}

} // namespace engine
