/*
 * Tests QlMsgBox::ask and the FrmQLMSGBOX form it shows. setNextAnswer makes ask return an answer
 * without loading the form, while still recording the call in shown(). A real ask clears
 * gMsgResult, shows the box modally and returns 1 only for confirm and 0 for any other way out. It
 * stores the answer in gMsgResult and leaves the form unloaded. An ask made while a box is showing
 * answers 0 at once. The tests also cover layout at two scales, pixels of the skin and prompt
 * wrapping. init and cleanup both call QlMsgBox::clear so recorded state stays within one test.
 */
#include "FormsTestSupport.h"
#include "TestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "shell/FrmQLMSGBOX.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QScreen>

using shell::FrmQLMSGBOX;
using shell::QlMsgBox;

namespace {

const QString kTitle = QStringLiteral("清除标志题");
const QString kPrompt = QStringLiteral("\r\n\r\n您确实要清除全部标志题吗？");

FrmQLMSGBOX* shownBox() {
    // Null when no modal widget is up or when it is of another type.
    return qobject_cast<FrmQLMSGBOX*>(QApplication::activeModalWidget());
}

// A failed expectation must not leave a modal loop waiting for ever.
void closeStray() {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

// Clicks a widget through its window, as the user would.
void click(QWidget* widget, QPoint offset = {}) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = testsupport::inWindow(widget) + offset;
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

// The box's pictures come from the sample program folder: its strips have four frames of the
// buttons' size and its icons are 48 pixels square.
QString sampleBank() {
    return testsupport::sampleAppDir() + QStringLiteral("/xptk/");
}

} // namespace

class TestFrmQLMSGBOX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void seamAnswersWithoutShowing_data();
    void seamAnswersWithoutShowing();
    void answers_data();
    void answers();
    void layout_data();
    void layout();
    void askingUnderAShownBoxAnswersNo();
    void looksFinished_data();
    void looksFinished();
    void promptEndsInNoShortLine_data();
    void promptEndsInNoShortLine();
};

void TestFrmQLMSGBOX::initTestCase() {
    forms::installFontSubstitutes();
    // The buttons' hover watchdogs must not depend on where the test machine's pointer is.
    shell::qlvtButton::setPointerProbe([](const shell::qlvtButton&) { return false; });
}

void TestFrmQLMSGBOX::init() {
    shell::gScaleX = shell::gScaleY = 1.0;
    shell::gDataPath = sampleBank();
    shell::gInfo = {};
    shell::gInfo[0] = QStringLiteral("全域");
    shell::gInfo[9] = QStringLiteral("练习系统");
    shell::gModuleName = QStringLiteral("Windows XP");
    QlMsgBox::clear();
}

void TestFrmQLMSGBOX::cleanup() {
    QlMsgBox::clear();
    testsupport::disposeForms();
}

void TestFrmQLMSGBOX::seamAnswersWithoutShowing_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("icon");
    QTest::newRow("confirmed question") << 1 << int(QlMsgBox::Icon::Question);
    QTest::newRow("cancelled question") << 0 << int(QlMsgBox::Icon::Question);
    QTest::newRow("acknowledged notice") << 0 << int(QlMsgBox::Icon::Notice);
}

void TestFrmQLMSGBOX::seamAnswersWithoutShowing() {
    QFETCH(int, answer);
    QFETCH(int, icon);
    // Set to 7 so that the comparison proves ask overwrote it with the answer.
    shell::gMsgResult = 7;
    QlMsgBox::setNextAnswer(answer);
    QCOMPARE(QlMsgBox::ask(kTitle, kPrompt, QlMsgBox::Icon(icon)), answer);
    QCOMPARE(shell::gMsgResult, answer);
    QVERIFY(!forms::isLoaded<FrmQLMSGBOX>());
    // With a seam answer, the form is never loaded, but the call is still recorded once with its
    // title, prompt and icon.
    QCOMPARE(QlMsgBox::shown().size(), 1);
    QCOMPARE(QlMsgBox::shown()[0].title, kTitle);
    QCOMPARE(QlMsgBox::shown()[0].prompt, kPrompt);
    QCOMPARE(int(QlMsgBox::shown()[0].icon), icon);
}

void TestFrmQLMSGBOX::answers_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm gives 1") << "confirm" << 1;
    QTest::newRow("cancel gives 0") << "cancel" << 0;
    QTest::newRow("close button gives 0") << "close" << 0;
    QTest::newRow("closing the window gives 0") << "window" << 0;
    QTest::newRow("confirm released outside, then cancel, gives 0") << "slip" << 0;
    QTest::newRow("Escape and Enter do not answer; cancel gives 0") << "keys" << 0;
}

void TestFrmQLMSGBOX::answers() {
    QFETCH(QString, action);
    QFETCH(int, result);
    shell::gMsgResult = 7;
    QString title, prompt;
    QSize picture;
    // cleared is set from gMsgResult inside the callback, and the 7 set above proves that ask
    // reset it to 0 before showing the box.
    bool cleared = false, stayedOpen = true;
    testsupport::whenIdle([&] {
        FrmQLMSGBOX* box = shownBox();
        if (!box)
            return closeStray();
        cleared = shell::gMsgResult == 0;
        title = box->LblTitle->Caption();
        prompt = box->LblPrompt->Caption();
        picture = box->Image1->Picture().size();
        QWindow* window = box->windowHandle();
        // slip presses confirm, drags 100 pixels left and releases outside it; keys sends Escape
        // and Return. Neither may answer: stayedOpen checks that the same box is still shown, and
        // then cancel ends the loop.
        if (action == QLatin1String("slip") || action == QLatin1String("keys")) {
            if (action == QLatin1String("slip")) {
                const QPoint confirm = testsupport::inWindow(box->LblClick[1]);
                QTest::mouseMove(window, confirm);
                QTest::mousePress(window, Qt::LeftButton, {}, confirm);
                QTest::mouseMove(window, confirm + QPoint(-100, 0));
                QTest::mouseRelease(window, Qt::LeftButton, {}, confirm + QPoint(-100, 0));
            } else {
                QTest::keyClick(window, Qt::Key_Escape);
                QTest::keyClick(window, Qt::Key_Return);
            }
            stayedOpen = shownBox() == box;
            action = QStringLiteral("cancel");
        }
        // LblClick(1) confirms, LblClick(0) cancels and LblClick(3) is the close button;
        // LblClick(2) is hidden.
        if (action == QLatin1String("confirm"))
            click(box->LblClick[1]);
        else if (action == QLatin1String("cancel"))
            click(box->LblClick[0]);
        else if (action == QLatin1String("close"))
            click(box->LblClick[3]);
        else
            box->close();
    });
    QCOMPARE(QlMsgBox::ask(kTitle, kPrompt, QlMsgBox::Icon::Question), result);
    QCOMPARE(shell::gMsgResult, result);
    QVERIFY(cleared); // before the box showed
    QVERIFY(stayedOpen);
    QCOMPARE(title, kTitle);
    QCOMPARE(prompt, kPrompt);
    // The icon picture is 48 x 48 pixels.
    QCOMPARE(picture, QSize(48, 48));
    // The box is gone: the next question builds a new one.
    QVERIFY(!forms::isLoaded<FrmQLMSGBOX>());
}

void TestFrmQLMSGBOX::layout_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("factors of 0.8") << 0.8;
}

void TestFrmQLMSGBOX::layout() {
    QFETCH(double, scale);
    shell::gScaleX = shell::gScaleY = scale;
    FrmQLMSGBOX& box = forms::form<FrmQLMSGBOX>();
    // 5550 x 3750 twips, which at scale 1 is 370 x 250 pixels.
    QCOMPARE(box.Width(), 5550 * scale);
    QCOMPARE(box.Height(), 3750 * scale);
    QCOMPARE(box.Caption(), QStringLiteral("全域练习系统——Windows XP模块"));
    QVERIFY(box.Topmost());
    QVERIFY(!box.Picture().isNull());
    QCOMPARE(box.Left(), (forms::Form::screenWidth() - box.Width()) / 2);
    QCOMPARE(box.Top(), (forms::Form::screenHeight() - box.Height()) / 2);
    // The close button keeps 420 twips from the right edge.
    QCOMPARE(box.LblClick[3]->Left(), box.Width() - 420 * scale);
    // Confirm at 2460 twips is 164 pixels and cancel at 3960 is 264 pixels at scale 1.
    QCOMPARE(box.LblClick[1]->Left(), 2460 * scale);
    QCOMPARE(box.LblClick[0]->Left(), 3960 * scale);
    QVERIFY(!box.LblClick[2]->Visible());
    for (int i = 0; i <= 3; ++i)
        QCOMPARE(box.LblClick[i]->Picture().isNull(), false);
    QCOMPARE(box.LblPrompt->Width(), 4080 * scale);
    QCOMPARE(box.LblPrompt->FontSize(), 10 * scale);
    QCOMPARE(box.LblTitle->ForeColor(), QColor(Qt::white));
}

void TestFrmQLMSGBOX::askingUnderAShownBoxAnswersNo() {
    int inner = -1;
    QString titleAfter;
    testsupport::whenIdle([&] {
        FrmQLMSGBOX* box = shownBox();
        if (!box)
            return closeStray();
        // Asked while the outer box is modal: it returns 0 at once and leaves the outer box's
        // title unchanged.
        inner = QlMsgBox::ask(QStringLiteral("删除试卷"), QStringLiteral("删除？"));
        titleAfter = box->LblTitle->Caption();
        click(box->LblClick[1]);
    });
    // The outer ask still gets the 1 from the confirm click made after the inner ask.
    QCOMPARE(QlMsgBox::ask(kTitle, kPrompt), 1);
    QCOMPARE(inner, 0);
    QCOMPARE(titleAfter, kTitle); // the shown box is left as it was
}

void TestFrmQLMSGBOX::looksFinished_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("question") << int(QlMsgBox::Icon::Question)
                              << QStringLiteral("\r\n\r\n\r\n您确实要退出学习软件吗？");
    QTest::newRow("notice") << int(QlMsgBox::Icon::Notice)
                            << QStringLiteral("\r\n\r\n本单元的题目已全部学完，\r\n请选择其它单元继续学习。");
}

// The box as the user sees it: the skin, the buttons' first frames in their places, the icon. Set
// XP_SHELL_SHOTS to a folder to keep the pictures for a look.
void TestFrmQLMSGBOX::looksFinished() {
    QFETCH(int, icon);
    QFETCH(QString, prompt);
    QImage shot;
    const QString folder = qEnvironmentVariable("XP_SHELL_SHOTS");
    testsupport::whenIdle([&] {
        FrmQLMSGBOX* seen = shownBox();
        if (!seen)
            return closeStray();
        shot = seen->grab().toImage();
        // The whole screen is grabbed only when a folder is set and the box has been exposed.
        if (!folder.isEmpty() && QTest::qWaitForWindowExposed(seen))
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                folder + QStringLiteral("/shellwin-screen-%1.png").arg(QTest::currentDataTag()));
        click(seen->LblClick[0]);
    });
    QlMsgBox::ask(QStringLiteral("退出系统"), prompt, QlMsgBox::Icon(icon));
    QCOMPARE(shot.size(), QSize(370, 250));
    const QImage confirm = QImage(sampleBank() + QStringLiteral("l20001.mxy"));
    const QImage close = QImage(sampleBank() + QStringLiteral("l20003.mxy"));
    // Confirm sits at 164 pixels; its pixel at (45, 8) must equal that of the sample strip's first
    // frame.
    QCOMPARE(shot.pixel(164 + 45, 192 + 8), confirm.pixel(45, 8));
    // The close button sits at 370 - 420 / 15 = 342 pixels, 6 pixels down.
    QCOMPARE(shot.pixel(342 + 11, 6 + 11), close.pixel(11, 11));
    if (!folder.isEmpty())
        shot.save(folder + QStringLiteral("/shellwin-msgbox-%1.png").arg(QTest::currentDataTag()));
}

void TestFrmQLMSGBOX::promptEndsInNoShortLine_data() {
    QTest::addColumn<QString>("prompt");
    QTest::newRow("no wrong questions") << QStringLiteral(
        "\r\n\r\n\r\n你可能是还没有做本套试题，或者上次得分为0。\r\n请点“开始考试”做本套试题。");
    QTest::newRow("one line") << QStringLiteral("\r\n\r\n\r\n您确实要退出学习软件吗？");
}

// A wrapped line never ends its paragraph with one or two characters ("0。" alone): every line of
// ink is at least three characters wide.
void TestFrmQLMSGBOX::promptEndsInNoShortLine() {
    QFETCH(QString, prompt);
    FrmQLMSGBOX& box = forms::form<FrmQLMSGBOX>();
    box.LblPrompt->setCaption(prompt);
    // Converted to ARGB32 so that alpha and grey can be read the same way whatever format the grab
    // uses.
    const QImage image = box.LblPrompt->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // A pixel counts as ink when it is mostly opaque (alpha above 128) and dark (grey below 160).
    const auto inkAt = [&image](int x, int y) {
        const QRgb pixel = image.pixel(x, y);
        return qAlpha(pixel) > 128 && qGray(pixel) < 160;
    };
    // The width of one CJK character; a line must be wider than two of them.
    const int character = QFontMetrics(box.LblPrompt->font()).horizontalAdvance(QStringLiteral("中"));
    int lines = 0;
    // Each band of consecutive rows with ink is one line of text. Its leftmost and rightmost ink
    // give the line's width.
    for (int y = 0; y < image.height();) {
        int first = INT_MAX, last = INT_MIN, bottom = y;
        for (; bottom < image.height(); ++bottom) {
            bool any = false;
            for (int x = 0; x < image.width(); ++x) {
                if (inkAt(x, bottom)) {
                    any = true;
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
            if (!any)
                break;
        }
        // Only a band with at least one inked row counts as a line, so blank rows are skipped
        // without a check.
        if (bottom > y) {
            ++lines;
            QVERIFY2(last - first + 1 > 2 * character,
                     qPrintable(QStringLiteral("line %1 is %2 pixels wide").arg(lines).arg(last - first + 1)));
        }
        // Steps past the blank row that ended the band; a band reaching the bottom ends the loop.
        y = bottom + 1;
    }
    // The prompt must draw at least one line.
    QVERIFY(lines >= 1);
}

QTEST_MAIN(TestFrmQLMSGBOX)
#include "tst_frmqlmsgbox.moc"
