/*
 * Checks the key handling of a step. It covers which key and modifier combinations complete a step
 * through FrmMain::KeyClick, which sources pass keys on and whether they do it on press or
 * release, and that one real keystroke completes only one step. start() builds a six-step question
 * whose first step is the given record and whose other steps are fillers, builds from step 1 and
 * loads the desktop. A builtStep() of 2 means step 1 was completed.
 */
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/PictureBox.h"

#include <QTest>
#include <QWindow>

#include <memory>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Modifier bits in the shift argument of KeyClick. They add up, so 3 is Shift+Ctrl.
constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
// Key codes for F1, F2 and F4 as KeyClick receives them.
constexpr int kF1 = 112, kF2 = 113, kF4 = 115;

} // namespace

class TestKeySteps : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void keyClick_data();
    void keyClick();
    void forwarders_data();
    void forwarders();
    void oneStrokeOneStep_data();
    void oneStrokeOneStep();

private:
    FrmMain& start(const QString& record);

    std::unique_ptr<DesktopFixture> m_fixture;
};

FrmMain& TestKeySteps::start(const QString& record) {
    QStringList records{QStringLiteral("001") + record.mid(3)};
    for (int i = 2; i <= 6; ++i)
        records += StepRecordBuilder().prefix(QStringLiteral("00%1").arg(i)).actionCode(u"0001").str();
    m_fixture->setQuestion(records);
    m_fixture->build({1});
    return m_fixture->desk();
}

void TestKeySteps::keyClick_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<int>("expectedActionCode"); // after a key that matched nothing

    using B = StepRecordBuilder;
    const auto code = [](QStringView c) { return B().actionCode(c).str(); };
    // In these ActionCodes the rows put the modifier in the second digit (0 none, 2 Ctrl) and the
    // key in the last two: 6065 is A alone, so holding Shift or Ctrl fails and ActionCode stays
    // 6065.
    QTest::newRow("6065 A") << code(u"6065") << 65 << 0 << 2 << 0;
    QTest::newRow("6065 Shift+A") << code(u"6065") << 65 << kShift << 1 << 6065;
    QTest::newRow("6065 Ctrl+A") << code(u"6065") << 65 << kCtrl << 1 << 6065;
    // The modifier state at the call counts: C with Ctrl still held completes, while C after Ctrl
    // is let go does not.
    QTest::newRow("6267 C released with Ctrl held") << code(u"6267") << 67 << kCtrl << 2 << 0;
    QTest::newRow("6267 C released after Ctrl") << code(u"6267") << 67 << 0 << 1 << 6267;
    QTest::newRow("6012 is F1") << code(u"6012") << kF1 << 0 << 2 << 0;
    QTest::newRow("6213 is Ctrl+F2") << code(u"6213") << kF2 << kCtrl << 2 << 0;
    QTest::newRow("6008 is Backspace") << code(u"6008") << 8 << 0 << 2 << 0;
    // The same 6415 read from KeySlot1 means Alt+F4, whereas in the ActionCode it is key 15, so F4
    // fails.
    QTest::newRow("KeySlot1 P6415 is Alt+F4") << B().actionCode(u"0001").keySlot1(6415).str() << kF4 << kAlt << 2 << 0;
    QTest::newRow("6415 in the ActionCode is key 15") << code(u"6415") << kF4 << kAlt << 1 << 6415;
    // The slot decides how the digits are read: 6013 in KeySlot1 is F2 and not Enter, while in
    // KeySlot2 it is Enter.
    QTest::newRow("KeySlot1 P6013 is F2") << B().actionCode(u"0001").keySlot1(6013).str() << kF2 << 0 << 2 << 0;
    QTest::newRow("KeySlot1 P6013 is not Enter")
        << B().actionCode(u"0001").keySlot1(6013).str() << 13 << 0 << 1 << 6013;
    QTest::newRow("KeySlot2 P6013 is Enter") << B().actionCode(u"0001").keySlot2(6013).str() << 13 << 0 << 2 << 0;
    // In KeySlot3, 6005 stands for key 105 and not for key 5.
    QTest::newRow("KeySlot3 P6005 is keypad 9") << B().actionCode(u"0001").keySlot3(6005).str() << 105 << 0 << 2 << 0;
    QTest::newRow("KeySlot3 P6005 is not 5") << B().actionCode(u"0001").keySlot3(6005).str() << 5 << 0 << 1 << 6005;
    // A 7065 in a key slot is not accepted for A, and ActionCode stays 1.
    QTest::newRow("KeySlot1 P7065 is not present") << B().actionCode(u"0001").keySlot1(7065).str() << 65 << 0 << 1 << 1;
    // For 7000 steps, accelerators come from H slots. H2301 offers none for Ctrl+C.
    QTest::newRow("7000 with SlotA H2301: no accelerator")
        << B().actionCode(u"7000").slotA(u"H230100000").str() << 67 << kCtrl << 1 << 7000;
    QTest::newRow("SlotA HA203 with a jump: Ctrl+C moves to the next step")
        << B().actionCode(u"7000").slotA(u"HA20300005").str() << 67 << kCtrl << 2 << 0;
    QTest::newRow("SlotA HD114 accepts Alt+F4")
        << B().actionCode(u"7000").slotA(u"HD11400000").str() << kF4 << kAlt << 2 << 0;
    QTest::newRow("SlotA HD114 refuses Ctrl+F4")
        << B().actionCode(u"7000").slotA(u"HD11400000").str() << kF4 << kCtrl << 1 << 7000;
    QTest::newRow("accelerators ignore the ActionCode")
        << B().actionCode(u"0001").slotA(u"HA20300000").str() << 67 << kCtrl << 2 << 0;
    // SlotA offers nothing, but SlotB's row accepts Ctrl+C.
    QTest::newRow("only the second H slot has a row")
        << B().actionCode(u"7000").slotA(u"H230100000").slotB(u"HA20300000").str() << 67 << kCtrl << 2 << 0;
    QTest::newRow("SlotC accelerator") << B().actionCode(u"7000").slotC(u"HB10300000").str() << 83 << kCtrl << 2 << 0;
    // A D slot offers no accelerator.
    QTest::newRow("a hover slot offers none")
        << B().actionCode(u"7000").slotC(u"DA2030A200").str() << 67 << kCtrl << 1 << 7000;
    // Shift 3 is Shift+Ctrl, which matches row 0608 for E.
    QTest::newRow("Shift+Ctrl+E row 0608") << B().actionCode(u"7000").slotA(u"H060800000").str() << 69 << 3 << 2 << 0;
}

void TestKeySteps::keyClick() {
    QFETCH(QString, record);
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(int, expectedStep);
    QFETCH(int, expectedActionCode);

    FrmMain& m = start(record);
    m.KeyClick(key, shift);
    QCOMPARE(builtStep(), expectedStep);
    // ActionCode is only checked when the key failed, since after success the question has moved
    // on.
    if (expectedStep == 1)
        QCOMPARE(m.ActionCode, expectedActionCode);
}

void TestKeySteps::forwarders_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("onPress"); // forwarded on the key press, else on the release

    // The form and five panels pass keys on at release; the eight sources below pass them on at
    // press.
    QTest::newRow("the form itself") << "FrmMain" << false;
    for (const char* name : {"PicMenu", "PicTool", "PicHui", "PicLeft", "PicRight"})
        QTest::newRow(name) << name << false;
    for (const char* name : {"PicCtrl", "PicTable", "PicMyPc", "Pic1J", "Pic2J", "PicTop", "PicBottom", "Image6"})
        QTest::newRow(name) << name << true;
}

void TestKeySteps::forwarders() {
    QFETCH(QString, source);
    QFETCH(bool, onPress);

    FrmMain& m = start(StepRecordBuilder().actionCode(u"6065").str());
    forms::EventSource* from =
        source == u"FrmMain" ? static_cast<forms::EventSource*>(&m) : m.findChild<forms::PictureBox*>(source);
    QVERIFY(from);
    // One stroke reaches KeyClick once: each source passes on either its press or its release.
    QCOMPARE(bool(from->onKeyDown), onPress);
    QCOMPARE(bool(from->onKeyUp), !onPress);
    // The key is kept in a variable and checked afterwards to show that forwarding leaves it at
    // 65.
    int key = 65;
    if (onPress)
        from->onKeyDown(key, 0);
    else
        from->onKeyUp(key, 0);
    QCOMPARE(builtStep(), 2);
    QCOMPARE(key, 65);
}

void TestKeySteps::oneStrokeOneStep_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("the form") << "FrmMain";
    QTest::newRow("Image6, a key-press panel") << "Image6";
}

void TestKeySteps::oneStrokeOneStep() {
    QFETCH(QString, focus);

    // Two steps in a row expect A: one stroke completes only the first.
    const QString a = StepRecordBuilder().actionCode(u"6065").image(6, 300, 300, u"PIC006").str();
    // Steps 001 and 002 share the same record expecting A, and step 003 is a filler, so a doubled
    // stroke would reach step 3.
    m_fixture->setQuestion({QStringLiteral("001") + a.mid(3), QStringLiteral("002") + a.mid(3),
                            StepRecordBuilder().prefix(u"003").actionCode(u"0001").str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // The window is shown, exposed and activated so that the real key event below reaches the
    // focused widget.
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.activateWindow();
    QWidget* target = focus == u"Image6" ? static_cast<QWidget*>(m.Image6) : &m;
    target->setFocus();
    // A real press and release go through the window, so both handlers get a chance to run; only
    // one step may complete.
    QTest::keyClick(m.windowHandle(), Qt::Key_A);
    QCOMPARE(builtStep(), 2);
}

QTEST_MAIN(TestKeySteps)
#include "tst_keysteps.moc"
