/*
 * Checks msgBox in two ways. With answers queued on MsgBoxSeam, no box is shown, the queued
 * answers come back in order and each call is recorded. With no answer queued, a real QMessageBox
 * appears, and a callback queued through testsupport::whenIdle reads its buttons and presses one.
 * cleanup clears the seam and the application title so no test leaks them into the next.
 */
#include "FormsTestSupport.h"

#include "forms/MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

using namespace forms;

class TestMsgBox : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void seamAnswersAndRecords();
    void shownBox_data();
    void shownBox();
};

void TestMsgBox::cleanup() {
    MsgBoxSeam::clear();
    setAppTitle({});
}

void TestMsgBox::seamAnswersAndRecords() {
    setAppTitle(QStringLiteral("练习系统"));
    // Answers are used in the order queued: the first call gets vbYes, the second vbNo.
    MsgBoxSeam::setNextAnswer(vbYes);
    MsgBoxSeam::setNextAnswer(vbNo);
    QCOMPARE(msgBox(QStringLiteral("您确实要退出学习软件吗？"), vbYesNo + vbQuestion), int(vbYes));
    QCOMPARE(msgBox(QStringLiteral("第二个"), vbYesNo, QStringLiteral("系统提示")), int(vbNo));
    const auto boxes = MsgBoxSeam::shown();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].prompt, QStringLiteral("您确实要退出学习软件吗？"));
    // The recorded flags are the combined value passed, vbYesNo + vbQuestion.
    QCOMPARE(boxes[0].flags, 36);
    QCOMPARE(boxes[0].title, QStringLiteral("练习系统")); // the application title by default
    QCOMPARE(boxes[1].title, QStringLiteral("系统提示"));
}

// A box that is really shown: the row presses a button by its text, or closes the box with Esc.
void TestMsgBox::shownBox_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << int(vbOKOnly + vbInformation) << QStringList{"确定"} << "确定" << int(vbOK);
    // Esc on a box with only OK still answers vbOK.
    QTest::newRow("OK box closed with Esc") << int(vbOKOnly) << QStringList{"确定"} << "Esc" << int(vbOK);
    QTest::newRow("Cancel of OK/Cancel") << int(vbOKCancel) << QStringList{"确定", "取消"} << "取消" << int(vbCancel);
    QTest::newRow("Esc cancels") << int(vbYesNoCancel) << QStringList{"是(&Y)", "否(&N)", "取消"} << "Esc"
                                 << int(vbCancel);
    QTest::newRow("No") << int(vbYesNo + vbExclamation) << QStringList{"是(&Y)", "否(&N)"} << "否(&N)" << int(vbNo);
    // vbDefaultButton2 changes the default button, not which buttons appear or their order.
    QTest::newRow("Yes") << int(vbYesNo + vbDefaultButton2) << QStringList{"是(&Y)", "否(&N)"} << "是(&Y)"
                         << int(vbYes);
}

void TestMsgBox::shownBox() {
    QFETCH(int, flags);
    QFETCH(QStringList, buttons);
    QFETCH(QString, press);
    QFETCH(int, answer);
    QStringList seen;
    testsupport::whenIdle([&seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Button texts are recorded in the order the box holds them, which the row's list pins.
        for (QAbstractButton* button : box->buttons())
            seen << button->text();
        if (press == QLatin1String("Esc")) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == press)
                button->click();
    });
    // No answer is queued on the seam, so this call shows the box and blocks until the callback
    // answers it.
    QCOMPARE(msgBox(QStringLiteral("提示"), flags, QStringLiteral("系统提示")), answer);
    QCOMPARE(seen, buttons);
}

QTEST_MAIN(TestMsgBox)
#include "tst_msgbox.moc"
