#include "Fcitx5InputMethods.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QHash>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.fcitx.Fcitx5");
const QString kPath = QStringLiteral("/controller");
const QString kInterface = QStringLiteral("org.fcitx.Fcitx.Controller1");
const QString kPeerInterface = QStringLiteral("org.freedesktop.DBus.Peer");

// Replies are read only when they carry exactly the types fcitx5 sends.
const QString kGroupInfoSignature = QStringLiteral("sa(ss)");
const QString kAvailableSignature = QStringLiteral("a(ssssssb)");

bool isPlainKeyboard(const QString& name) {
    return name.startsWith(QLatin1String("keyboard-"));
}

// The names of the group's entries, in order.
QStringList groupEntries(const QDBusMessage& reply) {
    QStringList names;
    const QDBusArgument items = reply.arguments().at(1).value<QDBusArgument>();
    items.beginArray();
    while (!items.atEnd()) {
        QString name, layout;
        items.beginStructure();
        items >> name >> layout;
        items.endStructure();
        names.append(name);
    }
    items.endArray();
    return names;
}

// Display name by input-method name.
QHash<QString, QString> displayNames(const QDBusMessage& reply) {
    QHash<QString, QString> names;
    const QDBusArgument entries = reply.arguments().at(0).value<QDBusArgument>();
    entries.beginArray();
    while (!entries.atEnd()) {
        QString unique, name, nativeName, icon, label, language;
        bool configurable = false;
        entries.beginStructure();
        entries >> unique >> name >> nativeName >> icon >> label >> language >> configurable;
        entries.endStructure();
        names.insert(unique, name);
    }
    entries.endArray();
    return names;
}

} // namespace

Fcitx5InputMethods::Fcitx5InputMethods(const QDBusConnection& bus) : m_bus(bus) {}

QList<KeyboardLayout> Fcitx5InputMethods::layouts() {
    if (auto listed = ask())
        return *listed;
    return PlainInputMethods().layouts();
}

std::optional<QList<KeyboardLayout>> Fcitx5InputMethods::ask() {
    const QDeadlineTimer deadline(kTimeoutMs);
    const auto group = call(deadline, QStringLiteral("CurrentInputMethodGroup"));
    if (!group || group->signature() != u"s")
        return std::nullopt;
    const auto info = call(deadline, QStringLiteral("InputMethodGroupInfo"), {group->arguments().at(0)});
    if (!info || info->signature() != kGroupInfoSignature)
        return std::nullopt;
    const auto available = call(deadline, QStringLiteral("AvailableInputMethods"));
    if (!available || available->signature() != kAvailableSignature)
        return std::nullopt;

    const QHash<QString, QString> display = displayNames(*available);
    QList<KeyboardLayout> layouts;
    for (const QString& name : groupEntries(*info)) {
        QString description;
        if (!isPlainKeyboard(name)) {
            description = display.value(name);
            // An input method without a display name is still one; its own name describes it.
            if (description.isEmpty())
                description = name;
        }
        layouts.append(KeyboardLayout{handleOf(name), description});
    }
    return layouts;
}

void Fcitx5InputMethods::activate(quint32 handle) {
    const QString name = nameOf(handle);
    if (name.isEmpty() || !m_bus.isConnected())
        return;
    const QDeadlineTimer deadline(kTimeoutMs);
    // The switch goes to the input context that has the focus, as fcitx5 last heard of it from the
    // program's input-method front end, which talks to fcitx5 over a connection of its own; the bus
    // orders the messages of two connections only as they arrive. A round trip to fcitx5 first makes
    // whatever the front end sent before the switch (a newly focused box's capabilities, without
    // which fcitx5 drops a switch to the plain keyboard) reach fcitx5 ahead of it. Any answer, an
    // error included, does; one that does not come in time leaves no time for the switch either.
    QDBusMessage ping = QDBusMessage::createMethodCall(kService, kPath, kPeerInterface, QStringLiteral("Ping"));
    ping.setAutoStartService(false);
    m_bus.call(ping, QDBus::Block, int(deadline.remainingTime()));
    call(deadline, QStringLiteral("SetCurrentIM"), {name});
}

QString Fcitx5InputMethods::nameOf(quint32 handle) const {
    if (handle < kFirstHandle)
        return {};
    return m_names.value(qsizetype(handle - kFirstHandle));
}

quint32 Fcitx5InputMethods::handleOf(const QString& name) {
    qsizetype at = m_names.indexOf(name);
    if (at < 0) {
        m_names.append(name);
        at = m_names.size() - 1;
    }
    return kFirstHandle + quint32(at);
}

std::optional<QDBusMessage> Fcitx5InputMethods::call(const QDeadlineTimer& deadline, const QString& method,
                                                     const QVariantList& arguments) {
    const qint64 left = deadline.remainingTime();
    if (!m_bus.isConnected() || left <= 0)
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    // Looking at the input methods must not start a framework the user does not run.
    message.setAutoStartService(false);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, int(left));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply;
}

} // namespace platform
