// Cursor and icon files: the bank's pointers and the step records' "icoNN.CUR" pictures.
#include "FuzzSupport.h"

#include "forms/CursorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto cursor = forms::cursorFromBytes(fuzzsupport::bytes(data, size));
    if (cursor)
        (void)cursor->pixmap().toImage().pixel(cursor->hotSpot());
    return 0;
}
