/*
 * Drives pop-up menus built from MenuItem and MenuArray on a shown form, and checks what the menu
 * shows, when click handlers run and what the event log records. Before each popupMenu call,
 * pickWhenOpen queues a callback through testsupport::whenIdle. The callback inspects the open
 * QMenu, records its entries and then picks one or dismisses the menu, so the blocking popup call
 * can return. init builds a fresh form and menu for every test, and cleanup tears them down in
 * dependency order.
 */
#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Form.h"
#include "forms/Menu.h"

#include <QApplication>
#include <QMenu>

#include <memory>

using namespace forms;

namespace {

// Picks the entry with this text in the open pop-up menu; an empty text dismisses the menu.
void pickWhenOpen(const QString& text, QStringList* shown = nullptr) {
    // The callback looks for the active pop-up and does nothing when there is none.
    testsupport::whenIdle([text, shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* wanted = nullptr;
        for (QAction* action : menu->actions()) {
            // Each entry is written as the tests expect it: "-" for a separator, otherwise the
            // caption followed by " (grey)" when disabled, " (checked)" when checked and " >" when
            // it opens a submenu.
            const QString entry = action->isSeparator()
                                      ? QStringLiteral("-")
                                      : action->text() + (action->isEnabled() ? "" : " (grey)") +
                                            (action->isChecked() ? " (checked)" : "") + (action->menu() ? " >" : "");
            if (shown)
                shown->append(entry);
            if (!text.isEmpty() && !action->isSeparator() && action->text() == text)
                wanted = action;
        }
        // An empty text or a caption not found closes the menu, which the tests treat as a
        // dismissal.
        if (!wanted) {
            menu->close();
            return;
        }
        // The entry is made active and Return pressed, so it fires as a user's choice would.
        menu->setActiveAction(wanted);
        QTest::keyClick(menu, Qt::Key_Return);
        if (menu->isVisible())
            menu->close(); // never leave the test waiting in the menu
    });
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handlerRunsBeforePopupReturns_data();
    void handlerRunsBeforePopupReturns();
    void whatTheMenuShows();
    void arrays();

private:
    std::unique_ptr<Form> m_form;
    std::unique_ptr<MenuItem> m_menu;
    std::unique_ptr<MenuArray> m_items;
    QStringList m_order;
};

void TestMenu::init() {
    m_form = std::make_unique<Form>(QStringLiteral("FrmMain"));
    m_form->move(0, 0, 6000, 4500);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_order.clear();
    m_menu = std::make_unique<MenuItem>(QStringLiteral("wm100"));
    // Element 0 of the array takes the caption given here; load then adds elements 1 to 3, so the
    // array spans indexes 0 to 3 ahead of mProps.
    m_items = std::make_unique<MenuArray>(*m_menu, QStringLiteral("sQlvtInde1"), QStringLiteral("打开(&O)"));
    for (int i = 1; i <= 3; ++i)
        m_items->load(i)->setCaption(QStringLiteral("项目%1").arg(i));
    // All elements share one handler, which receives the element's index.
    m_items->onClick = [this](int index) { m_order << QStringLiteral("item %1").arg(index); };
    MenuItem& single = m_menu->addItem(QStringLiteral("mProps"), QStringLiteral("属性(&R)"));
    single.onClick = [this] { m_order << "props"; };
}

void TestMenu::cleanup() {
    // m_items was built on *m_menu, so it is reset before the menu, and both before the form.
    m_items.reset();
    m_menu.reset();
    m_form.reset();
}

void TestMenu::handlerRunsBeforePopupReturns_data() {
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QStringList>("log");
    // Because "returned" is appended only after popupMenu comes back, this order shows the click
    // handler has already run by then.
    QTest::newRow("array element") << "项目2" << QStringList{"item 2", "returned"}
                                   << QStringList{"sQlvtInde1(2).Click"};
    QTest::newRow("element 0") << "打开(&O)" << QStringList{"item 0", "returned"} << QStringList{"sQlvtInde1(0).Click"};
    QTest::newRow("single item") << "属性(&R)" << QStringList{"props", "returned"} << QStringList{"mProps.Click"};
    // A dismissed menu raises no Click and logs nothing.
    QTest::newRow("dismissed") << "" << QStringList{"returned"} << QStringList{};
}

void TestMenu::handlerRunsBeforePopupReturns() {
    QFETCH(QString, pick);
    QFETCH(QStringList, order);
    QFETCH(QStringList, log);
    testsupport::EventLogScope scope;
    pickWhenOpen(pick);
    popupMenu(*m_menu, m_form.get(), 300, 300);
    m_order << "returned";
    XP_COMPARE_LOG(m_order, order);
    XP_COMPARE_LOG(EventLog::entries(), log);
}

void TestMenu::whatTheMenuShows() {
    m_items->at(2)->setVisible(false);
    m_items->at(3)->setEnabled(false);
    m_items->at(1)->setChecked(true);
    // A caption of "-" makes a separator; inserted at position 1, it sits between element 0 and
    // element 1.
    m_menu->insertItem(1, QStringLiteral("mSep"), QStringLiteral("-"));
    MenuItem& sub = m_menu->addItem(QStringLiteral("sQlvtMain1"), QStringLiteral("新建(&W)"));
    sub.addItem(QStringLiteral("sQlvtSub1"), QStringLiteral("文件夹")).setVisible(false);
    MenuItem& full = m_menu->addItem(QStringLiteral("sQlvtMain2"), QStringLiteral("发送到(&N)"));
    full.addItem(QStringLiteral("sQlvtSub2"), QStringLiteral("桌面"));
    QStringList shown;
    pickWhenOpen(QString(), &shown);
    popupMenu(*m_menu, m_form.get(), 0, 0);
    // The expected list leaves out the hidden element 2, and shows the submenu whose only child is
    // hidden as a grey entry without an arrow.
    XP_COMPARE_LOG(shown, (QStringList{"打开(&O)", "-", "项目1 (checked)", "项目3 (grey)", "属性(&R)",
                                       "新建(&W) (grey)", "发送到(&N) >"}));
}

void TestMenu::arrays() {
    QCOMPARE(m_items->count(), 4);
    // Index 7 was never loaded.
    QCOMPARE(m_items->at(7), nullptr);
    QCOMPARE(m_items->load(2), nullptr); // loaded already
    // A new element goes right after the array's last one, before the other items.
    MenuItem* added = m_items->load(9);
    QVERIFY(added);
    // Positions 0 to 3 hold elements 0 to 3, so the new element takes position 4, ahead of mProps.
    QCOMPARE(m_menu->positionOf(added), 4);
    // A newly loaded element copies element 0's caption.
    QCOMPARE(added->Caption(), QStringLiteral("打开(&O)"));
    // Element 0 cannot be unloaded; a loaded element such as 9 can.
    QVERIFY(!m_items->unload(0));
    QVERIFY(m_items->unload(9));
    QCOMPARE(m_items->at(9), nullptr);
    // After the unload, the count is back to the four elements from init.
    QCOMPARE(m_items->count(), 4);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
