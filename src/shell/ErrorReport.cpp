#include "ErrorReport.h"

#include "Globals.h"
#include "platform/Http.h"
#include "platform/LineReader.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QUrl>

namespace shell {

QString errorDescription(int number) {
    switch (number) {
    case kErrInvalidCall:
        return QStringLiteral("Invalid procedure call or argument");
    case kErrOverflow:
        return QStringLiteral("Overflow");
    case kErrSubscript:
        return QStringLiteral("Subscript out of range");
    case kErrTypeMismatch:
        return QStringLiteral("Type mismatch");
    case kErrFileNotFound:
        return QStringLiteral("File not found");
    case kErrPathAccess:
        return QStringLiteral("Path/File access error");
    case kErrBadFileFormat:
        return QStringLiteral("Invalid file format");
    case kErrInvalidPicture:
        return QStringLiteral("Invalid picture");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

namespace {

void reportReadFault(const QString& path, const QString& fault) {
    raiseError(kReadFileTag, kErrBadFileFormat, QFileInfo(path).fileName() + QStringLiteral(": ") + fault);
}

// Every reader of the program's files goes through the platform layer; whoever links the error
// report has its read faults reported.
[[maybe_unused]] const bool kReadFaultsReported = [] {
    platform::setReadFaultHandler(reportReadFault);
    return true;
}();

} // namespace

void raiseError(const QString& tag, int number, const QString& description) {
    gErrProcName = tag;
    gErrNumber = number;
    gErrDescription = description.isEmpty() ? errorDescription(number) : description;
    ReportError(gErrProcName, gErrNumber, gErrDescription, QString());
}

QString getHtmlStr(const QString& url, int seconds) {
    if (url.isEmpty())
        return kTimeoutText;
    const QUrl address = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
    if (!address.isValid())
        return kTimeoutText;
    const platform::HttpResult reply = platform::http().get(address, seconds);
    if (!reply.completed)
        return kTimeoutText;
    return platform::trimSpaces(platform::fromGbk(reply.body));
}

namespace {
// The endpoint was written for the program's own code page, so values travel as GBK bytes; every
// byte outside the unreserved set is escaped, so "&", "=", "#" or spaces in a description cannot
// change or cut the request.
QByteArray queryValue(const QString& value) {
    return platform::toGbk(value).toPercentEncoding();
}
} // namespace

QString errorReportUrl(const QString& tag, int number, const QString& description, const QString& extra) {
    const QString base = platform::Settings::serverUrl(QStringLiteral("/up/error/submit.asp"));
    if (base.isEmpty())
        return QString();
    QByteArray query = "?pronm=" + queryValue(gModuleName);
    query += "&pver=" + queryValue(gBankVersion);
    query += "&osver=" + queryValue(gOsVersion);
    query += "&errsub=" + queryValue(tag);
    query += "&errno=" + QByteArray::number(number);
    query += "&errdescript=" + queryValue(description + extra);
    return base + QString::fromLatin1(query);
}

void ReportError(const QString& tag, int number, const QString& description, const QString& extra) {
    // Sent without waiting for the reply, which is never used: a slow or silent report server must
    // not hold up the procedure that failed (an update refusing many entries reports each one).
    const QString url = errorReportUrl(tag, number, description, extra);
    if (!url.isEmpty()) {
        const QUrl address = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
        if (address.isValid())
            platform::http().send(address, 1);
    }
    const QString text = QStringLiteral("软件运行提示:") + tag + description + QStringLiteral("\r\n") +
                         QStringLiteral("系统版本:") + gOsVersion + QStringLiteral(",软件版本:") + gBankVersion +
                         QStringLiteral(",") + QString::number(number) + QStringLiteral("\r\n");
    WriteLog(gLogFile, text);
}

void WriteLog(const QString& file, const QString& text) {
    if (file.isEmpty())
        return;
    const QString stamp = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    platform::TextFile::append(file, {QString(), stamp, platform::trimSpaces(text)});
}

} // namespace shell
