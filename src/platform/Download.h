#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Downloads of whole files (the update list, bank files, the advert), made so that they can never
// damage what is installed: the body goes to a temporary file in the target's folder, which is
// moved over the target only when the reply is complete with a 2xx status. Anything else (no
// connection, no progress for `stallMs`, a reply cut off, any other status, a redirect to another
// scheme, host or port, a target that cannot be written, the application ending) leaves the target
// exactly as it was and returns false.
//
// Redirects are followed within the address's own scheme, host and port. The wait keeps the event
// loop running, like HttpClient::get: every window stays usable and may start work of its own.
inline constexpr int kDownloadStallMs = 30000;

bool downloadFile(const QUrl& url, const QString& target, int stallMs = kDownloadStallMs);

} // namespace platform
