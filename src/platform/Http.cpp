#include "Http.h"

#include "Network.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <limits>

namespace platform {

namespace {

// A reply counts once its status line and whole body arrived, whatever the status. Qt files some
// statuses under error codes of its own (400 and 418 as protocol errors, 407 as a proxy error), so
// the test is what is no reply: a failure below HTTP (a refused or reset connection, a body cut off,
// an abort) or a reply that is not HTTP at all.
bool isWholeReply(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return false;
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return true;
    if (error == QNetworkReply::ProtocolFailure)
        return false;
    if (error < QNetworkReply::ProxyConnectionRefusedError) // the connection itself failed
        return false;
    if (error < QNetworkReply::ContentAccessDenied) // proxy failures; no proxy is used, so 407 is the server's
        return error == QNetworkReply::ProxyAuthenticationRequiredError && status.toInt() == 407;
    return true;
}

// Requests nobody waits for get an access manager of their own: a manager keeps only a few
// connections to one server, and requests left waiting on a silent server must never hold up the
// fetches and downloads that someone waits for.
QNetworkAccessManager* sendManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager && QCoreApplication::instance()) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setProxy(QNetworkProxy::NoProxy);
    }
    return manager;
}

class NetworkHttpClient : public HttpClient {
public:
    HttpResult get(const QUrl& url, int seconds) override {
        HttpResult result;
        QNetworkAccessManager* manager = networkManager();
        if (seconds < 0 || !isWebUrl(url) || !manager)
            return result;

        // One plain GET: a redirection is a reply like any other.
        QNetworkRequest request = plainRequest(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::ManualRedirectPolicy));
        const qint64 sentAt = QDateTime::currentMSecsSinceEpoch();
        const QPointer<QNetworkReply> reply = manager->get(request);
        if (!reply)
            return result;

        // The wait runs a nested event loop, so every window stays alive; a fetch started inside it
        // returns before this one goes on, as the nested loops unwind in order.
        QEventLoop loop;
        bool answered = false;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        // A connection that fails without a reply does not end the wait: an unreachable server costs
        // the whole time-out, like one that never answers.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
            if (reply && isWholeReply(*reply) && hasWholeBody(*reply, reply->bytesAvailable())) {
                answered = true;
                loop.quit();
            }
        });
        deadline.start(static_cast<int>(qMin<qint64>(waitLimitMs(sentAt, seconds), std::numeric_limits<int>::max())));
        loop.exec();

        if (reply) {
            QObject::disconnect(reply, nullptr, &loop, nullptr);
            if (answered) {
                result.completed = true;
                result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                result.body = reply->readAll();
            } else if (!reply->isFinished()) {
                reply->abort();
            }
            reply->deleteLater();
        }
        return result;
    }

    void send(const QUrl& url, int seconds) override {
        QNetworkAccessManager* manager = sendManager();
        if (seconds < 0 || !isWebUrl(url) || !manager || m_pending >= kMaxPendingSends)
            return;
        QNetworkRequest request = plainRequest(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::ManualRedirectPolicy));
        const qint64 sentAt = QDateTime::currentMSecsSinceEpoch();
        QNetworkReply* reply = manager->get(request);
        if (!reply)
            return;
        ++m_pending;
        // The reply belongs to the access manager, which the application owns: at the end every
        // request still waiting goes with it.
        QObject::connect(reply, &QObject::destroyed, [this] { --m_pending; });
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
        QTimer::singleShot(int(qMin<qint64>(waitLimitMs(sentAt, seconds), std::numeric_limits<int>::max())), reply,
                           [reply] {
                               if (!reply->isFinished())
                                   reply->abort();
                           });
    }

private:
    int m_pending = 0;
};

HttpClient* g_client = nullptr;

} // namespace

qint64 waitLimitMs(qint64 sentAtMsecs, int seconds) {
    if (seconds < 0) // no count of whole seconds is below zero: given up at the first look
        return 0;
    const qint64 sentSecond = sentAtMsecs >= 0 ? sentAtMsecs / 1000 : (sentAtMsecs - 999) / 1000;
    return (sentSecond + seconds + 1) * 1000 - sentAtMsecs;
}

HttpClient& http() {
    static NetworkHttpClient network;
    return g_client ? *g_client : network;
}

void setHttp(HttpClient* client) {
    g_client = client;
}

} // namespace platform
