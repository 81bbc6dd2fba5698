#include "SessionSlot.h"

#include "engine/Session.h"
#include "platform/LineReader.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/ErrorReport.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <map>
#include <optional>

namespace home {

namespace {

const QString kTag = QStringLiteral("initshiti");

QString pairName(int number) {
    return QStringLiteral("2888%1.mxy").arg(number, 2, 10, QChar(u'0'));
}

// One unit's two files, read once per slot build however many of its questions the list names.
struct UnitFiles {
    QStringList index;
    QStringList steps;
};

std::optional<UnitFiles> readUnitFiles(int unit) {
    if (unit < 0 || unit >= kUnitFileCount)
        return std::nullopt;
    const int number = kFirstUnitFile + unit;
    // A code names at most question 99 of its unit, and the records of those questions are all a
    // slot can take from the steps file: nothing after them is read.
    const auto index = platform::TextFile::readFirst(indexFilePath(number), kMaxUnitQuestions);
    if (!index || index->isEmpty()) {
        shell::raiseError(kTag, shell::kErrFileNotFound, index ? QStringLiteral("empty index file") : QString());
        return std::nullopt;
    }
    int records = 0;
    for (const QString& line : *index)
        records += std::max(0, questionStepCount(line));
    const auto steps = platform::TextFile::readFirst(stepsFilePath(number), records);
    if (!steps) {
        shell::raiseError(kTag, shell::kErrFileNotFound);
        return std::nullopt;
    }
    return UnitFiles{*index, *steps};
}

// A file's bytes as they were before it is replaced, to put back when its partner cannot be.
struct OldFile {
    bool exists = false;
    std::optional<QByteArray> bytes; // none when too large to keep: no session reads such a file

    static OldFile read(const QString& path) {
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
            return {};
        if (file.size() > platform::kMaxReadBytes)
            return {true, std::nullopt};
        return {true, file.readAll()};
    }
    // False when the file could not be made what it was: a full disk has no room for the old
    // bytes, and bytes too large to keep cannot be put back at all.
    bool putBack(const QString& path) const {
        if (!exists)
            return QFile::remove(path) || !QFileInfo::exists(path);
        return bytes && platform::TextFile::writeWholeBytes(path, *bytes);
    }
};

// The slots of a bank folder whose steps were removed because neither their new pair nor their old
// steps could be written: what is left of such a slot belongs to no session.
QSet<QString>& unplayableSlots() {
    static QSet<QString> unplayable;
    return unplayable;
}

QString slotKey(int fileNumber) {
    return shell::gDataPath + pairName(fileNumber);
}

} // namespace

QString stepsFilePath(int fileNumber) {
    return platform::findFile(shell::gDataPath, pairName(fileNumber));
}

QString indexFilePath(int fileNumber) {
    return platform::findFile(shell::gDataPath, pairName(fileNumber + kIndexFileOffset));
}

int questionStepCount(const QString& indexLine) {
    return platform::toInt(platform::val(QStringView(indexLine).mid(4, 2)));
}

QList<int> codesOfList(const QString& codeList) {
    const int count = platform::toInt(double(codeList.size()) / 4);
    QList<int> codes;
    for (int i = 0; i < count; ++i)
        codes << platform::toInt(platform::val(QStringView(codeList).mid(4 * i, 4)));
    return codes;
}

QString codeText(int code) {
    return QStringLiteral("%1").arg(code, 4, 10, QChar(u'0'));
}

bool slotPlayable(int fileNumber) {
    return !unplayableSlots().contains(slotKey(fileNumber));
}

bool InitShiTi(const QString& btShuJu, int nBTTS) {
    std::map<int, std::optional<UnitFiles>> units;
    QStringList slotIndex, slotSteps;
    int copied = 0;
    for (const int code : codesOfList(btShuJu)) {
        if (copied == engine::kMaxQuestions)
            break;
        // Integer division and remainder as the data's own arithmetic: a negative code keeps its
        // sign in the question number, which then stands for question 1.
        const int unit = code / 100;
        const int question = code % 100;
        auto found = units.find(unit);
        if (found == units.end())
            found = units.emplace(unit, readUnitFiles(unit)).first;
        if (!found->second)
            continue;
        const UnitFiles& files = *found->second;

        // The question's line and where its records start: the step counts of the lines before it.
        const int lines = std::max(1, std::min(question, int(files.index.size())));
        int firstRecord = 1;
        for (int k = 0; k < lines - 1; ++k)
            firstRecord += questionStepCount(files.index.at(k));
        const QString& line = files.index.at(lines - 1);
        const int records = questionStepCount(line);

        slotIndex << line;
        for (int r = firstRecord; r < firstRecord + records && r <= files.steps.size(); ++r)
            if (r >= 1)
                slotSteps << files.steps.at(r - 1);
        ++copied;
        engine::gQuestionCodes.set(copied, codeText(code));
    }
    engine::gQuestionCount = copied;
    // A list that brings no question (none listed, or none of its units' files readable: the bank
    // folder cleaned while the score report is open) starts nothing, so the slot keeps the session
    // it holds: a random paper's examination plays from the work slot, and its report's whole
    // review still needs those files.
    if (copied == 0)
        return false;

    // The two files are one slot: the steps of one session under the index of another would play
    // other questions' steps (the score report's review plays its examination from a slot that a
    // refused review tried to replace). The steps go first and get their old bytes back when the
    // index cannot follow, so the slot is replaced whole or stays as it was.
    const QString stepsPath = stepsFilePath(nBTTS);
    const QString indexPath = indexFilePath(nBTTS);
    const OldFile oldSteps = OldFile::read(stepsPath);
    if (platform::TextFile::writeWhole(stepsPath, slotSteps)) {
        if (platform::TextFile::writeWhole(indexPath, slotIndex)) {
            unplayableSlots().remove(slotKey(nBTTS));
            return true;
        }
        // Where the old steps cannot be put back either (no room for them on a full disk, or too
        // large to have been kept), the new steps must not stay under the old index: they go (a
        // removal needs no room), and the slot plays nothing until a build writes it whole. The
        // score report's review of the examination played from it would otherwise play other
        // questions' steps.
        if (!oldSteps.putBack(stepsPath)) {
            QFile::remove(stepsPath);
            unplayableSlots().insert(slotKey(nBTTS));
        }
    }
    shell::raiseError(kTag, shell::kErrPathAccess);
    // The report's log lies in the program folder too, which cannot be written when the bank
    // folder cannot (a read-only installation): the candidate is told why nothing starts.
    shell::QlMsgBox::tell(kUnwritableSlotTitle, kUnwritableSlotPrompt);
    return false;
}

} // namespace home
