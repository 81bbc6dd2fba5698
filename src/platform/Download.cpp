#include "Download.h"

#include "Network.h"
#include "WholeFile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

namespace {

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}

} // namespace

Download::Download(const QUrl& url, const QString& target, DownloadLimits limits, QObject* parent)
    : QObject(parent), m_url(url), m_file(std::make_unique<WholeFile>(target)), m_limits(limits) {
    m_stall.setSingleShot(true);
    connect(&m_stall, &QTimer::timeout, this, [this] { finish(false); });
    connect(&m_window, &QTimer::timeout, this, &Download::endOfWindow);
    QNetworkAccessManager* manager = networkManager();
    // The end is reported from the event loop, never from inside the constructor.
    if (!isWebUrl(url) || target.isEmpty() || !manager || !m_file->open()) {
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }

    QNetworkRequest request = plainRequest(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, int(QNetworkRequest::UserVerifiedRedirectPolicy));
    m_reply = manager->get(request);
    if (!m_reply) {
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    // The network layer stops reading from the connection while this much waits unread, so the
    // body never piles up in memory faster than it reaches the file.
    m_readBufferLimit = kDownloadPieceBytes;
    m_reply->setReadBufferSize(m_readBufferLimit);
    connect(m_reply, &QNetworkReply::redirected, this, [this](const QUrl& next) {
        if (sameOrigin(m_url, next))
            emit m_reply->redirectAllowed();
        else
            finish(false);
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &Download::takeAvailable);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this] { m_stall.start(m_limits.stallMs); });
    connect(m_reply, &QNetworkReply::finished, this, &Download::onFinished);
    m_stall.start(m_limits.stallMs);
    m_window.start(m_limits.lowSpeedWindowMs);
}

Download::~Download() {
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }
    // m_file goes with the object and takes its temporary file with it.
}

void Download::abandon() {
    finish(false);
}

void Download::takeAvailable() {
    if (!m_reply || m_finished)
        return;
    m_stall.start(m_limits.stallMs);
    // One piece at a time: what the network layer holds is bounded by its read buffer, and what is
    // taken here by the piece size.
    while (m_reply->bytesAvailable() > 0) {
        const QByteArray piece = m_reply->read(kDownloadPieceBytes);
        if (piece.isEmpty())
            break;
        m_received += piece.size();
        m_largestPiece = qMax(m_largestPiece, qint64(piece.size()));
        if (m_written && !m_file->write(piece))
            m_written = false;
    }
}

void Download::endOfWindow() {
    // What the network layer holds unread has arrived as well.
    const qint64 arrived = m_received + (m_reply ? m_reply->bytesAvailable() : 0);
    if (arrived - m_receivedBeforeWindow < m_limits.lowSpeedBytes) {
        finish(false);
        return;
    }
    m_receivedBeforeWindow = arrived;
}

void Download::onFinished() {
    if (!m_reply || m_finished)
        return;
    takeAvailable();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool complete = m_reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299 &&
                          hasWholeBody(*m_reply, m_received);
    finish(complete && m_written && m_file->commit());
}

void Download::finish(bool succeeded) {
    if (m_finished)
        return;
    m_finished = true;
    m_succeeded = succeeded;
    m_stall.stop();
    m_window.stop();
    if (!succeeded)
        m_file->cancel();
    if (m_reply) {
        disconnect(m_reply, nullptr, this, nullptr);
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    emit finished(succeeded);
}

bool downloadFile(const QUrl& url, const QString& target, DownloadLimits limits) {
    Download download(url, target, limits);
    QEventLoop loop;
    QObject::connect(&download, &Download::finished, &loop, &QEventLoop::quit);
    // Returns at once when the application is ending; the download is then abandoned.
    if (!download.isFinished())
        loop.exec();
    return download.isFinished() && download.succeeded();
}

} // namespace platform
