#include "TextFile.h"

#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

QByteArray joinLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toGbk(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

// The entry of `folder` whose name equals `name` ignoring case; empty when there is none. Several
// candidates (possible on Linux, never on Windows) resolve to the first in name order.
QString caseInsensitiveEntry(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return QString();
}

} // namespace

std::optional<QStringList> TextFile::readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitLines(bytes);
}

QStringList TextFile::splitLines(const QByteArray& bytes) {
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    // CR and LF are never part of a two-byte GBK character, so the text can be split after decoding.
    const QString text = fromGbk(bytes);
    lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

std::optional<QString> TextFile::readLine(const QString& path, int n) {
    if (n < 1)
        return std::nullopt;
    const auto lines = readAll(path);
    if (!lines || n > lines->size())
        return std::nullopt;
    return lines->at(n - 1);
}

std::optional<QString> TextFile::lastLine(const QString& path) {
    const auto lines = readAll(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return lines->constLast();
}

bool TextFile::append(const QString& path, const QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = joinLines(lines);
    // All lines in one write, so an entry goes out together.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.flush();
}

bool TextFile::writeWhole(const QString& path, const QStringList& lines) {
    return writeWholeBytes(path, joinLines(lines));
}

bool TextFile::writeWholeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Never fall back to writing in place: a record is whole or the old one stays.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString findFile(const QString& folder, const QString& name) {
    const QString exact = joinPath(folder, name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    // Each part of a relative name ("examdata/Back.mxy") is matched on its own, as Windows would.
    QString resolved = folder;
    const QStringList parts = name.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString next = joinPath(resolved, part);
        if (!part.isEmpty() && part != u"." && part != u".." && !QFileInfo::exists(next)) {
            const QString entry = caseInsensitiveEntry(resolved, part);
            if (entry.isEmpty())
                return exact;
            next = joinPath(resolved, entry);
        }
        resolved = next;
    }
    return resolved;
}

bool isSafeName(QStringView name, int length) {
    if (name.isEmpty() || (length > 0 && name.size() != length))
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace platform
