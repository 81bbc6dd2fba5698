/*
 * Tests the About form. Its captions come from gInfo, the module and software names, the program
 * folder and the gHomeBankVersionCaption hook, and its layout is in design twips scaled by
 * gScaleX/gScaleY. The tests also check which labels react to clicks, that both close buttons
 * unload the modal form, that missing pictures still leave the texts, and how the box looks on
 * screen. init sets every global the form reads, and cleanup clears the hook and the folder and
 * disposes the forms, so forms::form builds a fresh About form in each test.
 */
#include "FakeLauncher.h"
#include "FormsTestSupport.h"
#include "TestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "platform/System.h"
#include "shell/FrmAbout.h"
#include "shell/Globals.h"
#include "shell/HomeLink.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWindow>

using shell::FrmAbout;

namespace {

// Returned by the hook that init installs; Label1(0) must show this text unchanged.
const QString kBankLine = QStringLiteral("题库版本：V202405201630");
// A long path with non-ASCII characters: it exercises word wrapping in looksFinished and the
// conversion to a local-file URL in labelClicks.
const QString kFolder = QStringLiteral("/home/学员/全域岗位人员电脑应用技能测评练习系统/WindowsXP模块练习");

QString sampleBank() {
    return testsupport::sampleAppDir() + QStringLiteral("/xptk/");
}

// Closes whatever modal widget is up, so that a failed expectation inside whenIdle does not leave
// showModal waiting.
void closeStray() {
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

// Moves the pointer before clicking, at the widget's point mapped into its window, so that the
// click goes through the window's own event handling.
void click(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = testsupport::inWindow(widget);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

} // namespace

class TestFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void texts_data();
    void texts();
    void layout_data();
    void layout();
    void labelClicks_data();
    void labelClicks();
    void closeButtons_data();
    void closeButtons();
    void missingPicturesLeaveTheTexts();
    void looksFinished();
};

void TestFrmAbout::initTestCase() {
    forms::installFontSubstitutes();
    // Hover state must not depend on where the real pointer is, so the probe always reports it as
    // outside.
    shell::qlvtButton::setPointerProbe([](const shell::qlvtButton&) { return false; });
}

void TestFrmAbout::init() {
    shell::gScaleX = shell::gScaleY = 1.0;
    shell::gDataPath = sampleBank();
    shell::gInfo = {};
    shell::gInfo[0] = QStringLiteral("全域");
    shell::gInfo[9] = QStringLiteral("岗位人员电脑应用技能测评练习系统");
    shell::gInfo[7] = QStringLiteral("技术支持：全域教育软件工作室");
    shell::gModuleName = QStringLiteral("Windows XP");
    shell::gSoftName = QStringLiteral("Windows XP 操作练习");
    // The form reads its bank line through this callable; cleanup resets it to nullptr.
    shell::gHomeBankVersionCaption = [] { return kBankLine; };
    platform::setProgramFolder(kFolder);
}

void TestFrmAbout::cleanup() {
    shell::gHomeBankVersionCaption = nullptr;
    platform::setProgramFolder({});
    testsupport::disposeForms();
}

void TestFrmAbout::texts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    // Label1(5) is not checked here.
    QTest::newRow("bank version from the home form") << 0 << kBankLine;
    QTest::newRow("product title") << 1 << QStringLiteral("全域岗位人员电脑应用技能测评练习系统");
    QTest::newRow("title on the band") << 2 << QStringLiteral("全域岗位人员电脑应用技能测评练习系统");
    QTest::newRow("program folder") << 3 << QStringLiteral("系统工作目录: ") + kFolder;
    // The software name is shown after a "── " prefix.
    QTest::newRow("software name") << 4 << QStringLiteral("── Windows XP 操作练习");
    QTest::newRow("maker line") << 6 << QStringLiteral("技术支持：全域教育软件工作室");
}

void TestFrmAbout::texts() {
    QFETCH(int, index);
    QFETCH(QString, text);
    FrmAbout& about = forms::form<FrmAbout>();
    QVERIFY(about.Label1[index]);
    QCOMPARE(about.Label1[index]->Caption(), text);
    // The window caption is gInfo[0] + gInfo[9] + "——" + module name + "模块".
    QCOMPARE(about.Caption(), QStringLiteral("全域岗位人员电脑应用技能测评练习系统——Windows XP模块"));
}

void TestFrmAbout::layout_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("factors of 0.8") << 0.8;
}

void TestFrmAbout::layout() {
    QFETCH(double, scale);
    shell::gScaleX = shell::gScaleY = scale;
    FrmAbout& about = forms::form<FrmAbout>();
    // The design size is 6300 x 4200 twips, so at 0.8 the form is 5040 x 3360.
    QCOMPARE(about.Width(), 6300 * scale);
    QCOMPARE(about.Height(), 4200 * scale);
    QVERIFY(about.Topmost());
    // The form is centred horizontally on the screen.
    QCOMPARE(about.Left(), (forms::Form::screenWidth() - about.Width()) / 2);
    // The close button keeps 420 scaled twips from the right edge: at 1.0 it sits at 5880.
    QCOMPARE(about.LblClick[0]->Left(), about.Width() - 420 * scale);
    QCOMPARE(about.LblClick[1]->Left(), 4680 * scale);
    for (int i : {0, 3, 4, 6})
        QCOMPARE(about.Label1[i]->Left(), 480 * scale);
    QCOMPARE(about.Label1[3]->Width(), 5490 * scale);
    QCOMPARE(about.Label1[3]->Height(), 540 * scale);
    QCOMPARE(about.Label1[4]->FontSize(), 12 * scale);
    QVERIFY(about.Label1[4]->FontBold());
    // Line1(3) is offset 15 scaled twips right and down from Line1(4).
    QCOMPARE(about.Line1[3]->X1(), about.Line1[4]->X1() + 15 * scale);
    QCOMPARE(about.Line1[3]->Y2(), about.Line1[4]->Y2() + 15 * scale);
    QCOMPARE(about.Line1[4]->X2(), 5760 * scale);
}

void TestFrmAbout::labelClicks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("opens");
    QTest::newRow("the folder line opens the folder") << "Label1(3)" << true;
    QTest::newRow("the product title does nothing") << "Label1(1)" << false;
    QTest::newRow("the bank version does nothing") << "Label1(0)" << false;
    QTest::newRow("a right press on the drag strip does nothing") << "lblMove" << false;
}

void TestFrmAbout::labelClicks() {
    QFETCH(QString, target);
    QFETCH(bool, opens);
    testsupport::FakeLauncher launcher;
    FrmAbout& about = forms::form<FrmAbout>();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    if (target == QLatin1String("lblMove")) {
        // A right press 20 pixels into lblMove, sent through the window like the other clicks.
        const QPoint at = testsupport::inWindow(about.lblMove, QPoint(20, 20));
        QTest::mouseClick(about.windowHandle(), Qt::RightButton, {}, at);
    } else {
        // "Label1(3)".mid(7, 1) gives "3", so index 3.
        click(about.Label1[target.mid(7, 1).toInt()]);
    }
    // No label click closes the form.
    QVERIFY(forms::isLoaded<FrmAbout>());
    // Only the folder line opens anything: the launcher receives the local-file URL of kFolder.
    const QList<QUrl> expected = opens ? QList<QUrl>{QUrl::fromLocalFile(kFolder)} : QList<QUrl>{};
    QCOMPARE(launcher.opened, expected);
}

void TestFrmAbout::closeButtons_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("close button at the top right") << 0;
    QTest::newRow("确定") << 1;
}

void TestFrmAbout::closeButtons() {
    QFETCH(int, index);
    bool shownModal = false;
    // Runs once the modal loop is idle. A modal widget of another kind is closed, so showModal
    // still returns.
    testsupport::whenIdle([&] {
        auto* about = qobject_cast<FrmAbout*>(QApplication::activeModalWidget());
        if (!about)
            return closeStray();
        shownModal = true;
        click(about->LblClick[index]);
    });
    // Blocks until the form closes; by then the callback has clicked the button.
    forms::form<FrmAbout>().showModal();
    QVERIFY(shownModal);
    QVERIFY(!forms::isLoaded<FrmAbout>());
}

void TestFrmAbout::missingPicturesLeaveTheTexts() {
    QTemporaryDir empty;
    // An empty temporary folder as the data path, so none of the form's pictures are found.
    shell::gDataPath = empty.path() + u'/';
    FrmAbout& about = forms::form<FrmAbout>();
    QVERIFY(about.Picture().isNull());
    QVERIFY(about.ImgLogo1->Picture().isNull());
    QCOMPARE(about.Label1[0]->Caption(), kBankLine);
    // The maker line is still laid out with a positive width.
    QVERIFY(about.Label1[6]->Width() > 0);
}

// The box as the user sees it. Set XP_SHELL_SHOTS to a folder to keep the picture for a look.
void TestFrmAbout::looksFinished() {
    FrmAbout& about = forms::form<FrmAbout>();
    about.show();
    // At scale 1 and 15 twips per pixel, 6300 x 4200 twips is 420 x 280 pixels.
    const QImage shot = about.grab().toImage();
    QCOMPARE(shot.size(), QSize(420, 280));
    const QImage confirm(sampleBank() + QStringLiteral("l20001.mxy"));
    // 确定 sits at LblClick(1).Left = 4680 twips, which is 312 pixels; its pixel at (45, 8) must
    // match the same pixel of the sample strip.
    QCOMPARE(shot.pixel(312 + 45, 232 + 8), confirm.pixel(45, 8));
    // The folder line stays inside its two-line box.
    const forms::Label& folder = *about.Label1[3];
    // The 1 << 20 height lets only the width limit the wrapping, and the resulting height is then
    // compared with the label's box.
    const QRect box(0, 0, folder.width(), 1 << 20);
    const QRect needed = folder.fontMetrics().boundingRect(box, Qt::TextWordWrap, folder.Caption());
    QVERIFY2(needed.width() <= folder.width() && needed.height() <= folder.height(),
             qPrintable(QStringLiteral("folder text needs %1 x %2").arg(needed.width()).arg(needed.height())));
    const QString folderPath = qEnvironmentVariable("XP_SHELL_SHOTS");
    if (!folderPath.isEmpty())
        shot.save(folderPath + QStringLiteral("/shellwin-about.png"));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
