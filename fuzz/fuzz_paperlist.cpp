// The bank's paper list and the learned flags brought in line with its question counts: the paper
// list, then (after a zero byte) the stored learned flags.
#include "FuzzSupport.h"

#include "home/LearnedFlags.h"
#include "home/PaperList.h"

using home::LearnedFlags;
using home::PaperList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzsupport::bytes(data, size);
    const PaperList papers = PaperList::fromLines(fuzzsupport::lines(fuzzsupport::part(input, 0, 2)));
    (void)papers.paperCount();
    for (int unit = -1; unit <= PaperList::kMaxUnitCounts; ++unit)
        (void)papers.unitQuestionCount(unit);
    (void)LearnedFlags::refreshed(fuzzsupport::lines(fuzzsupport::part(input, 1, 2)), papers);
    return 0;
}
