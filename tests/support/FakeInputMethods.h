#pragma once

#include "platform/InputMethods.h"

#include <QGuiApplication>
#include <QPointer>

namespace testsupport {

// Stands in for the system's input methods while it lives: lists `layouts` and records every
// activation, 0 included, with the object that held the input focus when it was asked for (an input
// method switches the input context that has the focus, so a switch sent while another window holds
// it does not reach the box).
class FakeInputMethods : public platform::InputMethods {
public:
    FakeInputMethods() { platform::setInputMethods(this); }
    ~FakeInputMethods() override { platform::setInputMethods(nullptr); }
    FakeInputMethods(const FakeInputMethods&) = delete;
    FakeInputMethods& operator=(const FakeInputMethods&) = delete;

    // One layout per description, handles 0x0804, 0x0805, ... in order; "" a plain keyboard.
    void setDescriptions(const QStringList& descriptions) {
        layoutList.clear();
        for (int i = 0; i < descriptions.size(); ++i)
            layoutList.append({quint32(kFirstHandle + i), descriptions[i]});
    }

    QList<platform::KeyboardLayout> layouts() override { return layoutList; }
    void activate(quint32 handle) override {
        activated.append(handle);
        focusAtActivation.append(QGuiApplication::focusObject());
    }

    static constexpr quint32 kFirstHandle = 0x0804;
    QList<platform::KeyboardLayout> layoutList;
    QList<quint32> activated;
    QList<QPointer<QObject>> focusAtActivation;
};

} // namespace testsupport
