#pragma once

#include "engine/ContextMenuFile.h"

#include <array>
#include <memory>

namespace forms {
class MenuArray;
class MenuItem;
} // namespace forms

// The right-click menu of the desktop form and of the demonstration, built alike so that the k-th
// sub-menu's entries and the k-th list of a context-menu record always land in the same item array.
namespace engine {

using ContextSubmenuArrays = std::array<std::unique_ptr<forms::MenuArray>, kContextSubmenuDigits.size()>;
using ContextListArrays = std::array<std::unique_ptr<forms::MenuArray>, kContextListDigits.size()>;

// Builds wm100 in the order of the record's nine entries: a sub-menu's heading "sQlvtMain" k holding
// its entries "sQlvtSub" k, a list's entries "sQlvtInde" k in the menu itself (so the fourth list
// stands after the fifth heading). Gives the headings.
std::array<forms::MenuItem*, kContextSubmenuDigits.size()>
createContextMenu(std::unique_ptr<forms::MenuItem>& wm100, ContextSubmenuArrays& submenus, ContextListArrays& lists);

// Loads elements 1 to 10 of every item array, the lists' first.
void loadContextMenuItems(ContextSubmenuArrays& submenus, ContextListArrays& lists);

} // namespace engine
