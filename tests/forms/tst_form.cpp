/*
 * Tests the lifetime and window behaviour of forms. form<T>() loads a form on first use and
 * returns the same instance until unload, which hides the form at once and deletes it later;
 * prepare<T>() makes an unloaded instance that the next form<T>() takes. Counters at file scope
 * record loads, serials and whether an unload is cancelled. init resets the load count and flags,
 * and cleanup disposes of the forms. Other tests cover geometry kept in twips at 15 per pixel,
 * maximised and topmost windows, masks cut from pictures, nested modal forms under running timers,
 * and dragging the window by a strip.
 */
#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

#include <QPointer>
#include <QScreen>
#include <QWindow>

using namespace forms;

namespace {

// Counts formLoad calls over all FrmOne instances; the tests compare it to show that a load runs
// once per instance.
int gLoads = 0;
// Never reset, so each FrmOne built in the process gets a new serial, which tells a reloaded
// instance from the old one.
int gSerial = 0;
bool gSameInsideLoad = false;
// Read by FrmOne::formUnload; while it is set, every unload of FrmOne is cancelled.
bool gCancelUnload = false;

class FrmOne : public Form {
public:
    FrmOne() : Form(QStringLiteral("FrmOne")), serial(++gSerial) {}
    int serial;
    Label* strip = nullptr;

protected:
    void formLoad() override {
        ++gLoads;
        // Records whether form<FrmOne>() already returns this instance during its own load instead
        // of starting another load.
        gSameInsideLoad = &form<FrmOne>() == this;
        // 6000 × 4500 twips is 400 × 300 pixels; the strip covers the top 600 twips (40 pixels),
        // where the click and drag tests aim.
        move(0, 0, 6000, 4500);
        strip = new Label(this, QStringLiteral("lblMove"));
        strip->move(0, 0, 6000, 600);
    }
    void formUnload(bool& cancel) override { cancel = gCancelUnload; }
};

class FrmOuter : public Form {
public:
    FrmOuter() : Form(QStringLiteral("FrmOuter")) {}
};

class FrmInner : public Form {
public:
    FrmInner() : Form(QStringLiteral("FrmInner")) {}
};

} // namespace

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsOnFirstUse();
    void unloadThenReloadGivesFreshInstance();
    void preparedFormIsTakenByFirstUse();
    void unloadCanBeCancelled();
    void unloadInsideOwnHandler();
    void unloadUnderHandOver();
    void closingUnloads();
    void geometryKeepsTwips_data();
    void geometryKeepsTwips();
    void maximisedTakesAvailableGeometry();
    void topmostKeepsVisibilityAndGeometry();
    void centreOnScreen();
    void pictureSetAndCleared();
    void modalNestingUnderRunningTimers();
    void showModalOfVisibleFormIsRefused();
    void dragStripMovesWindow();
};

void TestForm::init() {
    gLoads = 0;
    gCancelUnload = false;
    gSameInsideLoad = false;
}

void TestForm::cleanup() {
    testsupport::disposeForms();
}

void TestForm::loadsOnFirstUse() {
    testsupport::EventLogScope log;
    QVERIFY(!isLoaded<FrmOne>());
    FrmOne& first = form<FrmOne>();
    QVERIFY(isLoaded<FrmOne>());
    QCOMPARE(gLoads, 1);
    QVERIFY(gSameInsideLoad);
    QCOMPARE(&form<FrmOne>(), &first);
    QCOMPARE(gLoads, 1);
    QVERIFY(!first.isVisible()); // loading does not show
    XP_COMPARE_LOG(EventLog::entries(), QStringList{"FrmOne.Load"});
}

void TestForm::unloadThenReloadGivesFreshInstance() {
    testsupport::EventLogScope log;
    QPointer<FrmOne> first = &form<FrmOne>();
    const int firstSerial = first->serial;
    first->show();
    first->unload();
    QVERIFY(!isLoaded<FrmOne>());
    QVERIFY(first);               // still there until the event loop runs
    QVERIFY(!first->isVisible()); // but hidden at once
    // Sending the posted deferred deletes destroys the unloaded form, which clears the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    FrmOne& second = form<FrmOne>();
    QVERIFY(second.serial != firstSerial);
    QCOMPARE(gLoads, 2);
    XP_COMPARE_LOG(EventLog::entries(), (QStringList{"FrmOne.Load", "FrmOne.Unload", "FrmOne.Load"}));
}

// Under a hand-over the unloaded form's window stays until the outermost hand-over ends, after the
// next form has loaded and shown; the forms unload and load in the code's order all the same.
void TestForm::unloadUnderHandOver() {
    testsupport::EventLogScope log;
    QPointer<FrmOne> old = &form<FrmOne>();
    old->show();
    {
        const WindowHandOver handOver;
        old->unload();
        { const WindowHandOver inner; }
        // The inner hand-over made and ended just above does not release the old window, which
        // stays visible until the outermost hand-over ends.
        QVERIFY(!isLoaded<FrmOne>());
        QVERIFY(old->isVisible());
        form<FrmOuter>().show();
        QVERIFY(old->isVisible());
    }
    QVERIFY(!old->isVisible());
    QVERIFY(form<FrmOuter>().isVisible());
    XP_COMPARE_LOG(EventLog::entries(), (QStringList{"FrmOne.Load", "FrmOne.Unload", "FrmOuter.Load"}));
    // A form unloaded after the hand-over has ended goes at once again.
    FrmOuter& next = form<FrmOuter>();
    next.unload();
    QVERIFY(!next.isVisible());
}

// A form created ahead is not loaded, shown or global until its first use, which takes it and runs
// the load once; the End of the program destroys one never used.
void TestForm::preparedFormIsTakenByFirstUse() {
    testsupport::EventLogScope log;
    FrmOne* prepared = prepare<FrmOne>();
    QVERIFY(prepared);
    // Preparing twice returns the same instance rather than a second one.
    QCOMPARE(prepare<FrmOne>(), prepared);
    QVERIFY(isPrepared<FrmOne>());
    QVERIFY(!isLoaded<FrmOne>());
    QVERIFY(!prepared->isVisible());
    QCOMPARE(gLoads, 0);
    QVERIFY(EventLog::entries().isEmpty());

    FrmOne& loaded = form<FrmOne>();
    QCOMPARE(&loaded, prepared);
    QVERIFY(!isPrepared<FrmOne>());
    QCOMPARE(gLoads, 1);
    QVERIFY(gSameInsideLoad);
    QVERIFY(!prepare<FrmOne>()); // nothing is prepared while the form is loaded
    XP_COMPARE_LOG(EventLog::entries(), QStringList{"FrmOne.Load"});

    loaded.unload();
    // After the unload, prepare makes a fresh instance; endAll destroys it without running its
    // load, so gLoads stays 1.
    QPointer<FrmOne> unused = prepare<FrmOne>();
    QVERIFY(unused && unused != prepared);
    Form::endAll();
    QVERIFY(!unused);
    QVERIFY(!isPrepared<FrmOne>());
    QCOMPARE(gLoads, 1);
}

void TestForm::unloadCanBeCancelled() {
    FrmOne& one = form<FrmOne>();
    gCancelUnload = true;
    // With gCancelUnload set, formUnload reports cancel, and the form stays loaded and is still
    // the one form<FrmOne>() returns.
    one.unload();
    QVERIFY(isLoaded<FrmOne>());
    QCOMPARE(&form<FrmOne>(), &one);
}

void TestForm::unloadInsideOwnHandler() {
    FrmOne& one = form<FrmOne>();
    QPointer<FrmOne> watch = &one;
    bool ranToEnd = false;
    // The handler unloads its own form and then keeps using the form and its strip; deletion is
    // deferred, so both exist until the deferred deletes are sent below.
    one.strip->onClick = [&one, &ranToEnd] {
        one.unload();
        // The form's code goes on after its own unload, as it did in the toolkit.
        one.setCaption(QStringLiteral("still here"));
        one.strip->setCaption(QStringLiteral("still here"));
        ranToEnd = true;
    };
    one.show();
    QVERIFY(QTest::qWaitForWindowExposed(&one));
    QTest::mouseMove(one.windowHandle(), testsupport::inWindow(one.strip));
    QTest::mouseClick(one.windowHandle(), Qt::LeftButton, {}, testsupport::inWindow(one.strip));
    QVERIFY(ranToEnd);
    QVERIFY(!isLoaded<FrmOne>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
}

void TestForm::closingUnloads() {
    FrmOne& one = form<FrmOne>();
    one.show();
    one.close();
    QVERIFY(!isLoaded<FrmOne>());
}

void TestForm::geometryKeepsTwips_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("whole pixels") << 1500.0 << 750.0 << QPoint(100, 50);
    QTest::newRow("half pixels go to even") << 7.5 << 22.5 << QPoint(0, 2);
    QTest::newRow("fractions of a twip") << 100.25 << 14.9 << QPoint(7, 1);
    QTest::newRow("negative, off screen") << -1.0 << -3000.0 << QPoint(0, -200);
}

void TestForm::geometryKeepsTwips() {
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QPoint, pixels);
    FrmOne& one = form<FrmOne>();
    one.move(left, top, 4500.0, 3000.0);
    QCOMPARE(one.Left(), left);
    QCOMPARE(one.Top(), top);
    QCOMPARE(one.Width(), 4500.0);
    QCOMPARE(one.pos(), pixels);
    QCOMPARE(one.size(), QSize(300, 200));
    QCOMPARE(one.ScaleWidth(), 4500.0);
    // A negative width is refused, so the stored width stays 4500.
    one.setWidth(-15);
    QCOMPARE(one.Width(), 4500.0); // refused
}

void TestForm::maximisedTakesAvailableGeometry() {
    FrmOne& one = form<FrmOne>();
    one.move(1500, 1500, 6000, 4500);
    one.show();
    // Window state 2 maximises and 0 restores, as the checks that follow show.
    one.setWindowState(2);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(one.geometry(), available);
    QCOMPARE(one.Width(), pixelsToTwips(available.width()));
    QCOMPARE(one.Height(), pixelsToTwips(available.height()));
    one.setLeft(3000); // refused while maximised
    QCOMPARE(one.Left(), pixelsToTwips(available.x()));
    one.setWindowState(0);
    // Restoring brings back the twips set before maximising: 1500, 1500, 6000 and 4500 twips are
    // 100, 100, 400 and 300 pixels.
    QCOMPARE(one.Left(), 1500.0);
    QCOMPARE(one.geometry(), QRect(100, 100, 400, 300));
}

void TestForm::topmostKeepsVisibilityAndGeometry() {
    FrmOne& one = form<FrmOne>();
    one.move(1500, 750, 6000, 4500);
    one.show();
    QVERIFY(QTest::qWaitForWindowExposed(&one));
    one.setTopmost(true);
    QVERIFY(one.isVisible());
    QVERIFY(one.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(one.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Topmost also makes the window frameless, yet the pixel geometry and Left set before are
    // kept.
    QVERIFY(one.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(one.geometry(), QRect(100, 50, 400, 300));
    QCOMPARE(one.Left(), 1500.0);
    one.setTopmost(false);
    QVERIFY(one.isVisible());
    QVERIFY(!(one.windowFlags() & Qt::WindowStaysOnTopHint));
}

void TestForm::centreOnScreen() {
    FrmOne& one = form<FrmOne>();
    one.move(0, 0, 6000, 4500);
    one.centreOnScreen();
    // The screen size and the expected position are both in twips.
    QCOMPARE(one.Left(), (Form::screenWidth() - 6000) / 2);
    QCOMPARE(one.Top(), (Form::screenHeight() - 4500) / 2);
}

void TestForm::pictureSetAndCleared() {
    FrmOne& one = form<FrmOne>();
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    one.setPicture(picture);
    QCOMPARE(one.Picture().size(), QSize(10, 10));
    QVERIFY(one.mask().isEmpty()); // an opaque picture cuts nothing
    one.setPicture(QPixmap());
    QVERIFY(one.Picture().isNull());

    // A skin with a transparent corner cuts just that corner out of the window, which is larger.
    one.move(0, 0, 300, 300); // 20 x 20 pixels
    QImage skin(10, 10, QImage::Format_ARGB32);
    skin.fill(Qt::blue);
    skin.setPixel(0, 0, qRgba(0, 0, 0, 0));
    one.setPicture(QPixmap::fromImage(skin));
    // Only the skin's transparent pixel (0, 0) is cut. (1, 0) stays, so the 10 × 10 skin is not
    // stretched over the 20 × 20 window, and (15, 15), beyond the skin, stays too.
    QVERIFY(!one.mask().contains(QPoint(0, 0)));
    QVERIFY(one.mask().contains(QPoint(1, 0)));
    QVERIFY(one.mask().contains(QPoint(15, 15)));
    one.setPicture(QPixmap());
    QVERIFY(one.mask().isEmpty());
}

// The outer form is shown modally from a timer tick; while it is up, a tick of another timer shows
// the inner one modally. An independent clock keeps ticking under both, and each modal call returns
// when its form goes (the inner one hidden, the outer one unloaded).
void TestForm::modalNestingUnderRunningTimers() {
    QStringList order;
    int clockTicks = 0, outerTicks = 0, innerTicks = 0, clockAtInner = 0;
    // All four timers are disabled and given an interval of 1 before any handler is attached, so
    // none fires until it is enabled below.
    Timer starter(qApp, QStringLiteral("TimerStart"));
    Timer clock(qApp, QStringLiteral("TimerClock"));
    Timer outerTimer(qApp, QStringLiteral("TimerOuter"));
    Timer innerTimer(qApp, QStringLiteral("TimerInner"));
    for (Timer* timer : {&starter, &clock, &outerTimer, &innerTimer}) {
        timer->setEnabled(false);
        timer->setInterval(1);
    }
    clock.onTimer = [&] { ++clockTicks; };
    // The starter disables itself first so that it runs once, then enables the outer timer, which
    // must keep ticking while the outer form's showModal waits.
    starter.onTimer = [&] {
        starter.setEnabled(false);
        outerTimer.setEnabled(true);
        order << "outer shown";
        form<FrmOuter>().showModal();
        order << "outer returned";
    };
    outerTimer.onTimer = [&] {
        // The third outer tick opens the inner form modally, and a later tick unloads the outer
        // form, ending the first showModal. The expected log puts "outer unloaded" after "inner
        // returned", so no outer tick may run while the earlier outer handler is still inside the
        // inner showModal.
        if (++outerTicks == 3) {
            order << "inner shown";
            clockAtInner = clockTicks;
            innerTimer.setEnabled(true);
            form<FrmInner>().showModal();
            order << "inner returned";
            innerTimer.setEnabled(false);
        } else if (outerTicks > 3 && isLoaded<FrmOuter>()) {
            outerTimer.setEnabled(false);
            order << "outer unloaded";
            form<FrmOuter>().unload();
        }
    };
    innerTimer.onTimer = [&] {
        // Hiding the inner form, not unloading it, is what ends its showModal; the final checks
        // confirm it is still loaded.
        if (++innerTicks == 3) {
            order << QStringLiteral("clock ran under the inner form: %1").arg(clockTicks > clockAtInner ? "yes" : "no");
            form<FrmInner>().hide();
        }
    };
    clock.setEnabled(true);
    starter.setEnabled(true);
    // Waits up to 10 seconds of event processing for the outermost modal call to return.
    QTRY_VERIFY_WITH_TIMEOUT(order.contains("outer returned"), 10000);
    clock.setEnabled(false);
    XP_COMPARE_LOG(order, (QStringList{"outer shown", "inner shown", "clock ran under the inner form: yes",
                                       "inner returned", "outer unloaded", "outer returned"}));
    QVERIFY(!isLoaded<FrmOuter>());
    QVERIFY(isLoaded<FrmInner>()); // hidden, not unloaded
    QVERIFY(!form<FrmInner>().isVisible());
    QVERIFY(!form<FrmInner>().isShownModal());
}

void TestForm::showModalOfVisibleFormIsRefused() {
    FrmOne& one = form<FrmOne>();
    one.show();
    QTest::ignoreMessage(QtWarningMsg, "forms: FrmOne is shown already and cannot be shown modally");
    one.showModal(); // returns at once instead of waiting
    QVERIFY(!one.isShownModal());
}

void TestForm::dragStripMovesWindow() {
    FrmOne& one = form<FrmOne>();
    one.move(1500, 1500, 6000, 4500);
    bool returned = false;
    // Only a left press starts the drag, and returned shows that the handler ran to its end.
    one.strip->onMouseDown = [&one, &returned](int button, int, double, double) {
        if (button == 1)
            one.beginDrag();
        returned = true;
    };
    one.show();
    QVERIFY(QTest::qWaitForWindowExposed(&one));
    QWindow* window = one.windowHandle();
    const QPoint start = testsupport::inWindow(one.strip, QPoint(10, 10));
    QTest::mouseMove(window, start);
    // The move and release are queued to run when the event loop is idle and are set up before the
    // press, so they can arrive while the press is still being handled.
    testsupport::whenIdle([window, start] {
        QTest::mouseMove(window, start + QPoint(30, 20));
        QTest::mouseRelease(window, Qt::LeftButton, {}, start);
    });
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QVERIFY(returned);
    // The pointer moved 30 pixels right and 20 down, so the form moves 450 twips right and 300
    // twips down.
    QCOMPARE(one.Left(), 1500.0 + 30 * 15);
    QCOMPARE(one.Top(), 1500.0 + 20 * 15);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
