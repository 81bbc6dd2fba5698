/*
 * Fake network client: construction installs it as the platform's HTTP client and destruction
 * removes it. get() and send() both record the URL and time-out, and only get() looks up an
 * answer.
 */
#include "FakeHttpClient.h"

namespace testsupport {

FakeHttpClient::FakeHttpClient() {
    platform::setHttp(this);
}

FakeHttpClient::~FakeHttpClient() {
    platform::setHttp(nullptr);
}

platform::HttpResult FakeHttpClient::get(const QUrl& url, int seconds) {
    const QString full = QString::fromLatin1(url.toEncoded());
    urls.append(full);
    timeouts.append(seconds);
    // Runs before the lookup, so answers added here with answer() are already seen by this same
    // request.
    if (duringWait)
        duringWait(url);
    auto found = m_answers.constFind(full);
    if (found == m_answers.cend())
        found = m_answers.constFind(QString::fromLatin1(url.toEncoded(QUrl::RemoveQuery)));
    return found == m_answers.cend() ? platform::HttpResult{} : found.value();
}

void FakeHttpClient::send(const QUrl& url, int seconds) {
    urls.append(QString::fromLatin1(url.toEncoded()));
    timeouts.append(seconds);
}

void FakeHttpClient::answer(const QString& url, const QByteArray& body, int status) {
    m_answers.insert(url, platform::HttpResult{true, status, body});
}

void FakeHttpClient::clear() {
    m_answers.clear();
    urls.clear();
    timeouts.clear();
}

} // namespace testsupport
