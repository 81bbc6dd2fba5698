// The style table and the tab layouts, read from the same lines.
#include "FuzzSupport.h"

#include "engine/StyleTable.h"
#include "engine/TabLayouts.h"

using engine::StyleTable;
using engine::TabLayout;
using engine::TabLayouts;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = fuzzsupport::lines(fuzzsupport::bytes(data, size));
    const StyleTable styles = StyleTable::fromLines(lines);
    // Indices run from -1 up to kEntryCount itself, so values at and just around both ends of the
    // table are asked for, not only the inner entries.
    for (int i = -1; i <= StyleTable::kEntryCount; ++i) {
        (void)styles.fontName(i);
        (void)styles.colour(i);
    }
    const TabLayouts layouts = TabLayouts::fromLines(lines);
    // Every letter from '@' through 'V' is tried; a letter with no layout gives an empty result
    // and is skipped.
    for (char16_t letter = u'@'; letter <= u'V'; ++letter) {
        const auto layout = layouts.forLetter(QChar(letter));
        if (!layout)
            continue;
        (void)layout->tabCount();
        (void)layout->stripTop();
        (void)layout->tabHeight();
        (void)layout->comboFieldLeft();
        (void)layout->comboFieldTop();
        (void)layout->comboFieldWidth();
        (void)layout->comboFieldHeight();
        // Tab indices go from 0 to kMaxTabs + 1, reaching past the largest tab count a layout may
        // have.
        for (int tab = 0; tab <= TabLayout::kMaxTabs + 1; ++tab) {
            (void)layout->pagePicture(tab);
            (void)layout->tabWidth(tab);
        }
    }
    return 0;
}
