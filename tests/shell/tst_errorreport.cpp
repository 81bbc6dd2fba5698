/*
 * Tests the error-report path. ReportError turns the shell globals and an error into a submit
 * address and sends it through the HTTP client, with a time-out of 1, when a server is set; it
 * also appends an entry to the log. raiseError stores the error in the gErr* globals and logs it.
 * WriteLog appends GBK-encoded text, and getHtmlStr fetches a page's body. FakeHttpClient and
 * FakeClock stand in for the network and the time, and init resets the globals each report reads,
 * so no test depends on another.
 */
#include "FakeClock.h"
#include "FakeHttpClient.h"
#include "TempProgramFolder.h"
#include "TestHttpServer.h"
#include "platform/Text.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"

#include <QFile>
#include <QtTest>

using namespace shell;
using namespace testsupport;

class TestErrorReport : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, because ReportError reads the module name, bank version, OS
    // version and log file from these globals.
    void init() {
        gModuleName = QStringLiteral("Windows XP");
        gBankVersion.clear();
        gOsVersion = QStringLiteral("6.1");
        gLogFile.clear();
    }

    void reportAddress_data() {
        QTest::addColumn<QString>("bankVersion");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("query");
        // Spaces in values become %20, and each field appears in a fixed order, ending with
        // errsub, errno and errdescript.
        QTest::newRow("plain") << "202612010900" << 53 << "File not found"
                               << "?pronm=Windows%20XP&pver=202612010900&osver=6.1&errsub=tag&errno=53"
                                  "&errdescript=File%20not%20found";
        // An empty bank version still sends "pver=" with no value. The characters &, =, space and
        // # are percent-encoded, so "a&b=c #d" becomes a%26b%3Dc%20%23d and cannot split the
        // query.
        QTest::newRow("ampersand and empty version") << "" << -5 << "a&b=c #d"
                                                     << "?pronm=Windows%20XP&pver=&osver=6.1&errsub=tag&errno=-5"
                                                        "&errdescript=a%26b%3Dc%20%23d";
        // Non-ASCII descriptions are percent-encoded from their GBK bytes, not from UTF-8.
        QTest::newRow("Chinese in GBK") << "" << 5 << "错误"
                                        << "?pronm=Windows%20XP&pver=&osver=6.1&errsub=tag&errno=5"
                                           "&errdescript=%B4%ED%CE%F3";
    }
    void reportAddress() {
        QFETCH(QString, bankVersion);
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, query);
        TempProgramFolder dir;
        // The fake client records the address instead of any real server answering, so only the
        // text of the URL is checked.
        dir.setServer(QStringLiteral("http://127.0.0.1:9/"));
        gBankVersion = bankVersion;
        FakeHttpClient http;
        ReportError(QStringLiteral("tag"), number, description, QString());
        // The path up/error/submit.asp is joined to the server's trailing slash without doubling
        // it, and then the query is added.
        QCOMPARE(http.urls, QStringList{"http://127.0.0.1:9/up/error/submit.asp" + query});
        // Exactly one request is made, and its time-out is 1.
        QCOMPARE(http.timeouts, QList<int>{1});
    }

    // Without a server nothing goes out, and the report still reaches the log.
    void noServerNoRequest() {
        TempProgramFolder dir;
        gLogFile = dir.file("run.txt");
        FakeHttpClient http;
        FakeClock clock;
        // kErrFileNotFound is stored as number 53 with the text "File not found".
        raiseError(QStringLiteral("readInfo"), kErrFileNotFound);
        QVERIFY(http.urls.isEmpty());
        QCOMPARE(gErrProcName, QStringLiteral("readInfo"));
        QCOMPARE(gErrNumber, 53);
        QCOMPARE(gErrDescription, QStringLiteral("File not found"));
        QVERIFY(QFile::exists(gLogFile));
    }

    void logEntries() {
        TempProgramFolder dir;
        gLogFile = dir.file("run.txt");
        FakeClock clock;
        // Reported before the bank version is set, so this entry's version field is empty.
        ReportError(QStringLiteral("startload"), 53, QStringLiteral("File not found"), QString());
        gBankVersion = QStringLiteral("202612010900");
        // ReportError keeps the blanks around " x "; WriteLog trims its text ("  free text  "
        // becomes "free text").
        ReportError(QStringLiteral("fengmaincsh"), -7, QStringLiteral(" x "), QString());
        // The fake clock is frozen, so both reports carry 14:07:09, and advancing by 1000 gives
        // 14:07:10 for the free-text line.
        clock.advance(1000);
        WriteLog(gLogFile, QStringLiteral("  free text  "));
        // An empty path writes nothing: "nowhere" is absent from the expected text.
        WriteLog(QString(), QStringLiteral("nowhere"));
        QFile f(gLogFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString expected = QStringLiteral("\r\n2024-03-05 14:07:09\r\n"
                                                "软件运行提示:startloadFile not found\r\n"
                                                "系统版本:6.1,软件版本:,53\r\n\r\n"
                                                "\r\n2024-03-05 14:07:09\r\n"
                                                "软件运行提示:fengmaincsh x \r\n"
                                                "系统版本:6.1,软件版本:202612010900,-7\r\n\r\n"
                                                "\r\n2024-03-05 14:07:10\r\n"
                                                "free text\r\n");
        // The log is stored in GBK, so the bytes are decoded before they are compared.
        QCOMPARE(platform::fromGbk(f.readAll()), expected);
    }

    // Against a real server on 127.0.0.1: any status returns its body; silence is a time-out.
    void fetch() {
        TestHttpServer server;
        QVERIFY(server.listen());
        // A 500 status still yields its body, with surrounding blanks trimmed.
        server.answer(QStringLiteral("/err"), 500, platform::toGbk(QStringLiteral("  服务器忙 ")));
        server.neverAnswer(QStringLiteral("/silent"));
        QCOMPARE(getHtmlStr(server.url("/err").toString(), 2), QStringLiteral("服务器忙"));
        QElapsedTimer t;
        t.start();
        // The second argument of getHtmlStr is in seconds: a server that never answers returns
        // kTimeoutText after at least 1000 ms.
        QCOMPARE(getHtmlStr(server.url("/silent").toString(), 1), kTimeoutText);
        QVERIFY(t.elapsed() >= 1000);
        // An empty address also gives kTimeoutText rather than an error.
        QCOMPARE(getHtmlStr(QString(), 1), kTimeoutText);
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
