// The update server's list of bank files: every entry, the safety of its name and its folder.
#include "FuzzSupport.h"

#include "shell/UpdateList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const shell::UpdateList list = shell::parseUpdateList(fuzzsupport::bytes(data, size));
    for (const shell::UpdateEntry& entry : list.entries) {
        // A name called safe can never leave its folder.
        if (shell::isSafeUpdateName(entry.localName) &&
            (entry.localName.contains(u'/') || entry.localName.contains(u'\\') || entry.localName.contains(QStringLiteral(".."))))
            __builtin_trap();
        (void)shell::updateFolderText(entry.folder, QStringLiteral("xptk"));
    }
    return 0;
}
