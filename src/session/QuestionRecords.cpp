#include "QuestionRecords.h"

#include "engine/Session.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <optional>

namespace session {

using engine::gQuestionCodes;
using engine::gQuestionCount;
using engine::gQuestionState;

namespace {

QString recordsFolder() {
    return platform::programFolder() + QStringLiteral("/ksdata/");
}

QString journalPath(QuestionRecords::List list) {
    return recordsFolder() + QuestionRecords::codesName(list) + QStringLiteral(".pair");
}

int codeCount(const QString& codes) {
    return int(codes.size()) / QuestionRecords::kCodeWidth;
}

QSet<QString> codeSet(const QString& codes) {
    const QStringList list = QuestionRecords::codesOf(codes);
    return QSet<QString>(list.begin(), list.end());
}

// The pair a journal holds: it is written whole or not at all, so one of two lines is all it can
// hold.
std::optional<QStringList> journalPair(QuestionRecords::List list) {
    auto lines = platform::TextFile::readAll(journalPath(list));
    if (!lines || lines->size() != 2)
        return std::nullopt;
    return lines;
}

} // namespace

QString QuestionRecords::codesName(List list) {
    return list == List::Flagged ? kFlaggedCodes : kWrongCodes;
}

QString QuestionRecords::stateName(List list) {
    return list == List::Flagged ? kFlaggedState : kWrongState;
}

QString QuestionRecords::paperWrongName(int slot) {
    return QStringLiteral("1824") + (QStringLiteral("0") + QString::number(slot)).right(2);
}

QString QuestionRecords::recordPath(const QString& name) {
    return platform::findFile(recordsFolder(), name + QStringLiteral(".mxy"));
}

QString QuestionRecords::readLine(const QString& name) {
    for (const List list : {List::Flagged, List::Wrong}) {
        if (name != codesName(list) && name != stateName(list))
            continue;
        completePair(list);
        // A journal that could not be carried out (a records folder that cannot be written) still
        // holds the pair, while the two files may lie halfway between the old pair and the new.
        if (QFile::exists(journalPath(list)))
            if (const auto pair = journalPair(list))
                return pair->at(name == codesName(list) ? 0 : 1).trimmed();
    }
    const auto line = platform::TextFile::readLine(recordPath(name), 1);
    return line ? line->trimmed() : QString();
}

bool QuestionRecords::writeLine(const QString& name, const QString& line) {
    return platform::TextFile::writeRecord(recordPath(name), {line});
}

bool QuestionRecords::completePair(List list) {
    const QString journal = journalPath(list);
    if (!QFile::exists(journal))
        return true;
    if (const auto lines = journalPair(list)) {
        if (!writeLine(codesName(list), lines->at(0)) || !writeLine(stateName(list), lines->at(1)))
            return false; // kept for the next reader
    }
    return QFile::remove(journal);
}

QuestionRecords::Pair QuestionRecords::readPair(List list) {
    completePair(list);
    Pair pair{readLine(codesName(list)), readLine(stateName(list))};
    // One review character per code, whatever an older writer left: the removals of rule 2 find
    // a code's flag by its position.
    pair.flags = fitted(pair.flags, codeCount(pair.codes));
    return pair;
}

QuestionRecords::PairWrite QuestionRecords::replacePair(List list, const Pair& pair) {
    // The pending journal is the only record of the pair every reader reads until it is carried
    // out: a new journal over it would lose that pair the moment the new one fails too.
    if (!completePair(list))
        return PairWrite::Unchanged;
    const QString flags = fitted(pair.flags, codeCount(pair.codes));
    const QString journal = journalPath(list);
    if (!platform::TextFile::writeRecord(journal, {pair.codes, flags}))
        return PairWrite::Unchanged;
    if (!writeLine(codesName(list), pair.codes)) {
        // Nothing of the pair changed: both files keep their content, as a failed write promises.
        QFile::remove(journal);
        return PairWrite::Unchanged;
    }
    if (!writeLine(stateName(list), flags))
        return PairWrite::CompletedByNextReader; // the codes are new already: the journal stays
    QFile::remove(journal);
    return PairWrite::Written;
}

bool QuestionRecords::writePair(List list, const Pair& pair) {
    return replacePair(list, pair) != PairWrite::Unchanged;
}

QString QuestionRecords::codeOf(int q) {
    const long long value = static_cast<long long>(platform::val(gQuestionCodes.value(q)));
    return (QStringLiteral("0000") + QString::number(value)).right(kCodeWidth);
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

// The rules below look codes up in sets, so their time grows with the length of the stored lists
// and not with its product by the session's questions: a list can be as long as a file allows.

bool QuestionRecords::addFlagged() {
    Pair pair = readPair(List::Flagged);
    QSet<QString> listed = codeSet(pair.codes);
    for (int q = 1; q <= gQuestionCount && q <= engine::kMaxQuestions; ++q) {
        const QString code = codeOf(q);
        if (isFlagged(q) && !listed.contains(code)) {
            pair.codes += code;
            listed.insert(code);
        }
    }
    return writePair(List::Flagged, pair);
}

bool QuestionRecords::removeUnflagged() {
    Pair pair = readPair(List::Flagged);
    // Each session question no longer flagged takes the first listed entry of its code with it.
    QHash<QString, int> removals;
    const QSet<QString> listed = codeSet(pair.codes);
    for (int q = 1; q <= gQuestionCount && q <= engine::kMaxQuestions; ++q) {
        const QString code = codeOf(q);
        if (!isFlagged(q) && listed.contains(code))
            ++removals[code];
    }
    Pair kept;
    const QStringList codes = codesOf(pair.codes);
    for (int k = 0; k < int(codes.size()); ++k) {
        const auto removal = removals.find(codes[k]);
        if (removal != removals.end() && *removal > 0) {
            --*removal;
            continue;
        }
        kept.codes += codes[k];
        kept.flags += pair.flags.at(k);
    }
    return writePair(List::Flagged, kept);
}

bool QuestionRecords::markReviewed(List list) {
    // With a journal pending, readers take the flags from the journal and its completion would put
    // its flags back over these: the marks would be lost although written.
    if (!completePair(list))
        return false;
    Pair pair = readPair(list);
    const QSet<QString> solved = solvedCodes();
    const QStringList codes = codesOf(pair.codes);
    for (int k = 0; k < int(codes.size()); ++k)
        if (solved.contains(codes[k]))
            pair.flags[k] = u'T';
    return writeLine(stateName(list), pair.flags);
}

bool QuestionRecords::addWrong(const QStringList& codes) {
    Pair pair = readPair(List::Wrong);
    QSet<QString> listed = codeSet(pair.codes);
    for (const QString& code : codes) {
        if (!listed.contains(code)) {
            pair.codes += code;
            listed.insert(code);
        }
    }
    return writePair(List::Wrong, pair);
}

bool QuestionRecords::replacePaperWrong(int slot, const QStringList& codes) {
    return writeLine(paperWrongName(slot), codes.join(QString()));
}

bool QuestionRecords::prunePaperWrong(int slot) {
    const QString name = paperWrongName(slot);
    const QSet<QString> solved = solvedCodes();
    QString kept;
    for (const QString& code : codesOf(readLine(name)))
        if (!solved.contains(code))
            kept += code;
    return writeLine(name, kept);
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
    return platform::TextFile::writeRecord(recordPath(kLearnedFlags), out);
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
