/*
 * Builds the right-click menu wm100 by walking the context-menu file's nine slots in record order.
 * Each sub-menu gets a heading and an entry array; each list gets a top-level entry array. It then
 * loads the arrays' elements. Because this walk and the fill follow the same kSlots order, the
 * k-th sub-menu or list of a record always maps to the k-th array.
 */
#include "ContextMenu.h"

#include "forms/Menu.h"

namespace engine {

std::array<forms::MenuItem*, kContextSubmenuDigits.size()>
createContextMenu(std::unique_ptr<forms::MenuItem>& wm100, ContextSubmenuArrays& submenus, ContextListArrays& lists) {
    wm100 = std::make_unique<forms::MenuItem>(QStringLiteral("wm100"));
    std::array<forms::MenuItem*, kContextSubmenuDigits.size()> headings{};
    std::size_t submenu = 0;
    std::size_t list = 0;
    for (const ContextMenuFile::Slot& slot : ContextMenuFile::kSlots) {
        if (slot.isSubmenu()) {
            // Names count from 1: the first sub-menu is "sQlvtMain1" with "sQlvtSub1", stored at
            // index 0.
            const QString number = QString::number(submenu + 1);
            headings[submenu] = &wm100->addItem(QStringLiteral("sQlvtMain") + number);
            submenus[submenu] =
                std::make_unique<forms::MenuArray>(*headings[submenu], QStringLiteral("sQlvtSub") + number);
            ++submenu;
        } else {
            lists[list] =
                std::make_unique<forms::MenuArray>(*wm100, QStringLiteral("sQlvtInde") + QString::number(list + 1));
            ++list;
        }
    }
    return headings;
}

void loadContextMenuItems(ContextSubmenuArrays& submenus, ContextListArrays& lists) {
    // Ten elements per array, matching the at most kMaxEntries texts one line splits into.
    for (int i = 1; i <= 10; ++i) {
        for (auto& items : lists)
            items->load(i);
        for (auto& items : submenus)
            items->load(i);
    }
}

} // namespace engine
