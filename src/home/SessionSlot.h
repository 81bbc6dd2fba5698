#pragma once

#include <QString>
#include <QStringList>

// Session slot files: every practice or examination plays from one pair of bank files, a steps file
// with the step records of its questions and an index file with one question line per question. A
// pair is named by a two-digit file number: steps "2888NN", index "2888" and NN + 50. Numbers 00 to
// 19 are the session slots (19 the work slot of every generated list); 20 + u are unit u's own
// files, which are only read.
namespace home {

inline constexpr int kWorkSlot = 19;
inline constexpr int kFirstUnitFile = 20;
inline constexpr int kUnitFileCount = 20; // units 0 to 19 have files of their own
inline constexpr int kIndexFileOffset = 50;

// The set number (gSetNo) of a session of `kind` played from the work slot: the session's file
// number, its kind plus its set number, is then kWorkSlot.
constexpr int workSlotSetNo(int kind) {
    return kWorkSlot - kind;
}

// "2888NN.mxy" in the bank folder (gDataPath), NN with a leading zero.
QString stepsFilePath(int fileNumber);
// "2888" and NN + 50.
QString indexFilePath(int fileNumber);

// Columns 5-6 of a question line: the question's number of step records.
int questionStepCount(const QString& indexLine);
// A question code has two digits for the question: no unit has more questions than a code can name.
inline constexpr int kMaxUnitQuestions = 99;

// The codes of a code list: four characters each, read as the number they spell (leading blanks
// and zeros allowed, anything else 0). The count is the list's length / 4 rounded half to even, so
// a list of 6 characters holds two codes and one of 10 characters two.
QList<int> codesOfList(const QString& codeList);

// A question code as the session keeps it: four digits with leading zeros.
QString codeText(int code);

// Builds session slot `nBTTS` from the code list, question by question out of the unit files, and
// sets gQuestionCount and gQuestionCodes 1 to gQuestionCount (later entries keep what they held).
// Question 00 of a unit stands for its question 1; a number past the unit's end for its last one.
// A code whose unit files are missing is left out whole, so that line k of the slot's index file,
// the k-th block of its steps file and gQuestionCodes(k) always belong together. Failures are
// reported with the tag "initshiti" and the build goes on. Returns false when a slot file could not
// be written whole: the slot then keeps its old pair, so no session may start on it. Where even the
// old steps cannot be put back (a full disk), the new steps are removed and the slot is not
// playable (slotPlayable) until a build writes it whole.
// The notice below is then shown too: nothing else the candidate sees would say why no session starts.
// A list that brings no question writes nothing and returns false as well, without the notice.
bool InitShiTi(const QString& btShuJu, int nBTTS);
// False for a slot of the bank folder (gDataPath) that a failed build left without its steps: its
// index belongs to an earlier session whose steps are gone, so nothing may be played from it. The
// score report's review of its examination plays from the slot without building it.
bool slotPlayable(int fileNumber);
inline const QString kUnwritableSlotTitle = QStringLiteral("无法开始");
inline const QString kUnwritableSlotPrompt =
    QStringLiteral("\r\n\r\n题库文件夹不能写入，无法准备本次的题目。\r\n请把本软件安装在可以写入的文件夹中。");

} // namespace home
