#pragma once

#include "platform/InputMethods.h"

#include <QGuiApplication>
#include <QHash>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace testsupport {

// Stands in for the system's input methods while it lives: lists `layouts` and records every
// activation, 0 included, with the object that held the input focus when it was asked for (an input
// method switches the input context that has the focus, so a switch sent while another window holds
// it does not reach the box).
//
// It also keeps the input contexts that an input-method front end keeps, one per window, the way
// fcitx5 and its Qt front end treat them, so a test sees what a box really types with:
//  - a context types with a method of its own, the first layout until a switch reaches it;
//  - when the focus object changes, the front end hands the context the new object's capabilities in
//    an update it queues then, so until that update has run the context still carries those of the
//    object focused before;
//  - a context whose object takes no input method reports the plain keyboard as its method, and a
//    switch to the method a context reports is dropped as one that changes nothing.
class FakeInputMethods : public platform::InputMethods {
public:
    FakeInputMethods() {
        platform::setInputMethods(this);
        // Connected before any window of the program exists, so the update is queued ahead of
        // whatever the program queues on the same change, as the front end's is.
        QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, &m_frontEnd, [this] {
            QMetaObject::invokeMethod(
                &m_frontEnd,
                [this, window = QPointer<QWindow>(QGuiApplication::focusWindow())] {
                    if (window && window == QGuiApplication::focusWindow())
                        contextOf(window).takesInputMethods = takesInputMethods(QGuiApplication::focusObject());
                },
                Qt::QueuedConnection);
        });
    }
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
        QWindow* window = QGuiApplication::focusWindow();
        if (!window || !listed(handle))
            return;
        Context& context = contextOf(window);
        if (handle == reported(context))
            return;
        context.method = handle;
    }

    // The method that `widget` types with now: that of its window's input context.
    quint32 typingWith(const QWidget* widget) const {
        const QWindow* window = widget->window()->windowHandle();
        return reported(m_contexts.value(window));
    }

    static constexpr quint32 kFirstHandle = 0x0804;
    QList<platform::KeyboardLayout> layoutList;
    QList<quint32> activated;
    QList<QPointer<QObject>> focusAtActivation;

private:
    struct Context {
        bool takesInputMethods = true;
        quint32 method = 0; // 0: the first layout, as before any switch
    };

    // A window's context lives as long as the window, as the front end's does.
    Context& contextOf(QWindow* window) {
        if (!m_contexts.contains(window))
            QObject::connect(window, &QObject::destroyed, &m_frontEnd, [this, window] { m_contexts.remove(window); });
        return m_contexts[window];
    }
    static bool takesInputMethods(QObject* object) {
        if (!object)
            return false;
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(object, &query);
        return query.value(Qt::ImEnabled).toBool();
    }
    bool listed(quint32 handle) const {
        for (const platform::KeyboardLayout& layout : layoutList)
            if (layout.handle == handle)
                return true;
        return false;
    }
    quint32 plainKeyboard() const {
        for (const platform::KeyboardLayout& layout : layoutList)
            if (layout.description.isEmpty())
                return layout.handle;
        return layoutList.isEmpty() ? 0 : layoutList.first().handle;
    }
    quint32 reported(const Context& context) const {
        if (!context.takesInputMethods)
            return plainKeyboard();
        if (context.method)
            return context.method;
        return layoutList.isEmpty() ? 0 : layoutList.first().handle;
    }

    QObject m_frontEnd;
    QHash<const QWindow*, Context> m_contexts;
};

} // namespace testsupport
