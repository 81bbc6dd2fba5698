#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace engine {

// The context-menu file "sMenu.sys" of the program folder: four groups of nine records of fifteen
// lines each. A record's lines 2, 5, 8, 11 and 13 are sub-menu headers, 3, 6, 9, 12 and 14 their
// entries, and 4, 7, 10 and 15 the lists of top-level entries; a header or top-level list "0" is
// absent. A MenuCode's thousands digit names the group, its hundreds digit the record.
class ContextMenuFile {
public:
    static constexpr int kRecordLines = 15;
    static constexpr int kGroupLines = 9 * kRecordLines;
    static constexpr int kMaxEntries = 10;
    static constexpr char16_t kFileName[] = u"sMenu.sys";
    static constexpr char16_t kAbsent[] = u"0";

    // The nine entries of a record in their order, by the digit that a MenuCode's tens digit names:
    // the line that shows the entry (a sub-menu's header or a top-level list) and, for a sub-menu,
    // the line of its entries (0 for a list).
    struct Slot {
        int digit;
        int line;
        int subLine;
        constexpr bool isSubmenu() const { return subLine != 0; }
    };
    static constexpr std::array<Slot, 9> kSlots{{
        {1, 2, 3},
        {2, 4, 0},
        {3, 5, 6},
        {4, 7, 0},
        {5, 8, 9},
        {6, 10, 0},
        {7, 11, 12},
        {8, 13, 14},
        {9, 15, 0},
    }};
    // The entry a digit names; nullptr outside 1 to 9.
    static const Slot* slot(int digit);

    // 3 gives group 1, 4 group 2, 5 group 3, 6 and 8 group 4; any other thousands digit 0.
    static int groupOf(int code);
    // The same, except that a step code of its own beginning with "3" or "4" names group 1 or 2
    // whatever code is in force: the demonstration draws its menus by this rule.
    static int groupOf(int code, QStringView ownCode);
    // The fifteen lines after line (record - 1) * 15 + (group - 1) * 135 (from line 1 when that is
    // below 1); lines the file does not have are empty. Nothing when the file cannot be read.
    static std::optional<QStringList> record(const QString& path, int group, int record);
    // The "|"-separated texts of an entry list, at most ten; a "|" at the end gives an empty last text.
    static QStringList entries(QStringView line);

    // How many of the nine entries are sub-menus (or, with false, lists).
    static constexpr std::size_t slotCount(bool submenus) {
        std::size_t n = 0;
        for (const Slot& s : kSlots)
            n += s.isSubmenu() == submenus ? 1 : 0;
        return n;
    }
    // The digits of the sub-menus (or, with false, of the lists), in the record's order.
    template <bool Submenus> static constexpr std::array<int, slotCount(Submenus)> slotDigits() {
        std::array<int, slotCount(Submenus)> digits{};
        std::size_t k = 0;
        for (const Slot& s : kSlots)
            if (s.isSubmenu() == Submenus)
                digits[k++] = s.digit;
        return digits;
    }
};

// The digits of the record's sub-menus (1, 3, 5, 7 and 8) and of its top-level lists (2, 4, 6 and 9).
inline constexpr auto kContextSubmenuDigits = ContextMenuFile::slotDigits<true>();
inline constexpr auto kContextListDigits = ContextMenuFile::slotDigits<false>();

} // namespace engine
