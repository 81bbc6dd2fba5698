#pragma once

#include "platform/Http.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>

namespace testsupport {

// Stands in for the network while it lives. Answers come from a table keyed by the whole URL
// (encoded, with its query) or, failing that, by the URL without its query; anything else gets no
// answer (not completed), at once. Every request is recorded.
class FakeHttpClient : public platform::HttpClient {
public:
    FakeHttpClient();
    ~FakeHttpClient() override;
    FakeHttpClient(const FakeHttpClient&) = delete;
    FakeHttpClient& operator=(const FakeHttpClient&) = delete;

    platform::HttpResult get(const QUrl& url, int seconds) override;
    // Recorded as a get() is, without the wait.
    void send(const QUrl& url, int seconds) override;

    void answer(const QString& url, const QByteArray& body, int status = 200);
    void clear();

    // The URLs asked for, encoded, in order, and the time-out of each request.
    QStringList urls;
    QList<int> timeouts;
    // Runs inside get(), before it answers: where a real wait would run other handlers.
    std::function<void(const QUrl&)> duringWait;

private:
    QHash<QString, platform::HttpResult> m_answers;
};

} // namespace testsupport
