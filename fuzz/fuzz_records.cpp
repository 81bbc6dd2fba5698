// The records folder's readers: the flagged codes and their review flags, the learned flags and the
// paper history, one zero-separated part each.
#include "FuzzSupport.h"

#include "home/PaperHistoryFile.h"
#include "session/QuestionRecords.h"

using session::QuestionRecords;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzsupport::bytes(data, size);
    const QStringList names{QuestionRecords::kFlaggedCodes, QuestionRecords::kFlaggedState,
                            QuestionRecords::kLearnedFlags, QStringLiteral("288892")};
    // Each of the four files gets its own zero-separated part, in the order of names; a part the
    // input lacks gives an empty file.
    for (int k = 0; k < names.size(); ++k)
        fuzzsupport::writeFile(QStringLiteral("ksdata/") + names[k] + QStringLiteral(".mxy"),
                               fuzzsupport::part(input, k, int(names.size())));
    // The flags are fitted to the number of whole codes, the code text's length divided by
    // kCodeWidth.
    const QuestionRecords::Pair pair = QuestionRecords::readPair(QuestionRecords::List::Flagged);
    (void)QuestionRecords::codesOf(pair.codes);
    (void)QuestionRecords::fitted(pair.flags, int(pair.codes.size() / QuestionRecords::kCodeWidth));
    // Each learned row is asked about one position past its length, outside the row itself.
    for (const QString& row : QuestionRecords::readLearned())
        (void)QuestionRecords::markedAt(row, int(row.size()) + 1);
    home::PaperHistoryFile history;
    history.read();
    // Slots 0 to 33 are read after read() has loaded the history file from the records folder.
    for (int slot = 0; slot < 34; ++slot)
        (void)history.score(slot);
    return 0;
}
