#include "PaperList.h"

#include "HomeFiles.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace home {

namespace {

int number(QStringView text) {
    return platform::toInt(platform::val(text));
}

} // namespace

PaperList PaperList::fromLines(const QStringList& lines) {
    PaperList list;
    if (!lines.isEmpty()) {
        const QString head = platform::trimSpaces(lines.at(0));
        list.m_paperCount = number(QStringView(head).mid(0, 2));
        list.m_unitCount = number(QStringView(head).mid(2, 2));
    }
    if (lines.size() > 1) {
        list.m_hasUnitCounts = true;
        const QString& counts = lines.at(1);
        for (int u = 0; u < kMaxUnitCounts && 2 * u < counts.size(); ++u)
            list.m_unitCounts[std::size_t(u)] = number(QStringView(counts).mid(2 * u, 2));
    }
    return list;
}

PaperList PaperList::read() {
    return fromLines(platform::TextFile::readAll(bankFile(kPaperListFile)).value_or(QStringList()));
}

int PaperList::unitQuestionCount(int unit) const {
    if (unit < 0 || unit >= kMaxUnitCounts)
        return 0;
    return m_unitCounts[std::size_t(unit)];
}

std::optional<QString> PaperList::paperLine(int slot) {
    if (slot < 0)
        return std::nullopt;
    return platform::TextFile::readLine(bankFile(kPaperListFile), slot + 3);
}

} // namespace home
