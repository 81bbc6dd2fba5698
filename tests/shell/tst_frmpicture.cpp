/*
 * Tests the picture window. Timer1 is enabled when the window loads, and a fire sizes the window
 * to its picture plus a margin of 60 scaled twips on each side, centres it, keeps it topmost and
 * disables the timer. A left press on the picture or on its red frame starts a drag loop that
 * moves the window with the pointer, while a right press does not. Tests must set the picture
 * before firing the timer, because the sizing happens there.
 */
#include "FormsTestSupport.h"

#include "forms/Dispatch.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Timer.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"

#include <QTimer>
#include <QWindow>

using shell::FrmPicture;

class TestFrmPicture : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fits_data();
    void fits();
    void showingAgainCentresAgain();
    void drag_data();
    void drag();
    void redFrameAroundPicture();
};

void TestFrmPicture::init() {
    shell::gScaleX = shell::gScaleY = 1.0;
}

void TestFrmPicture::cleanup() {
    testsupport::disposeForms();
}

void TestFrmPicture::fits_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // 4500 x 3000 twips of picture and a margin of 60 design twips on each side.
    QTest::newRow("300 x 200 gives 308 x 208 pixels") << QSize(300, 200) << 1.0 << 4620.0 << 3120.0;
    // Only the margin scales: 4500 + 2 x 48 = 4596.
    QTest::newRow("factors of 0.8 scale the margin") << QSize(300, 200) << 0.8 << 4596.0 << 3096.0;
    // 1200 pixels give 18000 + 120 = 18120 twips. The window is not clipped to the screen and is
    // still centred by the same formula.
    QTest::newRow("a picture wider than the screen") << QSize(1200, 40) << 1.0 << 18120.0 << 720.0;
}

void TestFrmPicture::fits() {
    QFETCH(QSize, picture);
    QFETCH(double, scale);
    QFETCH(double, width);
    QFETCH(double, height);
    shell::gScaleX = shell::gScaleY = scale;
    FrmPicture& window = forms::form<FrmPicture>();
    QCOMPARE(window.Image1->Left(), 60 * scale);
    QCOMPARE(window.Image1->Top(), 60 * scale);
    QVERIFY(window.Timer1->Enabled());
    QPixmap pixmap(picture);
    pixmap.fill(Qt::white);
    window.Image1->setPicture(pixmap);
    window.Timer1->fire();
    // Each enabling gives a single sizing pass.
    QVERIFY(!window.Timer1->Enabled()); // one pass per enabling
    QVERIFY(window.Topmost());
    QCOMPARE(window.Width(), width);
    QCOMPARE(window.Height(), height);
    QCOMPARE(window.Left(), (forms::Form::screenWidth() - width) / 2);
    QCOMPARE(window.Top(), (forms::Form::screenHeight() - height) / 2);
}

void TestFrmPicture::showingAgainCentresAgain() {
    FrmPicture& window = forms::form<FrmPicture>();
    window.Image1->setPicture(QPixmap(300, 200));
    window.Timer1->fire();
    const double left = window.Left(), top = window.Top();
    window.show();
    window.move(0, 0);
    window.hide();
    window.show();
    // Showing the window again does not by itself recentre it; re-enabling the timer and firing it
    // restores the centred position after the move to (0, 0).
    window.Timer1->setEnabled(true);
    window.Timer1->fire();
    QCOMPARE(window.Left(), left);
    QCOMPARE(window.Top(), top);
}

void TestFrmPicture::drag_data() {
    QTest::addColumn<bool>("onPicture");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left on the picture drags") << true << Qt::LeftButton << true;
    QTest::newRow("left on the red frame drags") << false << Qt::LeftButton << true;
    QTest::newRow("right on the picture does not") << true << Qt::RightButton << false;
}

void TestFrmPicture::drag() {
    QFETCH(bool, onPicture);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    FrmPicture& window = forms::form<FrmPicture>();
    window.Image1->setPicture(QPixmap(300, 200));
    window.Timer1->fire();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const double left = window.Left(), top = window.Top();
    QWindow* handle = window.windowHandle();
    const QPoint at = onPicture ? QPoint(40, 40) : QPoint(1, 1);

    // Runs inside the drag loop when the press started one (a handler is then still running), or
    // right after the press otherwise. The release goes where the pointer is after the move: the
    // window under it has moved along.
    bool dragged = false;
    QTimer during;
    during.setSingleShot(true);
    during.callOnTimeout([&] {
        // A depth above zero means a handler is still running, that is, the press started a drag
        // loop. For the right button, the timer runs only after mousePress returns, so the depth
        // is 0.
        dragged = forms::DispatchScope::depth() > 0;
        QTest::mouseMove(handle, at + QPoint(50, 30));
        // During a drag, the window has moved 50 x 30 pixels with the pointer, so the pointer is
        // back at at in window coordinates.
        QTest::mouseRelease(handle, button, {}, moves ? at : at + QPoint(50, 30));
    });
    QTest::mouseMove(handle, at);
    during.start(0);
    QTest::mousePress(handle, button, {}, at);
    QCOMPARE(dragged, moves);
    // 50 pixels are 750 twips and 30 pixels are 450 twips.
    QCOMPARE(window.Left(), left + (moves ? 750 : 0));
    QCOMPARE(window.Top(), top + (moves ? 450 : 0));
}

// The picture sits 4 pixels inside a pure red frame. Set XP_SHELL_SHOTS to a folder to keep the
// picture for a look.
void TestFrmPicture::redFrameAroundPicture() {
    FrmPicture& window = forms::form<FrmPicture>();
    QPixmap pixmap(300, 200);
    pixmap.fill(Qt::white);
    window.Image1->setPicture(pixmap);
    window.show();
    window.Timer1->setEnabled(true);
    window.Timer1->fire();
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.size(), QSize(308, 208));
    // (3, 3) is red and (4, 4) is white: the 60-twip margin is 4 pixels of frame, so the window is
    // 300 + 8 = 308 pixels wide.
    QCOMPARE(QColor(shot.pixel(3, 3)), QColor(255, 0, 0));
    QCOMPARE(QColor(shot.pixel(4, 4)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(303, 203)), QColor(Qt::white));
    QCOMPARE(QColor(shot.pixel(304, 204)), QColor(255, 0, 0));
    const QString folder = qEnvironmentVariable("XP_SHELL_SHOTS");
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/shellwin-picture.png"));
}

QTEST_MAIN(TestFrmPicture)
#include "tst_frmpicture.moc"
