#pragma once

#include <QString>

// Values the home form writes for the windows of a session and reads back when one ends.
namespace home {

inline int gPaperCount = 0;   // fixed papers of the bank (paper list, line 1, characters 1-2)
inline int gUnitCount = 0;    // units of the bank (paper list, line 1, characters 3-4)
inline bool gUseIme = false;  // answer boxes switch to the input method chosen in the question bar
inline QString gIndexFile;    // the session's index file
inline QString gIndexLine;    // the last index-file line read by the session start
inline int gMinutesLeft = 50; // minutes left of an examination

// The home-form button that reopens the page a session came from (16 units, 17 papers, 18 flagged,
// 19 wrong questions; 0 the cover). The command that ends a session sets it before it shows the
// home form; the form's return timer clicks it once.
inline int gReturnButton = 0;

} // namespace home
