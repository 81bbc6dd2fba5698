#pragma once

#include "InputMethods.h"

#include <QDBusConnection>
#include <QStringList>

#include <optional>

class QDBusMessage;
class QDeadlineTimer;

namespace platform {

// The input methods of fcitx5, asked over D-Bus (service org.fcitx.Fcitx5, object /controller,
// interface org.fcitx.Fcitx.Controller1). The layouts are the entries of the current input-method
// group in the group's order; an entry whose input method is a plain keyboard ("keyboard-us") has no
// description, every other one is described by the input method's display name. Activating asks
// fcitx5 to switch to the entry's input method.
//
// Every exchange has kTimeoutMs in all and runs without an event loop, so nothing else runs meanwhile;
// a call that fails or is not answered in time makes the listing that of a system without a framework
// (PlainInputMethods) and an activation a no-op. Calls never start fcitx5 when it is not running.
class Fcitx5InputMethods : public InputMethods {
public:
    static constexpr int kTimeoutMs = 250;

    explicit Fcitx5InputMethods(const QDBusConnection& bus);

    QList<KeyboardLayout> layouts() override;
    void activate(quint32 handle) override;

    // The input method a handle stands for; empty for one never listed.
    QString nameOf(quint32 handle) const;

private:
    std::optional<QDBusMessage> call(const QDeadlineTimer& deadline, const QString& method,
                                     const QVariantList& arguments = {});
    std::optional<QList<KeyboardLayout>> ask();
    quint32 handleOf(const QString& name);

    QDBusConnection m_bus;
    // Handle h stands for m_names[h - kFirstHandle]; a name keeps its handle for the whole run, so a
    // choice made from one listing still means the same input method later. Handle 1 is the plain
    // layout of a listing that failed.
    static constexpr quint32 kFirstHandle = PlainInputMethods::kPlainHandle + 1;
    QStringList m_names;
};

} // namespace platform
