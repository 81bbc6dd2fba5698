/*
 * Checks the forms layer's controls against the property rules they copy: geometry kept in twips
 * and mapped to pixels at 15 twips per pixel, flags reported as set rather than as seen, lazy
 * label measuring, stacking, cursors, control arrays and list and check box events. Before each
 * test, init builds a fresh 9000 by 6000 twip form, and cleanup destroys it together with every
 * control created on it with new. Tests that feed real mouse input show the form through showForm
 * first. They then read the EventLog inside an EventLogScope and compare it with XP_COMPARE_LOG,
 * mostly with mouse moves filtered out.
 */
#include "FormsTestSupport.h"

#include "forms/CheckBox.h"
#include "forms/ControlArray.h"
#include "forms/EventLog.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Twips.h"

#include <QListWidget>
#include <QPointer>
#include <QWindow>

#include <memory>

using namespace forms;

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void geometryInTwips_data();
    void geometryInTwips();
    void visibleAndEnabledAreTheFlagsAsSet();
    void labelAutoSize();
    void hiddenLabelMeasuredAsSeen_data();
    void hiddenLabelMeasuredAsSeen();
    void imageSize_data();
    void imageSize();
    void graphicalControlsStayBehindWindowedOnes();
    void mousePointer_data();
    void mousePointer();
    void controlArray();
    void controlArrayHandlersGetTheIndex();
    void checkBox();
    void listBox();
    void listBoxMousePick();
    void drawingsNeverTakeTheMouse();

private:
    QWindow* showForm();
    // Owns the form; controls built with it as parent belong to it and die when cleanup resets
    // this pointer.
    std::unique_ptr<Form> m_form;
};

void TestControls::init() {
    m_form = std::make_unique<Form>(QStringLiteral("FrmTest"));
    // 9000 by 6000 twips is 600 by 400 pixels.
    m_form->move(0, 0, 9000, 6000);
}

void TestControls::cleanup() {
    m_form.reset();
}

// Returns nullptr when the form never becomes active, so every caller QVERIFYs the result before
// sending mouse input.
QWindow* TestControls::showForm() {
    m_form->show();
    // Waiting for the activation keeps its focus change out of the logs.
    if (!QTest::qWaitForWindowActive(m_form.get()))
        return nullptr;
    return m_form->windowHandle();
}

void TestControls::geometryInTwips_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<QPoint>("pixels");
    // 15 twips make a pixel: 1500 and 300 twips land at 100 and 20 pixels.
    QTest::newRow("on the form") << "form" << 1500.0 << 300.0 << QPoint(100, 20);
    // 22.5 and 37.5 twips are 1.5 and 2.5 pixels, and both round to the even 2.
    QTest::newRow("half pixels go to even") << "form" << 22.5 << 37.5 << QPoint(2, 2);
    // -1 twip is about -0.07 pixels, which rounds to 0.
    QTest::newRow("parked at -1") << "form" << -1.0 << -1.0 << QPoint(0, 0);
    QTest::newRow("parked far away") << "form" << 30000.0 << 30000.0 << QPoint(2000, 2000);
    QTest::newRow("in a picture box") << "box" << 150.0 << 0.0 << QPoint(10, 0);
    // The border of a bordered picture box shifts its contents by two pixels, so 10 and 0 become
    // 12 and 2.
    QTest::newRow("inside a picture box's border") << "bordered" << 150.0 << 0.0 << QPoint(12, 2);
    QTest::newRow("in a frame, from its corner") << "frame" << 150.0 << 0.0 << QPoint(10, 0);
}

void TestControls::geometryInTwips() {
    QFETCH(QString, container);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(QPoint, pixels);
    QWidget* parent = m_form.get();
    if (container == QLatin1String("frame")) {
        parent = new Frame(m_form.get(), QStringLiteral("Frame1"));
    } else if (container != QLatin1String("form")) {
        auto* box = new PictureBox(m_form.get(), QStringLiteral("Picture1"));
        box->setBorderStyle(container == QLatin1String("bordered") ? 1 : 0);
        parent = box;
    }
    auto* label = new Label(parent, QStringLiteral("Label1"));
    label->move(left, top, 1500, 450);
    QCOMPARE(label->Left(), left);
    QCOMPARE(label->Top(), top);
    QCOMPARE(label->Width(), 1500.0);
    QCOMPARE(label->Height(), 450.0);
    // The size of 1500 by 450 twips maps to 100 by 30 pixels at every position, whatever the
    // container.
    QCOMPARE(label->geometry(), QRect(pixels, QSize(100, 30)));
    label->setWidth(-1);
    QCOMPARE(label->Width(), 1500.0); // refused
}

// Visible and Enabled report each control's own flag, while Qt's isEnabled also reflects a
// disabled parent, as the last two checks show.
void TestControls::visibleAndEnabledAreTheFlagsAsSet() {
    auto* box = new PictureBox(m_form.get(), QStringLiteral("Picture1"));
    auto* label = new Label(box, QStringLiteral("Label1"));
    QVERIFY(!m_form->isVisible());
    QVERIFY(label->Visible()); // on a hidden form, still Visible
    label->setVisible(false);
    QVERIFY(!label->Visible());
    label->setVisible(true);
    box->setEnabled(false);
    QVERIFY(!box->Enabled());
    QVERIFY(label->Enabled()); // its own flag
    QVERIFY(!label->isEnabled());
}

void TestControls::labelAutoSize() {
    auto* label = new Label(m_form.get(), QStringLiteral("Label1"));
    label->move(0, 0, 3000, 300);
    label->setAutoSize(true);
    label->setFontSize(11);
    QCOMPARE(label->font().pixelSize(), 15); // 11 points at 96 dpi, rounded
    label->setCaption(QStringLiteral("正在启动"));
    const QFontMetrics metrics(label->font());
    // With AutoSize on, the width becomes the caption's advance and the height the font's line
    // height, both turned back into twips.
    QCOMPARE(label->Width(), pixelsToTwips(metrics.horizontalAdvance(QStringLiteral("正在启动"))));
    QCOMPARE(label->Height(), pixelsToTwips(metrics.height()));
    const double shortWidth = label->Width();
    label->setCaption(QStringLiteral("正在启动软件，请稍候..."));
    QVERIFY(label->Width() > shortWidth);
    QCOMPARE(label->width(), twipsToPixels(label->Width()));

    // With WordWrap on, AutoSize keeps the width it is given and grows only the height, here to at
    // least two lines.
    label->setWordWrap(true);
    label->setWidth(shortWidth);
    label->setCaption(QStringLiteral("正在启动软件，请稍候..."));
    QCOMPARE(label->Width(), shortWidth);
    QVERIFY(label->Height() >= 2 * pixelsToTwips(metrics.height()));
}

// A label behind a hidden page measures its text only when its size is read or it shows; whatever
// was done to it meanwhile, it ends the size it has when built in sight.
void TestControls::hiddenLabelMeasuredAsSeen_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("a caption") << QStringList{"caption 正在启动软件"};
    QTest::newRow("captions and sizes") << QStringList{"caption 文件", "size 20", "bold 1", "caption 冲刺试卷一"};
    QTest::newRow("wrapped at the width fitted before")
        << QStringList{"caption 正在启动", "wrap 1", "caption 正在启动软件，请稍候..."};
    QTest::newRow("unwrapped again") << QStringList{"wrap 1", "caption 正在启动软件", "wrap 0"};
    QTest::newRow("a border after the text") << QStringList{"caption 最好成绩：    分", "border 1"};
    QTest::newRow("sizing stopped keeps the last fit")
        << QStringList{"caption 模拟试卷一", "auto 0", "caption 模拟试卷一二三四五六七八九十"};
    QTest::newRow("a width set after the text") << QStringList{"caption 删除试卷", "width 3000", "left 300"};
    QTest::newRow("a width set, then a new text") << QStringList{"caption 删除试卷", "width 3000", "caption 官方网站"};
    QTest::newRow("moved whole") << QStringList{"caption 删除试卷", "size 12", "move 150 300 450 600"};
    QTest::newRow("moved only") << QStringList{"caption 删除试卷", "left 450", "top 90", "caption 错题复习"};
}

void TestControls::hiddenLabelMeasuredAsSeen() {
    QFETCH(QStringList, steps);
    // Each step is a keyword and the text after its first space; section keeps everything after
    // that space, so captions with spaces survive and "move" splits into four numbers.
    const auto build = [&steps](Form& form, ControlArray<Label>& labels) {
        form.move(0, 0, 9000, 6000);
        Label& label = labels.create(0, &form);
        label.move(0, 0, 1500, 300);
        label.setAutoSize(true);
        for (const QString& step : steps) {
            const QString value = step.section(u' ', 1);
            const QStringList numbers = value.split(u' ');
            if (step.startsWith("caption"))
                label.setCaption(value);
            else if (step.startsWith("size"))
                label.setFontSize(value.toDouble());
            else if (step.startsWith("bold"))
                label.setFontBold(value == "1");
            else if (step.startsWith("wrap"))
                label.setWordWrap(value == "1");
            else if (step.startsWith("border"))
                label.setBorderStyle(value.toInt());
            else if (step.startsWith("auto"))
                label.setAutoSize(value == "1");
            else if (step.startsWith("width"))
                label.setWidth(value.toDouble());
            else if (step.startsWith("left"))
                label.setLeft(value.toDouble());
            else if (step.startsWith("top"))
                label.setTop(value.toDouble());
            else if (step.startsWith("move"))
                label.move(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(), numbers[3].toDouble());
        }
        return &label;
    };
    // The reference: this form shows before its label is built, so the label measures as each step
    // happens.
    Form seen(QStringLiteral("FrmSeen"));
    seen.show();
    ControlArray<Label> seenLabels(QStringLiteral("Label1"));
    const Label* seenLabel = build(seen, seenLabels);
    // The copy is loaded while the form is in sight, giving the size a hidden copy must end with.
    Label* seenCopy = seenLabels.load(1); // a new element takes the label's size
    seenCopy->setVisible(true);

    // Shown: the widget takes the size as it shows.
    Form shown(QStringLiteral("FrmShown"));
    ControlArray<Label> shownLabels(QStringLiteral("Label1"));
    // Built hidden and only then shown, so the label must reach the reference geometry when the
    // form appears.
    const Label* shownLabel = build(shown, shownLabels);
    shown.show();
    QCOMPARE(shownLabel->geometry(), seenLabel->geometry());

    // Read or copied while hidden.
    Form hidden(QStringLiteral("FrmHidden"));
    ControlArray<Label> hiddenLabels(QStringLiteral("Label1"));
    const Label* hiddenLabel = build(hidden, hiddenLabels);
    Label* hiddenCopy = hiddenLabels.load(1);
    // Reading Width and Height while hidden must already give the measured size, not the 1500 by
    // 300 set before the steps.
    QCOMPARE(hiddenLabel->Width(), seenLabel->Width());
    QCOMPARE(hiddenLabel->Height(), seenLabel->Height());
    hidden.show();
    hiddenCopy->setVisible(true);
    // A copy loaded while its form was hidden must still take the measured size of the label it
    // copies.
    QCOMPARE(hiddenCopy->geometry(), seenCopy->geometry());
}

void TestControls::imageSize_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    // Unstretched, the image takes the picture's 40 by 20 pixels; stretched, it keeps the 150
    // twips it was given, 10 pixels.
    QTest::newRow("size follows the picture") << false << QSize(40, 20);
    QTest::newRow("stretched picture keeps the size") << true << QSize(10, 10);
}

void TestControls::imageSize() {
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    auto* image = new Image(m_form.get(), QStringLiteral("Image1"));
    image->move(0, 0, 150, 150);
    image->setStretch(stretch);
    QPixmap picture(40, 20);
    picture.fill(Qt::blue);
    image->setPicture(picture);
    QCOMPARE(image->size(), size);
    // Width follows the widget: 40 pixels read back as 600 twips.
    QCOMPARE(image->Width(), pixelsToTwips(size.width()));
}

void TestControls::graphicalControlsStayBehindWindowedOnes() {
    auto* first = new PictureBox(m_form.get(), QStringLiteral("PicFirst"));
    first->move(0, 0, 1500, 1500);
    auto* second = new PictureBox(m_form.get(), QStringLiteral("PicSecond"));
    second->move(750, 750, 1500, 1500);
    auto* label = new Label(m_form.get(), QStringLiteral("Label1"));
    label->move(0, 0, 3000, 3000);
    // The first box covers pixels 0 to 100 and the second 50 to 150, so (75, 75) lies in both; the
    // label covers 0 to 200.
    const QPoint overlap(75, 75);
    QCOMPARE(m_form->childAt(QPoint(10, 10)), first); // the later label lies beneath
    // zOrder(0) brings the label to the front, yet it stays behind both picture boxes, as a
    // graphical control does.
    label->zOrder(0);
    QCOMPARE(m_form->childAt(QPoint(10, 10)), first);
    QCOMPARE(m_form->childAt(overlap), second);
    // zOrder(1) sends the second box to the back of the boxes, leaving the first on top where they
    // overlap.
    second->zOrder(1);
    QCOMPARE(m_form->childAt(overlap), first);
    QCOMPARE(m_form->childAt(QPoint(140, 140)), second); // still above the label
    // Only the label covers (190, 10), so it is found there.
    QCOMPARE(m_form->childAt(QPoint(190, 10)), label);
}

void TestControls::mousePointer_data() {
    QTest::addColumn<int>("pointer");
    QTest::addColumn<int>("shape"); // -1: no cursor of its own
    QTest::newRow("0 default") << 0 << -1;
    QTest::newRow("1 arrow") << 1 << int(Qt::ArrowCursor);
    QTest::newRow("2 cross") << 2 << int(Qt::CrossCursor);
    QTest::newRow("3 I-beam") << 3 << int(Qt::IBeamCursor);
    QTest::newRow("7 size N-S") << 7 << int(Qt::SizeVerCursor);
    QTest::newRow("11 hourglass") << 11 << int(Qt::WaitCursor);
    QTest::newRow("12 no drop") << 12 << int(Qt::ForbiddenCursor);
    QTest::newRow("15 size all") << 15 << int(Qt::SizeAllCursor);
    QTest::newRow("99 custom") << 99 << int(Qt::BitmapCursor);
    // A refused value leaves the pointer that was set before, the cross set up in the test.
    QTest::newRow("16 is refused") << 16 << int(Qt::CrossCursor);
    QTest::newRow("-1 is refused") << -1 << int(Qt::CrossCursor);
}

void TestControls::mousePointer() {
    QFETCH(int, pointer);
    QFETCH(int, shape);
    auto* label = new Label(m_form.get(), QStringLiteral("Label1"));
    // The cross goes first so that a refused value can be told from a reset, and the icon is ready
    // for 99.
    label->setMousePointer(2);
    QPixmap icon(32, 32);
    icon.fill(Qt::black);
    label->setMouseIcon(QCursor(icon, 5, 6));
    label->setMousePointer(pointer);
    if (shape < 0) {
        // Pointer 0 clears the control's own cursor instead of setting an arrow, so the cursor
        // comes from its parent.
        QVERIFY(!label->testAttribute(Qt::WA_SetCursor));
        return;
    }
    QCOMPARE(int(label->cursor().shape()), shape);
    if (shape == Qt::BitmapCursor)
        QCOMPARE(label->cursor().hotSpot(), QPoint(5, 6));
}

void TestControls::controlArray() {
    ControlArray<Label> labels(QStringLiteral("LblZHU"));
    QCOMPARE(labels.at(0), nullptr);
    QCOMPARE(labels[-1], nullptr);
    QCOMPARE(labels.load(1), nullptr); // nothing to copy from
    Label& model = labels.create(0, m_form.get());
    // Every property set on element 0 is what later loads copy.
    model.move(150, 300, 450, 600);
    model.setCaption(QStringLiteral("文件"));
    model.setFontSize(12);
    model.setToolTipText(QStringLiteral("返回"));

    Label* loaded = labels.load(3);
    QVERIFY(loaded);
    QCOMPARE(labels[3], loaded);
    QCOMPARE(loaded->Index(), 3);
    QCOMPARE(loaded->logName(), QStringLiteral("LblZHU(3)"));
    QCOMPARE(loaded->parentWidget(), m_form.get());
    QCOMPARE(loaded->Left(), 150.0);
    QCOMPARE(loaded->Height(), 600.0);
    QCOMPARE(loaded->Caption(), QStringLiteral("文件"));
    QCOMPARE(loaded->FontSize(), 12.0);
    QCOMPARE(loaded->ToolTipText(), QStringLiteral("返回"));
    QVERIFY(!loaded->Visible());       // new elements start hidden
    QCOMPARE(labels.load(3), nullptr); // loaded already
    QCOMPARE(labels.at(2), nullptr);   // gaps stay absent
    // Elements 0 and 3 exist, so the count is 2 while the bounds run from 0 to 3.
    QCOMPARE(labels.count(), 2);
    QCOMPARE(labels.lBound(), 0);
    QCOMPARE(labels.uBound(), 3);

    QVERIFY(!labels.unload(0)); // designed elements stay
    QVERIFY(!labels.unload(7));
    QPointer<Label> watch = loaded;
    QVERIFY(labels.unload(3));
    QCOMPARE(labels.at(3), nullptr); // forgotten at once
    // Unload deletes the element later; flushing the deferred deletes destroys it, which the
    // QPointer sees as null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watch);
    QVERIFY(labels.load(3)); // and can be loaded again
}

void TestControls::controlArrayHandlersGetTheIndex() {
    ControlArray<Label> labels(QStringLiteral("LblZHU"));
    labels.create(0, m_form.get()).move(0, 0, 1500, 1500);
    Label* element = labels.load(5);
    element->move(3000, 0, 1500, 1500);
    element->setVisible(true);
    QList<int> clicks;
    int downButton = 0;
    // Handlers set after elements exist still reach them, and each call carries the element's
    // index.
    labels.onClick = [&](int index) { clicks << index; }; // set after the elements exist
    labels.onMouseDown = [&](int index, int button, int, double, double) { downButton = index * 10 + button; };
    QWindow* window = showForm();
    QVERIFY(window);
    QTest::mouseMove(window, testsupport::inWindow(element));
    QTest::mouseClick(window, Qt::LeftButton, {}, testsupport::inWindow(element));
    labels.at(0)->raiseClick();
    // 5 comes from the real mouse click, 0 from raiseClick.
    QCOMPARE(clicks, (QList<int>{5, 0}));
    // The down handler encodes index times ten plus button: element 5 with the left button, 1,
    // gives 51.
    QCOMPARE(downButton, 51);
}

void TestControls::checkBox() {
    auto* box = new CheckBox(m_form.get(), QStringLiteral("Check1"));
    box->move(0, 0, 1500, 300);
    box->setCaption(QStringLiteral("调用输入法"));
    QWindow* window = showForm();
    QVERIFY(window);
    testsupport::EventLogScope log;
    // A change made in code raises Click like a user's click, so the first entry in the log is
    // this Click.
    box->setValue(1);
    box->setValue(1); // no change, no Click
    QCOMPARE(box->Value(), 1);
    box->setValue(5); // refused
    QCOMPARE(box->Value(), 1);
    QTest::mouseMove(window, testsupport::inWindow(box, QPoint(6, 8)));
    QTest::mouseClick(window, Qt::LeftButton, {}, testsupport::inWindow(box, QPoint(6, 8)));
    // The click toggles 1 to 0 and logs MouseDown, MouseUp and then Click; the repeated and
    // refused setValue calls logged nothing.
    QCOMPARE(box->Value(), 0);
    XP_COMPARE_LOG(testsupport::withoutMoves(EventLog::entries()),
                   (QStringList{"Check1.Click", "Check1.MouseDown 1 0", "Check1.MouseUp 1 0", "Check1.Click"}));
}

void TestControls::listBox() {
    testsupport::EventLogScope log;
    auto* list = new ListBox(m_form.get(), QStringLiteral("LstLA"));
    list->AddItem(QStringLiteral("b"));
    // An index inserts at that position, so "a" comes before "b"; 9 lies past the end of the items
    // and is refused.
    list->AddItem(QStringLiteral("a"), 0);
    list->AddItem(QStringLiteral("c"));
    list->AddItem(QStringLiteral("x"), 9); // refused
    QCOMPARE(list->ListCount(), 3);
    QCOMPARE(list->List(0), QStringLiteral("a"));
    QCOMPARE(list->List(2), QStringLiteral("c"));
    // An index past the last item reads as an empty string.
    QCOMPARE(list->List(3), QString());
    QCOMPARE(list->ListIndex(), -1);
    list->setListIndex(1);
    list->setListIndex(1);
    list->setListIndex(3); // refused
    QCOMPARE(list->ListIndex(), 1);
    list->RemoveItem(1);
    list->setListIndex(-1);
    QCOMPARE(list->ListIndex(), -1);
    list->Clear();
    QCOMPARE(list->ListCount(), 0);
    XP_COMPARE_LOG(EventLog::entries(), (QStringList{"LstLA.Click", "LstLA.Click", "LstLA.Click"}));
}

void TestControls::listBoxMousePick() {
    auto* list = new ListBox(m_form.get(), QStringLiteral("LstLA"));
    list->move(0, 0, 3000, 3000);
    for (const char* item : {"一", "二", "三"})
        list->AddItem(QString::fromUtf8(item));
    QWindow* window = showForm();
    QVERIFY(window);
    const QRect second = list->list()->visualItemRect(list->list()->item(1));
    // The item's rectangle is in viewport coordinates, so it is mapped to the form, whose
    // coordinates are the window's for QTest.
    const QPoint at = list->list()->viewport()->mapTo(m_form.get(), second.center());
    testsupport::EventLogScope log;
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QCOMPARE(list->ListIndex(), 1);
    QTest::mouseClick(window, Qt::LeftButton, {}, at); // the entry already picked: picked again
    // The right click falls at the viewport's corner, which is still inside the first item.
    QTest::mouseClick(window, Qt::RightButton, {}, list->list()->viewport()->mapTo(m_form.get(), QPoint(2, 2)));
    QCOMPARE(list->ListIndex(), 1); // the right button picks nothing
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    // A list raises Click between MouseDown and MouseUp, even on an entry already picked; the
    // right button logs no Click; a double click ends with DblClick and a second MouseUp.
    XP_COMPARE_LOG(
        testsupport::withoutMoves(EventLog::entries()),
        (QStringList{"LstLA.MouseDown 1 0", "LstLA.Click", "LstLA.MouseUp 1 0", "LstLA.MouseDown 1 0", "LstLA.Click",
                     "LstLA.MouseUp 1 0", "LstLA.MouseDown 2 0", "LstLA.MouseUp 2 0", "LstLA.MouseDown 1 0",
                     "LstLA.Click", "LstLA.MouseUp 1 0", "LstLA.DblClick", "LstLA.MouseUp 1 0"}));
}

void TestControls::drawingsNeverTakeTheMouse() {
    auto* label = new Label(m_form.get(), QStringLiteral("Label1"));
    label->move(0, 0, 3000, 3000);
    auto* shape = new Shape(m_form.get(), QStringLiteral("Shape1"));
    shape->move(0, 0, 1500, 1500);
    shape->setBorderWidth(2);
    shape->setBorderColor(Qt::red);
    auto* line = new Line(m_form.get(), QStringLiteral("Line1"));
    line->setPoints(1500, 300, 300, 1500);
    QCOMPARE(line->X1(), 1500.0);
    // The line runs from (100, 20) to (20, 100) pixels; its widget spans 20 to 100 on both axes,
    // starting one pixel before and reaching three pixels wider.
    QCOMPARE(line->geometry(), QRect(20 - 1, 20 - 1, 80 + 3, 80 + 3));
    // The shape and line lie above the label at (50, 50), yet childAt finds the label, so they
    // take no mouse input.
    QCOMPARE(m_form->childAt(QPoint(50, 50)), label);
    QWindow* window = showForm();
    QVERIFY(window);
    testsupport::EventLogScope log;
    QTest::mouseMove(window, QPoint(50, 50));
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(50, 50));
    // Only the label logs the click made through the shape and the line.
    XP_COMPARE_LOG(testsupport::withoutMoves(EventLog::entries()),
                   (QStringList{"Label1.MouseDown 1 0", "Label1.MouseUp 1 0", "Label1.Click"}));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
