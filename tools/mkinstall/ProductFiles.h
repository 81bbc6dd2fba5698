#pragma once

#include <QStringList>

namespace mkinstall {

class InstallFolder;

// Number of the Windows XP module; ver.txt and the bank's module check must agree on it.
inline constexpr int kModuleNo = 7;

// ver.txt lines 1 to 25: module, software name, bank folder, module number, unit names 0 to 20.
QStringList productInfoLines();
// The maker that the product information names (the override's entry 7, shown by the about box);
// every picture that names a maker names this one.
QString makerName();
// The bank's override, entries 0 to 40.
QStringList configOverrideLines();

// The advert strip's file as the sample ships it: text, colour, link.
QStringList advertLines();

// ver.txt, the override, the first-run, bank-version and module-check files, settings.ini and a
// records folder holding only the advert file.
void writeProductFiles(InstallFolder& out);

} // namespace mkinstall
