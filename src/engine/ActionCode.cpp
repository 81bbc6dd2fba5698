/*
 * Classifies a step's action code by scanning one ordered table, and names each kind for logs.
 * kind returns the first matching row, so exact codes win over prefixes and prefixes win over
 * number ranges. table gives the same rows to other code. The name array is indexed by the enum's
 * value, and a static check keeps its length in step with the enum's last member.
 */
#include "ActionCode.h"

#include <iterator>

namespace engine {

namespace {

using M = ActionCode::Match;
using K = ActionKind;

// Order decides overlaps: "8888" hits its exact row before the 8100-8999 range, and number 8005 is
// DragImage, never MenuCode. The ranges 3000-6000 and 8100-8999 both give MenuCode.
constexpr ActionCode::Row kTable[] = {
    {M::Exact, u"0001", 0, 0, K::LeftClick},
    {M::Exact, u"0002", 0, 0, K::DoubleClick},
    {M::Exact, u"0003", 0, 0, K::RightClick},
    {M::Exact, u"0004", 0, 0, K::PointAt},
    {M::Exact, u"0030", 0, 0, K::HoverStep},
    {M::Exact, u"0020", 0, 0, K::TypeAnswer},
    {M::Exact, u"0025", 0, 0, K::TypeAnswerExact},
    {M::Exact, u"0021", 0, 0, K::TypeNewName},
    {M::Exact, u"0022", 0, 0, K::TypeEnterOrBox},
    {M::Exact, u"0023", 0, 0, K::SelectHint},
    {M::Exact, u"0024", 0, 0, K::TypeEnter},
    {M::Exact, u"0026", 0, 0, K::TypeThenBox},
    {M::Exact, u"0027", 0, 0, K::TypeInText3},
    {M::Exact, u"0028", 0, 0, K::TypeCell},
    {M::Exact, u"7000", 0, 0, K::MenuPath},
    {M::Exact, u"8888", 0, 0, K::AutoAdvance},
    {M::Exact, u"9999", 0, 0, K::QuestionEnd},
    // The checks test only these leading characters (the shift digit follows "004" and "005"; the
    // scene builder opens the list on an "L" in column 8 alone).
    {M::Prefix, u"004", 0, 0, K::BandSelect},
    {M::Prefix, u"005", 0, 0, K::DragDrop},
    {M::Prefix, u"L", 0, 0, K::ListPick},
    {M::Range, nullptr, 3000, 6000, K::MenuCode},
    {M::Range, nullptr, 6001, 6999, K::KeyStep},
    {M::Range, nullptr, 8001, 8009, K::DragImage},
    {M::Range, nullptr, 8100, 8999, K::MenuCode},
    {M::Range, nullptr, 9000, 9998, K::ButtonClick},
};

// Indexed by ActionKind.
constexpr const char* kNames[] = {
    "None",       "LeftClick",   "DoubleClick",     "RightClick",  "PointAt",
    "HoverStep",  "TypeAnswer",  "TypeAnswerExact", "TypeNewName", "TypeEnterOrBox",
    "SelectHint", "TypeEnter",   "TypeThenBox",     "TypeInText3", "TypeCell",
    "BandSelect", "DragDrop",    "MenuCode",        "KeyStep",     "MenuPath",
    "DragImage",  "AutoAdvance", "ButtonClick",     "QuestionEnd", "ListPick",
};
// Adding a kind without adding its name fails this check at compile time.
static_assert(std::size(kNames) == std::size_t(ActionKind::ListPick) + 1);

} // namespace

std::span<const ActionCode::Row> ActionCode::table() {
    return kTable;
}

ActionKind ActionCode::kind(QStringView code, std::optional<int> number) {
    for (const Row& row : kTable) {
        switch (row.match) {
        case Match::Exact:
            // The whole view must equal the text, so "0001 " with a trailing blank does not match.
            if (code == QStringView(row.text))
                return row.kind;
            break;
        case Match::Prefix:
            // Any code that starts with the prefix matches, e.g. "L123" is ListPick.
            if (code.startsWith(QStringView(row.text)))
                return row.kind;
            break;
        case Match::Range:
            // A nullopt number skips every range, so an unreadable number with no exact or prefix
            // match gives None.
            if (number && *number >= row.low && *number <= row.high)
                return row.kind;
            break;
        }
    }
    return ActionKind::None;
}

QString ActionCode::name(ActionKind kind) {
    const auto i = std::size_t(kind);
    // A kind outside the array, e.g. one cast from a stray int, gives an empty string rather than
    // a read past the end.
    return i < std::size(kNames) ? QString::fromLatin1(kNames[i]) : QString();
}

} // namespace engine
