#pragma once

#include <QList>
#include <QString>

namespace platform {

// One keyboard layout of the system: a handle that stays the same for the whole run, and the
// input-method description that marks it as an input method ("" for a plain keyboard).
struct KeyboardLayout {
    quint32 handle = 0;
    QString description;

    bool operator==(const KeyboardLayout&) const = default;
};

// The keyboard layouts and input methods the user can type with, and switching between them.
// On this system they are the input methods of the desktop's input-method framework:
//  - fcitx5 over the session bus (Fcitx5InputMethods), chosen at start-up when a session bus is there;
//  - without a framework, one plain layout and no input method; activating does nothing.
// Asking never blocks for long: a framework that fails or does not answer in time counts as none.
class InputMethods {
public:
    virtual ~InputMethods() = default;
    // The layouts in the framework's order. Handles are never 0.
    virtual QList<KeyboardLayout> layouts() = 0;
    // Makes the layout with this handle the one the focused text box types with. An unknown handle,
    // 0 among them (nothing chosen yet), changes nothing.
    virtual void activate(quint32 handle) = 0;
};

// The system without an input-method framework: one plain layout (handle 1).
class PlainInputMethods : public InputMethods {
public:
    static constexpr quint32 kPlainHandle = 1;
    QList<KeyboardLayout> layouts() override { return {KeyboardLayout{kPlainHandle, {}}}; }
    void activate(quint32) override {}
};

InputMethods& inputMethods();
// Tests put their own here; nullptr restores the one chosen at start-up.
void setInputMethods(InputMethods* methods);
// Chooses the framework for the run: fcitx5 when the session bus is reachable, otherwise none.
// Until this is called (tests never do), the system counts as having no framework.
void chooseSystemInputMethods();

} // namespace platform
