/*
 * Finds, reads and writes the input-method option file in the records folder; only its first line
 * counts, and imeOptionOn judges it.
 */
#include "ImeOption.h"

#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace shell {

QString imeOptionFile() {
    return platform::findFile(platform::programFolder() + QStringLiteral("/ksdata/"), QStringLiteral("288890.mxy"));
}

bool imeOptionOn(const QString& firstLine) {
    return platform::val(firstLine) != 0;
}

std::optional<bool> readImeOption() {
    const auto line = platform::TextFile::readLine(imeOptionFile(), 1);
    // An unreadable file or a missing first line gives nullopt rather than false.
    if (!line)
        return std::nullopt;
    return imeOptionOn(*line);
}

bool writeImeOption(bool on) {
    return platform::TextFile::writeRecord(imeOptionFile(), {on ? QStringLiteral("1") : QStringLiteral("0")});
}

} // namespace shell
