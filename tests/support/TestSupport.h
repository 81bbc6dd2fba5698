#pragma once

#include <QString>

namespace testsupport {

// The sample program folder that the build writes (build*/app).
inline QString sampleAppDir() {
    return QStringLiteral(XP_SAMPLE_APP_DIR);
}
// Its question-bank folder, as its ver.txt names it, ending in '/'.
inline QString sampleBankDir() {
    return sampleAppDir() + QStringLiteral("/xptk/");
}

} // namespace testsupport
