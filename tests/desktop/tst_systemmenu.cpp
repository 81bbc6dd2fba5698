/*
 * Tests how the desktop's right-click menu is filled from the bank's sMenu.sys file and what a
 * pick in it does to the current step. Each test writes a menu file through a fresh
 * DesktopFixture, builds a one- or two-step question and either calls desktop::systemMenu directly
 * or raises a right-button release on Label1. shownItems flattens every visible header, sub-menu
 * entry and list entry into "name(index)=caption" strings, so each case compares one list. The
 * fixture is rebuilt before every test function and dropped after it.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"
#include "FormsTestSupport.h"

#include "desktop/HotSpots.h"
#include "desktop/SystemMenu.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/Menu.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// A record of fifteen lines from the nine that matter: headers (lines 2, 5, 8, 11, 13), their
// entries (3, 6, 9, 12, 14) and the top-level lists (4, 7, 10, 15); "0" for the rest.
QStringList record(const QHash<int, QString>& lines) {
    return testsupport::SessionFixture::contextMenuRecord(lines);
}

// The menu as it would show, element by element.
QStringList shownItems(FrmMain& m) {
    QStringList shown;
    // Headers are numbered from 1 (k + 1), while list entries keep their own zero-based index, as
    // in "sQlvtInde1(0)".
    for (std::size_t k = 0; k < m.sQlvtMain.size(); ++k)
        if (m.sQlvtMain[k]->Visible())
            shown += QStringLiteral("sQlvtMain%1=%2").arg(k + 1).arg(m.sQlvtMain[k]->Caption());
    const auto items = [&shown](forms::MenuArray& array, const QString& name) {
        // Indices 0 through 10 are probed; null or hidden items are skipped, so the expected lists
        // hold only what a user would see.
        for (int i = 0; i <= 10; ++i)
            if (forms::MenuItem* item = array.at(i); item && item->Visible())
                shown += QStringLiteral("%1(%2)=%3").arg(name).arg(i).arg(item->Caption());
    };
    for (std::size_t k = 0; k < m.sQlvtSub.size(); ++k)
        items(*m.sQlvtSub[k], QStringLiteral("sQlvtSub%1").arg(k + 1));
    for (std::size_t k = 0; k < m.sQlvtInde.size(); ++k)
        items(*m.sQlvtInde[k], QStringLiteral("sQlvtInde%1").arg(k + 1));
    return shown;
}

} // namespace

class TestSystemMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fixture.reset(); }

    void fill_data();
    void fill();
    void nothingOfAnEarlierMenuSurvives();
    void missingFileShowsNoMenu();
    void pickInThePopUpCompletesTheStep_data();
    void pickInThePopUpCompletesTheStep();

private:
    // Writes sMenu.sys with every line "0" but the records given, by (group, record).
    void writeMenuFile(const QHash<QPair<int, int>, QStringList>& records);
    FrmMain& onStep(const QString& record, int menuRecord);

    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestSystemMenu::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    // Routes the engine's system-menu hook to the desktop code, which the right-click tests below
    // depend on.
    engine::neighbours().systemMenu = desktop::systemMenu;
}

void TestSystemMenu::writeMenuFile(const QHash<QPair<int, int>, QStringList>& records) {
    // A failing QVERIFY returns only from this helper, so the calling test goes on and fails on
    // the comparisons that follow.
    QVERIFY(m_fixture->bank().writeContextMenus(records));
}

FrmMain& TestSystemMenu::onStep(const QString& record, int menuRecord) {
    m_fixture->setQuestion({record});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // Set after build, so the next systemMenu call reads this record of the file.
    m.MenuRecord = menuRecord;
    return m;
}

void TestSystemMenu::fill_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("menuRecord");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QStringList>("expected");

    using B = StepRecordBuilder;
    const QStringList g4r3{"sQlvtInde1(0)=四组三号"};
    const QStringList g1r1{"sQlvtMain1=文件",    "sQlvtSub1(0)=新建", "sQlvtSub1(1)=打开",
                           "sQlvtInde1(0)=剪切", "sQlvtInde1(1)=-",   "sQlvtInde1(2)=粘贴"};
    QTest::newRow("3105 reads record 1 of group 1") << B().actionCode(u"3105").str() << 1 << 3105 << g1r1;
    QTest::newRow("8305 reads lines 436-450") << B().actionCode(u"8305").str() << 3 << 8305 << g4r3;
    QTest::newRow("an override 6305 reads the same")
        << B().actionCode(u"0001").menuOverride(u"6305").str() << 3 << 6305 << g4r3;
    // Override texts starting with 8 or A both end up as code 6305 while still reading group 4,
    // record 3.
    QTest::newRow("R8305 stands for 6305") << B().actionCode(u"0001").menuOverride(u"8305").str() << 3 << 6305 << g4r3;
    QTest::newRow("RA305 stands for 6305 as well")
        << B().actionCode(u"0001").menuOverride(u"A305").str() << 3 << 6305 << g4r3;
    QTest::newRow("a trailing bar gives an empty last entry")
        << B().actionCode(u"3205").str() << 2 << 3205
        << QStringList{"sQlvtInde2(0)=a", "sQlvtInde2(1)=b", "sQlvtInde2(2)="};
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten += QStringLiteral("sQlvtInde4(%1)=%2").arg(i).arg(i + 1);
    QTest::newRow("twelve texts give ten entries") << B().actionCode(u"3305").str() << 3 << 3305 << ten;
    QTest::newRow("a hidden header hides its entries; a sub-menu line 0 is an entry")
        << B().actionCode(u"3405").str() << 4 << 3405 << QStringList{"sQlvtMain3=工具", "sQlvtSub3(0)=0"};
    // With a letter after R the code becomes 0 and group 1, record 1 is read even though
    // MenuRecord is 4.
    QTest::newRow("R and a letter reads code 0, lines 1-15")
        << B().actionCode(u"3405").menuOverride(u"X405").str() << 4 << 0 << g1r1;
}

void TestSystemMenu::fill() {
    QFETCH(QString, step);
    QFETCH(int, menuRecord);
    QFETCH(int, expectedCode);
    QFETCH(QStringList, expected);

    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += QString::number(i);
    writeMenuFile({
        {{1, 1}, record({{2, "文件"}, {3, "新建|打开"}, {4, "剪切|-|粘贴"}})},
        {{1, 2}, record({{7, "a|b|"}})},
        {{1, 3}, record({{15, twelve.join(u'|')}})},
        {{1, 4}, record({{2, "0"}, {3, "看不见"}, {8, "工具"}, {9, "0"}})},
        {{4, 3}, record({{4, "四组三号"}})},
    });
    FrmMain& m = onStep(step, menuRecord);
    desktop::systemMenu();
    QCOMPARE(m.ActionCode, expectedCode);
    QCOMPARE(shownItems(m), expected);
}

void TestSystemMenu::nothingOfAnEarlierMenuSurvives() {
    writeMenuFile(
        {{{1, 1}, record({{2, "文件"}, {3, "新建|打开"}, {4, "剪切|复制|粘贴"}})}, {{1, 2}, record({{10, "唯一"}})}});
    FrmMain& m = onStep(StepRecordBuilder().actionCode(u"3105").str(), 1);
    desktop::systemMenu();
    // Six items: the header, its two sub-menu entries and three list entries.
    QCOMPARE(shownItems(m).size(), 6);
    m.MenuRecord = 2;
    desktop::systemMenu();
    QCOMPARE(shownItems(m), QStringList{"sQlvtInde3(0)=唯一"});
}

void TestSystemMenu::missingFileShowsNoMenu() {
    FrmMain& m = onStep(StepRecordBuilder().actionCode(u"3105").target(100, 100, 500, 500).str(), 1);
    int shown = 0;
    // Counts pop-up requests instead of opening a real menu.
    m.popUpContextMenu = [&shown] { ++shown; };
    m.Label1->onMouseUp(2, 0, 10, 10);
    QCOMPARE(shown, 0);
    QCOMPARE(shownItems(m), QStringList{});
    // Characters 8-11 of the step line still hold 3105: with no menu file the step stays where it
    // was.
    QCOMPARE(engine::gStepLine.mid(7, 4), QStringLiteral("3105"));
}

void TestSystemMenu::pickInThePopUpCompletesTheStep_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<int>("expectedStep");
    QTest::newRow("the entry the code names") << "粘贴" << 2;
    QTest::newRow("another entry") << "剪切" << 1;
}

void TestSystemMenu::pickInThePopUpCompletesTheStep() {
    QFETCH(QString, pick);
    QFETCH(int, expectedStep);

    writeMenuFile({{{1, 1}, record({{2, "文件"}, {3, "新建|打开"}, {4, "剪切|-|粘贴"}})}});
    // 3122: record 1, the list sQlvtInde1, its entry with index 2.
    m_fixture->setQuestion({StepRecordBuilder().prefix(u"001").actionCode(u"3122").target(100, 100, 500, 500).str(),
                            StepRecordBuilder().prefix(u"002").actionCode(u"0001").str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    QStringList shown;
    // Runs once the pop-up is open; it records every action, a separator as "-", chooses the pick
    // with Return and closes the menu if it is still visible, so the right click can return.
    testsupport::whenIdle([&shown, pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions()) {
            shown += action->isSeparator() ? QStringLiteral("-") : action->text();
            if (action->text() == pick)
                wanted = action;
        }
        if (wanted) {
            menu->setActiveAction(wanted);
            QTest::keyClick(menu, Qt::Key_Return);
        }
        if (menu->isVisible())
            menu->close();
    });
    m.Label1->onMouseUp(2, 0, 10, 10);
    // The item ran inside the right click: the next step stands when it returns.
    QCOMPARE(engine::gStepLine.left(3).toInt(), expectedStep);
    // 新建 and 打开 are absent because they sit in 文件's sub-menu, not in the top-level list.
    QCOMPARE(shown, (QStringList{"文件", "剪切", "-", "粘贴"}));
}

QTEST_MAIN(TestSystemMenu)
#include "tst_systemmenu.moc"
