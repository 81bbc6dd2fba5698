/*
 * Keeps the per-question session state: remembered picture names per question, the reset of every
 * session global, the list of unsolved questions, and how many steps-file lines belong to a
 * question.
 */
#include "Session.h"

namespace engine {

QString PictureNames::value(int q, int slot) const {
    if (slot < 0 || slot >= kSlots)
        return {};
    return m_names.value(q)[std::size_t(slot)];
}

bool PictureNames::set(int q, int slot, const QString& id) {
    // A question outside the array gives no names, so set refuses it and returns false.
    auto* names = m_names.at(q);
    if (!names || slot < 0 || slot >= kSlots)
        return false;
    (*names)[std::size_t(slot)] = id;
    return true;
}

void PictureNames::clear() {
    m_names.fill({});
}

void resetSession() {
    gSessionKind = 0;
    gSessionMode = kModePractice;
    gPaperSlot = 0;
    gQuestionCount = 0;
    gQuestionNo = 1;
    gStepNo = 1;
    gQuestionCodes.fill({});
    gQuestionState.fill(0);
    gDoneMarks.fill({});
    gResumeStep.fill(0);
    gFirstLine.fill(0);
    gPicNames.clear();
    gStepsFile.clear();
    gTextsFile.clear();
    gStepLine.clear();
}

QString unsolvedList() {
    QString list = QStringLiteral("未完成的题目");
    // Questions are listed from 1 to the smaller of gQuestionCount and kMaxQuestions.
    for (int n = 1; n <= gQuestionCount && n <= kMaxQuestions; ++n)
        if (gQuestionState.value(n) < kStateSolved)
            list += u' ' + QString::number(n);
    return list;
}

int questionRecordCount(int q, int stepsFileLines) {
    if (q < 1 || q > gQuestionCount || !QuestionArray<int>::inRange(q))
        return 0;
    const int first = gFirstLine.value(q);
    if (first < 1)
        return 0;
    // A following first line that does not lie further on cannot end this question; the file's end
    // does then.
    int next = q < gQuestionCount ? gFirstLine.value(q + 1) : 0;
    // E.g. first 10, next 15 gives 5 records; with next 8 and a 20-line file, 11.
    if (next <= first || next > stepsFileLines + 1)
        next = stepsFileLines + 1;
    return next > first ? next - first : 0;
}

} // namespace engine
