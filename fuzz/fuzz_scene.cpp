// The step records of a question and the scenes built from them on the desktop form: each input
// line is one record, and the first steps are built in turn.
#include "FuzzSupport.h"

#include "DesktopFixture.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto* fixture = new testsupport::DesktopFixture(); // one form for the whole run
    QStringList records = fuzzsupport::lines(fuzzsupport::bytes(data, size));
    if (records.isEmpty())
        return 0;
    if (records.size() > 8)
        records = records.mid(0, 8);
    fixture->setQuestion(records, 1);
    QList<int> steps;
    for (int step = 1; step <= records.size(); ++step)
        steps << step;
    fixture->build(steps);
    return 0;
}
