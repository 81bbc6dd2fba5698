// The fcitx5 backend against a controller of our own on a private session bus. The controller runs
// in a thread of its own, as fcitx5 runs in a process of its own: the backend waits for its replies
// without an event loop.
#include "platform/Fcitx5InputMethods.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

using platform::Fcitx5InputMethods;
using platform::KeyboardLayout;

namespace {

// The longest a listing may wait: its time-out and as much again for a busy machine, well under
// the 600 ms that three questions with a time-out each would take.
constexpr qint64 kWaitBound = 2 * Fcitx5InputMethods::kTimeoutMs;

struct GroupEntry {
    QString name;
    QString layout;
};

struct AvailableEntry {
    QString uniqueName, name, nativeName, icon, label, languageCode;
    bool configurable = false;
};

QDBusArgument& operator<<(QDBusArgument& arg, const GroupEntry& e) {
    arg.beginStructure();
    arg << e.name << e.layout;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, GroupEntry& e) {
    arg.beginStructure();
    arg >> e.name >> e.layout;
    arg.endStructure();
    return arg;
}
QDBusArgument& operator<<(QDBusArgument& arg, const AvailableEntry& e) {
    arg.beginStructure();
    arg << e.uniqueName << e.name << e.nativeName << e.icon << e.label << e.languageCode << e.configurable;
    arg.endStructure();
    return arg;
}
const QDBusArgument& operator>>(const QDBusArgument& arg, AvailableEntry& e) {
    arg.beginStructure();
    arg >> e.uniqueName >> e.name >> e.nativeName >> e.icon >> e.label >> e.languageCode >> e.configurable;
    arg.endStructure();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(GroupEntry)
Q_DECLARE_METATYPE(AvailableEntry)

// The four methods of fcitx5's controller that the backend uses, answering from a group and a list
// of display names that the test sets; it records every SetCurrentIM. A silent controller never
// answers the first question; a slow one answers each of the listing's questions `lateMs` late.
class FakeController : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fcitx.Fcitx.Controller1")
public:
    void set(const QStringList& group, const QHash<QString, QString>& display, bool silent, int lateMs = 0) {
        QMutexLocker lock(&m_mutex);
        m_group = group;
        m_display = display;
        m_silent = silent;
        m_lateMs = lateMs;
        m_activated.clear();
    }
    QStringList activated() {
        QMutexLocker lock(&m_mutex);
        return m_activated;
    }

public slots:
    QString CurrentInputMethodGroup() {
        QMutexLocker lock(&m_mutex);
        if (m_silent)
            setDelayedReply(true); // and never reply
        else
            answer({QStringLiteral("Default")});
        return QStringLiteral("Default");
    }
    void InputMethodGroupInfo(const QString& group) {
        QMutexLocker lock(&m_mutex);
        QList<GroupEntry> entries;
        if (group == u"Default")
            for (const QString& name : m_group)
                entries.append({name, QString()});
        answer({QStringLiteral("us"), QVariant::fromValue(entries)});
    }
    QList<AvailableEntry> AvailableInputMethods() {
        QMutexLocker lock(&m_mutex);
        QList<AvailableEntry> entries;
        for (auto it = m_display.cbegin(); it != m_display.cend(); ++it)
            entries.append({it.key(), it.value(), it.value(), QString(), QString(), QStringLiteral("zh_CN"), true});
        answer({QVariant::fromValue(entries)});
        return entries;
    }
    void SetCurrentIM(const QString& name) {
        QMutexLocker lock(&m_mutex);
        m_activated.append(name);
    }

private:
    // The reply to the call being served, sent now or `m_lateMs` later from this thread's loop.
    void answer(const QVariantList& arguments) {
        setDelayedReply(true);
        const QDBusMessage reply = message().createReply(arguments);
        QDBusConnection bus = connection();
        if (m_lateMs <= 0)
            bus.send(reply);
        else
            QTimer::singleShot(m_lateMs, this, [bus, reply]() mutable { bus.send(reply); });
    }

    QMutex m_mutex;
    QStringList m_group;
    QHash<QString, QString> m_display;
    bool m_silent = false;
    int m_lateMs = 0;
    QStringList m_activated;
};

class TestFcitx5InputMethods : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void listing_data();
    void listing();
    void handlesStayWithTheirInputMethod();
    void activationNamesTheInputMethod();
    void silentControllerCountsAsNone();
    void slowControllerSharesOneTimeOut();
    void noControllerOnTheBus();

private:
    std::unique_ptr<Fcitx5InputMethods> backend() {
        return std::make_unique<Fcitx5InputMethods>(QDBusConnection(QStringLiteral("client")));
    }
    QStringList descriptions(const QList<KeyboardLayout>& layouts) {
        QStringList texts;
        for (const KeyboardLayout& layout : layouts)
            texts.append(layout.description);
        return texts;
    }

    QProcess m_daemon;
    QString m_address;
    QThread m_thread;
    FakeController* m_controller = nullptr;
};

void TestFcitx5InputMethods::initTestCase() {
    qDBusRegisterMetaType<GroupEntry>();
    qDBusRegisterMetaType<QList<GroupEntry>>();
    qDBusRegisterMetaType<AvailableEntry>();
    qDBusRegisterMetaType<QList<AvailableEntry>>();

    m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--print-address", "--nofork"});
    QVERIFY2(m_daemon.waitForStarted(), "dbus-daemon is missing (scripts/deps installs the package dbus)");
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead()) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());

    QDBusConnection server = QDBusConnection::connectToBus(m_address, QStringLiteral("server"));
    QVERIFY(server.isConnected());
    QVERIFY(QDBusConnection::connectToBus(m_address, QStringLiteral("client")).isConnected());
    m_controller = new FakeController;
    m_controller->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_controller, &QObject::deleteLater);
    m_thread.start();
    QVERIFY(server.registerObject(QStringLiteral("/controller"), m_controller, QDBusConnection::ExportAllSlots));
    QVERIFY(server.registerService(QStringLiteral("org.fcitx.Fcitx5")));
}

void TestFcitx5InputMethods::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    m_thread.quit();
    m_thread.wait();
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TestFcitx5InputMethods::init() {
    m_controller->set({}, {}, false);
}

void TestFcitx5InputMethods::listing_data() {
    QTest::addColumn<QStringList>("group");        // the current group's entries, in order
    QTest::addColumn<QStringList>("descriptions"); // of the listed layouts, "" a plain keyboard

    QTest::newRow("plain layout first, then two input methods")
        << QStringList{"keyboard-us", "pinyin", "wbx"} << QStringList{"", "拼音", "五笔字型"};
    QTest::newRow("input method, plain layout, input method")
        << QStringList{"pinyin", "keyboard-us", "shuangpin"} << QStringList{"拼音", "", "双拼"};
    QStringList many{"keyboard-cn"};
    QStringList manyTexts{""};
    for (int i = 1; i <= 12; ++i) {
        many.append(QStringLiteral("im%1").arg(i));
        manyTexts.append(QStringLiteral("输入法%1").arg(i));
    }
    QTest::newRow("more than ten input methods, all listed") << many << manyTexts;
    QTest::newRow("an empty group lists nothing") << QStringList{} << QStringList{};
    QTest::newRow("an input method without a display name shows its own name")
        << QStringList{"keyboard-de", "rime"} << QStringList{"", "rime"};
}

void TestFcitx5InputMethods::listing() {
    QFETCH(QStringList, group);
    QFETCH(QStringList, descriptions);
    QHash<QString, QString> display{
        {"keyboard-us", "English (US)"}, {"keyboard-cn", "Chinese"}, {"pinyin", "拼音"}, {"wbx", "五笔字型"},
        {"shuangpin", "双拼"},           {"keyboard-de", "German"}};
    for (int i = 1; i <= 12; ++i)
        display.insert(QStringLiteral("im%1").arg(i), QStringLiteral("输入法%1").arg(i));
    m_controller->set(group, display, false);

    const auto methods = backend();
    const QList<KeyboardLayout> layouts = methods->layouts();
    QCOMPARE(this->descriptions(layouts), descriptions);
    for (int i = 0; i < layouts.size(); ++i) {
        QVERIFY(layouts[i].handle != 0);
        QCOMPARE(methods->nameOf(layouts[i].handle), group[i]);
    }
}

void TestFcitx5InputMethods::handlesStayWithTheirInputMethod() {
    m_controller->set({"keyboard-us", "pinyin"}, {{"pinyin", "拼音"}}, false);
    const auto methods = backend();
    const quint32 pinyin = methods->layouts().at(1).handle;
    m_controller->set({"wbx", "pinyin", "keyboard-us"}, {{"pinyin", "拼音"}, {"wbx", "五笔"}}, false);
    const QList<KeyboardLayout> again = methods->layouts();
    QCOMPARE(again.at(1).handle, pinyin);
    QVERIFY(again.at(0).handle != pinyin && again.at(2).handle != pinyin);
}

void TestFcitx5InputMethods::activationNamesTheInputMethod() {
    m_controller->set({"keyboard-us", "pinyin", "wbx"}, {{"pinyin", "拼音"}, {"wbx", "五笔"}}, false);
    const auto methods = backend();
    const QList<KeyboardLayout> layouts = methods->layouts();
    methods->activate(layouts[2].handle);
    methods->activate(layouts[0].handle);
    methods->activate(0);      // nothing chosen yet
    methods->activate(0x7777); // never listed
    QCOMPARE(m_controller->activated(), (QStringList{"wbx", "keyboard-us"}));
}

void TestFcitx5InputMethods::silentControllerCountsAsNone() {
    m_controller->set({"keyboard-us", "pinyin"}, {{"pinyin", "拼音"}}, true);
    const auto methods = backend();
    QElapsedTimer waited;
    waited.start();
    const QList<KeyboardLayout> layouts = methods->layouts();
    // The listing's own time-out, not the bus's of 25 seconds.
    QVERIFY2(waited.elapsed() < kWaitBound, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(layouts, platform::PlainInputMethods().layouts());
}

// The listing's three questions share one time-out. Answers that come four fifths of it late each
// leave the second question without an answer in time: the listing is the plain one and has waited
// about the time-out once (a time-out per question would list both entries after three times 200 ms).
// The backend waits on the bus without an event loop, so the wait is real time.
void TestFcitx5InputMethods::slowControllerSharesOneTimeOut() {
    m_controller->set({"keyboard-us", "pinyin"}, {{"pinyin", "拼音"}}, false, Fcitx5InputMethods::kTimeoutMs * 4 / 5);
    const auto methods = backend();
    QElapsedTimer waited;
    waited.start();
    const QList<KeyboardLayout> layouts = methods->layouts();
    const qint64 elapsed = waited.elapsed();
    QCOMPARE(layouts, platform::PlainInputMethods().layouts());
    QVERIFY2(elapsed < kWaitBound, qPrintable(QString::number(elapsed)));
}

void TestFcitx5InputMethods::noControllerOnTheBus() {
    QDBusConnection::connectToBus(m_address, QStringLiteral("empty"));
    {
        // A bus without fcitx5, and no bus at all.
        Fcitx5InputMethods onBus(QDBusConnection(QStringLiteral("empty")));
        Fcitx5InputMethods noBus(QDBusConnection(QStringLiteral("never connected")));
        m_controller->set({"pinyin"}, {{"pinyin", "拼音"}}, false);
        QDBusConnection(QStringLiteral("server")).unregisterService(QStringLiteral("org.fcitx.Fcitx5"));
        QCOMPARE(onBus.layouts(), platform::PlainInputMethods().layouts());
        QCOMPARE(noBus.layouts(), platform::PlainInputMethods().layouts());
        onBus.activate(platform::PlainInputMethods::kPlainHandle);
        QVERIFY(QDBusConnection(QStringLiteral("server")).registerService(QStringLiteral("org.fcitx.Fcitx5")));
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("empty"));
}

QTEST_GUILESS_MAIN(TestFcitx5InputMethods)
#include "tst_fcitx5inputmethods.moc"
