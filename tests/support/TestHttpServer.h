#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests of real fetches and downloads. Each path gets a
// canned answer (status, body, delay), a reply cut off part-way, or no answer at all; other paths are
// served from the files of a folder when one is set, and answer 404 with an empty body otherwise.
// Every request target (path and query, as sent) is recorded. Replies close the connection.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    explicit TestHttpServer(QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1.
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    QUrl url(const QString& pathAndQuery) const;
    QString base() const;

    // `headers`: extra header lines, each ending in CR LF ("Location: /b\r\n").
    void answer(const QString& path, int status, const QByteArray& body, int delayMs = 0,
                const QByteArray& headers = QByteArray());
    void neverAnswer(const QString& path);
    // The head announces the whole body but only its first `sentBytes` go out; then the connection
    // closes (`close`) or stays open without another byte.
    void cutOff(const QString& path, int status, const QByteArray& body, int sentBytes, bool close = true);
    // 200 with the whole body announced, sent `pieceBytes` at a time every `intervalMs`; the
    // connection closes after the last piece.
    void drip(const QString& path, const QByteArray& body, int pieceBytes, int intervalMs);
    // 200 with a body of `size` bytes, byte i being generatedByte(i), made as the connection takes
    // it: a body of any size costs the server a bounded buffer.
    void generate(const QString& path, qint64 size);
    static char generatedByte(qint64 i) { return char('a' + (i * 7 + i / 4099) % 26); }
    // Paths without an answer of their own are the files below `folder` ("/a/b.rar" is
    // folder/a/b.rar), answered 200 with the file's bytes; a missing file answers 404.
    void serveFolder(const QString& folder) { m_folder = folder; }

    const QStringList& requests() const { return m_requests; }

signals:
    void requestReceived(const QString& target);

private:
    struct Answer {
        int status = 404;
        QByteArray body;
        int delayMs = 0;
        bool never = false;
        QByteArray headers;
        int sentBytes = -1; // -1: the whole body
        bool close = true;
        qint64 generated = -1; // >= 0: a generated body of that size instead of `body`
        int dripBytes = 0;     // > 0: the body goes out this much at a time, every dripIntervalMs
        int dripIntervalMs = 0;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    Answer answerFor(const QString& path) const;
    static void reply(QTcpSocket* socket, const Answer& answer);
    static void sendGenerated(QTcpSocket* socket, qint64 size);
    static void sendDripping(QTcpSocket* socket, const Answer& answer);

    QHash<QString, Answer> m_answers;
    QString m_folder;
    QStringList m_requests;
    QHash<QTcpSocket*, QByteArray> m_heads; // request heads still arriving
    QTcpServer m_server;                    // last, so its sockets go while the tables above still exist
};

} // namespace testsupport
