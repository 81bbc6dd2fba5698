#pragma once

#include <QString>

#include <optional>

// The input-method option's file: 288890.mxy in the records folder, one line, "1" when the chosen
// input method is used and "0" when not.
namespace shell {

QString imeOptionFile();
// Whether a first line of the file turns the option on: when its numeric value is not 0 (so " 1" and
// "01" do, as "1" does). The home form and the input-method dialog both read the file this way, so
// they never disagree.
bool imeOptionOn(const QString& firstLine);
// The option as the file holds it; nullopt when the file cannot be read or has no line.
std::optional<bool> readImeOption();
// Writes "1" or "0" as the file's whole content; false when it could not be written.
bool writeImeOption(bool on);

} // namespace shell
