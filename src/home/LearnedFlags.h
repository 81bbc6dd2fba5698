#pragma once

#include <QStringList>

namespace home {

class PaperList;

// The learned flags "288893" of the records folder: line u + 1 holds one character per question of
// unit u, "T" learned and "F" not yet. The home build brings the file in line with the bank's
// question counts every time it runs.
class LearnedFlags {
public:
    static constexpr int kUnitLines = 25; // units 0 to 24 are kept
    static constexpr int kReadLines = 26; // readers take at most this many lines

    // Unit lines as stored, at most the first 26; a missing file gives none.
    static QStringList read();

    // Each of the 25 unit lines cut or padded with "F" to the unit's question count (padded all the
    // way at once, so the page and the file agree after one build); a unit whose count was not read
    // as a number keeps its stored line.
    static QStringList refreshed(const QStringList& stored, const PaperList& counts);

    // Reads, refreshes and writes the file whole: the 25 unit lines and one more line end. Without
    // the paper list's counts line, or without one count in it read as a number, nothing would be
    // trustworthy to cut to, so the stored lines are returned unchanged and the file is left alone.
    // Returns the lines of units 0 to 25.
    static QStringList refresh(const PaperList& counts);

    // Writes `lines` whole, every line followed by CR LF, then one more CR LF.
    static bool write(const QStringList& lines);
};

} // namespace home
