#include "DesktopFixture.h"

#include "desktop/Chrome.h"
#include "desktop/ChromeLayout.h"
#include "desktop/HotSpots.h"
#include "engine/ContextMenuFile.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <QDir>
#include <QFile>
#include <QTest>

using engine::FrmMain;
using engine::StepRecord;
using engine::TextsFile;
using testsupport::DesktopFixture;

namespace {

// The sample bank that the build writes beside the program.
QString sampleBank() {
    return QDir(QStringLiteral(XP_SAMPLE_APP_DIR)).filePath(QStringLiteral("xptk/"));
}

constexpr int kUnits = 5;
constexpr int kFirstStepsFile = 20;
constexpr int kFirstIndexFile = 70;
// Characters 5-6 of an index line: the question's number of records.
constexpr engine::Field kRecordCount{5, 2};

QString answer() {
    const auto text = TextsFile::text(engine::gTextsFile, StepRecord(engine::gStepLine).answerLine());
    return text ? TextsFile::alternativesOf(*text).first : QString();
}

// The entry of the right-click menu that a menu code names: its tens digit the list, its units the
// index in it.
forms::MenuItem* menuEntry(FrmMain& m, int code) {
    const int digit = code / 10 % 10;
    static constexpr int kSub[10] = {-1, 0, -1, 1, -1, 2, -1, 3, 4, -1};
    static constexpr int kInde[10] = {-1, -1, 0, -1, 1, -1, 2, -1, -1, 3};
    forms::MenuArray* list = kSub[digit] >= 0    ? m.sQlvtSub[std::size_t(kSub[digit])].get()
                             : kInde[digit] >= 0 ? m.sQlvtInde[std::size_t(kInde[digit])].get()
                                                 : nullptr;
    return list ? list->at(code % 10) : nullptr;
}

// Presses, along the desktop's own chrome, the path a step slot names: the hot spot of its element
// (after the Start button when the element lies in the Start menu), then the items of each level.
void followSlot(FrmMain& m, const StepRecord& r) {
    const engine::StepSlot slot = r.slotB();
    int hotSpot = 0;
    for (int n = 1; n <= desktop::layout::kHotSpotCount && !hotSpot; ++n)
        if (desktop::layout::elementCode(r.menuBarCode(), n) == slot.elementCode())
            hotSpot = n;
    QVERIFY2(hotSpot, qPrintable(QStringLiteral("no hot spot for ") + slot.elementCode()));
    constexpr int kFirstStartEntry = 70, kLastStartEntry = 89;
    if (hotSpot >= kFirstStartEntry && hotSpot <= kLastStartEntry)
        m.StartMenu->onMouseUp(1, 0, 0, 0);
    QVERIFY(m.LblZHU[hotSpot]->Width() > 0);
    m.LblZHU[hotSpot]->onMouseUp(1, 0, 0, 0);
    if (slot.isIconOpen()) {
        m.LblZHU[hotSpot]->onDblClick();
        return;
    }
    desktop::ChromeParts& p = desktop::chromeParts();
    const std::pair<forms::ControlArray<forms::Label>*, int> levels[] = {
        {&p.Lbl1J, slot.item1()}, {&p.Lbl2J, slot.item2()}, {&p.Lbl3J, slot.item3()}};
    for (const auto& [items, item] : levels) {
        if (item == 0)
            break;
        // An item the pop-up does not lay out stays parked without a size.
        QVERIFY((*items)[item] && (*items)[item]->Width() > 0);
        (*items)[item]->onClick();
    }
}

// A press on the source area, a move to the middle of the target area and the release there.
void dragToTarget(FrmMain& m, int shift) {
    const double x = m.Label1->Left() + m.Label1->Width() / 2 - m.Label4->Left();
    const double y = m.Label1->Top() + m.Label1->Height() / 2 - m.Label4->Top();
    m.Label4->onMouseDown(1, shift, 10, 10);
    m.Label4->onMouseMove(1, shift, x, y);
    m.Label4->onMouseUp(1, shift, x, y);
}

// The key code a key step's two-digit key number stands for, as the desktop reads it.
int keyOf(int code) {
    const int kk = code % 100;
    constexpr int kF1 = 112;
    return kk == 12 || kk == 13 ? kF1 + kk - 12 : kk;
}

} // namespace

// Every sample question is solved in the desktop, chrome and all, by doing, step after step, what
// its records ask.
class TestSampleQuestions : public QObject {
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
};

void TestSampleQuestions::solve_data() {
    QTest::addColumn<QStringList>("records");
    for (int u = 0; u < kUnits; ++u) {
        const auto steps =
            platform::TextFile::readAll(sampleBank() + QStringLiteral("2888%1.mxy").arg(kFirstStepsFile + u));
        const auto index =
            platform::TextFile::readAll(sampleBank() + QStringLiteral("2888%1.mxy").arg(kFirstIndexFile + u));
        if (!steps || !index)
            continue;
        int first = 0;
        for (const QString& line : *index) {
            const int count = engine::fields::text(line, kRecordCount).toInt();
            QTest::newRow(qPrintable(line.mid(6))) << steps->mid(first, count);
            first += count;
        }
    }
}

void TestSampleQuestions::solve() {
    QFETCH(QStringList, records);

    const auto texts = platform::TextFile::readAll(sampleBank() + QStringLiteral("288890.mxy"));
    if (!texts)
        QSKIP("the sample program folder has not been written");
    DesktopFixture fixture;
    fixture.bank().setTexts(*texts);
    if (const auto tabs = platform::TextFile::readAll(sampleBank() + QStringLiteral("288906.mxy")))
        fixture.bank().setTabLayouts(*tabs);
    // The right-click menus the program ships, so that only the entries they show can be clicked.
    const QString menus = QString::fromUtf16(engine::ContextMenuFile::kFileName);
    QVERIFY(QFile::copy(QDir(QStringLiteral(XP_SAMPLE_APP_DIR)).filePath(menus),
                        QDir(fixture.bank().programFolder()).filePath(menus)));
    desktop::install();
    fixture.setQuestion(records);
    fixture.build({1});
    FrmMain& m = fixture.desk();
    // The right-click menu is not popped up here; its entries are clicked as they stand.
    m.popUpContextMenu = [] {};

    for (int actions = 0; actions < 3 * records.size(); ++actions) {
        const StepRecord r(engine::gStepLine);
        const QString code = r.actionCode();
        const int number = r.actionCodeNumber().value_or(0);
        if (code == u"9999")
            break;
        // A tab step opens on another tab; its spot opens once the tab the step asks for is chosen.
        if (r.isTabStep() && m.Label1->Width() <= 1) {
            forms::Label* tab = m.LblXXK[r.tabToClick()];
            QVERIFY(tab && tab->Width() > 1 && tab->Height() > 1);
            tab->onClick();
            QVERIFY(m.Label1->Width() > 1);
        }
        if (r.slotB().isMenuPick() || r.slotB().isIconOpen()) {
            followSlot(m, r);
        } else if (code == u"0001") {
            m.Label1->onMouseUp(1, 0, 5, 5);
        } else if (code == u"0002") {
            m.Label1->onDblClick();
        } else if (code == u"0026") {
            m.Text1->setText(answer());
            m.Label1->onMouseUp(1, 0, 5, 5);
        } else if (code == u"0024") {
            m.Text1->setText(answer());
            int enter = 13;
            m.Text1->onKeyUp(enter, 0);
        } else if (code == u"0020") {
            m.Text1->setText(answer());
        } else if (code == u"0027") {
            m.Text3->setText(answer());
        } else if (code == u"0023") {
            const auto hint = TextsFile::text(engine::gTextsFile, r.hintLine());
            QVERIFY(hint);
            m.Text1->setSelStart(int(m.Text1->Text().indexOf(*hint)));
            m.Text1->setSelLength(int(hint->size()));
            m.Text1->onMouseUp(1, 0, 5, 5);
        } else if (code == u"0030") {
            m.Label1->onMouseMove(0, 0, 5, 5);
        } else if (code == u"0041" || code == u"0050") {
            dragToTarget(m, r.shiftDigit());
        } else if (code.startsWith(u'L')) {
            m.LstLA->setListIndex(r.answerLineNumber());
        } else if (number / 1000 == 6) {
            m.KeyClick(keyOf(number), number / 100 % 10);
        } else if (number / 1000 == 9) {
            m.Label1->onMouseUp(number % 100, number / 100 % 10, 5, 5);
        } else if (number / 1000 >= 3 && number / 1000 <= 5) {
            m.Label1->onMouseUp(2, 0, 5, 5);
            forms::MenuItem* entry = menuEntry(m, number);
            QVERIFY(entry && entry->Visible());
            QVERIFY2(!entry->Caption().isEmpty() && entry->Caption() != u"-", qPrintable(entry->Caption()));
            entry->raiseClick();
        } else if (number >= 8001 && number <= 8009) {
            // The thumb moves half the way the pointer moves over it: twice the way to the limit.
            const double x = 2 * (r.dragLimitX().value_or(0) * shell::gScaleX - m.Image5->Left());
            const double y = 2 * (r.dragLimitY().value_or(0) * shell::gScaleY - m.Image5->Top());
            m.Image5->onMouseMove(1, 0, x, y);
            m.Image5->onMouseUp(1, 0, x, y);
        } else if (code == u"8888") {
            m.Timer3->fire();
        } else {
            QFAIL(qPrintable(QStringLiteral("no way to solve code ") + code));
        }
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(StepRecord(engine::gStepLine).actionCode(), QStringLiteral("9999"));
    QVERIFY(m.LblSuccess->Visible());
    QCOMPARE(m.LblSuccess->Caption(), QStringLiteral("操作成功！"));
}

QTEST_MAIN(TestSampleQuestions)
#include "tst_samplequestions.moc"
