#pragma once

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// What the fetch and the download share of the network: one access manager for the process and
// the rule on which addresses may be asked for at all.
namespace platform {

// Created on first use and owned by the application, so that it goes before the application does;
// nullptr without an application.
QNetworkAccessManager* networkManager();

// Addresses come from settings, data and servers: only web requests, never local files or data.
bool isWebUrl(const QUrl& url);

// A GET of `url` that asks for the body as the server stores it (no compression), so that the
// body's length can be held against the announced one, and never comes from a cache.
QNetworkRequest plainRequest(const QUrl& url);

// Whether `received` bytes are the whole body: Qt can finish a reply whose connection closed before
// the announced length arrived, so the count is checked here. A reply without a length is whole.
bool hasWholeBody(const QNetworkReply& reply, qint64 received);

} // namespace platform
