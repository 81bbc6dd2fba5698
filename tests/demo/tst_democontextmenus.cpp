#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "SampleQuestions.h"
#include "StepRecordBuilder.h"
#include "TestSupport.h"

#include "demo/FrmYanShi.h"
#include "engine/ActionCode.h"
#include "engine/ContextMenuFile.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using demo::FrmYanShi;
using forms::VirtualTime;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

constexpr qint64 kTick = 100;

// Longer than any sample question's demonstration takes.
constexpr qint64 kLongest = 120000;

const QString kSolved = QStringLiteral("操作成功！");

bool isContextMenuStep(const QString& record) {
    return engine::StepRecord(record).actionKind() == engine::ActionKind::MenuCode;
}

// The entry that a context-menu step's code names, read from the context-menu file: the item of
// the named list, or of the named header's sub-menu.
QString pickedEntry(const QString& menuFile, const QString& record) {
    using engine::ContextMenuFile;
    const engine::StepRecord r(record);
    const int code = r.menuCodeForItems().value_or(0);
    const auto lines =
        ContextMenuFile::record(menuFile, ContextMenuFile::groupOf(code, r.actionCode()), code / 100 % 10);
    const ContextMenuFile::Slot* slot = ContextMenuFile::slot(r.actionCode().mid(2, 1).toInt());
    if (!lines || !slot)
        return QStringLiteral("<no entry>");
    const QString line = lines->value((slot->isSubmenu() ? slot->subLine : slot->line) - 1);
    return ContextMenuFile::entries(line).value(r.actionCode().mid(3, 1).toInt());
}

// What the drawn menus showed while a demonstration played.
struct Seen {
    int menuSteps = 0;    // steps on which the menu was drawn
    int submenuSteps = 0; // steps on which the sub-menu was drawn as well
    bool solved = false;
    QStringList targets; // the caption the target frame lay on when the step ended
};

} // namespace

// The demonstration of context-menu steps, played on the virtual time from the pointer's arrival at
// the target area to the step's end: the drawn menu opens, the pointer goes to the entry and, for a
// sub-menu's entry, on into the sub-menu.
class TestDemoContextMenus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { VirtualTime::setEnabled(true); }
    void init();
    void cleanup();

    void step_data();
    void step();
    void sampleQuestions_data();
    void sampleQuestions();

private:
    // Plays question 1 of the bank until "操作成功！" or `limit` ms.
    Seen play(const QStringList& records, qint64 limit);

    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDemoContextMenus::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    shell::gDemoRunning = true;
}

void TestDemoContextMenus::cleanup() {
    testsupport::closeDemonstration();
    m_fixture.reset();
}

Seen TestDemoContextMenus::play(const QStringList& records, qint64 limit) {
    m_fixture->setQuestion(records, 0);
    FrmYanShi& d = forms::form<FrmYanShi>();
    d.show();
    Seen seen;
    int step = 0;
    bool menu = false, submenu = false;
    QString framed;
    const auto stepEnded = [&] {
        seen.menuSteps += menu;
        seen.submenuSteps += submenu;
        if (menu)
            seen.targets += framed;
        menu = submenu = false;
    };
    for (qint64 t = 0; t < limit && forms::isLoaded<FrmYanShi>(); t += kTick) {
        if (d.DemoStepNo != step) {
            stepEnded();
            step = d.DemoStepNo;
        }
        if (d.LHelp->Caption() == kSolved) {
            seen.solved = true;
            break;
        }
        menu = menu || d.LRightMMenu->Visible();
        submenu = submenu || d.LRightSub->Visible();
        if (d.LRightMMenu->Visible()) {
            // The caption under the target frame's middle.
            const double y = d.Shape1->Top() + d.Shape1->Height() / 2;
            QList<forms::Label*> labels;
            for (auto* array : {&d.LRM2, &d.LRM4, &d.LRM6, &d.LRM9, &d.LRS})
                for (int i = 0; i <= 9; ++i)
                    labels += array->at(i);
            for (int s : {1, 3, 5, 7, 8})
                labels += d.LRMJL.at(s);
            for (forms::Label* l : labels)
                if (l && l->Visible() && l->Top() <= y && y <= l->Top() + l->Height() &&
                    l->Left() >= d.Shape1->Left() && l->Left() <= d.Shape1->Left() + d.Shape1->Width())
                    framed = l->Caption();
        }
        VirtualTime::advance(kTick);
    }
    stepEnded();
    return seen;
}

// One step of each kind, on the fixture's own menu file, followed by the question's end.
void TestDemoContextMenus::step_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("submenu");
    QTest::addColumn<QString>("picked");

    QTest::newRow("an item of a plain list") << "3122" << false << "粘贴(&P)";
    QTest::newRow("an item of a sub-menu") << "3112" << true << "快捷方式(&S)";
}

void TestDemoContextMenus::step() {
    QFETCH(QString, code);
    QFETCH(bool, submenu);
    QFETCH(QString, picked);

    QVERIFY(m_fixture->bank().writeContextMenus(
        {{{1, 1},
          testsupport::SessionFixture::contextMenuRecord(
              {{2, "新建(&W)"}, {3, "文件夹(&F)|-|快捷方式(&S)"}, {4, "剪切(&T)|-|粘贴(&P)"}})}}));

    const Seen seen = play({StepRecordBuilder().actionCode(code).target(3000, 3000, 900, 600).str(),
                            StepRecordBuilder().actionCode(engine::ActionCode::kQuestionEnd).str()},
                           10000);
    QVERIFY(seen.solved);
    QCOMPARE(seen.menuSteps, 1);
    QCOMPARE(seen.submenuSteps, submenu ? 1 : 0);
    QCOMPARE(seen.targets, QStringList{picked});
}

// Every sample question with a context-menu step is demonstrated to its end, with the drawn menu
// on each such step and the pointer's last move on the entry the step's code names.
void TestDemoContextMenus::sampleQuestions_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("picks");
    const QString menuFile = testsupport::sampleAppDir() + QStringLiteral("/sMenu.sys");
    int rows = 0;
    for (const testsupport::SampleQuestion& q : testsupport::sampleQuestions()) {
        QStringList picks;
        for (const QString& record : q.records)
            if (isContextMenuStep(record))
                picks += pickedEntry(menuFile, record);
        if (picks.isEmpty())
            continue;
        QTest::addRow("unit %d question %d", q.unit, q.number) << q.records << picks;
        ++rows;
    }
    QVERIFY2(rows > 0, "the sample holds no context-menu question");
}

void TestDemoContextMenus::sampleQuestions() {
    QFETCH(QStringList, records);
    QFETCH(QStringList, picks);

    QVERIFY(m_fixture->bank().copySampleProgram());
    const Seen seen = play(records, kLongest);
    QVERIFY(seen.solved);
    QCOMPARE(seen.menuSteps, int(picks.size()));
    QCOMPARE(seen.targets, picks);
}

QTEST_MAIN(TestDemoContextMenus)
#include "tst_democontextmenus.moc"
