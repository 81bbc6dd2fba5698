#pragma once

#include <QUrl>

class QNetworkAccessManager;

// What the fetch and the download share of the network: one access manager for the process and
// the rule on which addresses may be asked for at all.
namespace platform {

// Created on first use and owned by the application, so that it goes before the application does;
// nullptr without an application.
QNetworkAccessManager* networkManager();

// Addresses come from settings, data and servers: only web requests, never local files or data.
bool isWebUrl(const QUrl& url);

} // namespace platform
