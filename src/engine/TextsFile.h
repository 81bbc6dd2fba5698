#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace engine {

// The texts file "288890.mxy" of the question bank: one text per line, line k named by a three-digit
// text field of value k. Characters 1-3 of a line are not part of its text; "|" separates parts.
//
// The engine looks texts up on every step and every keystroke in an answer box, so each file is read
// once and kept by path; invalidate() forgets it (tests, a bank that was replaced).
class TextsFile {
public:
    // Line k counted from 1, or the last line when the file has fewer lines (so also for k <= 0);
    // "" for an empty file. Nothing when the file cannot be read: a failed lookup must never match
    // an answer, so callers can tell it from an empty text.
    static std::optional<QString> line(const QString& path, int k);
    // Line k counted from 1 only when the file has it: nothing for k outside 1 to the line count or
    // an unreadable file.
    static std::optional<QString> lineIfPresent(const QString& path, int k);
    // A three-digit text field: "000" is no text ("" without reading the file); anything else is the
    // text of the line its number names.
    static std::optional<QString> text(const QString& path, QStringView field);

    // The text of a line: from its fourth character on.
    static QString textOf(QStringView line);
    // DefaultTextLine: the line cut before its first "|" (searched in the whole line, the first three
    // characters included), then from its fourth character on.
    static QString defaultTextOf(QStringView line);
    // AnswerLine: the parts before and after the first "|" (further "|" stay in the second); both are
    // the whole text when it has none.
    struct Alternatives {
        QString first;
        QString second;
    };
    static Alternatives alternativesOf(QStringView text);
    // ListPick rows: every "|"-separated part; an empty text is one empty row, a "|" at the end gives
    // an empty last row.
    static QStringList listItemsOf(QStringView text);

    static void invalidate();
    static void invalidate(const QString& path);

    static constexpr char16_t kNoText[] = u"000";
};

} // namespace engine
