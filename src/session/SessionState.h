#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The session values that the question bar shares with the windows around it (the home form, the
// exam login, the score report). They live with the bar, which every one of those windows drives.
namespace session {

// Session kinds (gSessionKind) as far as the bar tells them apart.
inline constexpr int kKindFixedPaper = 0;
inline constexpr int kKindFixedPaperOld = 1;
inline constexpr int kKindPaperWrong = 2;
inline constexpr int kKindUnitLearned = 5;
inline constexpr int kKindUnitNotLearned = 6;
inline constexpr int kKindRandomPaper = 8;
inline constexpr int kKindFlaggedAll = 9;
inline constexpr int kKindFlaggedNotReviewed = 10;
inline constexpr int kKindFlaggedReviewed = 11;
inline constexpr int kKindWrongAll = 12;
inline constexpr int kKindWrongNotReviewed = 13;
inline constexpr int kKindWrongReviewed = 14;
inline constexpr int kKindUnitAll = 20;

// The fixed and the random papers are examinations; every other kind is a practice.
constexpr bool isExamKind(int kind) {
    return kind == kKindFixedPaper || kind == kKindRandomPaper;
}

inline constexpr int kExamMinutes = 50;

// While false, every unload of the bar during a session is refused; the finish and the hand-in set
// it just before they unload the bar.
inline bool gBarMayUnload = false;
inline int gMinutesLeft = kExamMinutes; // minutes left of an examination
inline int gUnitCount = 0;              // units of the bank
// The home button that reopens the page a session came from (16 units, 17 papers, 18 flagged,
// 19 wrong questions; 0 none).
inline int gReturnButton = 0;

// The keyboard layout chosen in the bar's input-method menu, which the answer boxes switch to while
// the input-method option is on; 0 until the first choice. It holds for the rest of the run.
inline quint32 gImeLayout = 0;

inline QString gIndexFile; // the session's index file: one question line per question
inline QString gIndexLine; // the index-file line read last

// The exam login's time "yyyy-mm-dd hh:mm:ss"; "-1" once the answers were viewed or the score
// report has recorded the attempt, so that such an attempt never counts for the paper's best score.
inline QString gExamStartTime;

// Examinee identity, set by the exam login; empty until the first login of the run.
inline QString gSeatNo;
inline QString gSittingNo;
inline QString gArchiveNo;
inline QString gIdNumber;

// What the bar asks of the home form when a practice ends: show it again (its return timer clicks
// gReturnButton when that is not 0). The home form installs it; without it nothing is shown.
inline std::function<void()> gShowHome;
// The windows that the bar's hand-in, view-answer and demonstration commands open and the clock's
// time-up; the examination and the demonstration install them.
inline std::function<void()> gShowHandIn;
inline std::function<void()> gShowViewAnswer;
inline std::function<void()> gTimeUp;
// Makes the demonstration form visible (the bar's hand-over has hidden the desktop and the bar);
// ends a running demonstration as its own stop does, handing the session back.
inline std::function<void()> gShowDemo;
inline std::function<void()> gStopDemo;
// Shows the exam login of a prepared examination; the examination installs it.
inline std::function<void()> gShowExamLogin;

} // namespace session
