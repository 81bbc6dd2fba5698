#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace session {

// The question records of the records folder: one-line files that remember between runs which
// questions were flagged, which went into the wrong-question book, which of both lists were solved
// again in a review, and which questions of each paper were not solved in its last examination.
// The bar's practice finish, the score report and the home form all change them through here, so
// every writer keeps a code list and its review flags in step.
//
// A code list is four-character question codes without separators; a review-flag line has one
// character per code ("T" solved in a review, "F" not yet). A reader takes the first line trimmed;
// a missing file is an empty line. A writer replaces the file whole. A record is found ignoring
// letter case, as the bank's files are: the records may have been copied from the system the
// program was made for.
class QuestionRecords {
public:
    static inline const QString kFlaggedCodes = QStringLiteral("288862");
    static inline const QString kFlaggedState = QStringLiteral("288872");
    static inline const QString kWrongCodes = QStringLiteral("288863");
    static inline const QString kWrongState = QStringLiteral("288873");
    static inline const QString kLearnedFlags = QStringLiteral("288893");
    static constexpr int kCodeWidth = 4;
    static constexpr int kLearnedReadLines = 26; // learned-flag rows read: units 0 to 25

    enum class List { Flagged, Wrong };

    // The two files of a list: its codes and its review flags.
    static QString codesName(List list);
    static QString stateName(List list);
    // "1824" and the paper slot as two digits (the last two of a longer number).
    static QString paperWrongName(int slot);
    // Records folder & name & ".mxy"; a file whose exact name is missing is looked for once more
    // ignoring letter case.
    static QString recordPath(const QString& name);

    // Reading either file of a list first carries out a journal of its pair (see readPair), so the
    // line read belongs to the pair that the other file holds.
    static QString readLine(const QString& name);
    static bool writeLine(const QString& name, const QString& line);

    // A code list and its review flags, the flags brought to one character per code.
    struct Pair {
        QString codes;
        QString flags;
    };
    // A pair is two files but changes as one: the writer first records the new pair whole in a
    // journal beside them, then writes both files and removes the journal. A journal found by a
    // reader (the writer was killed in between) is carried out first, so the pair always reads back
    // as the old one or the new one.
    static Pair readPair(List list);
    // What a pair's write came to. Written: both files hold the new pair. CompletedByNextReader:
    // the codes file is new but the flags file could not follow; the journal stays, so every
    // reader reads the new pair and the next one that can write completes it. Unchanged: the old
    // pair stands.
    enum class PairWrite { Written, CompletedByNextReader, Unchanged };
    static PairWrite replacePair(List list, const Pair& pair);
    // True when every reader now reads the new pair (written, or completed by the next reader);
    // false when the old pair stands.
    static bool writePair(List list, const Pair& pair);
    // Carries out a pending journal of the pair. False when one stays pending (a file of the pair
    // or the journal could not be replaced): until it is carried out, no writer begins a new pair
    // or changes a file of this one, and the write reports the old pair standing.
    static bool completePair(List list);

    // The code of session question q: the numeric value of its code with four digits.
    static QString codeOf(int q);
    // Padded with "F" or cut to `count` characters.
    static QString fitted(const QString& flags, int count);
    static QStringList codesOf(const QString& codes);

    // The update rules, numbered as the score report and the finish refer to them. Every rule finds
    // a session question in a stored list by its code, never by its position: the session start
    // skips the codes of units whose files are missing, so session question k need not be code k
    // of the list it came from. A listed code that was not played keeps its place and its flag.
    // Each returns false when its records could not be written (they then stay as they were).
    static bool addFlagged();                                          // 1: flagged questions not listed yet
    static bool removeUnflagged();                                     // 2: listed questions no longer flagged
    static bool markReviewed(List list);                               // 3 and 4: kinds 9, 10, 12 and 13
    static bool addWrong(const QStringList& codes);                    // 5: unsolved exam questions
    static bool replacePaperWrong(int slot, const QStringList& codes); // 6
    static bool prunePaperWrong(int slot);                             // 7: kind 2, drops the solved ones

    // The learned flags: rows of "T"/"F", one row per unit.
    static QStringList readLearned();
    // Writes rows 0 to unitCount - 1 (missing rows empty), each with its line end; with no units
    // known it writes nothing.
    static bool writeLearned(const QStringList& rows, int unitCount);
    // Character `position` (from 1) of a row set to "T"; a shorter row is padded with "F" first.
    static QString markedAt(const QString& row, int position);

    // The codes of the session's solved questions.
    static QSet<QString> solvedCodes();
    static bool isSolved(int q);
    static bool isFlagged(int q);
};

} // namespace session
