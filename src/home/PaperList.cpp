#include "PaperList.h"

#include "HomeFiles.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace home {

namespace {

int number(QStringView text) {
    return platform::toInt(platform::val(text));
}

// Two characters of the counts line that spell a count: digits, or a blank and a digit.
bool isCount(QStringView pair) {
    const QStringView digits = pair.startsWith(u' ') ? pair.mid(1) : pair;
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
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
        bool whole = true; // every pair the line holds is a count
        int pairs = 0;
        for (int u = 0; u < kMaxUnitCounts && 2 * u < counts.size(); ++u, ++pairs) {
            const QStringView pair = QStringView(counts).mid(2 * u, 2);
            list.m_unitCounts[std::size_t(u)] = number(pair);
            list.m_countRead[std::size_t(u)] = isCount(pair);
            whole = whole && isCount(pair);
        }
        // The units after the line's end have no questions, as far as an intact line can say.
        for (int u = pairs; u < kMaxUnitCounts; ++u)
            list.m_countRead[std::size_t(u)] = whole;
    }
    return list;
}

PaperList PaperList::read() {
    return fromLines(platform::TextFile::readFirst(bankFile(kPaperListFile), 2).value_or(QStringList()));
}

int PaperList::unitQuestionCount(int unit) const {
    if (unit < 0 || unit >= kMaxUnitCounts)
        return 0;
    return m_unitCounts[std::size_t(unit)];
}

bool PaperList::unitCountRead(int unit) const {
    return unit >= 0 && unit < kMaxUnitCounts && m_countRead[std::size_t(unit)];
}

std::optional<QString> PaperList::paperLine(int slot) {
    if (slot < 0)
        return std::nullopt;
    return platform::TextFile::readLine(bankFile(kPaperListFile), slot + 3);
}

} // namespace home
