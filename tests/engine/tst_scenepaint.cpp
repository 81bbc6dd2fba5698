/*
 * Checks that finishing a step with a click repaints each widget of the main window exactly once.
 * The fixture builds a two-step question whose scenes differ in background, images, target, text
 * box and hint. The window is shown and its first paints are flushed before a PaintCounter is
 * installed, and every tally it then collects must be one.
 */
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"

#include <QTest>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Counts the paint events of one window's widgets.
class PaintCounter : public QObject {
public:
    // Installed on the application, so it sees the events of every object before their receivers
    // do; the check in eventFilter narrows them to widgets whose top-level window is m_window.
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window) {
            // Keyed by objectName, so widgets that share a name, or all unnamed ones, add into one
            // entry.
            ++m_paints[watched->objectName()];
        }
        // Returning false passes every event on: the counter only watches.
        return false;
    }
    QMap<QString, int> m_paints;

private:
    QWidget* m_window;
};

} // namespace

class TestScenePaint : public QObject {
    Q_OBJECT
private slots:
    // A click that completes a step shows the next scene with one paint of each part of the window:
    // the build's many changes are drawn together, never control by control.
    void nextSceneIsPaintedOnce() {
        DesktopFixture fixture;
        StepRecordBuilder first;
        first.actionCode(u"0001").backgroundPicture(u"BACK01").image(1, 600, 600, u"PIC001").image(2, 3000, 600, u"PIC002");
        first.target(4500, 4800, 1200, 300).hint(6000, 300).hintLine(3);
        StepRecordBuilder second;
        second.actionCode(u"0001").backgroundPicture(u"PIC003").image(1, 900, 900, u"PIC004").image(2, 3600, 900, u"PIC005");
        second.target(300, 300, 600, 300).textBox(4500, 4500, 3000, 300).defaultTextLine(1).hint(6000, 600).hintLine(6);
        fixture.setQuestion({first.str(), second.str(), second.str()});
        fixture.build({1});
        FrmMain& desk = fixture.desk();
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        // Lets the first scene finish painting before the counter exists, so only the paints
        // caused by the click are tallied.
        QCoreApplication::processEvents();
        PaintCounter counter(&desk);
        testsupport::play(&desk, QStringLiteral("click Label1"));
        QCoreApplication::processEvents();
        QCOMPARE(engine::gStepNo, 2);
        for (auto it = counter.m_paints.begin(); it != counter.m_paints.end(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 painted %2 times").arg(it.key()).arg(it.value())));
    }
};

QTEST_MAIN(TestScenePaint)
#include "tst_scenepaint.moc"
