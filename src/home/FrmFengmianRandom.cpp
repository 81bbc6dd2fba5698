// Random papers: the generation of a new one with its examination, and the deletion of a kept one.
// A random paper's three stores (its line of the RandomPaperFile, its history entry and its wrong
// list) move together from slot to slot.

#include "FrmFengmian.h"

#include "Guarded.h"
#include "HomeFiles.h"
#include "RandomPaper.h"
#include "SessionSlot.h"
#include "engine/Session.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"

#include <QFile>

#include <algorithm>

namespace home {

using session::QuestionRecords;
using namespace shell;

namespace {

constexpr int kHistoryLinesWritten = 90; // slots 0 to 29
constexpr int kHistoryLinesPerSlot = 3;

// The questions of unit u that a draw may name: as many as the unit page counts, and no more than
// the unit's index file holds.
int drawableQuestions(int u) {
    const int counted = platform::toInt(platform::val(gUnitInfo[std::size_t(u)][2]));
    if (counted <= 0)
        return 0;
    const auto index = platform::TextFile::readFirst(indexFilePath(kFirstUnitFile + u), kMaxUnitQuestions);
    int lines = 0;
    for (const QString& line : index.value_or(QStringList())) {
        if (platform::trimSpaces(line).isEmpty())
            break;
        ++lines;
    }
    return std::min(counted, lines);
}

// Gives slot `to` the wrong list of slot `from`, replacing its file whole. When `from` has none,
// `to` loses its own, so no paper keeps the wrong questions of another.
void movePaperWrong(int from, int to, const QString& tag) {
    const QString source = QuestionRecords::paperWrongName(from);
    const QString target = QuestionRecords::paperWrongName(to);
    bool done = true;
    if (QFile::exists(QuestionRecords::recordPath(source)))
        done = QuestionRecords::writeLine(target, QuestionRecords::readLine(source));
    else if (QFile::exists(QuestionRecords::recordPath(target)))
        done = QFile::remove(QuestionRecords::recordPath(target));
    if (!done)
        raiseError(tag, kErrPathAccess);
}

void historySlot(PaperHistoryFile& history, int to, int from, const PaperHistoryFile& source) {
    for (int k = 1; k <= kHistoryLinesPerSlot; ++k)
        history.setEntry(kHistoryLinesPerSlot * to + k, source.entry(kHistoryLinesPerSlot * from + k));
}

} // namespace

void FrmFengmian::generateRandomPaper() {
    using namespace engine;
    const QString tag = QStringLiteral("clickbotn");
    PicAd->setVisible(true);

    QList<int> counts;
    for (int u = 0; u < offeredUnitCount(); ++u)
        counts << drawableQuestions(u);
    const QString paper = drawRandomPaper(counts, randomSource());
    // Fewer than 40 questions cannot make a paper of 40 different ones; nothing is written.
    if (paper.isEmpty()) {
        QlMsgBox::ask(QStringLiteral("生成随机试卷"),
                      QStringLiteral("\r\n\r\n\r\n题库中的题目不足40道，无法生成随机试卷。"), QlMsgBox::Icon::Notice);
        return;
    }
    // The slot's count stands: a code whose unit files have gone is left out of the slot.
    if (!InitShiTi(paper, kWorkSlot) || gQuestionCount <= 0)
        return;
    gPaperSlot = kFirstRandomSlot;
    gSessionMode = kModeExam;
    gQuestionNo = 1;
    gSessionKind = session::kKindRandomPaper;
    gSetNo = workSlotSetNo(session::kKindRandomPaper);
    for (int i = 1; i <= kRandomPaperQuestions; ++i) {
        gDoneMarks.set(i, QStringLiteral("F"));
        gQuestionState.set(i, 0);
    }

    // The new paper on top; the one in the tenth place (slot 29) is dropped.
    const QStringList old = readRandomPapers(kRandomPaperLinesRead);
    QStringList papers{paper};
    for (int k = 0; k < kRandomPapersKept - 1; ++k)
        papers << old.value(k);
    // The paper list says which slot each paper holds: when it cannot be rewritten, no history
    // entry or wrong list may move away from its paper, and an examination of a paper that is not
    // kept would record its results over those of the paper in the first slot.
    if (!writeRandomPapers(papers)) {
        raiseError(tag, kErrPathAccess);
        return;
    }

    // A missing history keeps the entries of the last build.
    PaperHistoryFile read;
    if (read.read())
        PaperHistory = read;
    else
        raiseError(tag, kErrFileNotFound);
    PaperHistoryFile history = PaperHistory;
    for (int slot = kFirstRandomSlot + 1; slot < kFirstRandomSlot + kRandomPapersKept; ++slot)
        historySlot(history, slot, slot - 1, PaperHistory);
    const int first = kHistoryLinesPerSlot * kFirstRandomSlot;
    history.setEntry(first + 1, platform::clock().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    history.setEntry(first + 2, QStringLiteral("0"));
    history.setEntry(first + 3, QStringLiteral("E"));
    if (!history.write(kHistoryLinesWritten))
        raiseError(tag, kErrPathAccess);

    // Downwards from the last paper, so that no list is overwritten before it has moved.
    for (int k = RandomPaperCount; k >= 1; --k)
        movePaperWrong(19 + k, 20 + k, tag);
    if (!QuestionRecords::writeLine(QuestionRecords::paperWrongName(kFirstRandomSlot), QString()))
        raiseError(tag, kErrPathAccess);

    // Until the examination login is part of the program, the examination starts as every other
    // session does.
    startLianXi();
}

void FrmFengmian::LblShiJuanDel_Click(int Index) {
    const QString tag = QStringLiteral("lblshijuandel");
    guarded(tag, [this, Index, &tag] {
        // Only a kept random paper can be deleted; the fixed papers' rows have no delete link.
        if (Index < kFirstRandomSlot || Index > kFirstRandomSlot - 1 + RandomPaperCount)
            return;
        if (QlMsgBox::ask(QStringLiteral("删除试卷"), QStringLiteral("\r\n\r\n\r\n您确实要删除本套随机试题吗？"),
                          QlMsgBox::Icon::Question) != 1)
            return;

        QStringList papers;
        for (const QString& line : readRandomPapers(kRandomPaperLinesRead)) {
            if (platform::trimSpaces(line).isEmpty())
                break;
            papers << line;
        }
        // The papers the last build counted, blank where the file has lost one since.
        papers = papers.mid(0, RandomPaperCount);
        while (papers.size() < RandomPaperCount)
            papers << QString();
        papers.removeAt(Index - kFirstRandomSlot);
        // The later papers stay in their slots, so their wrong lists and history entries stay too.
        if (!writeRandomPapers(papers)) {
            raiseError(tag, kErrPathAccess);
            return;
        }

        // The later papers move up one slot: their wrong lists, then their history entries.
        const int last = kFirstRandomSlot - 1 + RandomPaperCount;
        for (int slot = Index; slot < last; ++slot)
            movePaperWrong(slot + 1, slot, tag);
        PaperHistoryFile read;
        if (!read.read())
            raiseError(tag, kErrFileNotFound);
        PaperHistoryFile history = read;
        for (int slot = Index; slot < last; ++slot)
            historySlot(history, slot, slot + 1, read);
        if (!history.write(kHistoryLinesWritten))
            raiseError(tag, kErrPathAccess);

        FengMainCsh();
    });
}

} // namespace home
