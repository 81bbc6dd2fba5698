/*
 * Checks registry values. registry() stores each value as its raw bytes in an INI file under the
 * generic config folder, and a testsupport::FakeRegistry stands in for it while the fake is alive.
 * The INI file is removed before and after the test case, so rows start from no stored values and
 * leave none behind.
 */
#include "FakeRegistry.h"
#include "platform/Registry.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace platform;

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void valueReadsBackAsItsBytes_data();
    void valueReadsBackAsItsBytes();
    void fakeRecordsAndAnswers();

private:
    QString m_file;
};

void TestRegistry::initTestCase() {
    // Test mode points writableLocation at a test folder, so the user's own registry.ini is never
    // touched.
    QStandardPaths::setTestModeEnabled(true);
    m_file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
             QStringLiteral("/xpexam/registry.ini");
    QFile::remove(m_file);
}

void TestRegistry::cleanupTestCase() {
    QFile::remove(m_file);
}

void TestRegistry::valueReadsBackAsItsBytes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("group");
    // A backslash key becomes a slash-separated INI group: Software\qlvt is read back from group
    // Software/qlvt.
    QTest::newRow("text") << "Software\\qlvt"
                          << "ProPath07" << 1 << QByteArray("/opt/xp*****") << "Software/qlvt";
    QTest::newRow("text in GBK cut short") << "Software\\qlvt"
                                           << "ProName07" << 1 << QByteArray("\xD6\xD0\xCE\xC4**") << "Software/qlvt";
    // Four raw bytes with zeros among them must come back exactly, not as text.
    QTest::newRow("number") << "Software\\a b"
                            << "Count" << 4 << QByteArray("\x07\x00\x00\x00", 4) << "Software/a b";
    QTest::newRow("unnamed value") << "Software\\qlvt"
                                   << "" << 1 << QByteArray("d") << "Software/qlvt";
}

void TestRegistry::valueReadsBackAsItsBytes() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, group);
    // 0L matches setValue's long result, since QCOMPARE needs both sides of the same type.
    QCOMPARE(registry().setValue(key, name, type, data), 0L);
    // A separate QSettings reads the file back, apart from registry() itself.
    QSettings ini(m_file, QSettings::IniFormat);
    ini.beginGroup(group);
    // An unnamed value is stored under the key @.
    QCOMPARE(ini.value(name.isEmpty() ? QStringLiteral("@") : name).toByteArray(), data);
}

void TestRegistry::fakeRecordsAndAnswers() {
    // Kept to check that registry() returns to this same object once the fake is gone.
    Registry* iniRegistry = &registry();
    {
        // While the fake lives, registry() answers with it: the fake records each call and returns
        // fake.result.
        testsupport::FakeRegistry fake;
        fake.result = 5;
        QCOMPARE(registry().setValue(QStringLiteral("Software\\k"), QStringLiteral("v"), 1, "x"), 5L);
        QCOMPARE(fake.calls.size(), 1);
        QCOMPARE(fake.calls[0].key, QStringLiteral("Software\\k"));
        QCOMPARE(fake.calls[0].name, QStringLiteral("v"));
        QCOMPARE(fake.calls[0].type, 1);
        QCOMPARE(fake.calls[0].data, QByteArray("x"));
    }
    QCOMPARE(&registry(), iniRegistry);
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
