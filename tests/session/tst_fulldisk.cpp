#include "BarSession.h"
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "SampleProgramFolder.h"
#include "TestHttpServer.h"

#include "engine/Session.h"
#include "forms/Timer.h"
#include "platform/System.h"
#include "session/FrmTm.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "session/UnsavedRecords.h"
#include "shell/QlMsgBox.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <iostream>
#include <sys/resource.h>

using session::QuestionRecords;
using testsupport::TestHttpServer;

namespace {

constexpr int kLimit = 1000;   // bytes a file may grow to in the writer's process
constexpr int kNewSize = 6000; // what each writer tries to write, as the tool does

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& root) {
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        out.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return out;
}

void put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Starts a child process and waits for its end (bounded); the server of this process answers meanwhile.
void runChild(QProcess& child, const QString& program, const QStringList& arguments) {
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    child.start(program, arguments);
    loop.exec();
}

const char* const kFinishChild = "--finish-under-a-limit";

// The child of finishUnderALimit: the program's own process set-up, a session of `kind` with the
// given question states and records, then a file-size limit of `limit` bytes and the bar's finish
// button pressed, the notice of unsaved records answered. Prints what it saw: whether the home form
// followed, the notices of unsaved records, the files of the records folder that changed, appeared
// or went (with their first line), and the prompt of the notice.
int finishUnderALimit(const QStringList& arguments) {
    if (arguments.size() < 5)
        return 2;
    platform::prepareProcess();
    testsupport::DesktopFixture fixture;
    session::install();
    for (const char* id : {"l01030", "l01031", "l01032"})
        fixture.bank().writePicture(QLatin1String(id), testsupport::SessionFixture::swatch(Qt::gray, {30, 30}));
    testsupport::BarSession bar;
    bar.kind = arguments[1].toInt();
    const QStringList states = arguments[2].split(u',');
    bar.count = int(states.size());
    bar.start(fixture.bank());
    engine::gPaperSlot = 3;
    session::gUnitCount = 1;
    for (const QString& entry : arguments.mid(4))
        QuestionRecords::writeLine(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    for (int q = 1; q <= states.size(); ++q)
        engine::gQuestionState.set(q, states[q - 1].toInt());
    int homeShown = 0;
    session::gShowHome = [&homeShown] { ++homeShown; };
    session::FrmTm& form = forms::form<session::FrmTm>();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 3;
    form.TimKsModel->fire(); // the practice's buttons
    const QString records = fixture.bank().programFolder() + QStringLiteral("/ksdata");
    const QMap<QString, QByteArray> before = snapshot(records);

    const rlim_t limit = arguments[3].toULongLong();
    const rlimit fileSize{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
        return 4;
    shell::QlMsgBox::setNextAnswer(1);
    testsupport::play(&form, QStringLiteral("click CmdGN(5)"));

    const QMap<QString, QByteArray> after = snapshot(records);
    QStringList changed;
    for (const QString& name :
         QSet<QString>(before.keyBegin(), before.keyEnd()) + QSet<QString>(after.keyBegin(), after.keyEnd()))
        if (before.value(name, "-") != after.value(name, "-"))
            changed << name + u'=' + QString::fromLatin1(after.value(name, "-").split('\r').first());
    changed.sort();
    QString prompt;
    qsizetype told = 0;
    for (const shell::QlMsgBox::Box& box : shell::QlMsgBox::shown())
        if (box.title == session::UnsavedRecords::kTitle) {
            ++told;
            prompt = box.prompt;
        }
    std::cout << "home shown " << homeShown << ", told " << told
              << ", changed: " << qPrintable(changed.isEmpty() ? QStringLiteral("none") : changed.join(u' ')) << "\n"
              << prompt.replace(QStringLiteral("\r\n"), QStringLiteral("|")).toStdString() << std::endl;
    testsupport::disposeForms();
    return 0;
}

} // namespace

// The record writers on a disk that takes no more: each write that cannot be completed reports
// failure and leaves every file byte for byte as it was. A child process runs the writer under a
// file-size limit, which makes the kernel refuse the write the way a full disk does.
class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void failedWriteChangesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("written");
        QTest::newRow("whole-file record") << "whole" << kLimit << false;
        QTest::newRow("one-line record") << "line" << kLimit << false;
        QTest::newRow("flagged codes and flags") << "flagged" << kLimit << false;
        QTest::newRow("wrong codes and flags") << "wrong" << kLimit << false;
        QTest::newRow("learned flags") << "learned" << kLimit << false;
        QTest::newRow("bank file download") << "download" << kLimit << false;
        // The same writers with room enough write, so the rows above fail for the limit alone.
        QTest::newRow("whole-file record with room") << "whole" << 4 * kNewSize << true;
        QTest::newRow("pair with room") << "flagged" << 4 * kNewSize << true;
        QTest::newRow("download with room") << "download" << 4 * kNewSize << true;
    }

    void failedWriteChangesNothing() {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString records = dir.filePath(QStringLiteral("ksdata/"));
        // Old records, each well within the limit.
        put(records + QStringLiteral("288892.mxy"), "old record line 1\r\nold record line 2\r\n");
        put(records + QStringLiteral("182403.mxy"), "00010002\r\n");
        put(records + QStringLiteral("288862.mxy"), "000100020003\r\n");
        put(records + QStringLiteral("288872.mxy"), "TFT\r\n");
        put(records + QStringLiteral("288863.mxy"), "0007\r\n");
        put(records + QStringLiteral("288873.mxy"), "F\r\n");
        put(records + QStringLiteral("288893.mxy"), "TTF\r\nFT\r\n\r\n");
        put(dir.filePath(QStringLiteral("xptk/288901.mxy")), "old bank file\r\n");
        const QMap<QString, QByteArray> before = snapshot(dir.path());

        TestHttpServer server;
        QVERIFY(server.listen());
        const QByteArray body(kNewSize, 'b');
        server.answer(QStringLiteral("/288901.rar"), 200, body);
        QStringList arguments{dir.path(), QString::number(limit), kind};
        if (kind == u"download")
            arguments << server.url(QStringLiteral("/288901.rar")).toString();

        // The server answers from this process's event loop, so the wait runs one (bounded).
        QProcess writer;
        runChild(writer, QStringLiteral(XP_LIMITEDWRITER), arguments);
        QCOMPARE(writer.state(), QProcess::NotRunning);
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(writer.readAllStandardOutput()).trimmed(),
                 written ? QStringLiteral("written") : QStringLiteral("refused"));

        const QMap<QString, QByteArray> after = snapshot(dir.path());
        if (!written) {
            QCOMPARE(after.keys(), before.keys()); // no temporary file or journal left behind
            for (const QString& name : before.keys())
                QVERIFY2(after.value(name) == before.value(name), qPrintable(name));
            return;
        }
        QCOMPARE(after.keys(), before.keys());
        if (kind == u"download")
            QCOMPARE(after.value(QStringLiteral("xptk/288901.mxy")), body);
        else if (kind == u"whole")
            QVERIFY(after.value(QStringLiteral("ksdata/288892.mxy")).size() > kNewSize - 100);
        else
            QVERIFY(after.value(QStringLiteral("ksdata/288862.mxy")).size() >= kNewSize);
    }

    // The program under a file-size limit at a finish: the write past the limit fails as on a full
    // disk instead of ending the process, and each record that cannot be written stays as it was,
    // with no temporary file or journal left, while one that fits is written. The candidate is told
    // once, in words true whether some records or all of them were not saved. The child runs the
    // program's own process set-up.
    void finishUnderALimit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("states");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("changed");
        QTest::newRow("whole-unit practice: learned flags")
            << 20 << "4,0,5" << 3 << QStringList{"288893=FFFF"} << "none";
        QTest::newRow("flagged review: codes and flags")
            << 9 << "6,0,0" << 3 << QStringList{"288862=010101020103", "288872=FFF"} << "none";
        // "TFT" and its line end fit under the limit; the flagged list's journal of a code and a flag
        // does not.
        QTest::newRow("whole-unit practice: learned flags saved, flagged list not")
            << 20 << "4,2,5" << 6 << QStringList{"288893=FFF", "288862=", "288872="} << "288893.mxy=TFT";
    }

    void finishUnderALimit() {
        QFETCH(int, kind);
        QFETCH(QString, states);
        QFETCH(int, limit);
        QFETCH(QStringList, records);
        QFETCH(QString, changed);
        QProcess child;
        runChild(child, QCoreApplication::applicationFilePath(),
                 QStringList{QString::fromLatin1(kFinishChild), QString::number(kind), states, QString::number(limit)} +
                     records);
        QCOMPARE(child.state(), QProcess::NotRunning);
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, child.readAllStandardError().right(2000).constData());
        QCOMPARE(child.exitCode(), 0);
        const QStringList seen = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(u'\n');
        QCOMPARE(seen.value(0), QStringLiteral("home shown 1, told 1, changed: ") + changed);
        QCOMPARE(seen.value(1),
                 QStringLiteral("||记录文件夹不能写入（磁盘已满或没有写入权限），本次有学习记录未能保存。|"
                                "未能保存的记录保持原有内容。"));
    }

    // The program itself ignores SIGXFSZ from the start, as the tests above rely on: its main sets
    // it before anything else runs. The real program starts on a copy of the sample folder with a
    // runtime folder of its own (the single-instance lock), and is looked at once it holds the lock.
    void programIgnoresFileSizeSignal() {
        // A child inherits an ignored signal, so this process lends it none.
        const auto previous = std::signal(SIGXFSZ, SIG_DFL);
        const auto restore = qScopeGuard([previous] { std::signal(SIGXFSZ, previous); });
        testsupport::SampleProgramFolder folder;
        const QString program = folder.file(QFileInfo(QStringLiteral(XP_PROGRAM)).fileName());
        QVERIFY(QFile::copy(QStringLiteral(XP_PROGRAM), program));
        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The program keeps its first-run values in the user's configuration folder: not this user's.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(program, {});
        QVERIFY(child.waitForStarted());
        const auto end = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished();
        });
        const QString lock = runtime.filePath(QStringLiteral("xpexam.lock"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lock) || child.state() == QProcess::NotRunning, 60000);
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().right(2000).constData());

        QFile status(QStringLiteral("/proc/%1/status").arg(child.processId()));
        QVERIFY(status.open(QIODevice::ReadOnly));
        QByteArray ignored;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigIgn:"))
                ignored = line.mid(7).trimmed();
        bool ok = false;
        const qulonglong mask = ignored.toULongLong(&ok, 16);
        QVERIFY2(ok, ignored.constData());
        QVERIFY2(mask & (1ULL << (SIGXFSZ - 1)), qPrintable(QStringLiteral("SigIgn ") + QLatin1String(ignored)));
    }
};

// Also the child of finishUnderALimit, when its first argument says so.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kFinishChild) == 0)
        return finishUnderALimit(app.arguments().mid(1));
    TestFullDisk test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_fulldisk.moc"
