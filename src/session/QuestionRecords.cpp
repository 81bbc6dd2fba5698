#include "QuestionRecords.h"

#include "engine/Session.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QSet>

namespace session {

using engine::gQuestionCodes;
using engine::gQuestionCount;
using engine::gQuestionState;

namespace {

QString codesName(QuestionRecords::List list) {
    return list == QuestionRecords::List::Flagged ? QuestionRecords::kFlaggedCodes : QuestionRecords::kWrongCodes;
}
QString stateName(QuestionRecords::List list) {
    return list == QuestionRecords::List::Flagged ? QuestionRecords::kFlaggedState : QuestionRecords::kWrongState;
}

int codeCount(const QString& codes) {
    return int(codes.size()) / QuestionRecords::kCodeWidth;
}

} // namespace

QString QuestionRecords::paperWrongName(int slot) {
    return QStringLiteral("1824") + (QStringLiteral("0") + QString::number(slot)).right(2);
}

QString QuestionRecords::recordPath(const QString& name) {
    return platform::programFolder() + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
}

QString QuestionRecords::readLine(const QString& name) {
    const auto line = platform::TextFile::readLine(recordPath(name), 1);
    return line ? line->trimmed() : QString();
}

bool QuestionRecords::writeLine(const QString& name, const QString& line) {
    return platform::TextFile::writeWhole(recordPath(name), {line});
}

QuestionRecords::Pair QuestionRecords::readPair(List list) {
    Pair pair{readLine(codesName(list)), readLine(stateName(list))};
    // One review character per code, whatever an older writer left: the removals of rule 2 find
    // a code's flag by its position.
    pair.flags = fitted(pair.flags, codeCount(pair.codes));
    return pair;
}

bool QuestionRecords::writePair(List list, const Pair& pair) {
    const bool codes = writeLine(codesName(list), pair.codes);
    const bool flags = writeLine(stateName(list), fitted(pair.flags, codeCount(pair.codes)));
    return codes && flags;
}

QString QuestionRecords::codeOf(int q) {
    const long long value = static_cast<long long>(platform::val(gQuestionCodes.value(q)));
    return (QStringLiteral("0000") + QString::number(value)).right(kCodeWidth);
}

QString QuestionRecords::joined(const QString& codes) {
    QString result;
    for (const QString& code : codesOf(codes))
        result += u'_' + code;
    return result;
}

QString QuestionRecords::fitted(const QString& flags, int count) {
    QString result = flags.left(qMax(count, 0));
    while (result.size() < count)
        result += u'F';
    return result;
}

QStringList QuestionRecords::codesOf(const QString& codes) {
    QStringList list;
    for (int k = 0; k < codeCount(codes); ++k)
        list += codes.mid(k * kCodeWidth, kCodeWidth);
    return list;
}

QSet<QString> QuestionRecords::solvedCodes() {
    QSet<QString> codes;
    for (int q = 1; q <= gQuestionCount && q <= engine::kMaxQuestions; ++q)
        if (isSolved(q))
            codes.insert(codeOf(q));
    return codes;
}

bool QuestionRecords::isSolved(int q) {
    return gQuestionState.value(q) >= engine::kStateSolved;
}

bool QuestionRecords::isFlagged(int q) {
    return (gQuestionState.value(q) & engine::kStateFlagged) != 0;
}

void QuestionRecords::addFlagged() {
    Pair pair = readPair(List::Flagged);
    const QString listed = joined(pair.codes);
    for (int q = 1; q <= gQuestionCount && q <= engine::kMaxQuestions; ++q) {
        const QString code = codeOf(q);
        if (isFlagged(q) && !listed.contains(u'_' + code))
            pair.codes += code;
    }
    writePair(List::Flagged, pair);
}

void QuestionRecords::removeUnflagged() {
    Pair pair = readPair(List::Flagged);
    QString listed = joined(pair.codes);
    for (int q = 1; q <= gQuestionCount && q <= engine::kMaxQuestions; ++q) {
        const QString entry = u'_' + codeOf(q);
        const qsizetype at = listed.indexOf(entry);
        if (at < 0 || isFlagged(q))
            continue;
        pair.flags.remove(at / (kCodeWidth + 1), 1);
        listed.remove(at, entry.size());
    }
    pair.codes = listed.remove(u'_');
    writePair(List::Flagged, pair);
}

void QuestionRecords::markReviewed(List list) {
    Pair pair = readPair(list);
    const QSet<QString> solved = solvedCodes();
    const QStringList codes = codesOf(pair.codes);
    for (int k = 0; k < int(codes.size()); ++k)
        if (solved.contains(codes[k]))
            pair.flags[k] = u'T';
    writeLine(stateName(list), pair.flags);
}

void QuestionRecords::addWrong(const QStringList& codes) {
    Pair pair = readPair(List::Wrong);
    const QString listed = joined(pair.codes);
    for (const QString& code : codes)
        if (!listed.contains(u'_' + code))
            pair.codes += code;
    writePair(List::Wrong, pair);
}

void QuestionRecords::replacePaperWrong(int slot, const QStringList& codes) {
    writeLine(paperWrongName(slot), codes.join(QString()));
}

void QuestionRecords::prunePaperWrong(int slot) {
    const QString name = paperWrongName(slot);
    const QSet<QString> solved = solvedCodes();
    QString kept;
    for (const QString& code : codesOf(readLine(name)))
        if (!solved.contains(code))
            kept += code;
    writeLine(name, kept);
}

QStringList QuestionRecords::readLearned() {
    QStringList rows = platform::TextFile::readAll(recordPath(kLearnedFlags)).value_or(QStringList());
    if (rows.size() > kLearnedReadLines)
        rows = rows.mid(0, kLearnedReadLines);
    return rows;
}

bool QuestionRecords::writeLearned(const QStringList& rows, int unitCount) {
    // Without the bank's unit count every row would be cut away.
    if (unitCount <= 0)
        return false;
    QStringList out;
    for (int u = 0; u < unitCount; ++u)
        out += rows.value(u);
    return platform::TextFile::writeWhole(recordPath(kLearnedFlags), out);
}

QString QuestionRecords::markedAt(const QString& row, int position) {
    if (position < 1)
        return row;
    QString result = row;
    while (result.size() < position)
        result += u'F';
    result[position - 1] = u'T';
    return result;
}

} // namespace session
