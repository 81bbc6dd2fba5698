#include "UpdateList.h"

#include "platform/Text.h"
#include "platform/TextFile.h"

namespace shell {

namespace {

// The name starts at index 13, so a 19-character line leaves at least six name characters.
constexpr int kEntryMinLength = 19;
constexpr int kStampColumn = 1; // 0-based: column 2
constexpr int kNameColumn = 13; // 0-based: column 14

// Writes folder only for a known letter; otherwise it stays as the previous entry left it.
bool folderOfKind(QChar kind, UpdateFolder& folder) {
    switch (kind.unicode()) {
    case u'D':
        folder = UpdateFolder::Bank;
        return true;
    case u'K':
        folder = UpdateFolder::Records;
        return true;
    case u'E':
        folder = UpdateFolder::Chrome;
        return true;
    case u'M':
        folder = UpdateFolder::Program;
        return true;
    default:
        return false;
    }
}

// For example "a1.mxy" gives "a1.rar".
QString remoteNameOf(const QString& name) {
    // Everything but the last four characters, whatever the length of the extension: the server's
    // files were named that way.
    if (name.contains(u'.'))
        return name.left(qMax(0, name.size() - 4)) + QStringLiteral(".rar");
    return name + QStringLiteral(".rar");
}

} // namespace

bool isSafeUpdateName(QStringView name) {
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u".."))
        return false;
    // Any non-ASCII character, space, slash or backslash fails here.
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                        u == u'-' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

bool isUpdateVersion(QStringView text) {
    // "190011011030", the missing-file stamp, fails here because it begins with "19".
    if (text.size() != kUpdateVersionLength || !text.startsWith(u"20"))
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool UpdateList::valid() const {
    return isUpdateVersion(version);
}

QString updateFolderText(UpdateFolder folder, const QString& dataFolderName) {
    switch (folder) {
    case UpdateFolder::Bank:
        return dataFolderName + u'\\';
    case UpdateFolder::Records:
        return QStringLiteral("ksdata\\");
    case UpdateFolder::Chrome:
        return QStringLiteral("examdata\\");
    case UpdateFolder::Program:
        break;
    }
    return QString();
}

UpdateList parseUpdateList(const QStringList& lines) {
    UpdateList list;
    // An empty input leaves version empty, so valid() is false.
    if (!lines.isEmpty())
        list.version = platform::trimSpaces(lines.first()).left(kUpdateVersionLength);
    UpdateFolder folder = UpdateFolder::Program;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = platform::trimSpaces(lines[i]);
        if (line.startsWith(QStringLiteral("20")) || line.size() < kEntryMinLength)
            continue;
        UpdateEntry entry;
        entry.line = i + 1;
        entry.kind = line.at(0);
        folderOfKind(entry.kind, folder);
        entry.folder = folder;
        // For "D202401011200bank01": stamp "202401011200", name "bank01", localName "bank01.mxy",
        // remoteName "bank01.rar".
        entry.stamp = line.mid(kStampColumn, kUpdateVersionLength);
        entry.name = line.mid(kNameColumn);
        entry.localName = entry.name.contains(u'.') ? entry.name : entry.name + QStringLiteral(".mxy");
        entry.remoteName = remoteNameOf(entry.name);
        // Unsafe names stay in the list, only marked.
        entry.safe = isSafeUpdateName(entry.name);
        list.entries.append(entry);
    }
    return list;
}

UpdateList parseUpdateList(const QByteArray& bytes) {
    return parseUpdateList(platform::TextFile::splitLines(bytes));
}

} // namespace shell
