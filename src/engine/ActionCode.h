#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

namespace engine {

// What a step expects, by its ActionCode (columns 8-11 of a step record).
enum class ActionKind {
    None, // no row of the table: only the target area's jump rule applies
    LeftClick,
    DoubleClick,
    RightClick,
    PointAt,
    HoverStep,
    TypeAnswer,
    TypeAnswerExact,
    TypeNewName,
    TypeEnterOrBox,
    SelectHint,
    TypeEnter,
    TypeThenBox,
    TypeInText3,
    TypeCell,
    BandSelect,
    DragDrop,
    MenuCode,
    KeyStep,
    MenuPath,
    DragImage,
    AutoAdvance,
    ButtonClick,
    QuestionEnd,
    ListPick,
};

// The table of action codes. Rows are tried in their order: exact four-character codes first, then
// prefixes of the text, then ranges of the code's number, so "8888" is AutoAdvance although it
// lies in the menu range 8100-8999.
class ActionCode {
public:
    enum class Match { Exact, Prefix, Range };
    struct Row {
        Match match;
        const char16_t* text; // Exact and Prefix rows
        int low;              // Range rows, both ends included
        int high;
        ActionKind kind;
    };

    static std::span<const Row> table();

    // The kind of a code from its four characters and its number (StepRecord::actionCodeNumber);
    // a number that could not be read (nullopt) matches no range.
    static ActionKind kind(QStringView code, std::optional<int> number);
    // The name the kind bears in the documents ("LeftClick", ...), for logs and test output.
    static QString name(ActionKind kind);

    static constexpr char16_t kQuestionEnd[] = u"9999";
    static constexpr char16_t kAutoAdvance[] = u"8888";
    static constexpr char16_t kMenuPath[] = u"7000";
    // Codes beginning "80" collapse the target and the source area (the DragImage steps among them).
    static constexpr char16_t kCollapsePrefix[] = u"80";
    // Codes beginning "002" are the answer-box steps.
    static constexpr char16_t kAnswerBoxPrefix[] = u"002";
};

} // namespace engine
