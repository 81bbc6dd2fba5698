#include "TestHttpServer.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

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
        QEventLoop loop;
        connect(&writer, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        writer.start(QStringLiteral(XP_LIMITEDWRITER), arguments);
        loop.exec();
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
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
