/*
 * Drives a qlvtButton on a host form with real mouse events and hand-fired watchdog ticks. It
 * checks which strip frame the button shows, where its caption sits, which events it raises and
 * when its timer runs. init gives each case a fresh 90 by 30 pixel button with a four-frame colour
 * strip and an hour-long timer interval. The run helper turns short steps such as "press in" or
 * "tick away" into mouse moves, presses, enable changes or ticks. It keeps m_pointerOver in step,
 * so the probe installed in initTestCase answers as the real pointer lies.
 */
#include "FormsTestSupport.h"

#include "forms/ControlArray.h"
#include "forms/EventLog.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QPainter>
#include <QWindow>

#include <memory>

using shell::qlvtButton;
using Frame = qlvtButton::Frame;

namespace {

// At 15 twips per pixel, 1350 by 450 twips is exactly one strip frame, so frame n lies at -n * kW
// within the strip.
constexpr double kW = 1350, kH = 450; // the dialogs' push-button size in twips: 90 x 30 pixels

// A strip of four frames, each filled with its own colour.
QPixmap strip(int frames, const QList<QColor>& colours) {
    // Frames sit side by side, 90 by 30 pixels each, with frame i starting at x = 90 * i.
    QPixmap pixmap(90 * frames, 30);
    QPainter p(&pixmap);
    for (int i = 0; i < frames; ++i)
        p.fillRect(90 * i, 0, 90, 30, colours.value(i));
    return pixmap;
}
// The strip order is Normal, Hover, Pressed, Disabled, and each frame has its own colour, so a
// grab of the button tells which frame shows.
const QList<QColor> kFrameColours{Qt::green, Qt::yellow, Qt::blue, Qt::gray};

} // namespace

class TestQlvtButton : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionOffset_data();
    void captionOffset();
    void captionFollowsPress_data();
    void captionFollowsPress();
    void states_data();
    void states();
    void watchdogRunsFromCreation();
    void resizeKeepsStripOffset();
    void faceShowsFrameOrBackground_data();
    void faceShowsFrameOrBackground();
    void captionDrawnOverTheFace_data();
    void captionDrawnOverTheFace();
    void controlArrayElements();
    void hiddenButtonCentresAsSeen_data();
    void hiddenButtonCentresAsSeen();

private:
    // Plays one step of the small step language used by the data rows.
    void run(const QString& step);

    // The host for each case; it is reset in cleanup, so every case starts with a new form and
    // button.
    std::unique_ptr<forms::Form> m_host;
    qlvtButton* m_button = nullptr;
    QWindow* m_window = nullptr;
    // What the pointer probe answers. run sets it on every step, so a watchdog tick agrees with
    // the last mouse position.
    bool m_pointerOver = false;
    // Counted by the onClick handler set in init.
    int m_clicks = 0;
};

void TestQlvtButton::initTestCase() {
    forms::installFontSubstitutes();
    // The watchdog asks where the test's pointer is, so a tick that comes on its own agrees with one
    // fired by hand.
    qlvtButton::setPointerProbe([this](const qlvtButton&) { return m_pointerOver; });
}

void TestQlvtButton::init() {
    // At scale 1.0 a pixel is 15 twips, which kW, kH and the pixel checks assume;
    // captionFollowsPress changes the scale for its own rows.
    shell::gScaleX = shell::gScaleY = 1.0;
    m_host = std::make_unique<forms::Form>(QStringLiteral("FrmHost"));
    m_host->move(0, 0, 6000, 3000);
    m_button = new qlvtButton(m_host.get(), QStringLiteral("CmdGN"), 6);
    m_button->move(1500, 1500, kW, kH);
    m_button->setPicture(strip(4, kFrameColours));
    // Ticks come only from fire() in these tests.
    m_button->Timer1()->setInterval(3600 * 1000);
    m_button->onClick = [this] { ++m_clicks; };
    m_pointerOver = false;
    m_clicks = 0;
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // Mouse events go to the host's window, at points worked out from where the button lies in it.
    m_window = m_host->windowHandle();
    // Start every case from a pointer away from the button: Qt drops a move to where it already is.
    QTest::mouseMove(m_window, QPoint(5, 5));
}

void TestQlvtButton::cleanup() {
    m_host.reset();
    testsupport::disposeForms();
}

// offset is (face - caption) / 2, rounded half to even, then cut toward zero to a multiple of 15
// twips. For example, (225 - 180) / 2 = 22.5 rounds to 22, which is cut to 15.
void TestQlvtButton::captionOffset_data() {
    QTest::addColumn<double>("face");
    QTest::addColumn<double>("caption");
    QTest::addColumn<double>("offset");
    QTest::newRow("157.5 goes to 158 and is cut to 150") << 495.0 << 180.0 << 150.0;
    QTest::newRow("wider caption: -22.5 goes to -22 and is cut to -15") << 300.0 << 345.0 << -15.0;
    QTest::newRow("7.5 goes to the even 8, less than a pixel") << 195.0 << 180.0 << 0.0;
    QTest::newRow("22.5 goes to the even 22, one pixel") << 225.0 << 180.0 << 15.0;
    QTest::newRow("whole pixels stay") << 1350.0 << 180.0 << 585.0;
    QTest::newRow("caption as wide as the face") << 450.0 << 450.0 << 0.0;
}

void TestQlvtButton::captionOffset() {
    QFETCH(double, face);
    QFETCH(double, caption);
    QFETCH(double, offset);
    QCOMPARE(qlvtButton::captionOffset(face, caption), offset);
}

void TestQlvtButton::captionFollowsPress_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("idle") << 1.0 << false;
    QTest::newRow("pressed sinks one pixel") << 1.0 << true;
    QTest::newRow("pressed at 120 dpi factors sinks 12 twips") << 0.8 << true;
}

// A pressed caption moves down and right by one pixel, which is 15 twips times the scale: 15 at
// 1.0 and 12 at 0.8. When idle, it sits at the centring offset on both axes.
void TestQlvtButton::captionFollowsPress() {
    QFETCH(double, scale);
    QFETCH(bool, pressed);
    shell::gScaleX = shell::gScaleY = scale;
    m_button->setCaption(QStringLiteral("显示图片"));
    const forms::Label& caption = *m_button->LblCaption();
    // A width above 0 makes sure the offset checks work on a caption that was really measured.
    QVERIFY(caption.Width() > 0);
    QCOMPARE(caption.ForeColor(), QColor(Qt::white));
    if (pressed)
        run(QStringLiteral("press in"));
    const double sink = pressed ? 15 * scale : 0;
    QCOMPARE(caption.Left(), qlvtButton::captionOffset(kW, caption.Width()) + sink);
    QCOMPARE(caption.Top(), qlvtButton::captionOffset(kH, caption.Height()) + sink);
}

// A step is a verb (move, press, release, dclick, tick, disable or enable), then a place, then an
// optional "right" for the right button. "in" means the button's centre; anything else means host
// point 20,20. A tick moves no mouse. It only sets what the probe answers, where "in" and "over"
// both mean over the button, and then fires the timer.
void TestQlvtButton::run(const QString& step) {
    const QStringList words = step.split(u' ');
    const QString verb = words.value(0);
    const bool in = words.value(1) == QLatin1String("in");
    // "out" is a point of the host away from the button. Moves go a little off the centre, so a
    // move after a press at the centre is a real move.
    const QPoint offset = verb == QLatin1String("move") ? QPoint(3, 2) : QPoint();
    const QPoint at = (in ? testsupport::inWindow(m_button) : QPoint(20, 20)) + offset;
    const Qt::MouseButton button = words.value(2) == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton;
    if (verb == QLatin1String("tick")) {
        m_pointerOver = in || words.value(1) == QLatin1String("over");
        m_button->Timer1()->fire();
        return;
    }
    if (verb == QLatin1String("disable") || verb == QLatin1String("enable")) {
        m_button->setEnabled(verb == QLatin1String("enable"));
        return;
    }
    // Each mouse step first moves to its point, so a press or release lands where the probe says
    // the pointer is.
    m_pointerOver = in;
    QTest::mouseMove(m_window, at);
    if (verb == QLatin1String("press"))
        QTest::mousePress(m_window, button, {}, at);
    else if (verb == QLatin1String("release"))
        QTest::mouseRelease(m_window, button, {}, at);
    else if (verb == QLatin1String("dclick"))
        QTest::mouseDClick(m_window, button, {}, at);
    else if (verb != QLatin1String("move"))
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
}

// Each row plays its steps on a fresh button. It gives the frame expected afterwards, whether the
// watchdog timer should be running and how many clicks onClick should have seen.
void TestQlvtButton::states_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("frame");
    QTest::addColumn<bool>("watchdog");
    QTest::addColumn<int>("clicks");

    const auto row = [](const char* name, QStringList steps, Frame frame, bool watchdog, int clicks) {
        QTest::newRow(name) << steps << int(frame) << watchdog << clicks;
    };
    row("idle after creation", {}, Frame::Normal, true, 0);
    row("move over shows hover", {"move in"}, Frame::Hover, true, 0);
    row("watchdog keeps hover while the pointer rests", {"move in", "tick over", "tick over"}, Frame::Hover, true, 0);
    // Moving out alone does not leave Hover. A tick with the pointer away does, and that tick also
    // stops the watchdog.
    row("watchdog leaves hover when the pointer is gone", {"move in", "move out", "tick away"}, Frame::Normal, false,
        0);
    row("watchdog stops on an idle button", {"tick away"}, Frame::Normal, false, 0);
    row("press shows pressed", {"press in"}, Frame::Pressed, true, 0);
    // A release over the button clicks, goes back to Normal and stops the watchdog; the next move
    // over it starts Hover and the watchdog again.
    row("release inside clicks", {"press in", "release in"}, Frame::Normal, false, 1);
    row("right after a click the normal frame shows", {"press in", "release in", "tick over"}, Frame::Normal, false, 1);
    row("the next move shows hover again", {"press in", "release in", "move in"}, Frame::Hover, true, 1);
    row("held and dragged off shows normal", {"press in", "move out"}, Frame::Normal, true, 0);
    row("held and back over shows pressed", {"press in", "move out", "move in"}, Frame::Pressed, true, 0);
    row("release outside does not click", {"press in", "move out", "release out"}, Frame::Normal, false, 0);
    // A tick with the pointer away drops a press to Normal, yet a later release over the button
    // still clicks.
    row("watchdog resets a press whose pointer left", {"press in", "tick away"}, Frame::Normal, false, 0);
    row("a press still clicks when released over it after a reset", {"press in", "tick away", "release in"},
        Frame::Normal, false, 1);
    row("right press does not press", {"press in right"}, Frame::Hover, true, 0);
    row("right press and release do not click", {"press in right", "release in right"}, Frame::Hover, true, 0);
    row("double-click is two clicks", {"dclick in"}, Frame::Normal, false, 2);
    row("disabled shows the fourth frame", {"move in", "disable"}, Frame::Disabled, true, 0);
    row("disabled takes no press", {"disable", "press in", "release in"}, Frame::Disabled, true, 0);
    row("watchdog leaves a disabled button alone", {"disable", "tick away"}, Frame::Disabled, false, 0);
    row("enabling shows normal", {"move in", "disable", "enable"}, Frame::Normal, true, 0);
    // Disabling while the button is held cancels the press, so the release after enabling it again
    // does not click.
    row("disabling while held cancels the press", {"press in", "disable", "enable", "release in"}, Frame::Normal, true,
        0);
}

void TestQlvtButton::states() {
    QFETCH(QStringList, steps);
    QFETCH(int, frame);
    QFETCH(bool, watchdog);
    QFETCH(int, clicks);
    testsupport::EventLogScope log;
    for (const QString& step : steps)
        run(step);
    QCOMPARE(int(m_button->frame()), frame);
    // The strip image is shifted left by one frame width per frame index and never moves
    // vertically.
    QCOMPARE(m_button->ImgBack()->Left(), -frame * kW);
    QCOMPARE(m_button->ImgBack()->Top(), 0.0);
    QCOMPARE(m_button->Timer1()->isRunning(), watchdog);
    QCOMPARE(m_clicks, clicks);
    // The button raises Click and nothing else of the mouse.
    const QStringList events = forms::EventLog::entries().filter(QStringLiteral("CmdGN(6)."));
    QCOMPARE(events.filter(QStringLiteral(".Click")).size(), clicks);
    QCOMPARE(events.filter(QStringLiteral(".Mouse")).size(), 0);
}

// A button made without an index starts its watchdog at interval 100 at once. One tick with the
// pointer away (m_pointerOver is false after init) stops it, and the log names the button without
// an index.
void TestQlvtButton::watchdogRunsFromCreation() {
    qlvtButton fresh(m_host.get(), QStringLiteral("Image2"));
    QCOMPARE(fresh.Timer1()->Interval(), 100);
    QVERIFY(fresh.Timer1()->isRunning());
    testsupport::EventLogScope log;
    fresh.Timer1()->fire();
    QVERIFY(!fresh.Timer1()->isRunning());
    QCOMPARE(forms::EventLog::entries(), QStringList{QStringLiteral("Image2.Timer1.Timer")});
}

// Disabled shows frame 3, so the strip stays at -3 * 1350 twips even after the width drops to 900.
// The caption is centred again on the new width.
void TestQlvtButton::resizeKeepsStripOffset() {
    m_button->setCaption(QStringLiteral("确定"));
    m_button->setEnabled(false);
    m_button->setWidth(900);
    QCOMPARE(m_button->ImgBack()->Left(), -3 * kW);
    QCOMPARE(m_button->LblCaption()->Left(), qlvtButton::captionOffset(900, m_button->LblCaption()->Width()));
}

// The pixels at (5,5) and (84,24) lie near opposite corners of the 90 by 30 face. With a two-frame
// strip, the pressed frame 2 has nothing to show, so the button's background colour shows instead.
void TestQlvtButton::faceShowsFrameOrBackground_data() {
    QTest::addColumn<int>("stripFrames");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QColor>("face");
    QTest::newRow("normal frame") << 4 << QStringList{} << QColor(Qt::green);
    QTest::newRow("hover frame") << 4 << QStringList{"move in"} << QColor(Qt::yellow);
    QTest::newRow("pressed frame") << 4 << QStringList{"press in"} << QColor(Qt::blue);
    QTest::newRow("disabled frame") << 4 << QStringList{"disable"} << QColor(Qt::gray);
    QTest::newRow("a frame beyond a short strip shows the background")
        << 2 << QStringList{"press in"} << QColor(255, 128, 255);
}

void TestQlvtButton::faceShowsFrameOrBackground() {
    QFETCH(int, stripFrames);
    QFETCH(QStringList, steps);
    QFETCH(QColor, face);
    m_button->setPicture(strip(stripFrames, kFrameColours));
    for (const QString& step : steps)
        run(step);
    const QImage shown = m_button->grab().toImage();
    QCOMPARE(shown.size(), QSize(90, 30));
    QCOMPARE(QColor(shown.pixel(5, 5)), face);
    QCOMPARE(QColor(shown.pixel(84, 24)), face);
}

void TestQlvtButton::captionDrawnOverTheFace_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("sink");
    QTest::newRow("idle") << QStringList{} << 0;
    QTest::newRow("pressed") << QStringList{"press in"} << 1;
}

// The white caption lies in the middle of the face, one pixel lower right while pressed. Set
// XP_SHELL_SHOTS to a folder to keep the pictures for a look.
void TestQlvtButton::captionDrawnOverTheFace() {
    QFETCH(QStringList, steps);
    QFETCH(int, sink);
    m_button->setPicture(strip(4, {Qt::darkBlue, Qt::darkBlue, Qt::darkBlue, Qt::darkBlue}));
    m_button->setCaption(QStringLiteral("显示图片"));
    for (const QString& step : steps)
        run(step);
    const QImage shot = m_button->grab().toImage();
    // On the dark blue face only the white caption has grey above 160; ink becomes the bounding
    // box of those pixels.
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) > 160)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    const forms::Label& caption = *m_button->LblCaption();
    // Dividing the label's twip offset by 15 and truncating gives its pixel place in the grab,
    // plus one pixel when pressed. The ink must fall inside that box, and its centre must be
    // within 2 pixels of x = 45 + sink, the middle of the 90-pixel face.
    const int left = int(qlvtButton::captionOffset(kW, caption.Width()) / 15) + sink;
    const int top = int(qlvtButton::captionOffset(kH, caption.Height()) / 15) + sink;
    QVERIFY2(
        QRect(left, top, caption.width(), caption.height()).contains(ink),
        qPrintable(QStringLiteral("ink at %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    QVERIFY(qAbs(ink.center().x() - (45 + sink)) <= 2);
    const QString folder = qEnvironmentVariable("XP_SHELL_SHOTS");
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/shellwin-button-%1.png").arg(QTest::currentDataTag()));
}

void TestQlvtButton::controlArrayElements() {
    forms::ControlArray<qlvtButton> buttons(QStringLiteral("ClickBotn"));
    // Element 0 is made by create. load(3) then copies it as a hidden element with the same width
    // and the whole four-frame strip, 360 by 30 pixels.
    buttons.create(0, m_host.get()).move(300, 300, kW, kH);
    buttons[0]->setPicture(strip(4, kFrameColours));
    qlvtButton* loaded = buttons.load(3);
    QVERIFY(loaded);
    QVERIFY(!loaded->Visible());
    QCOMPARE(loaded->Width(), kW);
    QCOMPARE(loaded->Picture().size(), QSize(360, 30));
    // The copy gets the same hour-long interval as in init, so no tick comes in the middle of a
    // click.
    loaded->Timer1()->setInterval(3600 * 1000);
    loaded->move(300, 1500);
    loaded->show();
    QList<int> clicked;
    buttons.onClick = [&](int index) { clicked.append(index); };
    // mouseClick does not go through run, so the probe is set to "over" by hand.
    m_pointerOver = true;
    QTest::mouseClick(m_window, Qt::LeftButton, {}, testsupport::inWindow(loaded));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, testsupport::inWindow(buttons[0]));
    // Each click reaches the array's onClick with the index of the element that was clicked,
    // element 3 first and then 0.
    QCOMPARE(clicked, (QList<int>{3, 0}));
}

// A button behind a hidden page centres its caption when it shows; whatever was done to it
// meanwhile, the caption ends where it lies on a button set up in sight.
void TestQlvtButton::hiddenButtonCentresAsSeen_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a caption") << QStringList{"caption 1.Windows XP 基本操作"};
    QTest::newRow("a caption, then a new size") << QStringList{"caption 1-10单元", "size 2700 525"};
    QTest::newRow("the same look again") << QStringList{"caption 1-10单元", "size 1185 555", "font 9"};
    QTest::newRow("a new look is not centred") << QStringList{"caption 1-10单元", "font 20"};
    QTest::newRow("bold, then a caption") << QStringList{"bold", "caption 冲刺试卷一"};
    QTest::newRow("disabled") << QStringList{"caption 11-15单元", "disable", "caption"};
    QTest::newRow("a new element") << QStringList{"caption 删除试卷", "size 900 375", "copy"};
}

void TestQlvtButton::hiddenButtonCentresAsSeen() {
    QFETCH(QStringList, steps);
    // build plays the same steps on a new form. "caption" sets the text after the first space,
    // which is empty for a bare "caption". "size" moves the button with a new width and height.
    // "font" and "bold" change the font, and "disable" disables the button. "copy" loads element 1
    // and shows it, and build then returns that element.
    const auto build = [&steps](forms::Form& form, shell::qlvtButtonArray& buttons) {
        form.move(0, 0, 9000, 6000);
        qlvtButton* button = &buttons.create(0, &form);
        button->move(300, 300, kW, kH);
        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            if (words[0] == "caption")
                button->setCaption(step.section(u' ', 1));
            else if (words[0] == "size")
                button->move(300, 300, words[1].toDouble(), words[2].toDouble());
            else if (words[0] == "font")
                button->setFontSize(words[1].toDouble());
            else if (words[0] == "bold")
                button->setFontBold(true);
            else if (words[0] == "disable")
                button->setEnabled(false);
            else if (words[0] == "copy") {
                button = buttons.load(1);
                button->setVisible(true);
            }
        }
        return button;
    };
    // The caption's own widget, as it lies (the accessor would centre a pending caption first).
    const auto captionPlace = [](const qlvtButton* button) {
        return button->findChild<forms::Label*>(QStringLiteral("LblCaption"))->geometry();
    };
    // seen is shown before its button is built, so every step is applied in sight; its caption
    // gives the reference place in pixels.
    forms::Form seen(QStringLiteral("FrmSeen"));
    seen.show();
    shell::qlvtButtonArray seenButtons(QStringLiteral("ClickBotn"));
    const qlvtButton* seenButton = build(seen, seenButtons);

    // shown is built while hidden and only then shown, and its caption must end in the same place.
    forms::Form shown(QStringLiteral("FrmShown"));
    shell::qlvtButtonArray shownButtons(QStringLiteral("ClickBotn"));
    const qlvtButton* shownButton = build(shown, shownButtons);
    shown.show();
    QCOMPARE(captionPlace(shownButton), captionPlace(seenButton));

    // hidden is never shown. LblCaption() centres the pending caption, so its twip geometry must
    // equal the reference converted from pixels.
    forms::Form hidden(QStringLiteral("FrmHidden"));
    shell::qlvtButtonArray hiddenButtons(QStringLiteral("ClickBotn"));
    const qlvtButton* hiddenButton = build(hidden, hiddenButtons);
    const forms::Label& caption = *hiddenButton->LblCaption();
    QCOMPARE(QRectF(caption.Left(), caption.Top(), caption.Width(), caption.Height()),
             QRectF(forms::pixelsToTwips(captionPlace(seenButton).x()),
                    forms::pixelsToTwips(captionPlace(seenButton).y()),
                    forms::pixelsToTwips(captionPlace(seenButton).width()),
                    forms::pixelsToTwips(captionPlace(seenButton).height())));
}

QTEST_MAIN(TestQlvtButton)
#include "tst_qlvtbutton.moc"
