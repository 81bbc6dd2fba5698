#pragma once

#include <QString>

#include <exception>

// Error report, run log and the HTTP text fetch.
//
// Procedures that report their errors call raiseError with their tag when a step fails and then go
// on with the next step: the tag, number and description go to the error globals, to the maker's
// error endpoint (only when settings.ini names a server) and to the run's log. Nothing is shown.
namespace shell {

// Visual Basic run-time error numbers, used where one fits.
enum ErrorNumber {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrSubscript = 9,
    kErrTypeMismatch = 13,
    kErrFileNotFound = 53,
    kErrPathAccess = 75,
    kErrBadFileFormat = 321,
    kErrInvalidPicture = 481,
};
QString errorDescription(int number);

// Sets gErrProcName, gErrNumber and gErrDescription (the standard description of the number when
// `description` is empty) and calls ReportError with them.
void raiseError(const QString& tag, int number, const QString& description = {});

// A text file read beyond the reading limits (a line too long, too many lines or bytes: see
// platform/LineReader.h) is reported under this tag with kErrBadFileFormat, the file's name and
// what was wrong; the reader goes on with what was read.
inline const QString kReadFileTag = QStringLiteral("readfile");

inline const QString kTimeoutText = QStringLiteral("error-timeout，网络状况不好，请重试！");

// GET of a text reply, decoded from GBK and trimmed of spaces. A reply of any HTTP status returns
// its body; no reply within the time-out (whole seconds), an empty address or no server configured
// returns kTimeoutText. Window events keep running during the wait.
QString getHtmlStr(const QString& url, int seconds);

// Runs one procedure's body under the error convention: anything it throws is reported under
// `tag` and goes no further.
template <class Body> void guarded(const QString& tag, Body&& body) {
    try {
        body();
    } catch (const std::exception& e) {
        raiseError(tag, kErrInvalidCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        raiseError(tag, kErrInvalidCall);
    }
}

// The address of an error report: the server base from settings.ini, "/up/error/submit.asp" and the
// six query keys, every value percent-encoded in GBK. Empty when no server is configured.
QString errorReportUrl(const QString& tag, int number, const QString& description, const QString& extra);

// Sends the report without waiting (HttpClient::send, abandoned after the 1-second time-out, reply
// unused) and appends its entry to gLogFile.
void ReportError(const QString& tag, int number, const QString& description, const QString& extra);

// Appends an entry to a log file: an empty line, "YYYY-MM-DD HH:MM:SS", the text trimmed of
// spaces. An empty file name writes nothing.
void WriteLog(const QString& file, const QString& text);

} // namespace shell
