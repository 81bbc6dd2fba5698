/*
 * Exercises TextBox on a shown form. It covers Change when code sets the text, the order of
 * KeyDown, KeyPress, Change and KeyUp, and handlers that alter or cancel keys. It also covers Tab,
 * focus when a box is hidden, key events for a picture box or a bare form, selection, and the
 * MaxLength and Locked limits. Each test starts from init's form with Text1 and Text2 and the
 * focus on Text1's editor. Results are checked through the box's getters, the focused widget or
 * the event log, whose entries read like "Text1.KeyDown 65 0". Keys are sent to the editor widget
 * inside the box, which is the widget that holds the focus.
 */
#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

using namespace forms;

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeWhenTheProgramSetsText_data();
    void changeWhenTheProgramSetsText();
    void keyOrder_data();
    void keyOrder();
    void keyHandlersShapeTheText_data();
    void keyHandlersShapeTheText();
    void tabMovesFocusOrReachesTheHandler_data();
    void tabMovesFocusOrReachesTheHandler();
    void hiddenBoxLosesTheFocus_data();
    void hiddenBoxLosesTheFocus();
    void keysOfOtherTargets_data();
    void keysOfOtherTargets();
    void selection();
    void maxLengthAndLocked();

private:
    std::unique_ptr<Form> m_form;
    // Both boxes have m_form as parent and go with it; these pointers do not own them.
    TextBox* m_text1 = nullptr;
    TextBox* m_text2 = nullptr;
};

void TestTextBox::init() {
    m_form = std::make_unique<Form>(QStringLiteral("FrmT"));
    m_form->move(0, 0, 6000, 4500);
    m_text1 = new TextBox(m_form.get(), QStringLiteral("Text1"));
    m_text1->move(150, 150, 3000, 360);
    m_text2 = new TextBox(m_form.get(), QStringLiteral("Text2"));
    m_text2->move(150, 750, 3000, 360);
    m_form->show();
    // The window must be active before focus can be set and checked.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_text1->setFocus();
    // The focus lands on the box's inner editor widget, not on the TextBox itself.
    QCOMPARE(QApplication::focusWidget(), m_text1->editor());
}

void TestTextBox::cleanup() {
    m_form.reset();
}

void TestTextBox::changeWhenTheProgramSetsText_data() {
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("change");
    QTest::newRow("new text") << false << ""
                              << "18" << true;
    QTest::newRow("same text") << false << "18"
                               << "18" << false;
    QTest::newRow("emptied") << false << "abc"
                             << "" << true;
    QTest::newRow("Chinese text") << false << ""
                                  << "我的电脑" << true;
    QTest::newRow("multi-line new text") << true << "a"
                                         << "a\nb" << true;
    QTest::newRow("multi-line same text") << true << "a\nb"
                                          << "a\nb" << false;
}

void TestTextBox::changeWhenTheProgramSetsText() {
    QFETCH(bool, multiLine);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, change);
    // The form owns the extra box; -1 is passed as it stands, and multiLine picks the multi-line
    // kind, which MultiLine must report back.
    auto* box = new TextBox(m_form.get(), QStringLiteral("Text3"), -1, multiLine);
    QCOMPARE(box->MultiLine(), multiLine);
    box->setText(before);
    int changes = 0;
    QString seen;
    // The handler is set only after the before text is in place, so only the second setText can
    // count.
    box->onChange = [&] {
        ++changes;
        seen = box->Text(); // the new text is there when Change runs
    };
    box->setText(after);
    QCOMPARE(box->Text(), after);
    QCOMPARE(changes, change ? 1 : 0);
    if (change)
        QCOMPARE(seen, after);
}

void TestTextBox::keyOrder_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a letter") << false << int(Qt::Key_A)
                              << QStringList{"Text1.KeyDown 65 0", "Text1.KeyPress 97", "Text1.Change",
                                             "Text1.KeyUp 65 0"};
    QTest::newRow("an arrow types nothing")
        << false << int(Qt::Key_Left) << QStringList{"Text1.KeyDown 37 0", "Text1.KeyUp 37 0"};
    QTest::newRow("Enter") << false << int(Qt::Key_Return)
                           << QStringList{"Text1.KeyDown 13 0", "Text1.KeyPress 13", "Text1.KeyUp 13 0"};
    QTest::newRow("the form sees the keys first with KeyPreview")
        << true << int(Qt::Key_A)
        << QStringList{"FrmT.KeyDown 65 0", "Text1.KeyDown 65 0", "FrmT.KeyPress 97", "Text1.KeyPress 97",
                       "Text1.Change",      "FrmT.KeyUp 65 0",    "Text1.KeyUp 65 0"};
}

void TestTextBox::keyOrder() {
    QFETCH(bool, preview);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    m_form->setKeyPreview(preview);
    testsupport::EventLogScope log;
    QTest::keyClick(m_text1->editor(), Qt::Key(key));
    XP_COMPARE_LOG(EventLog::entries(), expected);
}

// Each row types "1a2" and then Delete after moving to the start, with one handler set.
void TestTextBox::keyHandlersShapeTheText_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("text");
    // Without a handler, "1a2" is typed, Home moves to the start and Delete removes the 1, leaving
    // "a2".
    QTest::newRow("no handler") << ""
                                << "a2";
    // With digits only, the a becomes 0 and is dropped, giving "12", and Delete then leaves "2".
    QTest::newRow("KeyPress 0 drops characters but digits") << "digits only"
                                                            << "2";
    QTest::newRow("KeyPress types another character") << "upper case"
                                                      << "A2";
    QTest::newRow("KeyDown 0 stops the editing keys, not the characters") << "swallow keys"
                                                                          << "1a2";
    QTest::newRow("the form's KeyDown 0 stops them before the box") << "form swallows"
                                                                    << "1a2";
}

void TestTextBox::keyHandlersShapeTheText() {
    QFETCH(QString, handler);
    QFETCH(QString, text);
    if (handler == QLatin1String("digits only")) {
        m_text1->onKeyPress = [](int& ascii) {
            // Code 8, Backspace, is let through so the box can still be edited.
            if (ascii != 8 && (ascii < '0' || ascii > '9'))
                ascii = 0;
        };
    } else if (handler == QLatin1String("upper case")) {
        m_text1->onKeyPress = [](int& ascii) {
            if (ascii >= 'a' && ascii <= 'z')
                ascii -= 32;
        };
    } else if (handler == QLatin1String("swallow keys")) {
        m_text1->onKeyDown = [](int& code, int) {
            // 46 is Delete and 36 is Home, as the key code tests pin; zeroing them keeps the caret
            // at the end, so Delete removes nothing.
            if (code == 46 || code == 36)
                code = 0;
        };
    } else if (handler == QLatin1String("form swallows")) {
        // Only with KeyPreview does the form's KeyDown run before the box's, so it can cancel the
        // key.
        m_form->setKeyPreview(true);
        m_form->onKeyDown = [](int& code, int) {
            if (code == 46 || code == 36)
                code = 0;
        };
    }
    QTest::keyClicks(m_text1->editor(), QStringLiteral("1a2"));
    QTest::keyClick(m_text1->editor(), Qt::Key_Home);
    QTest::keyClick(m_text1->editor(), Qt::Key_Delete);
    QCOMPARE(m_text1->Text(), text);
}

void TestTextBox::tabMovesFocusOrReachesTheHandler_data() {
    QTest::addColumn<bool>("stopsHere");
    QTest::addColumn<QStringList>("expected");
    // When Tab moves on, no key events are logged, only the change of focus.
    QTest::newRow("Tab moves the focus on") << false << QStringList{"Text1.LostFocus", "Text2.GotFocus"};
    QTest::newRow("Tab reaches the key handler")
        << true << QStringList{"Text1.KeyDown 9 0", "Text1.KeyPress 9", "Text1.KeyUp 9 0"};
}

void TestTextBox::tabMovesFocusOrReachesTheHandler() {
    QFETCH(bool, stopsHere);
    QFETCH(QStringList, expected);
    m_text1->setTabStopsHere(stopsHere);
    testsupport::EventLogScope log;
    QTest::keyClick(m_text1->editor(), Qt::Key_Tab);
    XP_COMPARE_LOG(EventLog::entries(), expected);
    QCOMPARE(QApplication::focusWidget(), stopsHere ? m_text1->editor() : m_text2->editor());
    // The text stays empty, so a Tab that reaches the handler types no character into the box.
    QCOMPARE(m_text1->Text(), QString());
}

// A box hidden with the focus loses it, whether or not the focus could move on, so giving it the
// focus again when it is shown raises GotFocus anew; hiding the window keeps it.
void TestTextBox::hiddenBoxLosesTheFocus_data() {
    QTest::addColumn<QString>("hide");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the box, another box can take the focus")
        << "box" << QStringList{"Text1.LostFocus", "Text2.GotFocus", "Text2.LostFocus", "Text1.GotFocus"};
    QTest::newRow("the box, nothing else can take the focus")
        << "box alone" << QStringList{"Text1.LostFocus", "Text1.GotFocus"};
    QTest::newRow("the window") << "window" << QStringList{};
}

void TestTextBox::hiddenBoxLosesTheFocus() {
    QFETCH(QString, hide);
    QFETCH(QStringList, expected);
    m_text1->setFocus();
    QCOMPARE(QApplication::focusWidget(), m_text1->editor());
    // With Text2 hidden, no other control can take the focus.
    if (hide == u"box alone")
        m_text2->setVisible(false);
    testsupport::EventLogScope log;
    QWidget* hidden = hide == u"window" ? static_cast<QWidget*>(m_form.get()) : m_text1;
    // The box or window is hidden and shown again at once; the rows compare the box's focus events
    // only.
    hidden->setVisible(false);
    hidden->setVisible(true);
    // After it is shown again, the window must be active before the focus can be given back.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_text1->setFocus();
    XP_COMPARE_LOG(EventLog::entries(), expected);
}

// A picture box with the focus raises the key events; a form where nothing can take the focus
// raises them itself.
void TestTextBox::keysOfOtherTargets_data() {
    QTest::addColumn<bool>("withPictureBox");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("picture box") << true
                                 << QStringList{"PicKey.GotFocus", "PicKey.KeyDown 65 0", "PicKey.KeyPress 97",
                                                "PicKey.KeyUp 65 0"};
    QTest::newRow("form without a focused control")
        << false << QStringList{"FrmK.KeyDown 65 0", "FrmK.KeyPress 97", "FrmK.KeyUp 65 0"};
}

void TestTextBox::keysOfOtherTargets() {
    QFETCH(bool, withPictureBox);
    QFETCH(QStringList, expected);
    // The shared form is destroyed first so that FrmK is the only window and receives the keys.
    m_form.reset();
    Form form(QStringLiteral("FrmK"));
    form.move(0, 0, 3000, 3000);
    // A label cannot take the focus, so without the picture box nothing on the form can.
    new Label(&form, QStringLiteral("Label1"));
    if (withPictureBox)
        (new PictureBox(&form, QStringLiteral("PicKey")))->move(0, 0, 1500, 1500);
    testsupport::EventLogScope log;
    form.show(); // the first control that takes the focus gets it
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (withPictureBox) // a click on the control that has the focus changes nothing
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));
    // The key goes to the window, so it reaches whichever control holds the focus, or else the
    // form itself.
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    QStringList keysAndFocus;
    // Only key and focus entries are kept, so other events the form logs while it is shown do not
    // affect the comparison.
    for (const QString& entry : EventLog::entries())
        if (entry.contains(QStringLiteral(".Key")) || entry.contains(QStringLiteral("Focus")))
            keysAndFocus << entry;
    XP_COMPARE_LOG(keysAndFocus, expected);
}

void TestTextBox::selection() {
    m_text1->setText(QStringLiteral("我的电脑属性"));
    // Positions count characters, so index 2 falls between 的 and 电.
    m_text1->setSelStart(2);
    QCOMPARE(m_text1->SelStart(), 2);
    QCOMPARE(m_text1->SelLength(), 0);
    m_text1->setSelLength(2);
    QCOMPARE(m_text1->SelText(), QStringLiteral("电脑"));
    int changes = 0;
    m_text1->onChange = [&] { ++changes; };
    // Replacing the selection raises Change exactly once.
    m_text1->setSelText(QStringLiteral("文档"));
    QCOMPARE(m_text1->Text(), QStringLiteral("我的文档属性"));
    QCOMPARE(changes, 1);
    m_text1->setSelStart(99); // past the end: at the end
    QCOMPARE(m_text1->SelStart(), 6);
}

void TestTextBox::maxLengthAndLocked() {
    m_text1->setMaxLength(3);
    QTest::keyClicks(m_text1->editor(), QStringLiteral("12345"));
    // Typing past MaxLength 3 keeps only the first three characters.
    QCOMPARE(m_text1->Text(), QStringLiteral("123"));
    m_text1->setMaxLength(0);
    m_text1->setLocked(true);
    // Locked blocks typing even with MaxLength back at 0.
    QTest::keyClicks(m_text1->editor(), QStringLiteral("9"));
    QCOMPARE(m_text1->Text(), QStringLiteral("123"));
    m_text1->setText(QStringLiteral("by code")); // Locked stops typing only
    QCOMPARE(m_text1->Text(), QStringLiteral("by code"));
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
