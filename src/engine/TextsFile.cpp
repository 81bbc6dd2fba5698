/*
 * Serves the lines and texts of the question bank's texts file from a process-wide cache keyed by
 * path, and splits a text at "|" into its default, alternative or list parts. line, lineIfPresent
 * and text all go through linesOf, which reads a file at its first lookup and reuses that list
 * until invalidate drops it.
 */
#include "TextsFile.h"

#include "Field.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QHash>

namespace engine {

namespace {

QHash<QString, QStringList>& cache() {
    static QHash<QString, QStringList> files;
    return files;
}

// The lines of the file, read once. A file that cannot be read is not remembered, so it is tried
// again at the next lookup.
const QStringList* linesOf(const QString& path) {
    auto& files = cache();
    auto it = files.constFind(path);
    if (it == files.constEnd()) {
        const QFileInfo info(path);
        auto lines = platform::TextFile::readAll(platform::findFile(info.path(), info.fileName()));
        if (!lines)
            return nullptr;
        // Callers use the returned pointer at once, because a later insert or invalidate may move
        // or drop the list.
        it = files.insert(path, std::move(*lines));
    }
    return &it.value();
}

} // namespace

std::optional<QString> TextsFile::line(const QString& path, int k) {
    const QStringList* lines = linesOf(path);
    if (!lines)
        return std::nullopt;
    if (lines->isEmpty())
        return QString();
    if (k < 1 || k > lines->size())
        return lines->last();
    return lines->at(k - 1);
}

std::optional<QString> TextsFile::lineIfPresent(const QString& path, int k) {
    const QStringList* lines = linesOf(path);
    if (!lines || k < 1 || k > lines->size())
        return std::nullopt;
    return lines->at(k - 1);
}

std::optional<QString> TextsFile::text(const QString& path, QStringView field) {
    if (field == QStringView(kNoText))
        return QString();
    const auto l = line(path, fields::toIntClamped(fields::value(field)));
    if (!l)
        return std::nullopt;
    return textOf(*l);
}

QString TextsFile::textOf(QStringView line) {
    // "01 Hello" gives "Hello"; a line of three characters or fewer gives "".
    return line.size() > 3 ? line.mid(3).toString() : QString();
}

QString TextsFile::defaultTextOf(QStringView line) {
    const qsizetype bar = line.indexOf(u'|');
    // For "01 yes|no" the cut is "01 yes", so the text is "yes"; a "|" among the first three
    // characters leaves "".
    return textOf(bar < 0 ? line : line.left(bar));
}

TextsFile::Alternatives TextsFile::alternativesOf(QStringView text) {
    const qsizetype bar = text.indexOf(u'|');
    if (bar < 0)
        return {text.toString(), text.toString()};
    return {text.left(bar).toString(), text.mid(bar + 1).toString()};
}

QStringList TextsFile::listItemsOf(QStringView text) {
    return text.toString().split(u'|');
}

void TextsFile::invalidate() {
    cache().clear();
}

void TextsFile::invalidate(const QString& path) {
    cache().remove(path);
}

} // namespace engine
