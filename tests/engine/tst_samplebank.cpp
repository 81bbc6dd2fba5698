/*
 * Reads the sample bank that the build writes beside the program and checks that it is complete,
 * consistent and uses every kind of step. `readBank` starts from the paper list, whose first line
 * gives the paper and unit counts and whose second line gives each unit's question count. For each
 * unit it pairs a steps file with an index file and cuts the step lines into questions by the
 * record count on each index line. Anything that does not add up goes into `problems` instead of
 * stopping the read. `bank()` reads once and every test slot shares that result; `initTestCase`
 * skips the whole class when the bank folder is absent.
 */
#include "engine/ActionCode.h"
#include "engine/StepRecord.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QSet>
#include <QTest>

#include <functional>

using engine::ActionCode;
using engine::ActionKind;
using engine::StepRecord;

namespace {

// The sample bank that the build writes beside the program.
QString bankFile(const QString& name) {
    // Joins the name onto the bank folder with the extension, so "288891" becomes
    // ".../xptk/288891.mxy".
    return QDir(QStringLiteral(XP_SAMPLE_APP_DIR)).filePath(QStringLiteral("xptk/") + name + QStringLiteral(".mxy"));
}

// The steps file of unit u is numbered from here: unit 0 reads "288820" and unit 1 reads "288821".
constexpr int kFirstStepsFile = 20;
// The index file of unit u is numbered the same way, so unit 0 reads "288870".
constexpr int kFirstIndexFile = 70;
// Upper bound on a unit's question count from the paper list, checked by
// `unitsStayWithinTheirSize`.
constexpr int kMaxUnitQuestions = 42;
// A paper line is 40 codes of 4 characters each, so it is 160 characters long.
constexpr int kPaperQuestions = 40;
constexpr int kCodeLength = 4;

struct Question {
    QString code; // unit and number, "0103"
    QString text; // the index line from column 7
    // The slice of the unit's steps file that the index line's count covers, in file order.
    QList<StepRecord> records;
};

// Every question of the bank, read through the index files' step counts.
struct Bank {
    QList<int> unitCounts; // questions per unit, from the paper list's second line
    QList<Question> questions;
    // The paper-list lines after the two count lines, at most as many as the first line gives.
    QStringList papers;
    QStringList problems; // what did not add up while reading
};

// Mismatches become lines in `problems`, and reading goes on with the next unit. A bank that
// cannot be read at all comes back with no questions.
Bank readBank() {
    Bank bank;
    const auto paperList = platform::TextFile::readAll(bankFile(QStringLiteral("288891")));
    // Without a second line there are no unit counts to read, so the paper list alone decides that
    // nothing else is read.
    if (!paperList || paperList->size() < 2) {
        bank.problems << QStringLiteral("no paper list");
        return bank;
    }
    // The first two characters give the paper count and the next two give the unit count, so a
    // first line "1205" means 12 papers and 5 units.
    const int papers = paperList->at(0).left(2).toInt();
    const int units = paperList->at(0).mid(2, 2).toInt();
    for (int u = 0; u < units; ++u)
        bank.unitCounts << paperList->at(1).mid(2 * u, 2).toInt();
    // If fewer lines follow than the count asks for, `mid` returns what is there and no problem is
    // recorded.
    bank.papers = paperList->mid(2, papers);

    for (int u = 0; u < units; ++u) {
        const auto steps = platform::TextFile::readAll(bankFile(QStringLiteral("2888%1").arg(kFirstStepsFile + u)));
        const auto index = platform::TextFile::readAll(bankFile(QStringLiteral("2888%1").arg(kFirstIndexFile + u)));
        // The unit is skipped entirely, so none of its questions appear in `bank.questions`.
        if (!steps || !index) {
            bank.problems << QStringLiteral("unit %1 has no steps or index file").arg(u);
            continue;
        }
        if (index->size() != bank.unitCounts.value(u))
            bank.problems << QStringLiteral("unit %1: %2 index lines, the paper list counts %3")
                                 .arg(u)
                                 .arg(index->size())
                                 .arg(bank.unitCounts.value(u));
        // The offset of the current question's first record in the steps file. It advances by each
        // index line's count.
        qsizetype first = 0;
        for (const QString& line : *index) {
            // On an index line, characters 0 to 3 are the code, 4 to 5 are the record count, and
            // the text runs from the seventh character on.
            Question q{line.left(kCodeLength), line.mid(6), {}};
            const int count = line.mid(4, 2).toInt();
            // The bound stops a count that runs past the end of the steps file from reading beyond
            // it. Because `first` still grows by the full count, the shortfall is reported below.
            for (int s = 0; s < count && first + s < steps->size(); ++s)
                q.records << StepRecord(steps->at(first + s));
            first += count;
            bank.questions << q;
        }
        // Reports both cases: index counts that fall short of the steps file and counts that run
        // past its end.
        if (first != steps->size())
            bank.problems << QStringLiteral("unit %1: the index counts %2 records, the steps file holds %3")
                                 .arg(u)
                                 .arg(first)
                                 .arg(steps->size());
    }
    return bank;
}

// The function-local static is built on the first call, and every test slot then reuses the same
// bank.
const Bank& bank() {
    static const Bank read = readBank();
    return read;
}

// Levels of the menu path a MenuPath step walks (its SlotA, or SlotB without one there).
int menuPathLevels(const StepRecord& r) {
    // Only MenuPath steps have levels; every other kind counts 0.
    if (r.actionKind() != ActionKind::MenuPath)
        return 0;
    const engine::StepSlot slot = r.slotA().isMenuPick() ? r.slotA() : r.slotB();
    if (!slot.isMenuPick())
        return 0;
    // If item 3 is set, the path has three levels. Otherwise item 2 gives two, and a bare menu
    // pick gives one.
    return slot.item3() ? 3 : slot.item2() ? 2 : 1;
}

using RecordTest = std::function<bool(const StepRecord&)>;

// One row of `familyOccurs`: the name labels the data row, and the test picks the records that
// belong to the family.
struct Family {
    QString name;
    RecordTest test;
};

RecordTest kindIs(ActionKind kind) {
    return [kind](const StepRecord& r) { return r.actionKind() == kind; };
}

// Matches codes whose number lies between low and high, both included. A record without a number
// counts as 0. The auto-advance code is excluded even when its number falls inside the range.
RecordTest numberIn(int low, int high) {
    return [low, high](const StepRecord& r) {
        const int n = r.actionCodeNumber().value_or(0);
        return n >= low && n <= high && r.actionCode() != QStringView(ActionCode::kAutoAdvance);
    };
}

// Each family of the action-code table, and the variants of a family that the records must show
// too, so that every way a code can be written is played somewhere.
const QList<Family>& families() {
    // Built once. It holds one family per distinct kind, in the order of the action-code table,
    // followed by the variants listed below.
    static const QList<Family> list = [] {
        QList<Family> f;
        QList<ActionKind> kinds;
        for (const ActionCode::Row& row : ActionCode::table())
            if (!kinds.contains(row.kind)) {
                kinds << row.kind;
                f << Family{ActionCode::name(row.kind), kindIs(row.kind)};
            }
        f << Family{QStringLiteral("BandSelect without Shift"),
                    [](const StepRecord& r) { return r.actionKind() == ActionKind::BandSelect && !r.shiftDigit(); }}
          << Family{QStringLiteral("BandSelect with Shift"),
                    [](const StepRecord& r) { return r.actionKind() == ActionKind::BandSelect && r.shiftDigit() == 1; }}
          << Family{QStringLiteral("DragDrop with a DropJump"),
                    [](const StepRecord& r) { return r.actionKind() == ActionKind::DragDrop && r.dropJump() != u'0'; }}
          << Family{QStringLiteral("MenuCode 3000-6000"), numberIn(3000, 6000)}
          << Family{QStringLiteral("MenuCode 8100-8999"), numberIn(8100, 8999)}
          << Family{QStringLiteral("MenuOverride"), [](const StepRecord& r) { return r.hasMenuOverride(); }}
          << Family{QStringLiteral("KeyStep with Shift"),
                    [](const StepRecord& r) {
                        // The hundreds digit of the code number picks the modifier. For example,
                        // 1205 / 100 = 12 and 12 % 10 = 2, which falls in the Ctrl family below,
                        // while a hundreds digit of 1 means Shift.
                        return r.actionKind() == ActionKind::KeyStep &&
                               r.actionCodeNumber().value_or(0) / 100 % 10 == 1;
                    }}
          << Family{QStringLiteral("KeyStep with Ctrl"),
                    [](const StepRecord& r) {
                        return r.actionKind() == ActionKind::KeyStep &&
                               r.actionCodeNumber().value_or(0) / 100 % 10 == 2;
                    }}
          << Family{QStringLiteral("MenuPath of one level"), [](const StepRecord& r) { return menuPathLevels(r) == 1; }}
          << Family{QStringLiteral("MenuPath of two levels"),
                    [](const StepRecord& r) { return menuPathLevels(r) == 2; }}
          << Family{QStringLiteral("MenuPath of three levels"),
                    [](const StepRecord& r) { return menuPathLevels(r) == 3; }}
          << Family{QStringLiteral("TargetJump"),
                    [](const StepRecord& r) { return r.hasTargetArea() && r.targetJump() != u'0'; }}
          << Family{QStringLiteral("SourceJump"), [](const StepRecord& r) { return r.sourceJump() != u'0'; }};
        return f;
    }();
    return list;
}

} // namespace

// The sample bank that the build ships: complete, consistent and using every action code, so that
// the practice and the demonstration are both seen at work on each kind of step.
class TestSampleBank : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsWhole();
    void everyQuestionEndsOnce();
    void unitsStayWithinTheirSize();
    void papersNameDistinctQuestions();
    void familyOccurs_data();
    void familyOccurs();
    void aQuestionHasAPicture();
};

// A skip in `initTestCase` skips every test slot of the class, so a build without the sample
// folder reports skips instead of failures.
void TestSampleBank::initTestCase() {
    if (!QFile::exists(bankFile(QStringLiteral("288891"))))
        QSKIP("the sample program folder has not been written");
}

void TestSampleBank::readsWhole() {
    // On failure, the message lists every collected problem, one per line.
    QVERIFY2(bank().problems.isEmpty(), qPrintable(bank().problems.join(u'\n')));
    QVERIFY(!bank().questions.isEmpty());
}

// Each question needs at least one record, and the question-end code must appear exactly at its
// last record: never earlier and never missing.
void TestSampleBank::everyQuestionEndsOnce() {
    for (const Question& q : bank().questions) {
        QVERIFY2(!q.records.isEmpty(), qPrintable(q.code));
        for (qsizetype s = 0; s < q.records.size(); ++s) {
            const bool last = s + 1 == q.records.size();
            QVERIFY2(
                (q.records[s].actionCode() == QStringView(ActionCode::kQuestionEnd)) == last,
                qPrintable(QStringLiteral("%1 step %2: %3").arg(q.code).arg(s + 1).arg(q.records[s].actionCode())));
        }
    }
}

void TestSampleBank::unitsStayWithinTheirSize() {
    // These counts come from the paper list, not from the number of index lines read.
    for (int count : bank().unitCounts)
        QVERIFY(count >= 1 && count <= kMaxUnitQuestions);
}

// Each paper must be exactly 40 codes long. Every code must name a question that was read, and no
// code may repeat; a duplicate shrinks the set below 40.
void TestSampleBank::papersNameDistinctQuestions() {
    QSet<QString> existing;
    for (const Question& q : bank().questions)
        existing << q.code;
    QVERIFY(!bank().papers.isEmpty());
    for (const QString& paper : bank().papers) {
        QCOMPARE(paper.size(), kPaperQuestions * kCodeLength);
        QSet<QString> codes;
        for (int i = 0; i < kPaperQuestions; ++i) {
            const QString code = paper.mid(i * kCodeLength, kCodeLength);
            QVERIFY2(existing.contains(code), qPrintable(code));
            codes << code;
        }
        QCOMPARE(codes.size(), kPaperQuestions);
    }
}

// One row per family, named after it. The row carries the family's position in `families()`.
void TestSampleBank::familyOccurs_data() {
    QTest::addColumn<int>("family");
    for (int i = 0; i < families().size(); ++i)
        QTest::newRow(qPrintable(families()[i].name)) << i;
}

// Passes on the first matching record in any question. It fails only after every record has been
// tried.
void TestSampleBank::familyOccurs() {
    QFETCH(int, family);
    const RecordTest& test = families()[family].test;
    for (const Question& q : bank().questions)
        for (const StepRecord& r : q.records)
            if (test(r))
                return;
    QFAIL("no record of the sample bank uses it");
}

// Finds the first question whose text starts with "picture". `mid(7, 6)` takes the six characters
// right after that seven-letter word as the picture's bank-file name.
void TestSampleBank::aQuestionHasAPicture() {
    const auto withPicture = std::find_if(bank().questions.begin(), bank().questions.end(), [](const Question& q) {
        return q.text.startsWith(QStringLiteral("picture"));
    });
    QVERIFY(withPicture != bank().questions.end());
    // The picture it names is in the bank folder.
    QVERIFY(QFile::exists(bankFile(withPicture->text.mid(7, 6))));
}

QTEST_MAIN(TestSampleBank)
#include "tst_samplebank.moc"
