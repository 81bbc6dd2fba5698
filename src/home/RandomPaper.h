#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Random papers: 40 distinct questions drawn from all units, kept in the records folder's
// RandomPaperFile "288891" (line k the code list of the paper in slot 19 + k, newest first, at
// most ten; a blank line ends the list).
namespace home {

inline constexpr int kRandomPaperQuestions = 40;
inline constexpr int kRandomPapersKept = 10;
inline constexpr int kFirstRandomSlot = 20;
// The RandomPaperFile's lines the home form reads: a few more than it keeps.
inline constexpr int kRandomPaperLinesRead = 15;

// The source of the draw: uniform numbers in [0, 1). Tests put a sequence of their own here; an
// empty source restores the real one, seeded afresh for every run.
using RandomSource = std::function<double()>;
void setRandomSource(RandomSource source);
RandomSource& randomSource();

// A new paper's code list: for each question a unit (whole part of r × 1000, modulo the number of
// units that have questions) and a question of it (whole part of the next r × 1000, modulo its
// count, plus one); a code drawn before is drawn again, unit and all. questionCounts[u] is unit u's
// number of questions (at most 99 count). Only units with questions are drawn, so every code names
// an existing question; and the draw always ends: should the source keep repeating itself, the
// paper is completed with the first codes not yet drawn. Empty when the units hold fewer than 40
// questions in all.
QString drawRandomPaper(const QList<int>& questionCounts, const RandomSource& next);

// The RandomPaperFile's lines, at most `lines`; none when the file is missing.
QStringList readRandomPapers(int lines);
bool writeRandomPapers(const QStringList& papers);

} // namespace home
