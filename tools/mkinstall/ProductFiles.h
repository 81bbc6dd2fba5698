#pragma once

#include <QStringList>

namespace mkinstall {

class InstallFolder;

// Number of the Windows XP module; ver.txt and the bank's module check must agree on it.
inline constexpr int kModuleNo = 7;

// ver.txt lines 1 to 25: module, software name, bank folder, module number, unit names 0 to 20.
QStringList productInfoLines();
// The bank's override, entries 0 to 40.
QStringList configOverrideLines();

// ver.txt, the override, the first-run, bank-version and module-check files, settings.ini and an
// empty records folder.
void writeProductFiles(InstallFolder& out);

} // namespace mkinstall
