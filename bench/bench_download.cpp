// Downloads and updates against a server on 127.0.0.1 in this process.
//  - A large download (default 1 GiB, XP_BENCH_DOWNLOAD_MB): the longest time the event loop
//    went without running a 10 ms timer, the peak memory of the process before and after it, and
//    the rate; with XP_BENCH_PREVIOUS set, the same for the previous way of downloading after it.
//  - An update list of many new files (default 10,000, XP_BENCH_ENTRIES): the accepted update's
//    time per file, the dialog's own work included, until it would end the application.
// Run it from a Release build; the figures go to the standard output.

#include "FormsTestSupport.h"
#include "TestHttpServer.h"

#include "forms/Form.h"
#include "forms/MsgBox.h"
#include "forms/VirtualTime.h"
#include "platform/Download.h"
#include "platform/Network.h"
#include "platform/System.h"
#include "shell/App.h"
#include "shell/FrmUpdata.h"
#include "shell/Globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

using testsupport::TestHttpServer;

namespace {

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

qint64 envNumber(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// The download as it was before bodies went out in bounded pieces, kept to compare with: the reply
// buffers whatever the connection brings, and the file is a QSaveFile.
bool previousDownload(const QUrl& url, const QString& target) {
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QNetworkReply* reply = platform::networkManager()->get(platform::plainRequest(url));
    QEventLoop loop;
    bool written = true;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = reply->readAll();
        written = written && file.write(chunk) == chunk.size();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray rest = reply->readAll();
    written = written && file.write(rest) == rest.size();
    const bool ok = reply->error() == QNetworkReply::NoError && written && file.commit();
    reply->deleteLater();
    return ok;
}

void largeDownload(const QString& folder, bool previous) {
    const qint64 size = envNumber("XP_BENCH_DOWNLOAD_MB", 1024) * 1024 * 1024;
    // The server runs in a thread of its own, so that it sends at loopback speed whatever the
    // reader does, as a server elsewhere would.
    QThread serverThread;
    serverThread.start();
    QObject inThread;
    inThread.moveToThread(&serverThread);
    TestHttpServer* server = nullptr;
    QMetaObject::invokeMethod(
        &inThread,
        [&] {
            server = new TestHttpServer;
            server->listen();
            server->generate(QStringLiteral("/big.rar"), size);
        },
        Qt::BlockingQueuedConnection);
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestGap = qMax(longestGap, sinceTick.restart()); });
    const long before = peakKb();
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start(10);
    const QUrl url = server->url(QStringLiteral("/big.rar"));
    const QString target = folder + QStringLiteral("/big.mxy");
    const bool ok = previous ? previousDownload(url, target) : platform::downloadFile(url, target);
    ticker.stop();
    QMetaObject::invokeMethod(
        &inThread, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    const double seconds = total.elapsed() / 1000.0;
    std::printf(
        "%s download %lld MiB: %s in %.1f s (%.0f MiB/s); longest loop stall %lld ms; peak memory %ld MB before, "
        "%ld MB after\n",
        previous ? "previous" : "current", size >> 20, ok ? "whole" : "FAILED", seconds, (size >> 20) / seconds,
        longestGap, before / 1024, peakKb() / 1024);
    QFile::remove(folder + QStringLiteral("/big.mxy"));
}

void manyFiles(const QString& folder) {
    const int entries = int(envNumber("XP_BENCH_ENTRIES", 10000));
    const QString app = folder + QStringLiteral("/app");
    QDir().mkpath(app + QStringLiteral("/tk"));
    QDir().mkpath(app + QStringLiteral("/ksdata"));
    platform::setProgramFolder(app);
    TestHttpServer server;
    server.listen();
    {
        QFile settings(app + QStringLiteral("/settings.ini"));
        settings.open(QIODevice::WriteOnly);
        settings.write("[server]\r\nbase=" + server.base().toLatin1() + "\r\n");
    }
    const QString module = QStringLiteral("/up/kwtmb/Windows%20XP/");
    QByteArray list = "202701010001\r\n";
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char(u'0'));
        list += "D202701010000" + name.toLatin1() + "\r\n";
        server.answer(module + QStringLiteral("tk/") + name + QStringLiteral(".rar"), 200, QByteArray(2000, 'f'));
    }
    server.answer(module + QStringLiteral("tk/288895.txt"), 200, list);
    shell::gDataPath = app + QStringLiteral("/tk/");
    shell::gModuleName = QStringLiteral("Windows XP");
    shell::gInfo[12] = QStringLiteral("qlvt");
    shell::gBankVersion = QStringLiteral("202701010000");
    shell::gUpdateByUser = 1;
    forms::MsgBoxSeam::setNextAnswer(forms::vbYes);
    forms::MsgBoxSeam::setNextAnswer(forms::vbOK);
    QElapsedTimer total;
    total.start();
    shell::FrmUpdata& dialog = forms::form<shell::FrmUpdata>();
    dialog.show();
    forms::VirtualTime::advance(100);
    const double ms = double(total.elapsed());
    const auto shown = forms::MsgBoxSeam::shown();
    std::printf("update of %d new files: %.1f s, %.2f ms a file (%s)\n", entries, ms / 1000.0, ms / entries,
                shown.size() == 2 ? qPrintable(shown[1].prompt) : "no final message");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    forms::VirtualTime::setEnabled(true);
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench_download.XXXXXX"));
    const QString only = qEnvironmentVariable("XP_BENCH_ONLY");
    // Peak memory only grows, so the current download is measured first.
    if (only.isEmpty() || only == u"download")
        largeDownload(dir.path(), false);
    if (only == u"download" && qEnvironmentVariableIsSet("XP_BENCH_PREVIOUS"))
        largeDownload(dir.path(), true);
    if (only.isEmpty() || only == u"update")
        manyFiles(dir.path());
    return 0;
}
