/*
 * Checks how the desktop's images respond to clicks, drags and hovering during a step. start()
 * builds a twelve-step question whose first step comes from the given record and whose other steps
 * are filler records with ActionCode 0001. It builds from step 1, clears the recorded neighbour
 * calls and loads the desktop. builtStep() then reports which step the question moved to. Click
 * rows test jump targets, drag rows replay scripted gestures on Image5 against drag limits, and
 * hover rows count frmCsh calls caused by mouse moves.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/PictureBox.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

class TestImageChecks : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void click_data();
    void click();
    void drag_data();
    void drag();
    void hover_data();
    void hover();

private:
    FrmMain& start(const QString& record);

    std::unique_ptr<DesktopFixture> m_fixture;
};

FrmMain& TestImageChecks::start(const QString& record) {
    // The first three characters are replaced by 001, so the record becomes step 1 whatever prefix
    // the builder gave it.
    QStringList records{QStringLiteral("001") + record.mid(3)};
    // Steps 2 to 12 exist so that any jump up to 12 lands on a real step. Each prefix is the step
    // number padded to three digits, so 7 becomes 007.
    for (int i = 2; i <= 12; ++i)
        records +=
            StepRecordBuilder().prefix(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))).actionCode(u"0001").str();
    m_fixture->setQuestion(records);
    m_fixture->build({1});
    // Calls made while loading are dropped, so hover counts only what its moves cause.
    m_fixture->neighbours().calls().clear();
    return m_fixture->desk();
}

void TestImageChecks::click_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("jump");
    QTest::addColumn<int>("expectedStep");

    // Without a jump, a click leaves the question on step 1.
    QTest::newRow("Image3 without a jump") << "0001" << 3 << 0 << 1;
    QTest::newRow("Image3 jump B goes to step 11") << "0001" << 3 << 11 << 11;
    // The jump is still taken when ActionCode holds the key code 6065.
    QTest::newRow("the jump holds whatever the code") << "6065" << 3 << 4 << 4;
    QTest::newRow("Image1") << "0001" << 1 << 2 << 2;
    QTest::newRow("Image4") << "0001" << 4 << 5 << 5;
    QTest::newRow("Image5") << "0001" << 5 << 6 << 6;
    // Image6 is last in images[], so image 6 reaches it at index 5.
    QTest::newRow("Image6, the picture box") << "0001" << 6 << 7 << 7;
}

void TestImageChecks::click() {
    QFETCH(QString, code);
    QFETCH(int, image);
    QFETCH(int, jump);
    QFETCH(int, expectedStep);

    FrmMain& m = start(StepRecordBuilder().actionCode(code).image(image, 100, 100, u"PIC001", jump).str());
    forms::EventSource* images[] = {m.Image1, m.Image2, m.Image3, m.Image4, m.Image5, m.Image6};
    images[image - 1]->onClick();
    QCOMPARE(builtStep(), expectedStep);
}

void TestImageChecks::drag_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("limitX");
    QTest::addColumn<int>("limitY");
    // "M button x y" moves and "U button" releases on Image5, which starts at (4000, 3000).
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<int>("expectedLeft");
    QTest::addColumn<int>("expectedTop");

    // By the row names, a move shifts Image5 by half the pointer offset. -4200 would reach 4000 -
    // 2100 = 1900, past the limit, so it stops at 2000, and the release there completes the step.
    QTest::newRow("8001 dragged left to the limit snaps there")
        << "8001" << 2000 << 0 << "M 1 -4200 0; U 1" << 2 << 2000 << 3000;
    // -3000 gives 4000 - 1500 = 2500, short of 2000, so the release fails and Image5 returns to
    // 4000.
    QTest::newRow("8001 released at 2500 goes back to 4000")
        << "8001" << 2000 << 0 << "M 1 -3000 0; U 1" << 1 << 4000 << 3000;
    // 4000 + 2000 / 2 = 5000 lands exactly on the limit, which counts as reached.
    QTest::newRow("8002 exactly on the limit") << "8002" << 5000 << 0 << "M 1 2000 0; U 1" << 2 << 5000 << 3000;
    // A start already beyond limit 3000 lets a bare release succeed, and Image5 is expected to end
    // on the limit.
    QTest::newRow("8002 starting right of the limit: a plain click")
        << "8002" << 3000 << 0 << "U 1" << 2 << 3000 << 3000;
    QTest::newRow("8003 dragged up") << "8003" << 0 << 1000 << "M 1 0 -4000; U 1" << 2 << 4000 << 1000;
    QTest::newRow("8004 not far enough down") << "8004" << 0 << 6000 << "M 1 0 2000; U 1" << 1 << 4000 << 3000;
    // 8006 needs both axes: reaching X 2000 without going down to 5000 fails, and both coordinates
    // return to the start.
    QTest::newRow("8006 left but not down goes back on both axes")
        << "8006" << 2000 << 5000 << "M 1 -4000 0; U 1" << 1 << 4000 << 3000;
    QTest::newRow("8006 left and down") << "8006" << 2000 << 5000 << "M 1 -4000 4000; U 1" << 2 << 2000 << 5000;
    QTest::newRow("8009 right and up") << "8009" << 5000 << 2000 << "M 1 2000 -2000; U 1" << 2 << 5000 << 2000;
    // 8005 neither follows the pointer nor completes on release.
    QTest::newRow("8005 does not move and the release does nothing")
        << "8005" << 0 << 0 << "M 1 -4000 0; U 1" << 1 << 4000 << 3000;
    // Button 2 does not drag. Its release is still tested and fails at the start position.
    QTest::newRow("the right button does not move it, its release tests")
        << "8001" << 2000 << 0 << "M 2 -4000 0; U 2" << 1 << 4000 << 3000;
    // The failed drop returns Image5 to 4000, so the second -4000 move is measured from there and
    // reaches 2000.
    QTest::newRow("after a failed drop the drag starts again from the start")
        << "8001" << 2000 << 0 << "M 1 -3000 0; U 1; M 1 -4000 0; U 1" << 2 << 2000 << 3000;
    // 4000 + 4000 / 2 = 6000 would pass the limit, so Left stops at 5000. With no release the step
    // stays 1.
    QTest::newRow("8002 dragged past the limit stops on it")
        << "8002" << 5000 << 0 << "M 1 4000 0" << 1 << 5000 << 3000;
    QTest::newRow("8001 dragged the wrong way stays at its start")
        << "8001" << 2000 << 0 << "M 1 3000 0" << 1 << 4000 << 3000;
    // -8000 and 8000 would reach 0 and 7000, but both axes are held at their limits, 2000 and
    // 5000.
    QTest::newRow("8006 held between its start and both limits")
        << "8006" << 2000 << 5000 << "M 1 -8000 8000" << 1 << 2000 << 5000;
    // Two moves of 60000 down must not carry Top round to a value that passes the upward limit.
    // The release fails and Top returns to 3000.
    QTest::newRow("a drag far beyond the top never wraps into a success")
        << "8003" << 0 << 1000 << "M 1 0 60000; M 1 0 60000; U 1" << 1 << 4000 << 3000;
}

void TestImageChecks::drag() {
    QFETCH(QString, code);
    QFETCH(int, limitX);
    QFETCH(int, limitY);
    QFETCH(QString, gesture);
    QFETCH(int, expectedStep);
    QFETCH(int, expectedLeft);
    QFETCH(int, expectedTop);

    FrmMain& m =
        start(StepRecordBuilder().actionCode(code).image(5, 4000, 3000, u"PIC005").dragLimit(limitX, limitY).str());
    // Events are separated by ';' and their fields by spaces. M passes button, x and y to
    // onMouseMove; U passes only the button to onMouseUp, with position 0, 0.
    for (const QString& event : gesture.split(u';')) {
        const QStringList a = event.trimmed().split(u' ');
        if (a[0] == u"M")
            m.Image5->onMouseMove(a[1].toInt(), 0, a[2].toDouble(), a[3].toDouble());
        else
            m.Image5->onMouseUp(a[1].toInt(), 0, 0, 0);
    }
    QCOMPARE(builtStep(), expectedStep);
    QCOMPARE(m.Image5->Left(), double(expectedLeft));
    QCOMPARE(m.Image5->Top(), double(expectedTop));
}

void TestImageChecks::hover_data() {
    QTest::addColumn<QString>("moves"); // "control x y" in the control's twips
    QTest::addColumn<int>("expectedResets");

    // A move resets, calling frmCsh, only when it lies more than 3000 from the remembered place:
    // 2000 and exactly 3000 do not, 3001 does.
    QTest::newRow("2000 within one picture") << "Image1 0 0; Image1 2000 0" << 0;
    QTest::newRow("3001 within one picture") << "Image1 0 0; Image1 3001 0" << 1;
    QTest::newRow("3000 exactly is not far enough") << "Image2 3000 0" << 0;
    QTest::newRow("down as well as across") << "Image4 0 3001" << 1;
    // The reset at PicCtrl 3001 becomes the new remembered place, so the PicTable move that
    // follows does not reset again.
    QTest::newRow("the remembered place moves with a reset") << "PicCtrl 3001 0; PicTable 4000 0" << 1;
    // Moves over the form itself reset each time, whatever the distance.
    QTest::newRow("the form background resets on every move") << "FrmMain 1 1; FrmMain 2 2" << 2;
    QTest::newRow("Image5 resets after its drag move") << "Image5 3001 0" << 1;
}

void TestImageChecks::hover() {
    QFETCH(QString, moves);
    QFETCH(int, expectedResets);

    FrmMain& m = start(StepRecordBuilder().actionCode(u"0001").str());
    for (const QString& move : moves.split(u';')) {
        const QStringList a = move.trimmed().split(u' ');
        // The name FrmMain means the form itself; any other name is looked up as a child widget
        // and must be an EventSource.
        forms::EventSource* to = a[0] == u"FrmMain" ? static_cast<forms::EventSource*>(&m)
                                                    : dynamic_cast<forms::EventSource*>(m.findChild<QWidget*>(a[0]));
        QVERIFY2(to, qPrintable(a[0]));
        to->onMouseMove(0, 0, a[1].toDouble(), a[2].toDouble());
    }
    // Each reset shows up as one recorded frmCsh call.
    QCOMPARE(m_fixture->neighbours().calls().count(QStringLiteral("frmCsh")), expectedResets);
}

QTEST_MAIN(TestImageChecks)
#include "tst_imagechecks.moc"
