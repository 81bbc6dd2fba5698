#include "Download.h"

#include "Network.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

namespace platform {

namespace {

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

} // namespace

bool downloadFile(const QUrl& url, const QString& target, int stallMs) {
    QNetworkAccessManager* manager = networkManager();
    if (!isWebUrl(url) || target.isEmpty() || !manager)
        return false;
    // QSaveFile writes beside the target and renames over it on commit; without a commit the
    // temporary file goes and the target is never touched.
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QNetworkRequest request = plainRequest(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::UserVerifiedRedirectPolicy));
    const QPointer<QNetworkReply> reply = manager->get(request);
    if (!reply)
        return false;

    QEventLoop loop;
    bool written = true;
    qint64 received = 0;
    QTimer stall;
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto progress = [&] { stall.start(stallMs); };
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& next) {
        if (sameOrigin(url, next))
            emit reply->redirectAllowed();
        else
            loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        progress();
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (written && file.write(chunk) != chunk.size())
            written = false;
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, progress);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    progress();
    loop.exec();

    bool complete = false;
    if (reply) {
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        if (reply->isFinished()) {
            const QByteArray rest = reply->readAll();
            received += rest.size();
            if (written && file.write(rest) != rest.size())
                written = false;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            complete = reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299 &&
                       hasWholeBody(*reply, received);
        } else {
            reply->abort();
        }
        reply->deleteLater();
    }
    if (!complete || !written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
