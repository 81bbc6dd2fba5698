// The bar's input-method menu and button, on the fake input-method service: the "EN" label's menu,
// what its entries choose and switch, and the input-method dialog opened from the bar.
#include "BarSession.h"
#include "DesktopFixture.h"
#include "FakeInputMethods.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "forms/CheckBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "forms/VirtualTime.h"
#include "platform/TextFile.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/FrmIME.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QTest>

#include <memory>

using engine::FrmMain;
using session::FrmTm;
using testsupport::BarSession;
using testsupport::DesktopFixture;
using testsupport::FakeInputMethods;
using testsupport::PopupSeen;
using testsupport::StepRecordBuilder;

namespace {

const QString kEnglish = QStringLiteral("英语（美国）");

// Runs what a focus change queues: the window system's events, the input context's update behind
// them and the box's switch behind that.
void settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestImeMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuChoosesAndSwitches_data();
    void menuChoosesAndSwitches();
    void optionOffOpensNoMenu();
    void menuOpensAboveTheLabel();
    void choiceWithoutAnswerBoxWaitsForOne();
    void everyOrderReachesTheBox_data();
    void everyOrderReachesTheBox();
    void focusNeverBackSwitchesAfterABound();
    void dialogFromTheBar_data();
    void dialogFromTheBar();

private:
    // A session whose question 1 has a typing step 1 (with the answer box) and a plain step 2; the
    // bar and the desktop shown, step 1 built and the answer box holding the focus. Step 1 of code
    // 0027 types in the third box, to which the first hands the focus.
    FrmTm& start(const QStringList& descriptions, const QString& typingCode = QStringLiteral("0022"));
    // Clicks "EN" and picks the entry with this caption from the menu that opens.
    PopupSeen choose(const QString& caption);
    // Builds step 2, which has no answer box, then step 1 again, whose box takes the focus anew.
    void focusAnswerBoxAgain();
    quint32 handle(int position) const { return FakeInputMethods::kFirstHandle + quint32(position); }

    std::unique_ptr<DesktopFixture> m_fixture;
    std::unique_ptr<FakeInputMethods> m_system;
};

void TestImeMenu::initTestCase() {
    shell::qlvtButton::setPointerProbe([](const shell::qlvtButton&) { return false; });
}

void TestImeMenu::init() {
    m_system = std::make_unique<FakeInputMethods>();
    m_fixture = std::make_unique<DesktopFixture>();
    session::install();
    shell::gUseIme = true;
}

void TestImeMenu::cleanup() {
    if (forms::isLoaded<FrmTm>())
        forms::form<FrmTm>().unload();
    m_fixture.reset();
    testsupport::resetBarState();
    testsupport::disposeForms();
    session::gImeLayout = 0;
    shell::gUseIme = false;
    m_system.reset();
    forms::VirtualTime::setEnabled(false);
}

FrmTm& TestImeMenu::start(const QStringList& descriptions, const QString& typingCode) {
    m_system->setDescriptions(descriptions);
    BarSession{}.start(m_fixture->bank());
    FrmTm& bar = forms::form<FrmTm>();
    m_fixture->setQuestion(
        {StepRecordBuilder().prefix(u"001").actionCode(typingCode).textBox(600, 600, 1500, 300).str(),
         StepRecordBuilder().prefix(u"002").actionCode(u"0001").str()});
    FrmMain& desk = m_fixture->desk();
    desk.show();
    bar.show();
    desk.raiseWindows();
    if (!QTest::qWaitForWindowExposed(&bar) || !QTest::qWaitForWindowActive(&desk))
        qWarning("the windows did not come up");
    m_fixture->build({1});
    settle();
    return bar;
}

PopupSeen TestImeMenu::choose(const QString& caption) {
    PopupSeen seen;
    testsupport::clickThrough(forms::form<FrmTm>().LblIME, testsupport::popupPicker(caption, &seen));
    settle();
    return seen;
}

void TestImeMenu::focusAnswerBoxAgain() {
    FrmMain& desk = m_fixture->desk();
    desk.raiseWindows();
    QVERIFY(QTest::qWaitForWindowActive(&desk));
    m_fixture->build({2, 1});
    settle();
}

void TestImeMenu::menuChoosesAndSwitches_data() {
    QTest::addColumn<QStringList>("layouts"); // descriptions, "" a plain keyboard
    QTest::addColumn<QString>("pick");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("chosen"); // position of the chosen layout; -1 none (0)
    QTest::addColumn<bool>("shown"); // the desktop stays shown, its answer box holding the focus

    const QStringList plainThenTwo{"", "拼音", "五笔"};
    const QStringList imeAroundPlain{"拼音", "", "五笔"};
    QTest::newRow("plain first: the second input method")
        << plainThenTwo << "五笔" << QStringList{kEnglish, "拼音", "五笔"} << 2 << false;
    QTest::newRow("plain first: the plain layout")
        << plainThenTwo << kEnglish << QStringList{kEnglish, "拼音", "五笔"} << 0 << false;
    QTest::newRow("input method, plain, input method: the first")
        << imeAroundPlain << "拼音" << QStringList{kEnglish, "拼音", "五笔"} << 0 << false;
    QTest::newRow("input method, plain, input method: the second")
        << imeAroundPlain << "五笔" << QStringList{kEnglish, "拼音", "五笔"} << 2 << false;
    QTest::newRow("input method, plain, input method: the plain layout")
        << imeAroundPlain << kEnglish << QStringList{kEnglish, "拼音", "五笔"} << 1 << false;
    QStringList many{""};
    QStringList shown{kEnglish};
    for (int i = 1; i <= 12; ++i) {
        many.append(QStringLiteral("输入法%1").arg(i));
        if (i <= 10)
            shown.append(many.last());
    }
    QTest::newRow("more than ten: the tenth") << many << "输入法10" << shown << 10 << false;
    QTest::newRow("no input method: 中文1 is the second layout, none here")
        << QStringList{""} << "中文1" << QStringList{kEnglish, "中文1"} << -1 << false;
    QTest::newRow("no input method, two plain layouts: 中文1 is the second")
        << QStringList{"", ""} << "中文1" << QStringList{kEnglish, "中文1"} << 1 << false;
    QTest::newRow("only input methods: the English entry is the first layout")
        << QStringList{"拼音", "五笔"} << kEnglish << QStringList{kEnglish, "拼音", "五笔"} << 0 << false;
    QTest::newRow("box shown: an input method")
        << plainThenTwo << "拼音" << QStringList{kEnglish, "拼音", "五笔"} << 1 << true;
    QTest::newRow("box shown: the plain layout")
        << imeAroundPlain << kEnglish << QStringList{kEnglish, "拼音", "五笔"} << 1 << true;
}

void TestImeMenu::menuChoosesAndSwitches() {
    QFETCH(QStringList, layouts);
    QFETCH(QString, pick);
    QFETCH(QStringList, entries);
    QFETCH(int, chosen);
    QFETCH(bool, shown);

    start(layouts);
    FrmMain& desk = m_fixture->desk();
    if (shown)
        QCOMPARE(QApplication::focusWidget(), desk.Text1->editor());
    else
        desk.setVisible(false);
    const PopupSeen seen = choose(pick);

    QCOMPARE(seen.entries, entries);
    const quint32 expected = chosen < 0 ? 0 : handle(chosen);
    QCOMPARE(session::gImeLayout, expected);
    QVERIFY(desk.isVisible());
    // The answer box takes the focus and switches to the choice at once, while it holds the focus:
    // a switch sent while the closing menu still held it would switch the menu instead.
    QCOMPARE(m_system->activated, expected ? QList<quint32>{expected} : QList<quint32>{});
    for (const QPointer<QObject>& focus : m_system->focusAtActivation)
        QCOMPARE(focus.data(), static_cast<QObject*>(desk.Text1->editor()));
}

void TestImeMenu::optionOffOpensNoMenu() {
    start({"", "拼音"});
    shell::gUseIme = false;
    const PopupSeen seen = choose(QStringLiteral("拼音"));
    QVERIFY(!seen.shown);
    QCOMPARE(session::gImeLayout, 0u);
    QVERIFY(m_system->activated.isEmpty());
}

void TestImeMenu::menuOpensAboveTheLabel() {
    FrmTm& bar = start({"", "拼音", "五笔"});
    const PopupSeen seen = choose(QString());
    QVERIFY(seen.shown);
    const QPoint label = bar.LblIME->mapToGlobal(QPoint(0, 0));
    // Right edge at the label's left edge, bottom edge at its top.
    QCOMPARE(seen.geometry.right() + 1, label.x());
    QCOMPARE(seen.geometry.bottom() + 1, label.y());
    QCOMPARE(session::gImeLayout, 0u);
}

void TestImeMenu::choiceWithoutAnswerBoxWaitsForOne() {
    start({"", "拼音"});
    FrmMain& desk = m_fixture->desk();
    m_fixture->build({2});
    QVERIFY(!desk.Text1->isVisible());
    desk.setVisible(false);

    choose(QStringLiteral("拼音"));
    QVERIFY(desk.isVisible());
    QCOMPARE(session::gImeLayout, handle(1));
    QVERIFY(m_system->activated.isEmpty());

    focusAnswerBoxAgain();
    QCOMPARE(m_system->activated, QList<quint32>{handle(1)});
}

void TestImeMenu::everyOrderReachesTheBox_data() {
    QTest::addColumn<QString>("typingCode"); // 0022 the first box, 0027 the third
    QTest::addColumn<QStringList>("script"); // "box" a step with the box, "none" one without, else a pick
    QTest::addColumn<int>("typing");         // position of the layout the box types with at the end

    const QString box = QStringLiteral("box");
    const QString none = QStringLiteral("none");
    const QString pinyin = QStringLiteral("拼音");
    for (const QString& code : {QStringLiteral("0022"), QStringLiteral("0027")}) {
        const QByteArray which = code == u"0022" ? "first box: " : "third box: ";
        QTest::newRow(which + "Pinyin chosen before the box") << code << QStringList{none, pinyin, box} << 1;
        QTest::newRow(which + "Pinyin chosen with the box") << code << QStringList{box, pinyin} << 1;
        QTest::newRow(which + "English chosen with the box") << code << QStringList{none, pinyin, box, kEnglish} << 0;
        QTest::newRow(which + "English chosen with no box")
            << code << QStringList{none, pinyin, box, none, kEnglish, box} << 0;
        QTest::newRow(which + "Pinyin chosen with no box after English")
            << code << QStringList{box, kEnglish, none, pinyin, box} << 1;
    }
}

// Whatever the order of choices and boxes, the box types with the last choice once it holds the
// focus: the switch reaches the box's input context only after the context has the box's
// capabilities, not while it still carries those of the step without a box.
void TestImeMenu::everyOrderReachesTheBox() {
    QFETCH(QString, typingCode);
    QFETCH(QStringList, script);
    QFETCH(int, typing);

    start({"", "拼音"}, typingCode);
    FrmMain& desk = m_fixture->desk();
    forms::TextBox* box = typingCode == u"0027" ? desk.Text3 : desk.Text1;
    for (const QString& step : script) {
        if (step == u"box" || step == u"none") {
            desk.raiseWindows();
            QVERIFY(QTest::qWaitForWindowActive(&desk));
            m_fixture->build({step == u"box" ? 1 : 2});
            settle();
            QCOMPARE(box->isVisible(), step == u"box");
        } else {
            choose(step);
        }
    }
    QCOMPARE(QApplication::focusWidget(), box->editor());
    QCOMPARE(m_system->typingWith(box->editor()), handle(typing));
}

// A window system that never hands the input focus back to the desktop holds the switch only for a
// while: the box then switches all the same.
void TestImeMenu::focusNeverBackSwitchesAfterABound() {
    forms::VirtualTime::setEnabled(true);
    FrmTm& bar = start({"", "拼音"});
    FrmMain& desk = m_fixture->desk();
    desk.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus);
    bar.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&bar));

    choose(QStringLiteral("拼音"));
    QCOMPARE(session::gImeLayout, handle(1));
    QVERIFY(m_system->activated.isEmpty());
    forms::VirtualTime::advance(999);
    QVERIFY(m_system->activated.isEmpty());
    forms::VirtualTime::advance(1);
    QCOMPARE(m_system->activated, QList<quint32>{handle(1)});
}

void TestImeMenu::dialogFromTheBar_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("close button") << "LblClick(0)";
    QTest::newRow("确定") << "LblClick(1)";
    QTest::newRow("closed by the window system") << "close";
}

// The button shrinks the bar while the dialog is open; clearing the option there stops the switching
// at once, the choice stays and switches again once the option is back; every way of closing brings
// the bar back at full size in the desktop's corner.
void TestImeMenu::dialogFromTheBar() {
    QFETCH(QString, way);
    FrmTm& bar = start({"", "拼音"});
    FrmMain& desk = m_fixture->desk();
    choose(QStringLiteral("拼音"));
    QCOMPARE(m_system->activated, QList<quint32>{handle(1)});
    platform::TextFile::writeWhole(m_fixture->bank().programFolder() + QStringLiteral("/ksdata/288890.mxy"),
                                   {QStringLiteral("1")});

    auto openAndClick = [&](bool* strip) {
        testsupport::clickThrough(bar.CmdEn, [&, strip] {
            auto* dialog = qobject_cast<shell::FrmIME*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            *strip = bar.FrmZXH->Visible() && bar.Width() == 810.0 && bar.Left() == desk.Left();
            testsupport::clickThrough(dialog->Check1);
            if (way == u"close")
                dialog->close();
            else
                testsupport::clickThrough(dialog->LblClick[way.mid(9, 1).toInt()]);
        });
    };

    bool strip = false;
    openAndClick(&strip);
    QVERIFY(strip);
    QVERIFY(!forms::isLoaded<shell::FrmIME>());
    QVERIFY(!shell::gUseIme);
    QCOMPARE(bar.Width(), 4980.0);
    QCOMPARE(bar.Height(), 3630.0);
    QCOMPARE(bar.Left() + bar.Width(), desk.Left() + desk.Width());
    QCOMPARE(bar.Top() + bar.Height(), desk.Top() + desk.Height());
    QVERIFY(!bar.FrmZXH->Visible());
    QVERIFY(desk.isVisible());

    focusAnswerBoxAgain();
    QCOMPARE(m_system->activated, QList<quint32>{handle(1)});
    QCOMPARE(session::gImeLayout, handle(1));

    openAndClick(&strip);
    QVERIFY(shell::gUseIme);
    focusAnswerBoxAgain();
    QCOMPARE(m_system->activated, (QList<quint32>{handle(1), handle(1)}));
}

QTEST_MAIN(TestImeMenu)
#include "tst_imemenu.moc"
