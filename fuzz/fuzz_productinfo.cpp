// The product information: ver.txt of the program folder, then (after a zero byte) the bank's
// override file, both scrambled line by line.
#include "FuzzSupport.h"

#include "platform/Scramble.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzzsupport::bytes(data, size);
    const QByteArray ver = fuzzsupport::part(input, 0, 2);
    for (const QString& line : fuzzsupport::lines(ver))
        (void)platform::descramble(line);
    fuzzsupport::writeFile(QStringLiteral("ver.txt"), ver);
    fuzzsupport::writeFile(QStringLiteral("tk/288901.mxy"), fuzzsupport::part(input, 1, 2));
    shell::readInfo();
    (void)shell::ProductCaption();
    return 0;
}
