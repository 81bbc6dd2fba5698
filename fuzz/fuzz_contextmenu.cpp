// The context-menu file "sMenu.sys": every record of every group and each line's entry list.
#include "FuzzSupport.h"

#include "engine/ContextMenuFile.h"

using engine::ContextMenuFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        fuzzsupport::writeFile(QString::fromUtf16(ContextMenuFile::kFileName), fuzzsupport::bytes(data, size));
    // Each code goes through groupOf, so several code ranges reach the reader, and two codes may
    // land in the same group.
    for (int code : {0, 3000, 4100, 5900, 6500, 8800, 9900}) {
        const int group = ContextMenuFile::groupOf(code);
        // Records 0 through 10 are asked for; a record the file lacks gives no value and is
        // skipped.
        for (int record = 0; record <= 10; ++record) {
            const auto lines = ContextMenuFile::record(path, group, record);
            if (!lines)
                continue;
            for (const QString& line : *lines)
                (void)ContextMenuFile::entries(line);
        }
    }
    return 0;
}
