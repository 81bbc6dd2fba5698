/*
 * Tests platform::downloadFile and platform::Download against two local test servers and a
 * temporary folder, all made fresh by init before each test. A target filled with kOld beforehand
 * shows whether a download replaced it. The target is replaced only when a whole body arrives with
 * an accepted status and no redirect leaves the server. Each test also checks that nothing besides
 * the target is left in the folder. Further tests cover stalled and too-slow replies, non-web
 * addresses, a missing folder, the event loop running during the wait, and a large body read in
 * bounded pieces.
 */
#include "TestHttpServer.h"
#include "platform/Download.h"
#include "platform/Network.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using testsupport::TestHttpServer;

namespace {

const QByteArray kOld = "old contents\r\n";
// 3013 bytes, so a reply cut at half its length has still sent some of the body.
const QByteArray kNew = QByteArray("new contents ") + QByteArray(3000, 'n');

// A file that cannot be opened reads as "<missing>", which equals neither kOld nor kNew.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDownload : public QObject {
    Q_OBJECT
private slots:
    void init();
    void replacesOnlyWholeSuccess_data();
    void replacesOnlyWholeSuccess();
    void noProgressGivesUp();
    void slowReply_data();
    void slowReply();
    void missingFolderFails();
    void onlyWebAddresses();
    void timersRunDuringTheWait();
    void largeBodyInBoundedPieces();

private:
    std::unique_ptr<TestHttpServer> m_server;
    // This second server answers the same path with kNew, so a download that followed a redirect
    // to it would succeed; each redirect row instead expects that it is never asked.
    std::unique_ptr<TestHttpServer> m_other;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function; replacing m_dir drops the previous temporary folder.
void TestDownload::init() {
    m_server = std::make_unique<TestHttpServer>();
    m_other = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    QVERIFY(m_other->listen());
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestDownload::replacesOnlyWholeSuccess_data() {
    QTest::addColumn<QString>("how"); // answer, cut, moved-here, moved-host, moved-port
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("200 whole") << "answer" << 200 << true;
    QTest::newRow("203 whole") << "answer" << 203 << true;
    QTest::newRow("404 with a body") << "answer" << 404 << false;
    QTest::newRow("500 with a body") << "answer" << 500 << false;
    QTest::newRow("400 with a body") << "answer" << 400 << false;
    QTest::newRow("304 not modified") << "answer" << 304 << false;
    QTest::newRow("200 cut off halfway") << "cut" << 200 << false;
    // The relative Location "/moved.rar" stays on m_server, which answers it with kNew, so this
    // redirect replaces the target.
    QTest::newRow("redirect on the same server") << "moved-here" << 302 << true;
    // Same port and path but a different host name in the address, which the download must not
    // follow.
    QTest::newRow("redirect to another host name") << "moved-host" << 302 << false;
    QTest::newRow("redirect to another port") << "moved-port" << 301 << false;
}

void TestDownload::replacesOnlyWholeSuccess() {
    QFETCH(QString, how);
    QFETCH(int, status);
    QFETCH(bool, replaced);
    const QString target = m_dir->filePath(QStringLiteral("288901.mxy"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOld);
    }
    const QString path = QStringLiteral("/up/kwtmb/x/288901.rar");
    m_server->answer(QStringLiteral("/moved.rar"), 200, kNew);
    m_other->answer(path, 200, kNew);
    if (how == u"answer") {
        m_server->answer(path, status, kNew);
    } else if (how == u"cut") {
        m_server->cutOff(path, status, kNew, kNew.size() / 2);
    } else {
        QString location = QStringLiteral("/moved.rar");
        if (how == u"moved-host")
            location = QStringLiteral("http://localhost:%1%2").arg(m_server->port()).arg(path);
        else if (how == u"moved-port")
            location = m_other->base() + path;
        // Body "moved", no delay, and the Location header added to the reply's headers.
        m_server->answer(path, status, "moved", 0, "Location: " + location.toLatin1() + "\r\n");
    }

    QCOMPARE(platform::downloadFile(m_server->url(path), target), replaced);
    QCOMPARE(contents(target), replaced ? kNew : kOld);
    // Nothing but the target is left in its folder, whatever happened.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("288901.mxy")});
    QVERIFY(m_other->requests().isEmpty());
}

void TestDownload::noProgressGivesUp() {
    const QString target = m_dir->filePath(QStringLiteral("a.mxy"));
    // The reply stops after 100 bytes, so with stallMs at 300 the download gives up instead of
    // waiting for the rest of the body.
    m_server->cutOff(QStringLiteral("/a.rar"), 200, kNew, 100, false);
    QVERIFY(!platform::downloadFile(m_server->url(QStringLiteral("/a.rar")), target, {.stallMs = 300}));
    QVERIFY(!QFile::exists(target));
    // A failed first download leaves neither the target nor any partial file behind.
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A reply that keeps coming, but more slowly than the low-speed rule allows, fails as a dead server
// does, though no byte is ever late enough for the stall; one that keeps the pace completes. The
// rule here asks 1000 bytes in each 300 ms.
void TestDownload::slowReply_data() {
    QTest::addColumn<int>("pieceBytes"); // every 20 ms
    QTest::addColumn<bool>("replaced");
    QTest::newRow("5 bytes at a time: 75 in a window") << 5 << false;
    QTest::newRow("500 bytes at a time: 7500 in a window") << 500 << true;
}

void TestDownload::slowReply() {
    QFETCH(int, pieceBytes);
    QFETCH(bool, replaced);
    const QString target = m_dir->filePath(QStringLiteral("288901.mxy"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOld);
    }
    // kNew is 3013 bytes, so at 500 bytes every 20 ms the whole body arrives in 7 pieces, about
    // 140 ms, inside the first 300 ms window.
    m_server->drip(QStringLiteral("/slow.rar"), kNew, pieceBytes, 20);
    platform::Download download(m_server->url(QStringLiteral("/slow.rar")), target,
                                {.stallMs = 5000, .lowSpeedWindowMs = 300, .lowSpeedBytes = 1000});
    // Five bytes every 20 ms would take 12 s for the whole body; the rule ends it in its first window.
    QTRY_VERIFY_WITH_TIMEOUT(download.isFinished(), 4000);
    QCOMPARE(download.succeeded(), replaced);
    QCOMPARE(contents(target), replaced ? kNew : kOld);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("288901.mxy")});
}

void TestDownload::missingFolderFails() {
    m_server->answer(QStringLiteral("/a.rar"), 200, kNew);
    QVERIFY(
        !platform::downloadFile(m_server->url(QStringLiteral("/a.rar")), m_dir->filePath(QStringLiteral("no/a.mxy"))));
    // The download does not create the folder that holds the target.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("no"))));
}

void TestDownload::onlyWebAddresses() {
    const QString target = m_dir->filePath(QStringLiteral("a.mxy"));
    // The empty address is among the refused ones too, and no target file is written for any of
    // them.
    for (const char* url : {"file:///etc/hostname", "data:text/plain,hello", "ftp://127.0.0.1/x", ""})
        QVERIFY2(!platform::downloadFile(QUrl(QString::fromLatin1(url)), target), url);
    QVERIFY(!QFile::exists(target));
}

void TestDownload::timersRunDuringTheWait() {
    // The answer comes 300 ms late, so a 20 ms timer ticks about 15 times if downloadFile keeps
    // the event loop running while it waits; three ticks leave room for a busy machine.
    m_server->answer(QStringLiteral("/late.rar"), 200, kNew, 300);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(20);
    QVERIFY(
        platform::downloadFile(m_server->url(QStringLiteral("/late.rar")), m_dir->filePath(QStringLiteral("late"))));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

// A body far larger than any piece goes to the file as it arrives: the network layer may hold only
// a bounded amount unread, even while the program is busy elsewhere, and the file is the body.
void TestDownload::largeBodyInBoundedPieces() {
    // 32 MiB, far larger than kDownloadPieceBytes.
    constexpr qint64 kSize = 32 * 1024 * 1024;
    m_server->generate(QStringLiteral("/big.rar"), kSize);
    const QString target = m_dir->filePath(QStringLiteral("big.mxy"));
    qint64 largestUnread = 0;
    qint64 bufferLimit = -1; // the loosest read-buffer limit seen; 0 is none at all
    int samples = 0;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        // Looks at every unfinished reply that has the shared network manager as its parent.
        for (QNetworkReply* reply : platform::networkManager()->findChildren<QNetworkReply*>()) {
            if (reply->isFinished())
                continue;
            ++samples;
            largestUnread = qMax(largestUnread, reply->bytesAvailable());
            const qint64 limit = reply->readBufferSize();
            // Once a reply without a limit (0) is seen, bufferLimit stays 0 and the check below
            // fails. Otherwise it keeps the largest limit, so 65536 and then 4096 leaves 65536.
            if (bufferLimit != 0 && (limit == 0 || limit > bufferLimit))
                bufferLimit = limit;
        }
        // A window that is busy for a while lets the connection run ahead of the reader.
        QThread::msleep(20);
    });
    // A 5 ms timer that sleeps 20 ms on each tick keeps the event loop mostly busy during the
    // download.
    sampler.start(5);
    QVERIFY(platform::downloadFile(m_server->url(QStringLiteral("/big.rar")), target));
    sampler.stop();
    QVERIFY(samples > 0);
    QVERIFY2(bufferLimit > 0 && bufferLimit <= platform::kDownloadPieceBytes, qPrintable(QString::number(bufferLimit)));
    // At most two pieces may wait unread in a reply at any sample.
    QVERIFY2(largestUnread <= 2 * platform::kDownloadPieceBytes, qPrintable(QString::number(largestUnread)));

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), kSize);
    // Compares the file with the server's generated pattern 1 MiB at a time; an empty read before
    // kSize fails instead of looping forever.
    for (qint64 at = 0; at < kSize;) {
        const QByteArray piece = file.read(1 << 20);
        QVERIFY(!piece.isEmpty());
        for (qsizetype k = 0; k < piece.size(); ++k)
            if (piece[k] != TestHttpServer::generatedByte(at + k))
                QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(at + k)));
        at += piece.size();
    }
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("big.mxy")});
}

// Runs the tests with an event loop but no widgets.
QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
