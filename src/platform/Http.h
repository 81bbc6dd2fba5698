#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// HTTP GET for the few text fetches the program makes (error reports, update lists). The wait keeps
// the event loop running, so timers, clicks and key presses of every window go on while it waits,
// and may start further fetches of their own; the outer wait goes on when they return.
struct HttpResult {
    bool completed = false; // a whole reply arrived, of any status
    int status = 0;         // the HTTP status, 0 when none
    QByteArray body;        // the reply body as received
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Gives up once the whole seconds elapsed since the send exceed `seconds` (so a time-out of 1
    // ends between 1 and 2 seconds after the send); an abandoned request is aborted.
    virtual HttpResult get(const QUrl& url, int seconds) = 0;
    // The same request, for a reply nobody reads (error reports): it goes out and the call returns
    // at once. The request is abandoned when get() would have given up; while kMaxPendingSends
    // wait for their replies, a further one is dropped, so a burst of them costs bounded memory
    // and connections and never holds up the caller.
    virtual void send(const QUrl& url, int seconds) = 0;
};

inline constexpr int kMaxPendingSends = 6; // the connections one server gets at a time

// How long the network client waits for a request sent at `sentAtMsecs` (milliseconds since the
// epoch, local wall clock): until the clock reaches the start of the second `seconds` + 1 after the
// send's own second, so that the whole seconds elapsed exceed `seconds`.
qint64 waitLimitMs(qint64 sentAtMsecs, int seconds);

// The process-wide client: the network one unless a test installed another.
HttpClient& http();
void setHttp(HttpClient* client); // nullptr restores the network client

} // namespace platform
