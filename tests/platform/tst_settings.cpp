/*
 * Checks Settings::serverUrl, which joins the base value of the [server] group in the program
 * folder's settings.ini with a path. Each row writes its own settings.ini into a temporary folder
 * that is made the program folder. cleanup resets the program folder so later tests see the
 * default.
 */
#include "platform/Settings.h"
#include "platform/System.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void serverUrl_data();
    void serverUrl();
};

void TestSettings::cleanup() {
    setProgramFolder(QString());
}

void TestSettings::serverUrl_data() {
    QTest::addColumn<QByteArray>("ini"); // null: no settings.ini
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("url");
    QTest::newRow("base and path") << QByteArray("[server]\nbase=http://127.0.0.1:8080\n") << "/up/a.asp?x=1"
                                   << "http://127.0.0.1:8080/up/a.asp?x=1";
    QTest::newRow("trailing slashes trimmed") << QByteArray("[server]\nbase=http://h:1/app//\n") << "/up/a"
                                              << "http://h:1/app/up/a";
    QTest::newRow("path without its slash") << QByteArray("[server]\nbase=http://h\n") << "up/a"
                                            << "http://h/up/a";
    QTest::newRow("blanks around the base") << QByteArray("[server]\nbase = http://h \n") << "/a"
                                            << "http://h/a";
    // An empty base, a missing base key and a missing file all give an empty URL.
    QTest::newRow("empty base") << QByteArray("[server]\nbase=\n") << "/up/a"
                                << "";
    QTest::newRow("no base key") << QByteArray("[server]\nother=1\n") << "/up/a"
                                 << "";
    QTest::newRow("no settings file") << QByteArray() << "/up/a"
                                      << "";
}

void TestSettings::serverUrl() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, path);
    QFETCH(QString, url);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The QFile lives only inside this block, so it is closed and its bytes are on disk before
    // serverUrl reads the file.
    if (!ini.isNull()) {
        QFile file(dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    setProgramFolder(dir.path());
    QCOMPARE(Settings::serverUrl(path), url);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
