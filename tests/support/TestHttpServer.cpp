/*
 * Serves canned HTTP/1.1 replies to tests over loopback sockets. Bytes from each accepted socket
 * collect in m_heads until a blank line ends the request head. The request target is then recorded
 * and signalled, and its path, without the query, picks an Answer from m_answers or from the
 * served folder. reply writes the head and body, at once or after a timer; generated and dripped
 * bodies are pushed out by per-socket closures that keep their progress in shared counters. Only
 * the first request on a connection gets a reply, and any later bytes are read and dropped.
 */
#include "TestHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace testsupport {

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

bool TestHttpServer::listen() {
    // Port 0 makes the system choose a free port, which port() then reads back from the server.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QUrl TestHttpServer::url(const QString& pathAndQuery) const {
    // The bytes are parsed as an encoded URL in tolerant mode, so a path and query written in a
    // test reach the server largely as typed.
    return QUrl::fromEncoded((base() + pathAndQuery).toUtf8(), QUrl::TolerantMode);
}

void TestHttpServer::answer(const QString& path, int status, const QByteArray& body, int delayMs,
                            const QByteArray& headers) {
    // QHash::insert replaces any earlier answer for the same path, so the last call for a path
    // wins.
    m_answers.insert(path, Answer{status, body, delayMs, false, headers});
}

void TestHttpServer::cutOff(const QString& path, int status, const QByteArray& body, int sentBytes, bool close) {
    // With close false the socket stays open after the partial body, so the client waits for bytes
    // that never arrive.
    m_answers.insert(path, Answer{status, body, 0, false, {}, sentBytes, close});
}

void TestHttpServer::generate(const QString& path, qint64 size) {
    // A generated size of zero or more sends reply down the streaming branch, where the empty body
    // is ignored.
    Answer answer{200, {}, 0, false, {}, -1, true};
    answer.generated = size;
    m_answers.insert(path, answer);
}

void TestHttpServer::drip(const QString& path, const QByteArray& body, int pieceBytes, int intervalMs) {
    Answer answer{200, body, 0, false, {}, -1, true};
    // A piece of at least one byte keeps the drip moving, and a positive dripBytes is what makes
    // reply choose the dripping branch.
    answer.dripBytes = qMax(pieceBytes, 1);
    answer.dripIntervalMs = intervalMs;
    m_answers.insert(path, answer);
}

void TestHttpServer::neverAnswer(const QString& path) {
    // never makes onReadyRead record the request and return without writing, so the socket stays
    // open until the client leaves or the server is destroyed.
    m_answers.insert(path, Answer{0, {}, 0, true, {}, -1, true});
}

void TestHttpServer::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // The socket belongs to the server; sockets left open (never answered) go with it.
        m_heads.insert(socket, QByteArray());
        // Head bytes arrive on each readyRead, and onReadyRead looks the socket up in m_heads.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Removing the key on destruction keeps a freed pointer out of m_heads, where a new socket
        // at the same address would otherwise find old head bytes.
        connect(socket, &QObject::destroyed, this, [this, socket] { m_heads.remove(socket); });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket) {
    const auto pending = m_heads.find(socket);
    // A socket missing from m_heads has already had its head parsed and erased.
    if (pending == m_heads.end()) { // the request was read already; ignore anything after it
        socket->readAll();
        return;
    }
    pending.value() += socket->readAll();
    const QByteArray head = pending.value();
    // Waits for the whole head: "GET /a HTTP/1.1\r\nHost: x\r\n" followed by "\r\n" in a second
    // read is joined before it is parsed. Any request body is never looked at.
    if (!head.contains("\r\n\r\n"))
        return;
    m_heads.erase(pending);
    // "GET /path?query HTTP/1.1"
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // A request line with fewer than two words records an empty target, whose empty path then
    // falls through to answerFor's default.
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    m_requests.append(target);
    emit requestReceived(target);

    // "/a/b.rar?x=1" becomes "/a/b.rar"; the recorded target keeps the query.
    const QString path = target.section(u'?', 0, 0);
    const Answer answer = answerFor(path);
    if (answer.never)
        return;
    // The delayed reply uses the socket as the timer's context, so it never runs if the socket is
    // deleted first; the lambda holds its own copy of the answer.
    if (answer.delayMs > 0)
        QTimer::singleShot(answer.delayMs, socket, [socket, answer] { reply(socket, answer); });
    else
        reply(socket, answer);
}

TestHttpServer::Answer TestHttpServer::answerFor(const QString& path) const {
    // Canned answers take precedence over the served folder.
    if (const auto found = m_answers.constFind(path); found != m_answers.cend())
        return found.value();
    Answer answer;
    // Percent-escapes are decoded before the file lookup, so "/a%20b.txt" reads "a b.txt". Because
    // the path starts with '/', it joins the folder with no extra separator.
    const QString relative = QUrl::fromPercentEncoding(path.toLatin1());
    // A ".." segment anywhere in the path, or no served folder, leaves the default answer of 404
    // with an empty body.
    if (m_folder.isEmpty() || relative.split(u'/').contains(QStringLiteral("..")))
        return answer;
    QFile file(m_folder + relative);
    if (file.open(QIODevice::ReadOnly)) {
        answer.status = 200;
        answer.body = file.readAll();
    }
    return answer;
}

void TestHttpServer::sendGenerated(QTcpSocket* socket, qint64 size) {
    static constexpr qint64 kPiece = 64 * 1024;
    static constexpr qint64 kQueued = 1024 * 1024; // what the socket may hold unsent
    // The closure is copied into the connection, so the position lives in a shared counter that
    // every call advances.
    auto next = std::make_shared<qint64>(0);
    const auto fill = [socket, size, next] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        // At most about kQueued bytes wait unsent at a time. For a 3 MiB body the first call
        // queues sixteen 64 KiB pieces, and each bytesWritten signal tops the queue up again.
        while (*next < size && socket->bytesToWrite() < kQueued) {
            QByteArray piece(qMin(kPiece, size - *next), Qt::Uninitialized);
            for (qsizetype k = 0; k < piece.size(); ++k)
                piece[k] = generatedByte(*next + k);
            *next += piece.size();
            socket->write(piece);
        }
        // Qt writes out the bytes still queued before the connection closes.
        if (*next >= size) // sends what is queued, then closes
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    fill();
}

void TestHttpServer::sendDripping(QTcpSocket* socket, const Answer& answer) {
    // The timer is a child of the socket, so it is deleted along with it.
    auto* timer = new QTimer(socket); // goes with the socket when the client leaves first
    auto next = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, next, answer] {
        if (socket->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        // mid clamps at the end of the body. A 10-byte body in 4-byte pieces goes out as 4, 4 and
        // 2 bytes; next then reaches 12, which is at least 10, so the connection closes.
        socket->write(answer.body.mid(*next, answer.dripBytes));
        *next += answer.dripBytes;
        if (*next >= answer.body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(answer.dripIntervalMs);
}

void TestHttpServer::reply(QTcpSocket* socket, const Answer& answer) {
    if (answer.generated >= 0) {
        // Content-Length gives the full generated size, even though the bytes only exist once
        // sendGenerated makes them.
        socket->write("HTTP/1.1 200 Test\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(answer.generated) + "\r\nConnection: close\r\n\r\n");
        sendGenerated(socket, answer.generated);
        return;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " Test\r\n";
    out += "Content-Type: text/plain\r\n";
    out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    // The extra header lines go in before Connection, so the blank line that ends the head still
    // comes last.
    out += answer.headers;
    out += "Connection: close\r\n\r\n";
    if (answer.dripBytes > 0) {
        socket->write(out);
        sendDripping(socket, answer);
        return;
    }
    // Content-Length already gives the whole body. A sentBytes larger than the body makes left()
    // return all of it.
    out += answer.sentBytes < 0 ? answer.body : answer.body.left(answer.sentBytes);
    socket->write(out);
    // With close false the socket stays open with nothing more to send.
    if (answer.close)
        socket->disconnectFromHost();
}

} // namespace testsupport
