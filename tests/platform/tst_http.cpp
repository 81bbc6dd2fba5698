/*
 * Tests the shared client that http() returns, against a local test server. A reply of any status
 * comes back completed with its body byte for byte, and a redirect is not followed. A server that
 * never answers times out after about the given seconds. A refused connection, a cut-off reply or
 * a non-web address counts as not completed. The event loop keeps running during the wait, so a
 * nested fetch can return first. The tests also check waitLimitMs and that a FakeHttpClient
 * replaces the network while it exists.
 */
#include "FakeHttpClient.h"
#include "TestHttpServer.h"
#include "platform/Http.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace platform;
using testsupport::TestHttpServer;

class TestHttp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reply_data();
    void reply();
    void neverAnsweringServerTimesOut();
    void refusedConnectionIsNoReply();
    void cutOffReplyIsNoReply_data();
    void cutOffReplyIsNoReply();
    void timersRunDuringTheWait();
    void nestedFetchReturnsFirst();
    void onlyWebAddresses_data();
    void onlyWebAddresses();
    void waitLimit_data();
    void waitLimit();
    void fakeReplacesTheNetwork();

private:
    std::unique_ptr<TestHttpServer> m_server;
};

void TestHttp::init() {
    // Each test starts with setHttp(nullptr) and a new server, so no client and no answers carry
    // over from the test before.
    setHttp(nullptr);
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
}

void TestHttp::reply_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("headers");
    QTest::newRow("ok") << 200 << QByteArray("hello\r\n") << QByteArray();
    QTest::newRow("not found with a body") << 404 << QByteArray("missing") << QByteArray();
    QTest::newRow("server error with a body") << 500 << QByteArray("oops") << QByteArray();
    // Qt files these statuses under error codes of their own; each is still a whole reply.
    QTest::newRow("bad request") << 400 << QByteArray("bad") << QByteArray();
    QTest::newRow("authentication required") << 401 << QByteArray("who") << QByteArray();
    QTest::newRow("forbidden") << 403 << QByteArray("no") << QByteArray();
    QTest::newRow("method not allowed") << 405 << QByteArray("no") << QByteArray();
    QTest::newRow("proxy authentication required") << 407 << QByteArray("proxy") << QByteArray();
    QTest::newRow("conflict") << 409 << QByteArray("c") << QByteArray();
    QTest::newRow("gone") << 410 << QByteArray("g") << QByteArray();
    QTest::newRow("teapot") << 418 << QByteArray("tea") << QByteArray();
    QTest::newRow("other client error") << 451 << QByteArray("law") << QByteArray();
    QTest::newRow("not implemented") << 501 << QByteArray("ni") << QByteArray();
    QTest::newRow("service unavailable") << 503 << QByteArray("busy") << QByteArray();
    QTest::newRow("other server error") << 599 << QByteArray("x") << QByteArray();
    QTest::newRow("unusual success") << 299 << QByteArray("odd") << QByteArray();
    QTest::newRow("multiple choices") << 300 << QByteArray("choose") << QByteArray();
    // The redirect's target answers "followed" with 200, so following it would change both the
    // status and the body this row compares.
    QTest::newRow("redirection is not followed")
        << 302 << QByteArray("moved") << QByteArray("Location: /elsewhere\r\n");
    QTest::newRow("empty body") << 200 << QByteArray() << QByteArray();
    QTest::newRow("GBK bytes untouched") << 200 << QByteArray("\xD6\xD0") << QByteArray();
}

void TestHttp::reply() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, headers);
    m_server->answer(QStringLiteral("/up/x.asp"), status, body, 0, headers);
    m_server->answer(QStringLiteral("/elsewhere"), 200, "followed");
    // The server records the query with the space as %20 and the %D6%D0 escape as it was, which
    // the request check below compares.
    const HttpResult result = http().get(m_server->url(QStringLiteral("/up/x.asp?a=1&b=%D6%D0&c=x y")), 5);
    QVERIFY(result.completed);
    QCOMPARE(result.status, status);
    QCOMPARE(result.body, body);
    QCOMPARE(m_server->requests(), QStringList{QStringLiteral("/up/x.asp?a=1&b=%D6%D0&c=x%20y")});
}

void TestHttp::neverAnsweringServerTimesOut() {
    m_server->neverAnswer(QStringLiteral("/slow"));
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpResult result = http().get(m_server->url(QStringLiteral("/slow")), 1);
    const qint64 ms = elapsed.elapsed();
    QVERIFY(!result.completed);
    // With one second the wait limit lies between 1001 and 2000 ms, depending on where in its
    // second the request went out; 2500 leaves slack.
    QVERIFY2(ms >= 1000 && ms <= 2500, qPrintable(QString::number(ms)));
    QCOMPARE(m_server->requests().size(), 1);
}

void TestHttp::refusedConnectionIsNoReply() {
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    // Nothing listens on a port whose server was just closed, so the connection is refused; an
    // incomplete result reports status 0.
    const HttpResult result = http().get(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), 0);
    QVERIFY(!result.completed);
    QCOMPARE(result.status, 0);
}

void TestHttp::cutOffReplyIsNoReply_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("ok") << 200;
    QTest::newRow("not found") << 404;
    QTest::newRow("bad request") << 400;
    QTest::newRow("proxy authentication required") << 407;
}

void TestHttp::cutOffReplyIsNoReply() {
    QFETCH(int, status);
    // A 4000-byte body cut at 2000 bytes; the half that did arrive is not handed back, whatever
    // the status.
    m_server->cutOff(QStringLiteral("/cut"), status, QByteArray(4000, 'x'), 2000);
    const HttpResult result = http().get(m_server->url(QStringLiteral("/cut")), 0);
    QVERIFY(!result.completed);
    QVERIFY(result.body.isEmpty());
}

void TestHttp::timersRunDuringTheWait() {
    m_server->answer(QStringLiteral("/late"), 200, "late", 300);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
    timer.start(20);
    const HttpResult result = http().get(m_server->url(QStringLiteral("/late")), 5);
    QVERIFY(result.completed);
    QCOMPARE(result.body, QByteArray("late"));
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestHttp::nestedFetchReturnsFirst() {
    m_server->answer(QStringLiteral("/outer"), 200, "outer", 300);
    m_server->answer(QStringLiteral("/inner"), 200, "inner");
    QStringList order;
    QTimer::singleShot(
        0, this, [&] { order << QString::fromLatin1(http().get(m_server->url(QStringLiteral("/inner")), 5).body); });
    order << QString::fromLatin1(http().get(m_server->url(QStringLiteral("/outer")), 5).body);
    QCOMPARE(order, (QStringList{"inner", "outer"}));
}

void TestHttp::onlyWebAddresses_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("local file") << "file:///etc/hostname";
    QTest::newRow("data") << "data:text/plain,hello";
    QTest::newRow("ftp") << "ftp://127.0.0.1/x";
    QTest::newRow("no scheme") << "127.0.0.1/x";
    QTest::newRow("empty") << "";
}

void TestHttp::onlyWebAddresses() {
    QFETCH(QString, url);
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpResult result = http().get(QUrl(url), 5);
    QVERIFY(!result.completed);
    QVERIFY(result.body.isEmpty());
    QVERIFY(elapsed.elapsed() < 1000); // refused at once, not waited for
}

// The limit runs to the end of the whole second `seconds` after the second in which the request
// was sent: (seconds + 1) * 1000 minus sentAt's milliseconds within its second, and never below 0.
// For example, 5500 with 2 gives 3000 - 500 = 2500, and 5250 with -3 gives -2250, which becomes 0.
void TestHttp::waitLimit_data() {
    QTest::addColumn<qint64>("sentAt");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("sent on the second, 1") << qint64(5000) << 1 << qint64(2000);
    QTest::newRow("sent late in the second, 1") << qint64(5999) << 1 << qint64(1001);
    QTest::newRow("sent mid-second, 2") << qint64(5500) << 2 << qint64(2500);
    QTest::newRow("zero seconds") << qint64(5250) << 0 << qint64(750);
    QTest::newRow("negative seconds") << qint64(5250) << -3 << qint64(0);
}

void TestHttp::waitLimit() {
    QFETCH(qint64, sentAt);
    QFETCH(int, seconds);
    QFETCH(qint64, limit);
    QCOMPARE(waitLimitMs(sentAt, seconds), limit);
}

void TestHttp::fakeReplacesTheNetwork() {
    HttpClient* network = &http();
    {
        testsupport::FakeHttpClient fake;
        fake.answer(QStringLiteral("http://h/a"), "body", 404);
        QCOMPARE(&http(), static_cast<HttpClient*>(&fake));
        const HttpResult answered = http().get(QUrl(QStringLiteral("http://h/a?q=1")), 1);
        QVERIFY(answered.completed);
        QCOMPARE(answered.status, 404);
        QCOMPARE(answered.body, QByteArray("body"));
        QVERIFY(!http().get(QUrl(QStringLiteral("http://h/b")), 2).completed);
        QCOMPARE(fake.urls, (QStringList{"http://h/a?q=1", "http://h/b"}));
        QCOMPARE(fake.timeouts, (QList<int>{1, 2}));
    }
    QCOMPARE(&http(), network);
    QVERIFY(m_server->requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
