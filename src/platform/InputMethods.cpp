#include "InputMethods.h"

#include "Fcitx5InputMethods.h"

#include <memory>

namespace platform {

namespace {

InputMethods* g_override = nullptr;

std::unique_ptr<InputMethods>& chosen() {
    static std::unique_ptr<InputMethods> methods = std::make_unique<PlainInputMethods>();
    return methods;
}

} // namespace

InputMethods& inputMethods() {
    return g_override ? *g_override : *chosen();
}

void setInputMethods(InputMethods* methods) {
    g_override = methods;
}

void chooseSystemInputMethods() {
    // Whether fcitx5 answers is asked at each listing, so a framework started after the program is
    // found too; without a session bus there is nothing to ask.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected())
        chosen() = std::make_unique<Fcitx5InputMethods>(bus);
    else
        chosen() = std::make_unique<PlainInputMethods>();
}

} // namespace platform
