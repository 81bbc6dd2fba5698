/*
 * Drives mouse input through the form's window and checks the event log that the forms layer
 * writes, one entry per event, as "Name.Event button shift". init builds a new form for each test
 * function. It holds a plain label, one control-array element, a picture box with a nested label,
 * a shape over the first label and a label whose handlers throw; cleanup destroys them. order runs
 * each data row's script through run, which finds the target's point with target and sends the
 * matching QTest call, then compares the log. positionsAreTwips checks the coordinates that a
 * MouseDown handler receives.
 */
#include "FormsTestSupport.h"

#include "forms/ControlArray.h"
#include "forms/EventLog.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"

#include <QHash>
#include <QWindow>

#include <memory>
#include <stdexcept>

using namespace forms;

// Mouse event order on real widgets, driven through the window. Each row is a script of steps
// "<verb> <target> [button] [modifiers]" and the event log it must produce.
class TestEvents : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void order_data();
    void order();
    void positionsAreTwips();

private:
    QWidget* target(const QString& name) const;
    void run(const QString& step);

    // Recreated by init and destroyed by cleanup, so each test function starts with a new form and
    // no handlers left from an earlier test.
    std::unique_ptr<Form> m_form;
    // Holds the array whose only element is created at index 12; target maps "B" to that element.
    std::unique_ptr<ControlArray<Label>> m_hotSpots;
    // QTest mouse calls go to this window, not to a widget, so the control that receives them
    // depends on the pointer position alone.
    QWindow* m_window = nullptr;
};

void TestEvents::init() {
    m_form = std::make_unique<Form>(QStringLiteral("FrmTest"));
    m_form->move(0, 0, 9000, 6000);
    auto* a = new Label(m_form.get(), QStringLiteral("LblA"));
    a->move(300, 300, 1500, 1500);
    m_hotSpots = std::make_unique<ControlArray<Label>>(QStringLiteral("LblZHU"));
    // The element is created at index 12 rather than 0, so the rows can check that the index
    // appears in the logged name as "LblZHU(12)".
    m_hotSpots->create(12, m_form.get()).move(3000, 300, 1500, 1500);
    auto* panel = new PictureBox(m_form.get(), QStringLiteral("PicP"));
    panel->move(300, 3000, 3000, 2400);
    auto* inner = new Label(panel, QStringLiteral("LblIn"));
    inner->move(150, 150, 900, 900);
    auto* frame = new Shape(m_form.get(), QStringLiteral("ShapeS"));
    // The shape spans 600 to 1500 twips on both axes, which contains LblA's centre at (1050,
    // 1050); order asserts this before every row.
    frame->move(600, 600, 900, 900);
    frame->zOrder(0);
    auto* thrower = new Label(m_form.get(), QStringLiteral("LblThrow"));
    thrower->move(6000, 300, 1500, 1500);
    // The two handlers throw different kinds of value: a std::runtime_error, whose message appears
    // in the first warning that order ignores, and a plain int, which gives the warning without a
    // message.
    thrower->onMouseDown = [](int, int, double, double) { throw std::runtime_error("handler failure"); };
    thrower->onClick = [] { throw 42; };
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get())); // the picture box takes the focus here
    m_window = m_form->windowHandle();
}

void TestEvents::cleanup() {
    // The control array is reset while the form passed to its create call still exists.
    m_hotSpots.reset();
    m_form.reset();
}

// Resolves a step's short target name: "F" and "B" are handled directly and the rest by object
// name under the form, so a renamed control gives a null pointer here.
QWidget* TestEvents::target(const QString& name) const {
    if (name == QLatin1String("F"))
        return m_form.get();
    if (name == QLatin1String("B"))
        return m_hotSpots->at(12);
    static const QHash<QString, QString> names{{QStringLiteral("A"), QStringLiteral("LblA")},
                                               {QStringLiteral("In"), QStringLiteral("LblIn")},
                                               {QStringLiteral("P"), QStringLiteral("PicP")},
                                               {QStringLiteral("T"), QStringLiteral("LblThrow")}};
    return m_form->findChild<QWidget*>(names.value(name));
}

// words.value returns an empty string for a missing word, so a step that omits the button or the
// modifiers gets the left button and no modifiers.
void TestEvents::run(const QString& step) {
    const QStringList words = step.split(u' ');
    const QString verb = words.value(0);
    // "F" means a point of the form's background, away from every control.
    const QPoint at =
        words.value(1) == QLatin1String("F") ? QPoint(550, 250) : testsupport::inWindow(target(words.value(1)));
    // Any word other than "right" or "middle", including "left" and a missing word, selects the
    // left button.
    const Qt::MouseButton button = words.value(2) == QLatin1String("right")    ? Qt::RightButton
                                   : words.value(2) == QLatin1String("middle") ? Qt::MiddleButton
                                                                               : Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    const QString keys = words.value(3);
    // Each letter is checked on its own, so "CA" sets Control and Alt; the logged shift state adds
    // Shift 1, Control 2 and Alt 4, which gives the 1 and 6 expected by the two shift-state rows.
    if (keys.contains(u'S'))
        modifiers |= Qt::ShiftModifier;
    if (keys.contains(u'C'))
        modifiers |= Qt::ControlModifier;
    if (keys.contains(u'A'))
        modifiers |= Qt::AltModifier;
    // Every button step first moves there, so Qt adds no move of its own.
    if (verb != QLatin1String("move"))
        QTest::mouseMove(m_window, at);
    if (verb == QLatin1String("move"))
        QTest::mouseMove(m_window, at);
    else if (verb == QLatin1String("press"))
        QTest::mousePress(m_window, button, modifiers, at);
    else if (verb == QLatin1String("release"))
        QTest::mouseRelease(m_window, button, modifiers, at);
    else if (verb == QLatin1String("click"))
        QTest::mouseClick(m_window, button, modifiers, at);
    else if (verb == QLatin1String("dclick"))
        QTest::mouseDClick(m_window, button, modifiers, at);
    else
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// Each row gives the step script, whether MouseMove entries stay in the compared log, and the
// entries expected in order.
void TestEvents::order_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("keepMoves");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("left click") << QStringList{"click A"} << false
                                << QStringList{"LblA.MouseDown 1 0", "LblA.MouseUp 1 0", "LblA.Click"};
    // One dclick yields a full click, then DblClick and a second MouseUp, with no second MouseDown
    // logged.
    QTest::newRow("double-click: press, release, click, dblclick, release")
        << QStringList{"dclick A"} << false
        << QStringList{"LblA.MouseDown 1 0", "LblA.MouseUp 1 0", "LblA.Click", "LblA.DblClick", "LblA.MouseUp 1 0"};
    QTest::newRow("two clicks far apart are two clicks")
        << QStringList{"click A", "click A"} << false
        << QStringList{"LblA.MouseDown 1 0", "LblA.MouseUp 1 0", "LblA.Click",
                       "LblA.MouseDown 1 0", "LblA.MouseUp 1 0", "LblA.Click"};
    // Right and middle buttons never raise Click or DblClick, and a right double-click logs as two
    // plain press and release pairs.
    QTest::newRow("right click raises no click")
        << QStringList{"click A right"} << false << QStringList{"LblA.MouseDown 2 0", "LblA.MouseUp 2 0"};
    QTest::newRow("right double-click is two presses")
        << QStringList{"dclick A right"} << false
        << QStringList{"LblA.MouseDown 2 0", "LblA.MouseUp 2 0", "LblA.MouseDown 2 0", "LblA.MouseUp 2 0"};
    QTest::newRow("middle click") << QStringList{"click A middle"} << false
                                  << QStringList{"LblA.MouseDown 4 0", "LblA.MouseUp 4 0"};
    QTest::newRow("shift state: Shift") << QStringList{"click A left S"} << false
                                        << QStringList{"LblA.MouseDown 1 1", "LblA.MouseUp 1 1", "LblA.Click"};
    QTest::newRow("shift state: Ctrl+Alt") << QStringList{"click A left CA"} << false
                                           << QStringList{"LblA.MouseDown 1 6", "LblA.MouseUp 1 6", "LblA.Click"};
    QTest::newRow("press inside, release outside: no click")
        << QStringList{"press A", "release F"} << false << QStringList{"LblA.MouseDown 1 0", "LblA.MouseUp 1 0"};
    // The press step's own move adds no second LblA.MouseMove because the pointer is already over
    // A, and the move logged over B carries button 1, showing the button is still held.
    QTest::newRow("press on A, move and release over B go to A")
        << QStringList{"move A", "press A", "move B", "release B"} << true
        << QStringList{"LblA.MouseMove 0 0", "LblA.MouseDown 1 0", "LblA.MouseMove 1 0", "LblA.MouseUp 1 0"};
    // The press step moves onto In first, which produces the leading MouseMove with no button.
    QTest::newRow("nested hot spot keeps the press grab")
        << QStringList{"press In", "move B", "release B"} << true
        << QStringList{"LblIn.MouseMove 0 0", "LblIn.MouseDown 1 0", "LblIn.MouseMove 1 0", "LblIn.MouseUp 1 0"};
    // With no button held, each move goes to whatever lies under the pointer, including the form
    // itself for F.
    QTest::newRow("moves without a button reach the control under the pointer")
        << QStringList{"move A", "move B", "move F"} << true
        << QStringList{"LblA.MouseMove 0 0", "LblZHU(12).MouseMove 0 0", "FrmTest.MouseMove 0 0"};
    QTest::newRow("control-array element logs its index")
        << QStringList{"click B"} << false
        << QStringList{"LblZHU(12).MouseDown 1 0", "LblZHU(12).MouseUp 1 0", "LblZHU(12).Click"};
    QTest::newRow("picture box around the hot spot")
        << QStringList{"click P"} << false << QStringList{"PicP.MouseDown 1 0", "PicP.MouseUp 1 0", "PicP.Click"};
    QTest::newRow("form background") << QStringList{"click F"} << false
                                     << QStringList{"FrmTest.MouseDown 1 0", "FrmTest.MouseUp 1 0", "FrmTest.Click"};
    // The script matches "left click", but it runs with the shape over LblA's centre, and the
    // events must still reach LblA.
    QTest::newRow("a shape lets the press through to the label beneath")
        << QStringList{"click A"} << false << QStringList{"LblA.MouseDown 1 0", "LblA.MouseUp 1 0", "LblA.Click"};
    QTest::newRow("throwing handlers do not stop the events")
        << QStringList{"click T", "click A"} << false
        << QStringList{"LblThrow.MouseDown 1 0", "LblThrow.MouseUp 1 0", "LblThrow.Click",
                       "LblA.MouseDown 1 0",     "LblA.MouseUp 1 0",     "LblA.Click"};
}

// The shape check keeps the shape row meaningful: if the layout stopped placing the shape over
// LblA's centre, that row would pass without pressing on the shape.
void TestEvents::order() {
    QFETCH(QStringList, steps);
    QFETCH(bool, keepMoves);
    QFETCH(QStringList, expected);
    // The shape lies over the centre of LblA.
    QVERIFY(m_form->findChild<Shape*>()->geometry().contains(target(QStringLiteral("A"))->geometry().center()));

    // Only scripts that click T run the throwing handlers, and each thrown value gives one
    // warning, which must be declared ignored before the events happen.
    if (steps.contains(QStringLiteral("click T"))) {
        QTest::ignoreMessage(QtWarningMsg, "forms: an event handler failed: handler failure");
        QTest::ignoreMessage(QtWarningMsg, "forms: an event handler failed");
    }
    testsupport::EventLogScope log;
    for (const QString& step : steps)
        run(step);
    // Rows with keepMoves false drop the MouseMove entries, because run moves the pointer before
    // every button step.
    const QStringList entries = keepMoves ? EventLog::entries() : testsupport::withoutMoves(EventLog::entries());
    XP_COMPARE_LOG(entries, expected);
}

// A press 7 pixels right and 3 down inside LblA must report (105, 45), that is 15 units per pixel,
// with the left button reported as 1.
void TestEvents::positionsAreTwips() {
    auto* a = m_form->findChild<Label*>(QStringLiteral("LblA"));
    double x = -1, y = -1;
    int button = 0;
    // The handler writes through references to these locals, and it is set only in this test
    // because init builds a fresh label each time.
    a->onMouseDown = [&](int b, int, double tx, double ty) {
        button = b;
        x = tx;
        y = ty;
    };
    QTest::mouseMove(m_window, testsupport::inWindow(a, QPoint(7, 3)));
    QTest::mousePress(m_window, Qt::LeftButton, {}, testsupport::inWindow(a, QPoint(7, 3)));
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, testsupport::inWindow(a, QPoint(7, 3)));
    QCOMPARE(button, 1);
    QCOMPARE(x, 105.0);
    QCOMPARE(y, 45.0);
}

QTEST_MAIN(TestEvents)
#include "tst_events.moc"
