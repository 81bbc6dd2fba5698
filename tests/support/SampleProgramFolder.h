#pragma once

#include "FakeRegistry.h"
#include "TempProgramFolder.h"

namespace testsupport {

// A copy of the sample program folder that the build writes (the program's own pictures, bank and
// product information; its pictures linked), made the program folder while it lives, with an empty records folder and
// the product information read from it as the start-up does (gInfo, gDataPath, the module name).
class SampleProgramFolder : public TempProgramFolder {
public:
    SampleProgramFolder();
    // The bank folder of the copy, ending in '/'.
    QString bankFolder() const;
    // A file of the records folder: "ksdata/<name>.mxy".
    QString recordFile(const QString& name) const;

private:
    FakeRegistry m_registry; // the first run's registry values stay out of the user's settings
};

} // namespace testsupport
