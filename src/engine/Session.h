#pragma once

#include <QString>

#include <array>
#include <vector>

// The state of the running practice or exam. The session start fills it, the question bar moves
// through it, and the desktop form and the demonstration read it; it lives down here so that the
// desktop form can see it without depending on the windows that own it.
namespace engine {

inline constexpr int kMaxQuestions = 500;

// gSessionMode values.
inline constexpr int kModeHints = 1;    // hint label and frames shown
inline constexpr int kModePractice = 2; // practice without hints
inline constexpr int kModeExam = 3;     // mock examination

// QuestionState bits.
inline constexpr int kStateVisited = 1;
inline constexpr int kStateFlagged = 2;
inline constexpr int kStateSolved = 4; // a value of 4 or more counts as solved

// A per-question array indexed 1 to 500. The indexes come from data and counters, so every access is
// checked: reading outside gives the empty value, writing outside is skipped.
template <class T> class QuestionArray {
public:
    static bool inRange(int q) { return q >= 1 && q <= kMaxQuestions; }

    T value(int q) const { return inRange(q) ? m_items[std::size_t(q)] : T{}; }
    bool set(int q, const T& v) {
        if (!inRange(q))
            return false;
        m_items[std::size_t(q)] = v;
        return true;
    }
    T* at(int q) { return inRange(q) ? &m_items[std::size_t(q)] : nullptr; }
    void fill(const T& v) { m_items.assign(m_items.size(), v); }

private:
    std::vector<T> m_items = std::vector<T>(kMaxQuestions + 1);
};

// The last picture shown for each question: 0 the background, 1 to 6 Image1 to Image6, so that a
// question shown again gets its pictures back and a later "888888" finds the right one.
class PictureNames {
public:
    static constexpr int kSlots = 7;

    QString value(int q, int slot) const;
    bool set(int q, int slot, const QString& id);
    void clear();

private:
    QuestionArray<std::array<QString, kSlots>> m_names;
};

inline int gSessionKind = 0; // added to gSetNo, it gives the session's file number
inline int gSessionMode = kModePractice;
inline int gPaperSlot = 0;     // slot of the paper being sat
inline int gQuestionCount = 0; // questions in the session, at most 500
inline int gQuestionNo = 1;    // current question, from 1
inline int gStepNo = 1;        // current step of the current question, from 1

inline QuestionArray<QString> gQuestionCodes; // four-digit QuestionCodes
inline QuestionArray<int> gQuestionState;     // QuestionState bits
inline QuestionArray<QString> gDoneMarks;     // "T" done before, "F" not yet
inline QuestionArray<int> gResumeStep;        // the step each question resumes at
inline QuestionArray<int> gFirstLine;         // steps-file line of each question's step 1
inline PictureNames gPicNames;

inline QString gStepsFile; // the session's steps file
inline QString gTextsFile; // the bank's texts file
inline QString gStepLine;  // the record of the step on the desktop now

// Back to the state of a program that has run no session yet.
void resetSession();

// "未完成的题目" and the numbers of the session's unsolved questions, each after a blank.
QString unsolvedList();

// Number of step records of question q: up to the next question's first line, or for the last
// question up to the end of the steps file (`stepsFileLines`). 0 when q is not a question of the
// session or its first line is unknown.
int questionRecordCount(int q, int stepsFileLines);

} // namespace engine
