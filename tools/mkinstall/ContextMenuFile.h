#pragma once

#include <QStringList>

namespace mkinstall {

class InstallFolder;

// The context-menu file "sMenu.sys": four groups of nine fifteen-line records, the right-click
// menus that the sample questions open. Records not used are all "0" (no headers, no lists).
QStringList contextMenuLines();
void writeContextMenuFile(InstallFolder& out);

} // namespace mkinstall
