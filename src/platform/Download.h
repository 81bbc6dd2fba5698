#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkReply;

namespace platform {

class WholeFile;

// Downloads of whole files (the update list, bank files, the advert), made so that they can never
// damage what is installed: the body goes to a temporary file in the target's folder (WholeFile),
// which is moved over the target only when the reply is complete with a 2xx status and every byte
// reached the disk. Anything else (no connection, no progress for a while, a reply that comes too
// slowly (DownloadLimits), a reply cut off, any other status, a redirect to another scheme, host or port, a target that
// cannot be written, the download abandoned or the application ending) leaves the target exactly as it was.
//
// Redirects are followed within the address's own scheme, host and port. The body is written as it
// arrives, in pieces of at most kDownloadPieceBytes, and the network layer holds no more than that
// unread: a file of any size costs the same memory, and no single step keeps the event loop long.
inline constexpr qint64 kDownloadPieceBytes = 256 * 1024;

// What ends a download that is still under way: no byte for `stallMs`, or fewer than `lowSpeedBytes`
// in one of the windows of `lowSpeedWindowMs` counted from its start. The second is the low-speed
// rule of common HTTP clients (less than 1 KiB/s over 30 s): a server that drips its reply a byte at
// a time would otherwise hold the update for ever, since every byte restarts the stall timer.
struct DownloadLimits {
    int stallMs = 30000;
    int lowSpeedWindowMs = 30000;
    qint64 lowSpeedBytes = 30 * 1024;
};

// One download under way. It starts when made and reports its end once through `finished`;
// destroyed before that, it is abandoned.
class Download : public QObject {
    Q_OBJECT
public:
    Download(const QUrl& url, const QString& target, DownloadLimits limits = {}, QObject* parent = nullptr);
    ~Download() override;

    bool isFinished() const { return m_finished; }
    bool succeeded() const { return m_succeeded; }
    // Ends it now as failed; the target stays as it was.
    void abandon();

    // The largest piece taken from the network at once, and the largest amount the network layer
    // was allowed to hold unread: what bounds the memory of a download.
    qint64 largestPiece() const { return m_largestPiece; }
    qint64 readBufferLimit() const { return m_readBufferLimit; }

signals:
    void finished(bool succeeded);

private:
    void takeAvailable();
    void onFinished();
    void finish(bool succeeded);
    void endOfWindow();

    QUrl m_url;
    std::unique_ptr<WholeFile> m_file;
    QPointer<QNetworkReply> m_reply;
    QTimer m_stall;
    QTimer m_window;
    DownloadLimits m_limits;
    qint64 m_received = 0;
    qint64 m_receivedBeforeWindow = 0;
    qint64 m_largestPiece = 0;
    qint64 m_readBufferLimit = 0;
    bool m_written = true;
    bool m_finished = false;
    bool m_succeeded = false;
};

// Waits for one download. The wait keeps the event loop running, like HttpClient::get: every
// window stays usable and may start work of its own. True when the target was replaced.
bool downloadFile(const QUrl& url, const QString& target, DownloadLimits limits = {});

} // namespace platform
