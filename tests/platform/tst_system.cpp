/*
 * Checks the system layer: the program folder, the OS version text, opening URLs and folders, the
 * replaceable clock and the single-instance lock. testsupport::FakeLauncher and FakeClock take the
 * place of the launcher and the clock while they are alive. This lets openUrl and openFolder be
 * checked without opening anything, and lets time be set. The lock tests work on real lock files
 * at instanceLockPath, using fork for a run that dies holding its lock and changed environment
 * variables for the fallback path.
 */
#include "FakeClock.h"
#include "FakeLauncher.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

class TestSystem : public QObject {
    Q_OBJECT
private slots:
    void programFolderDefaultsToExecutable();
    void versionFromRelease_data();
    void versionFromRelease();
    void osVersionOfThisMachine();
    void openUrl_data();
    void openUrl();
    void openFolderAsLocalFile();
    void clockIsReplaceable();
    void instanceLockHeldByThisProcess();
    void instanceLockWithoutRuntimeFolderIsPerUser();
    void staleInstanceLockIsTakenOver();

private:
    // The process id in the name keeps the lock files of concurrent test runs apart.
    QString uniqueLockName(const char* what) const {
        return QStringLiteral("xpexam_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(what));
    }
};

void TestSystem::programFolderDefaultsToExecutable() {
    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
    // An empty folder clears the override, so programFolder falls back to the executable's folder.
    setProgramFolder(QStringLiteral("/some/where"));
    QCOMPARE(programFolder(), QStringLiteral("/some/where"));
    setProgramFolder(QString());
    QCOMPARE(programFolder(), QCoreApplication::applicationDirPath());
}

void TestSystem::versionFromRelease_data() {
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("version");
    // Only the first two dot-separated numbers count, each read as a number, so 06.01.2 gives 6.1
    // and suffixes like -18-amd64 or -rc1 are dropped. With fewer than two numbers the result is
    // Unknown.
    QTest::newRow("debian kernel") << "6.1.0-18-amd64"
                                   << "6.1";
    QTest::newRow("two numbers only") << "5.15"
                                      << "5.15";
    QTest::newRow("leading zeros dropped") << "06.01.2"
                                           << "6.1";
    QTest::newRow("suffix on minor") << "4.19-rc1"
                                     << "4.19";
    QTest::newRow("major only") << "4"
                                << "Unknown";
    QTest::newRow("major and point") << "4."
                                     << "Unknown";
    QTest::newRow("not a number") << "generic"
                                  << "Unknown";
    QTest::newRow("empty") << ""
                           << "Unknown";
}

void TestSystem::versionFromRelease() {
    QFETCH(QString, release);
    QFETCH(QString, version);
    QCOMPARE(platform::versionFromRelease(release), version);
}

void TestSystem::osVersionOfThisMachine() {
    const QString version = osVersion();
    // The running machine's version must have the same two-number form.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(version).hasMatch(), qPrintable(version));
}

void TestSystem::openUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("opened"); // empty: refused
    // Only http and https links with a host reach the launcher, trimmed and with scheme and host
    // in lower case. Other schemes, a missing scheme or host, and empty text are refused.
    QTest::newRow("http") << "http://example.com/a?b=1&c=2"
                          << "http://example.com/a?b=1&c=2";
    QTest::newRow("https in capitals") << "HTTPS://Example.com/"
                                       << "https://example.com/";
    QTest::newRow("blanks around") << " http://example.com "
                                   << "http://example.com";
    QTest::newRow("messenger link") << "tencent://message/?uin=1"
                                    << "";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("no scheme") << "www.example.com"
                               << "";
    QTest::newRow("no host") << "http://"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSystem::openUrl() {
    QFETCH(QString, url);
    QFETCH(QString, opened);
    // The fake records each URL it is given in opened and returns its result field.
    testsupport::FakeLauncher launcher;
    QCOMPARE(platform::openUrl(url), !opened.isEmpty());
    if (opened.isEmpty()) {
        QVERIFY(launcher.opened.isEmpty());
    } else {
        QCOMPARE(launcher.opened.size(), 1);
        QCOMPARE(launcher.opened[0].toString(), opened);
    }
    launcher.result = false;
    if (!opened.isEmpty())
        QVERIFY(!platform::openUrl(url)); // the launcher's failure comes back
}

void TestSystem::openFolderAsLocalFile() {
    testsupport::FakeLauncher launcher;
    // A folder path, spaces included, goes to the launcher as a local-file URL, while an empty
    // path is refused without a launch.
    QVERIFY(openFolder(QStringLiteral("/tmp/a b/ksdata")));
    QVERIFY(!openFolder(QString()));
    QCOMPARE(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a b/ksdata"))});
}

void TestSystem::clockIsReplaceable() {
    {
        // While the fake lives, platform::clock() returns its time. advance(1500) moves it by 1500
        // ms, from 3:04:05 to 3:04:06.500.
        testsupport::FakeClock fake(QDateTime(QDate(2015, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(platform::clock().now(), QDateTime(QDate(2015, 1, 2), QTime(3, 4, 5)));
        fake.advance(1500);
        QCOMPARE(platform::clock().now(), QDateTime(QDate(2015, 1, 2), QTime(3, 4, 6, 500)));
    }
    // Once the fake is gone the real clock is back, and its time must be within a minute of the
    // current time.
    QVERIFY(qAbs(platform::clock().now().msecsTo(QDateTime::currentDateTime())) < 60000);
}

void TestSystem::instanceLockHeldByThisProcess() {
    const QString name = uniqueLockName("held");
    // The lock file is created at instanceLockPath and kept held.
    QVERIFY(acquireInstanceLock(name));
    QVERIFY(QFile::exists(instanceLockPath(name)));
    QVERIFY(acquireInstanceLock(name)); // this process already holds it
    // Another instance, seen through its own lock object, finds it taken.
    QLockFile other(instanceLockPath(name));
    other.setStaleLockTime(0);
    // tryLock(0) returns at once. LockFailedError means another holder has the lock, not a file or
    // permission error.
    QVERIFY(!other.tryLock(0));
    QCOMPARE(other.error(), QLockFile::LockFailedError);
}

// With no usable runtime folder (none set, and the temporary one owned by someone else) the lock
// lies in the shared temporary folder under a name that carries the user.
void TestSystem::instanceLockWithoutRuntimeFolderIsPerUser() {
    QTemporaryDir tmp;
    // The temporary runtime folder is runtime-<user name> inside the temporary folder. It is made
    // here and then given to another owner.
    const passwd* user = getpwuid(getuid());
    QVERIFY(user);
    const QByteArray taken = tmp.path().toLocal8Bit() + "/runtime-" + user->pw_name;
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(taken)));
    // Changing the owner needs the superuser; otherwise the test is skipped.
    if (chown(taken.constData(), 65534, 65534) != 0)
        QSKIP("only the superuser can give the temporary runtime folder to another user");
    // Both variables are saved so they can be put back exactly as they were, unset included.
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    // Path and expected value are both taken while TMPDIR points at the temporary folder, since
    // QDir::tempPath reads it.
    const QString path = instanceLockPath(QStringLiteral("xpexam"));
    // The expected name carries the numeric user id, as xpexam-<uid>.lock.
    const QString expected = QDir::tempPath() + QStringLiteral("/xpexam-%1.lock").arg(getuid());
    // The environment is restored before the comparison, so a failing QCOMPARE, which returns at
    // once, still leaves it as it was.
    for (const auto& [name, value] : {std::pair{"XDG_RUNTIME_DIR", savedRuntime}, std::pair{"TMPDIR", savedTmp}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QCOMPARE(path, expected);
}

void TestSystem::staleInstanceLockIsTakenOver() {
    const QString name = uniqueLockName("stale");
    const QString path = instanceLockPath(name);
    // A run that ended without releasing its lock: a child process takes it and dies.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    // The child takes the lock and leaves through _exit, which ends the process without running
    // crashed's destructor. The lock file therefore stays behind, naming a process that no longer
    // runs.
    if (child == 0) {
        QLockFile crashed(path);
        _exit(crashed.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child makes sure its process is gone before the takeover is tried, and exit
    // status 0 shows it did hold the lock.
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(path));
    // Its owner is no longer running, so acquireInstanceLock gets the lock even though the file
    // was left behind.
    QVERIFY(acquireInstanceLock(name));
}

QTEST_GUILESS_MAIN(TestSystem)
#include "tst_system.moc"
