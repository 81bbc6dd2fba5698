#pragma once

#include "forms/Form.h"
#include "shell/qlvtButton.h"

#include <QStringList>

namespace forms {
class Frame;
class Label;
class PictureBox;
class Timer;
} // namespace forms

namespace exam {

// The score report of a mock examination, shown by the hand-in. Its load concludes the attempt:
// 2.5 points per solved question of the session, the flagged questions added to the flagged list,
// the unsolved ones written as the paper's wrong list and added to the wrong-question book, and
// the paper's history (time, and the best score unless the answers were viewed). It shows the
// score line and one grid button per question, whose click shows the question's text, and leaves
// by a review of the whole examination, a review of its wrong questions, or the papers page.
class FrmChengji : public forms::Form {
    Q_OBJECT
public:
    FrmChengji();

    static constexpr double kPointsPerQuestion = 2.5;

    forms::PictureBox* Picture1 = nullptr;
    shell::qlvtButton* Command3 = nullptr; // 本次错题复习
    shell::qlvtButton* Command1 = nullptr; // 本次考题复习
    shell::qlvtButton* Command2 = nullptr; // 返回
    forms::Label* Label1 = nullptr;        // the score line
    forms::Frame* Frame1 = nullptr;        // holds the grid
    shell::qlvtButtonArray CmTNO{QStringLiteral("CmTNO")};
    forms::Label* LblTiMuYQ = nullptr; // text of the question clicked last
    forms::Timer* Timer1 = nullptr;    // centres the report once

    double score() const { return m_score; }
    // The score as shown and stored: its shortest decimal form (0, 97.5, 100).
    static QString scoreText(double score);

    void Timer1_Timer();
    void CmTNO_Click(int index);
    void Command1_Click(); // review of the whole examination
    void Command2_Click(); // back to the papers page
    void Command3_Click(); // review of the wrong questions
    // Builds the work slot from the paper's wrong list and starts its review. A list without codes
    // (or whose codes all lie in missing units), a slot that could not be written whole or a
    // session that cannot be prepared starts nothing, and the report stays as it was.
    void startReview();

protected:
    void formLoad() override;
    void closeRequested() override;

private:
    void layOutGrid();
    void recordHistory();
    void readTexts();
    // Leaves the report for the review prepared in the session state.
    void openReview();

    double m_score = 0;
    QStringList m_texts; // question texts, index 0 for question 1
};

} // namespace exam
