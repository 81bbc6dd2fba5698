/*
 * Tests how the answer boxes Text1, Text2 and Text3 of the desk form complete step 1 of a
 * question: by typing, by Enter, by selecting a hint with the mouse, and how focus drives the
 * input-method hooks. Each test builds a three-step question with start(), whose first step
 * carries an action code and a line number into the fixture's numbered texts. It then drives one
 * text box and reads builtStep(): 2 means step 1 was completed, 1 means it stayed. init gives
 * every test function a fresh DesktopFixture with the same ten texts. cleanup clears the global
 * input-method hooks and drops the fixture, so no state passes from one test to the next.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/InputMethod.h"
#include "engine/TextsFile.h"
#include "engine/Session.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Key code passed to onKeyUp as Enter; rows that pass any other code, such as 65, expect no check
// at all.
constexpr int kEnter = 13;

} // namespace

class TestAnswerBoxes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void enter_data();
    void enter();
    void selectHint_data();
    void selectHint();
    void inputMethod_data();
    void inputMethod();
    void unreadableTextsNeverMatch();
    void focusPassesToTheThirdBox();

private:
    // Step 1 with the code and the answer (or hint) line, then plain steps.
    FrmMain& start(QStringView code, int line);

    // Recreated in init and destroyed in cleanup, so each data row starts from an unbuilt desk.
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestAnswerBoxes::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    m_fixture->bank().setTextsNumbered({QStringLiteral("a|b"), QStringLiteral("ABC|xyz"), QStringLiteral("Abc"),
                                        QStringLiteral("wx"), QStringLiteral("新建"), QStringLiteral("ab"),
                                        QStringLiteral("Report|Notes"), QStringLiteral("x|y"), QStringLiteral(" name "),
                                        QStringLiteral(" Name ")});
}

void TestAnswerBoxes::cleanup() {
    // The inputMethod test installs lambdas that capture its locals by reference, so they must be
    // replaced before those locals are gone and before any later focus event can call them.
    engine::inputMethod() = {};
    m_fixture.reset();
}

FrmMain& TestAnswerBoxes::start(QStringView code, int line) {
    QStringList records;
    for (int i = 1; i <= 3; ++i) {
        StepRecordBuilder b;
        // Zero-pads the step number to three digits, e.g. 1 gives "001".
        b.prefix(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
        b.actionCode(i == 1 ? code : u"0001").answerLine(i == 1 ? line : 0).hintLine(i == 1 ? line : 0);
        records += b.str();
    }
    m_fixture->setQuestion(records);
    m_fixture->build({1});
    return m_fixture->desk();
}

void TestAnswerBoxes::typing_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("box"); // Text1, Text2 or Text3
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("expectedStep");

    // Each text is set in turn, as one edit per entry. Against "ABC|xyz", "ab" stays, while "abC"
    // and " XYZ" complete, so these rows expect 0020 to ignore case and leading blanks and to
    // accept either alternative.
    QTest::newRow("0020 ABC|xyz: ab does nothing") << "0020" << 2 << "Text1" << QStringList{"a", "ab"} << 1;
    QTest::newRow("0020 ABC|xyz: abC completes without Enter")
        << "0020" << 2 << "Text1" << QStringList{"a", "ab", "abC"} << 2;
    QTest::newRow("0020 ABC|xyz: blank and XYZ") << "0020" << 2 << "Text1" << QStringList{" XYZ"} << 2;
    QTest::newRow("0020 answer 000: an emptied box") << "0020" << 0 << "Text1" << QStringList{"x", ""} << 2;
    // Code 0025 is expected to respect case ("abc" fails against "Abc") but to ignore a trailing
    // blank.
    QTest::newRow("0025 Abc: abc does not complete") << "0025" << 3 << "Text1" << QStringList{"abc"} << 1;
    QTest::newRow("0025 Abc: Abc and a blank") << "0025" << 3 << "Text1" << QStringList{"Abc "} << 2;
    // Code 0021 is expected to compare the whole trimmed text, bar included, with case: "Report"
    // alone and "report|notes" both stay at step 1.
    QTest::newRow("0021 Report|Notes: the whole text") << "0021" << 7 << "Text2" << QStringList{" Report|Notes "} << 2;
    QTest::newRow("0021 Report|Notes: Report alone") << "0021" << 7 << "Text2" << QStringList{"Report"} << 1;
    QTest::newRow("0021 is case-sensitive") << "0021" << 7 << "Text2" << QStringList{"report|notes"} << 1;
    QTest::newRow("0027 x|y: an upper-case Y in Text3") << "0027" << 8 << "Text3" << QStringList{"Y"} << 2;
    QTest::newRow("0027 x|y: z in Text3") << "0027" << 8 << "Text3" << QStringList{"z"} << 1;
    // Code 0024 only checks on Enter (see enter_data), so even the exact answer typed does
    // nothing.
    QTest::newRow("0024 completes nothing on typing") << "0024" << 4 << "Text1" << QStringList{"wx"} << 1;
}

void TestAnswerBoxes::typing() {
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    QFETCH(int, expectedStep);

    FrmMain& m = start(code, line);
    // Any box name other than Text1 or Text2 selects Text3.
    forms::TextBox* target = box == u"Text1" ? m.Text1 : box == u"Text2" ? m.Text2 : m.Text3;
    for (const QString& t : texts)
        target->setText(t);
    QCOMPARE(builtStep(), expectedStep);
}

void TestAnswerBoxes::enter_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<QString>("expectedBox"); // when the step stays

    // expectedBox is checked only for rows that stay at step 1. A wrong answer followed by Enter
    // is expected to empty the box, while a key other than Enter leaves the text as typed.
    QTest::newRow("0024 wx: w blank x and Enter (the filter drops the blank)")
        << "0024" << 4 << "w x" << kEnter << 2 << "";
    QTest::newRow("0024 wx: wz and Enter empties the box") << "0024" << 4 << "wz" << kEnter << 1 << "";
    QTest::newRow("0024 wx: another key does nothing") << "0024" << 4 << "wx" << 65 << 1 << "wx";
    QTest::newRow("0022 Chinese answer surrounded by blanks") << "0022" << 5 << "  新建 " << kEnter << 2 << "";
    QTest::newRow("0022 Chinese answer with an inner blank") << "0022" << 5 << "新 建" << kEnter << 1 << "";
    // Against answer "ab", "a新b" is expected to pass: the row's name says the Chinese character
    // between is dropped before comparing.
    QTest::newRow("0022 ab: a Chinese character between is dropped") << "0022" << 6 << "a新b" << kEnter << 2 << "";
    QTest::newRow("0024 answer 000: empty box") << "0024" << 0 << "" << kEnter << 2 << "";
    QTest::newRow("0024 answer 000: blanks") << "0024" << 0 << "   " << kEnter << 2 << "";
    QTest::newRow("0028 a|b: B and Enter") << "0028" << 1 << "B" << kEnter << 2 << "";
    // Code 0020 checks while typing, so Enter with a wrong text neither advances nor empties the
    // box.
    QTest::newRow("0020: Enter is no check of its own") << "0020" << 2 << "zz" << kEnter << 1 << "zz";
}

void TestAnswerBoxes::enter() {
    QFETCH(QString, code);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, expectedStep);
    QFETCH(QString, expectedBox);

    FrmMain& m = start(code, line);
    m.Text1->setText(text);
    m.Text1->onKeyUp(key, 0);
    QCOMPARE(builtStep(), expectedStep);
    // After advancing, Text1 belongs to the next step, so its text is compared only when the step
    // stays.
    if (expectedStep == 1)
        QCOMPARE(m.Text1->Text(), expectedBox);
}

void TestAnswerBoxes::selectHint_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("expectedStep");

    // In "my name is", start 3 and length 4 select "name" and length 5 selects "name ". The
    // lower-case hint ' name ' accepts only "name", while ' Name ' accepts both "Name" and "name".
    QTest::newRow("hint ' name ': name selected") << 9 << "my name is" << 3 << 4 << 2;
    QTest::newRow("hint ' name ': name and a blank") << 9 << "my name is" << 3 << 5 << 1;
    QTest::newRow("hint ' name ': Name selected") << 9 << "my Name is" << 3 << 4 << 1;
    QTest::newRow("hint ' Name ': Name as it stands") << 10 << "my Name is" << 3 << 4 << 2;
    QTest::newRow("hint ' Name ': folded name too") << 10 << "my name is" << 3 << 4 << 2;
}

void TestAnswerBoxes::selectHint() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, expectedStep);

    FrmMain& m = start(u"0023", line);
    m.Text1->setText(text);
    m.Text1->setSelStart(selStart);
    m.Text1->setSelLength(selLength);
    // The mouse release after the selection is set is what makes Text1 check the selection against
    // the hint.
    m.Text1->onMouseUp(2, 0, 0, 0);
    QCOMPARE(builtStep(), expectedStep);
}

void TestAnswerBoxes::inputMethod_data() {
    QTest::addColumn<bool>("useIme");
    QTest::addColumn<QString>("expected");

    // Entries read "box:layout" in call order. With the option on, both focus events activate the
    // layout returned by the hook; with it off, activate is never called.
    QTest::newRow("option on: the chosen layout") << true << "Text1:1234,Text3:1234";
    QTest::newRow("option off: nothing") << false << "";
}

void TestAnswerBoxes::inputMethod() {
    QFETCH(bool, useIme);
    QFETCH(QString, expected);

    FrmMain& m = start(u"0001", 0);
    QStringList activated;
    QString box;
    engine::inputMethod().useIme = [useIme] { return useIme; };
    engine::inputMethod().layout = [] { return quint32(1234); };
    // The lambda reads box when it is called, which is why box is reassigned before each
    // onGotFocus.
    engine::inputMethod().activate = [&](quint32 layout) { activated += box + u':' + QString::number(layout); };
    box = QStringLiteral("Text1");
    m.Text1->onGotFocus();
    box = QStringLiteral("Text3");
    m.Text3->onGotFocus();
    QCOMPARE(activated.join(u','), expected);
}

void TestAnswerBoxes::unreadableTextsNeverMatch() {
    FrmMain& m = start(u"0024", 4);
    // The bank file is removed after the desk is built. Enter with the correct "wx" then stays at
    // step 1 and leaves the text in place, unlike a wrong answer, which empties the box.
    m_fixture->bank().removeBankFile(QStringLiteral("288890.mxy"));
    m.Text1->setText(QStringLiteral("wx"));
    int key = kEnter;
    m.Text1->onKeyUp(key, 0);
    QCOMPARE(builtStep(), 1);
    QCOMPARE(m.Text1->Text(), QStringLiteral("wx"));
}

void TestAnswerBoxes::focusPassesToTheThirdBox() {
    StepRecordBuilder b;
    b.prefix(u"001").actionCode(u"0027").answerLine(8).textBox(600, 600, 1500, 300);
    m_fixture->setQuestion({b.str(), StepRecordBuilder().prefix(u"002").actionCode(u"0001").str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // QApplication::focusWidget reports real focus only for an exposed, active window, so the form
    // is shown and activated first.
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    m.activateWindow();
    QVERIFY(m.Text3->Visible());
    m.Text1->setFocus();
    m.Text1->onGotFocus();
    QWidget* focus = QApplication::focusWidget();
    // Focus may land on a child widget inside Text3, so a descendant of Text3 also counts.
    QVERIFY(focus && (focus == m.Text3 || m.Text3->isAncestorOf(focus)));
}

QTEST_MAIN(TestAnswerBoxes)
#include "tst_answerboxes.moc"
