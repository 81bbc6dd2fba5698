/*
 * Small text helpers for the step checks: blank trimming, case folding, a filter that keeps only
 * printable ASCII, the answer comparison against a text's two alternatives, and the path of a
 * cursor file in the program folder.
 */
#include "CheckSupport.h"

#include "engine/TextsFile.h"
#include "platform/System.h"
#include "platform/TextFile.h"

namespace engine::checks {

QString trimBlanks(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    // An all-blank text leaves first equal to last and gives an empty string.
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first).toString();
}

QString fold(QStringView text) {
    return trimBlanks(text).toLower();
}

QString printableOnly(QStringView text) {
    QString kept;
    // 33 to 126 drops the blank (32), control characters and anything outside ASCII.
    for (QChar c : text)
        if (c.unicode() >= 33 && c.unicode() <= 126)
            kept += c;
    return kept;
}

bool answerMatch(QStringView boxText, QStringView answerText) {
    const TextsFile::Alternatives a = TextsFile::alternativesOf(answerText);
    const QString box = fold(boxText);
    // Both sides are folded, so a box holding " Abc" matches the alternative "abc".
    return box == fold(a.first) || box == fold(a.second);
}

QString cursorFilePath(const QString& twoCharacters) {
    // A name that fails the check gives an empty path instead of one built from it.
    if (!platform::isSafeName(twoCharacters, 2))
        return {};
    QString folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QStringLiteral("ico") + twoCharacters + QStringLiteral(".CUR");
}

} // namespace engine::checks
