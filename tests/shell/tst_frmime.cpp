/*
 * Tests the input-method dialog. On loading, it reads ksdata/288890.mxy under a temporary program
 * folder; a nonzero number ticks Check1, sets gUseIme and rewrites the file as "1". Each later
 * click writes the file and switches gUseIme at once. A failed write records error 75 under
 * "imeoption" without stopping the switch. Every way of closing the dialog unloads it and calls
 * gRestoreQuestionBar once. init builds a new folder and counts the hook's calls, and cleanup
 * disposes the forms before removing the hook and the folder.
 */
#include "FormsTestSupport.h"
#include "TempProgramFolder.h"
#include "TestSupport.h"

#include "forms/CheckBox.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "platform/TextFile.h"
#include "shell/BarLink.h"
#include "shell/FrmIME.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QDir>

#include <memory>

using shell::FrmIME;

namespace {

// Relative to the temporary program folder.
const QString kOptionFile = QStringLiteral("ksdata/288890.mxy");
// Marks "no file", both as a data-row input and as optionFile's answer.
const QString kNoFile = QStringLiteral("<none>");

QString sampleBank() {
    return testsupport::sampleAppDir() + QStringLiteral("/xptk/");
}

} // namespace

class TestFrmIME : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingReadsTheOption_data();
    void openingReadsTheOption();
    void clicksStoreTheOption();
    void unwritableFileStillSwitches();
    void closeWays_data();
    void closeWays();
    void layout();
    void looksFinished();

private:
    // The option file's lines, or kNoFile.
    QStringList optionFile() const {
        // readAll gives an empty optional when the file cannot be read, so a missing file compares
        // as {kNoFile}.
        return platform::TextFile::readAll(m_folder->file(kOptionFile)).value_or(QStringList{kNoFile});
    }

    // Recreated in init and reset in cleanup, which deletes the folder, so no option file survives
    // into the next test.
    std::unique_ptr<testsupport::TempProgramFolder> m_folder;
    int m_restored = 0;
};

void TestFrmIME::initTestCase() {
    forms::installFontSubstitutes();
    shell::qlvtButton::setPointerProbe([](const shell::qlvtButton&) { return false; });
}

void TestFrmIME::init() {
    shell::gScaleX = shell::gScaleY = 1.0;
    shell::gDataPath = sampleBank();
    shell::gInfo = {};
    shell::gInfo[0] = QStringLiteral("全域");
    shell::gInfo[9] = QStringLiteral("岗位人员电脑应用技能测评练习系统");
    shell::gModuleName = QStringLiteral("Windows XP");
    shell::gErrProcName.clear();
    shell::gErrNumber = 0;
    m_folder = std::make_unique<testsupport::TempProgramFolder>();
    // Creates ksdata, so the folder exists while the option file itself does not.
    m_folder->write(QStringLiteral("ksdata/.keep"), {});
    m_restored = 0;
    // Counts the calls, so closeWays can require exactly one and clicksStoreTheOption none.
    shell::gRestoreQuestionBar = [this] { ++m_restored; };
}

void TestFrmIME::cleanup() {
    testsupport::disposeForms();
    shell::gRestoreQuestionBar = nullptr;
    shell::gUseIme = false;
    m_folder.reset();
}

void TestFrmIME::openingReadsTheOption_data() {
    QTest::addColumn<QString>("line"); // first line of the file; kNoFile: no file
    QTest::addColumn<bool>("useImeBefore");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("fileAfter");
    QTest::addColumn<bool>("useImeAfter");

    // " 1" and "01" read as nonzero, so the box is ticked and the file is rewritten as "1". When
    // the value reads as 0, neither the file nor gUseIme changes, as the "0" and "abc" rows show.
    // A missing file is not created.
    QTest::newRow("1 ticks the box and is written again") << "1" << false << true << "1" << true;
    QTest::newRow("0 leaves the box and the running option") << "0" << true << false << "0" << true;
    QTest::newRow("a blank before the 1 counts as 1, as at the home form") << " 1" << false << true << "1" << true;
    QTest::newRow("a leading zero counts as 1, as at the home form") << "01" << false << true << "1" << true;
    QTest::newRow("letters count as 0") << "abc" << false << false << "abc" << false;
    QTest::newRow("a missing file leaves the box clear and the running option")
        << kNoFile << true << false << kNoFile << true;
}

void TestFrmIME::openingReadsTheOption() {
    QFETCH(QString, line);
    QFETCH(bool, useImeBefore);
    QFETCH(bool, ticked);
    QFETCH(QString, fileAfter);
    QFETCH(bool, useImeAfter);
    // Only real rows write a file; the kNoFile row leaves it absent.
    if (line != kNoFile)
        m_folder->write(kOptionFile, {line});
    shell::gUseIme = useImeBefore;

    FrmIME& dialog = forms::form<FrmIME>();
    QCOMPARE(dialog.Check1->Value(), ticked ? 1 : 0);
    QCOMPARE(optionFile(), QStringList{fileAfter});
    QCOMPARE(shell::gUseIme, useImeAfter);
}

void TestFrmIME::clicksStoreTheOption() {
    m_folder->write(kOptionFile, {QStringLiteral("0")});
    FrmIME& dialog = forms::form<FrmIME>();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // From a stored "0", the first click ticks the box, writes "1" and sets gUseIme.
    testsupport::clickThrough(dialog.Check1);
    QCOMPARE(dialog.Check1->Value(), 1);
    QCOMPARE(optionFile(), QStringList{"1"});
    QVERIFY(shell::gUseIme);

    testsupport::clickThrough(dialog.Check1);
    QCOMPARE(optionFile(), QStringList{"0"});
    QVERIFY(!shell::gUseIme);
    // Each click takes effect at once; the dialog stays open.
    QVERIFY(forms::isLoaded<FrmIME>());
    // Clicks neither call the restore hook nor report an error.
    QCOMPARE(m_restored, 0);
    QCOMPARE(shell::gErrNumber, 0);
}

void TestFrmIME::unwritableFileStillSwitches() {
    // A records "folder" that is a file: nothing can be written under it.
    QVERIFY(QDir(m_folder->file(QStringLiteral("ksdata"))).removeRecursively());
    m_folder->write(QStringLiteral("ksdata"), {QStringLiteral("not a folder")});
    FrmIME& dialog = forms::form<FrmIME>();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    testsupport::clickThrough(dialog.Check1);
    QVERIFY(shell::gUseIme);
    QCOMPARE(shell::gErrProcName, QStringLiteral("imeoption"));
    // The failed write is reported with number 75 under "imeoption", yet gUseIme has switched and
    // the dialog stays loaded.
    QCOMPARE(shell::gErrNumber, 75);
    QVERIFY(forms::isLoaded<FrmIME>());
}

void TestFrmIME::closeWays_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("close button at the top right") << "LblClick(0)";
    QTest::newRow("确定") << "LblClick(1)";
    QTest::newRow("closed by the window system") << "close";
}

void TestFrmIME::closeWays() {
    QFETCH(QString, way);
    bool shownModal = false;
    testsupport::whenIdle([&] {
        auto* dialog = qobject_cast<FrmIME*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shownModal = true;
        if (way == u"close")
            dialog->close();
        else
            testsupport::clickThrough(dialog->LblClick[way.mid(9, 1).toInt()]);
    });
    forms::form<FrmIME>().showModal();
    QVERIFY(shownModal);
    QVERIFY(!forms::isLoaded<FrmIME>());
    // Each way of closing calls the restore hook exactly once.
    QCOMPARE(m_restored, 1);
}

void TestFrmIME::layout() {
    shell::gScaleX = shell::gScaleY = 0.8;
    FrmIME& dialog = forms::form<FrmIME>();
    // 6300 x 4200 design twips at 0.8 give 5040 x 3360. Unlike the About form, this dialog is not
    // topmost.
    QCOMPARE(dialog.Width(), 6300 * 0.8);
    QCOMPARE(dialog.Height(), 4200 * 0.8);
    QVERIFY(!dialog.Topmost());
    QCOMPARE(dialog.Left(), (forms::Form::screenWidth() - dialog.Width()) / 2);
    QCOMPARE(dialog.Caption(), QStringLiteral("全域岗位人员电脑应用技能测评练习系统——Windows XP模块"));
    QCOMPARE(dialog.LblClick[0]->Left(), dialog.Width() - 420 * 0.8);
    // 确定 is at 4620 twips here, against 4680 on the About form.
    QCOMPARE(dialog.LblClick[1]->Left(), 4620 * 0.8);
    QCOMPARE(dialog.Check1->Left(), 2400 * 0.8);
    QCOMPARE(dialog.Check1->Top(), 2520 * 0.8);
    QCOMPARE(dialog.Check1->FontSize(), 9 * 0.8);
    QCOMPARE(dialog.Label1[0]->Width(), 4695 * 0.8);
    QCOMPARE(dialog.Label1[2]->FontSize(), 10 * 0.8);
    QCOMPARE(dialog.ImgLogo1->Left(), 120 * 0.8);
}

// The dialog as the user sees it. Set XP_SHELL_SHOTS to a folder to keep the picture for a look.
void TestFrmIME::looksFinished() {
    FrmIME& dialog = forms::form<FrmIME>();
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    // init resets the scale to 1, so 6300 x 4200 twips is 420 x 280 pixels.
    QCOMPARE(shot.size(), QSize(420, 280));
    const QImage confirm(sampleBank() + QStringLiteral("l20001.mxy"));
    // 4620 twips / 15 is 308 pixels; the pixel at (45, 8) of 确定 must match the sample strip.
    QCOMPARE(shot.pixel(308 + 45, 232 + 8), confirm.pixel(45, 8));
    QCOMPARE(dialog.Label1[2]->Caption(), QStringLiteral("输入法调用提示"));
    QCOMPARE(dialog.Check1->Caption(), QStringLiteral("调用输入法"));
    // The check box lies on the dialog's body in the body's colour: beyond its text no patch of
    // another colour shows.
    const QRect check = dialog.Check1->geometry();
    // A point 2 pixels inside the box's top-right corner must show the form's background picture
    // unchanged.
    const QPoint beyondText(check.right() - 2, check.top() + 2);
    QCOMPARE(QColor(shot.pixel(beyondText)), QColor(dialog.Picture().toImage().pixel(beyondText)));
    // The explanation names the ways to switch by hand and fits its box.
    const forms::Label& text = *dialog.Label1[0];
    for (const char* hint : {"Ctrl+Shift", "Ctrl+空格", "输入法图标"})
        QVERIFY2(text.Caption().contains(QString::fromUtf8(hint)), hint);
    // A tall box lets only the width limit wrapping, and only the height is checked against the
    // label.
    const QRect box(0, 0, text.width(), 1 << 20);
    const QRect needed = text.fontMetrics().boundingRect(box, Qt::TextWordWrap, text.Caption());
    QVERIFY2(needed.height() <= text.height(),
             qPrintable(QStringLiteral("the text needs %1 x %2").arg(needed.width()).arg(needed.height())));
    const QString folderPath = qEnvironmentVariable("XP_SHELL_SHOTS");
    if (!folderPath.isEmpty())
        shot.save(folderPath + QStringLiteral("/shellwin-ime.png"));
}

QTEST_MAIN(TestFrmIME)
#include "tst_frmime.moc"
