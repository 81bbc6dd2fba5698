/*
 * Shared network helpers: one access manager created on first use and parented to the application,
 * a scheme check for addresses, a request builder, and a body-length check used after a reply
 * finishes.
 */
#include "Network.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform {

QNetworkAccessManager* networkManager() {
    // QPointer goes back to null when the application deletes the manager, so a later call with a
    // live application creates a fresh one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager && QCoreApplication::instance()) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        // Straight to the server: a proxy taken from the environment would answer in its place.
        manager->setProxy(QNetworkProxy::NoProxy);
    }
    return manager;
}

bool isWebUrl(const QUrl& url) {
    // Lowered first, so "HTTPS" passes as well as "https".
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https");
}

QNetworkRequest plainRequest(const QUrl& url) {
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    return request;
}

bool hasWholeBody(const QNetworkReply& reply, qint64 received) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    // An announced length of 100 with 80 bytes received gives false.
    return !length.isValid() || length.toLongLong() == received;
}

} // namespace platform
