#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testsupport {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests of real fetches. Each path gets a canned answer
// (status, body, delay) or never gets one; unknown paths answer 404 with an empty body. Every
// request target (path and query, as sent) is recorded. Replies close the connection.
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
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    static void reply(QTcpSocket* socket, const Answer& answer);

    QHash<QString, Answer> m_answers;
    QStringList m_requests;
    QHash<QTcpSocket*, QByteArray> m_heads; // request heads still arriving
    QTcpServer m_server;                    // last, so its sockets go while the tables above still exist
};

} // namespace testsupport
