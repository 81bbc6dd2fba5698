#include "TextFile.h"

#include "LineReader.h"
#include "Text.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <deque>
#include <sys/stat.h>
#include <time.h>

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
//
// Most look-ups are for files that are simply not there (a paper never taken has no wrong list),
// and the records folder grows by a run log a start, so a folder's names are listed once and kept
// while the folder's own stamp stays the same: adding, removing or renaming an entry changes it. The
// file system stamps with a coarse clock, so a listing made within a few milliseconds of the last
// change is not kept: a change right after it could carry the same stamp.
QString caseInsensitiveEntry(const QString& folder, const QString& name) {
    struct Listing {
        QString folder;
        qint64 stampNs = 0;
        FolderNames names;
    };
    static std::deque<Listing> kept; // the last few folders looked in
    constexpr std::size_t kKeptFolders = 8;
    constexpr qint64 kStampGrainNs = 50'000'000;

    const QString path = folder.isEmpty() ? QStringLiteral(".") : folder;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    const qint64 stampNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    auto found = std::find_if(kept.begin(), kept.end(), [&](const Listing& l) { return l.folder == path; });
    if (found != kept.end() && found->stampNs == stampNs)
        return found->names.entry(name);
    if (found != kept.end())
        kept.erase(found);

    Listing listing{path, stampNs, FolderNames(path)};
    const QString entry = listing.names.entry(name);
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec - stampNs > kStampGrainNs) {
        kept.push_front(std::move(listing));
        if (kept.size() > kKeptFolders)
            kept.pop_back();
    }
    return entry;
}

} // namespace

FolderNames::FolderNames(const QString& folder) {
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // Walked from the last, so that the first in name order is the one kept for its folded name.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        m_byFolded.insert(it->toCaseFolded(), *it);
}

void FolderNames::added(const QString& name) {
    const QString folded = name.toCaseFolded();
    if (!m_byFolded.contains(folded))
        m_byFolded.insert(folded, name);
}

std::optional<QStringList> TextFile::readAll(const QString& path) {
    return readLinesReported(path);
}

std::optional<QStringList> TextFile::readFirst(const QString& path, int count) {
    return readLinesReported(path, std::max(count, 0));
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

namespace {
struct Kept {
    QString path;
    FileStamp stamp;
    QStringList lines;
};
// A session reads its steps and index files; a few more are room for the demonstration's.
std::deque<Kept> g_kept;
constexpr std::size_t kKeptFiles = 4;
} // namespace

void TextFile::forgetKept(const QString& path) {
    std::erase_if(g_kept, [&](const Kept& k) { return path.isEmpty() || k.path == path; });
}

std::optional<QStringList> TextFile::readAllKept(const QString& path) {
    auto& kept = g_kept;
    const auto stamp = fileStamp(path);
    if (!stamp)
        return std::nullopt;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->path != path)
            continue;
        if (it->stamp == *stamp) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().lines;
        }
        kept.erase(it);
        break;
    }
    auto lines = readAll(path);
    // Kept only when the file did not change while it was read.
    if (lines && fileStamp(path) == stamp) {
        kept.push_front(Kept{path, *stamp, *lines});
        if (kept.size() > kKeptFiles)
            kept.pop_back();
    }
    return lines;
}

std::optional<QString> TextFile::readLine(const QString& path, int n) {
    if (n < 1)
        return std::nullopt;
    const auto lines = readFirst(path, n);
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
    forgetKept(path);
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

bool TextFile::writeRecord(const QString& path, const QStringList& lines) {
    const QString folder = QFileInfo(path).path();
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    return writeWhole(path, lines);
}

bool TextFile::writeWholeBytes(const QString& path, const QByteArray& bytes) {
    forgetKept(path);
    // Never written in place: a record is whole or the old one stays.
    WholeFile file(path);
    return file.open() && file.write(bytes) && file.commit();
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

void TextFile::removeStaleTemporaries(const QString& folder) {
    static const QRegularExpression temporary(QStringLiteral("^[^.]+\\.[^.]+\\.[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch())
            QFile::remove(dir.filePath(name));
    }
}

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino),
                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, qint64(st.st_size)};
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
