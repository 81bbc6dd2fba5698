#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// Default of every product-information entry; the override in the bank folder replaces those it
// gives. Entries nobody reads are empty.
QString infoDefault(int index);

// Fills gInfo and the globals derived from ver.txt (module name and number, software name, bank
// folder, unit names), applies the bank's override, sets the application title and, on the first
// run of an installation, writes the two registry values. Failures are reported with the tag
// "readInfo" and reading goes on.
void readInfo();

// "<brand><product title>——<module>模块": the application title and the caption of the dialogs.
QString ProductCaption();

// Registry write. Type 1/2 text, 3 raw bytes (the first byteCount bytes, at most 4, of a 32-bit
// little-endian number), 4 a 32-bit number; byteCount receives the count written. 0 on success,
// otherwise the stand-in's error code. Only the current user's hive exists here.
long SetRegValue(const QString& subKey, const QString& valueName, int valueType, const QString& value, int& byteCount);

} // namespace shell
