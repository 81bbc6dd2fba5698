#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace home {

// The bank's paper list "288891": line 1 (trimmed) the number of fixed papers in characters 1-2 and
// of units in characters 3-4; line 2 two digits per unit, its question count; line p + 3 the code
// list of fixed paper p.
class PaperList {
public:
    static constexpr int kMaxUnitCounts = 26;

    PaperList() = default;
    static PaperList fromLines(const QStringList& lines);
    // A missing file gives no papers and no units.
    static PaperList read();

    int paperCount() const { return m_paperCount; }
    int unitCount() const { return m_unitCount; }
    // Whether line 2 exists: without it no unit's question count is known.
    bool hasUnitCounts() const { return m_hasUnitCounts; }
    // Unit u's question count; 0 for a unit line 2 does not reach.
    int unitQuestionCount(int unit) const;
    // Whether unit u's count was read as a number: its two characters are decimal digits (a blank
    // may stand before a single digit), or line 2 ends before the unit and every pair it holds is
    // such a number. A damaged list (random bytes, another encoding) says nothing about its units.
    bool unitCountRead(int unit) const;

    // The code list of fixed paper `slot` (line slot + 3), untrimmed; nullopt when the line is
    // missing.
    static std::optional<QString> paperLine(int slot);

private:
    int m_paperCount = 0;
    int m_unitCount = 0;
    bool m_hasUnitCounts = false;
    std::array<int, kMaxUnitCounts> m_unitCounts{};
    std::array<bool, kMaxUnitCounts> m_countRead{};
};

} // namespace home
