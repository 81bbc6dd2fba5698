/*
 * Checks what the demonstration form FrmYanShi builds from step records. Each test gets a
 * DesktopFixture that supplies the question bank, tab layouts and desktop; StepRecordBuilder makes
 * the records, and play() loads them as a question and runs setData for each listed step.
 * Expectations are "key=value" strings. compare() resolves each key through probe(), which reads
 * either a named form field or global, or a control property by way of the fixture, and it gathers
 * every mismatch into one failure. Further cases drive the set-up through the practice bar,
 * measure the drawn note's lines, place the pointer lines, place the form on the desktop, and step
 * or jump through records.
 */
#include "BarSession.h"
#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "demo/FrmYanShi.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "platform/Text.h"
#include "session/FrmTm.h"
#include "session/SessionState.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QTest>

#include <functional>
#include <memory>

using demo::FrmYanShi;
using engine::StepRecord;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Short name so data rows read as chains such as B().image(...).hint(...).str().
StepRecordBuilder B() {
    return StepRecordBuilder();
}

// Tab set "A": three tabs at 100, 900 and 1700 on a strip 100 twips down, 300 high, pages PIC004
// to PIC006; set "B" thirteen tabs of 600.
QStringList tabLayouts() {
    // Each of set A's pages is followed by its offset, padded to four digits: 100 + 800 * i gives
    // 0100, 0900 and 1700.
    QString a = QStringLiteral("X30100300");
    const char* pages[] = {"PIC004", "PIC005", "PIC006"};
    for (int i = 0; i < 3; ++i)
        a += QLatin1String(pages[i]) + QStringLiteral("%1").arg(100 + 800 * i, 4, 10, QLatin1Char('0'));
    // Set B repeats PIC001 with offsets 600 * i, running from 0000 to 7200 at i = 12.
    QString b = QStringLiteral("XD0100300");
    for (int i = 0; i < 13; ++i)
        b += QStringLiteral("PIC001") + QStringLiteral("%1").arg(600 * i, 4, 10, QLatin1Char('0'));
    return {a, b};
}

} // namespace

class TestDemoScene : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        forms::VirtualTime::setEnabled(true);
        forms::installFontSubstitutes(); // the program's own faces, whose lines the note's rule meets
    }
    // Each test gets a fresh fixture with both tab sets written to its bank, and the demonstration
    // flag is set as though a demonstration were running.
    void init() {
        m_fixture = std::make_unique<DesktopFixture>();
        m_fixture->bank().setTabLayouts(tabLayouts());
        shell::gDemoRunning = true;
    }
    void cleanup() {
        testsupport::closeDemonstration();
        m_fixture.reset();
    }

    void scene_data();
    void scene();
    void setUp_data();
    void setUp();
    void noteLines_data();
    void noteLines();
    void pointer_data();
    void pointer();
    void desktopPlace();
    void stepsAndJumps();

private:
    // Builds the demonstration's steps in this order (the set-up builds step 1 first).
    FrmYanShi& play(const QStringList& records, const QList<int>& steps);
    QString probe(const QString& key);
    void compare(const QStringList& expected);

    std::unique_ptr<DesktopFixture> m_fixture;
};

// setQuestion loads the records as one question. Then, for each listed step in order, DemoStepNo
// is set and setData builds that record over the scene already there, which lets rows check what a
// later record keeps from an earlier one.
FrmYanShi& TestDemoScene::play(const QStringList& records, const QList<int>& steps) {
    m_fixture->setQuestion(records);
    FrmYanShi& demo = forms::form<FrmYanShi>();
    for (int step : steps) {
        demo.DemoStepNo = step;
        demo.setData();
    }
    return demo;
}

QString TestDemoScene::probe(const QString& key) {
    FrmYanShi& d = forms::form<FrmYanShi>();
    // Up to ten significant digits are printed, so whole twip values such as 2000 print without a
    // decimal point.
    const auto number = [](double v) { return QString::number(v, 'g', 10); };
    // Form fields and engine globals are tried first; a key found here is returned without
    // consulting any control.
    const QHash<QString, std::function<QString()>> values = {
        {QStringLiteral("HintText"), [&] { return d.HintText; }},
        {QStringLiteral("TypingText"), [&] { return d.TypingText; }},
        {QStringLiteral("TargetWidth"), [&] { return number(d.TargetWidth); }},
        {QStringLiteral("TargetHeight"), [&] { return number(d.TargetHeight); }},
        {QStringLiteral("DragLimitX"), [&] { return number(d.DragLimitX); }},
        {QStringLiteral("DragLimitY"), [&] { return number(d.DragLimitY); }},
        {QStringLiteral("ActionCode"), [&] { return number(d.ActionCode); }},
        {QStringLiteral("TabToClick"), [&] { return number(d.TabToClick); }},
        {QStringLiteral("TabCount"), [&] { return number(d.TabCount); }},
        {QStringLiteral("ShownTabRow"), [&] { return number(d.ShownTabRow); }},
        {QStringLiteral("TabOrigin"), [&] { return number(d.TabOriginX) + u',' + number(d.TabOriginY); }},
        {QStringLiteral("Path"),
         [&] {
             return QStringLiteral("%1/%2/%3/%4/%5")
                 .arg(d.PathElement)
                 .arg(d.PathItem1)
                 .arg(d.PathItem2)
                 .arg(d.PathItem3)
                 .arg(d.PathJump);
         }},
        {QStringLiteral("Target"), [&] { return number(d.TargetX) + u',' + number(d.TargetY); }},
        {QStringLiteral("Timer3"), [&] { return QString::number(d.Timer3->Enabled()); }},
        {QStringLiteral("TimEnd"), [&] { return QString::number(d.TimEnd->Enabled()); }},
        {QStringLiteral("gStepNo"), [&] { return number(engine::gStepNo); }},
        {QStringLiteral("gResumeStep"), [&] { return number(engine::gResumeStep.value(1)); }},
        {QStringLiteral("gPicNames.1"), [&] { return engine::gPicNames.value(1, 1); }},
        {QStringLiteral("gSessionMode"), [&] { return number(engine::gSessionMode); }},
        {QStringLiteral("form.size"), [&] { return QStringLiteral("%1x%2").arg(d.Width()).arg(d.Height()); }},
    };
    if (const auto it = values.constFind(key); it != values.constEnd())
        return it.value()();

    // Any other key is split at its first dot into a control name and a property; a key with no
    // dot makes indexOf return -1, so left(-1) and mid(0) both give the whole key.
    const qsizetype dot = key.indexOf(u'.');
    const QString name = key.left(dot);
    QHash<QString, forms::Control*> controls = {
        {QStringLiteral("Image1"), d.Image1},       {QStringLiteral("Image2"), d.Image2},
        {QStringLiteral("Image6"), d.Image6},       {QStringLiteral("Label1"), d.Label1},
        {QStringLiteral("Label4"), d.Label4},       {QStringLiteral("Text1"), d.Text1},
        {QStringLiteral("Text2"), d.Text2},         {QStringLiteral("Text4"), d.Text4},
        {QStringLiteral("LstLA"), d.LstLA},         {QStringLiteral("LHelp"), d.LHelp},
        {QStringLiteral("Shape1"), d.Shape1},       {QStringLiteral("Shape2"), d.Shape2},
        {QStringLiteral("Shape4"), d.Shape4},       {QStringLiteral("Shape6"), d.Shape6},
        {QStringLiteral("PicMenu"), d.PicMenu},     {QStringLiteral("PicTool"), d.PicTool},
        {QStringLiteral("PicHui"), d.PicHui},       {QStringLiteral("PicMyPc"), d.PicMyPc},
        {QStringLiteral("PicStart"), d.PicStart},   {QStringLiteral("ImgLogo"), d.ImgLogo},
        {QStringLiteral("PicBottom"), d.PicBottom},
    };
    // The tab labels are reachable as LblXXK0 to LblXXK13 and the desktop labels as LblZHU0 to
    // LblZHU105.
    for (int i = 0; i <= 13; ++i)
        controls.insert(QStringLiteral("LblXXK%1").arg(i), d.LblXXK[i]);
    for (int i = 0; i <= 105; ++i)
        controls.insert(QStringLiteral("LblZHU%1").arg(i), d.LblZHU[i]);
    forms::Control* c = controls.value(name);
    // An unknown control comes back as a marker string instead of failing, so compare lists it
    // among the other differences.
    if (!c)
        return QStringLiteral("<no control %1>").arg(name);
    return m_fixture->propertyOf(c, key.mid(dot + 1));
}

void TestDemoScene::compare(const QStringList& expected) {
    QStringList differences;
    for (const QString& e : expected) {
        // Only the first '=' splits the entry, so the expected value may itself contain '=';
        // "gPicNames.1=" expects an empty string.
        const qsizetype eq = e.indexOf(u'=');
        const QString got = probe(e.left(eq));
        if (got != e.mid(eq + 1))
            differences += QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(e.left(eq), e.mid(eq + 1), got);
    }
    // Every mismatch is gathered before failing, so one row reports all of its wrong properties at
    // once.
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
}

void TestDemoScene::scene_data() {
    QTest::addColumn<QStringList>("records"); // question 1
    QTest::addColumn<QList<int>>("steps");    // built after the set-up's step 1
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char* name, const QStringList& records, const QList<int>& steps,
                        const QStringList& expected) { QTest::newRow(name) << records << steps << expected; };

    // Record, pictures and the session
    row("888888 moves and shows the picture it had, 000000 hides and keeps the place",
        {B().image(1, 1500, 600, u"PIC001").image(2, 300, 300, u"PIC002").str(),
         B().image(1, 3000, 900, u"888888").image(2, 0, 0, u"000000").str()},
        {2},
        {"Image1.visible=1", "Image1.left=3000", "Image1.top=900", "Image1.picture=PIC001", "Image2.visible=0",
         "Image2.left=300"});
    // After step 2 the session globals still hold their start values, while Image1 shows step 2's
    // picture.
    row("the session is neither read nor written",
        {B().image(1, 0, 0, u"PIC003").str(), B().image(1, 0, 0, u"PIC004").str()}, {2},
        {"gStepNo=1", "gResumeStep=1", "gPicNames.1=", "Image1.picture=PIC004", "gSessionMode=1"});
    // left(206) keeps the record's first 206 characters, so it ends before column 207.
    row("a record cut before column 207 hides Image6",
        {B().image(6, 100, 100, u"PIC001").str(), B().image(6, 100, 100, u"PIC002").str().left(206)}, {2},
        {"Image6.visible=0", "Image6.picture=PIC001"});
    // With no steps listed, only the set-up's step 1 is built.
    row("drop point unscaled", {B().dragLimit(2000, 1500).str()}, {}, {"DragLimitX=2000", "DragLimitY=1500"});

    // Answer box, hint
    row("answer box: first alternative, caret after it, the whole line kept for typing",
        {B().textBox(1500, 1200, 3000, 300).defaultTextLine(2).str()}, {},
        {"Text1.visible=1", "Text1.text=新建文件夹", "Text1.sel=5,0", "TypingText=002新建文件夹|新文件夹",
         "Text1.font=9/0/0/0/宋体"});
    row("no answer box hides both boxes and keeps the text",
        {B().textBox(1500, 1200, 3000, 300).defaultTextLine(1).str(), B().str()}, {2},
        {"Text1.visible=0", "Text2.visible=0", "Text1.text=C:\\Documents", "TypingText=001C:\\Documents"});
    row("hint line 000 empties the label and keeps the hint text",
        {B().hint(6000, 300).hintLine(3).str(), B().hint(3000, 600).str()}, {2},
        {"LHelp.left=3000", "LHelp.caption=", "HintText=双击图标", "LHelp.visible=1"});
    row("hint place of zeros keeps the previous hint", {B().hint(6000, 300).hintLine(3).str(), B().str()}, {2},
        {"LHelp.left=6000", "LHelp.caption=双击图标", "Shape2.visible=1"});
    row("bars of a hint on no typing step become line breaks", {B().hint(300, 300).hintLine(2).str()}, {},
        {"LHelp.caption=新建文件夹\r\n新文件夹", "HintText=新建文件夹|新文件夹"});

    // Target and source
    row("target area with its frame in guided mode", {B().target(2000, 3000, 900, 600).str()}, {},
        {"Label1.visible=1", "Label1.rect=2000,3000 900x600", "Shape1.visible=1", "Shape1.rect=2000,3000 900x600"});
    row("no target area keeps the stored size",
        {B().target(2000, 3000, 900, 600).str(), B().hint(300, 300).hintLine(6).str()}, {2},
        {"Label1.visible=0", "Shape1.visible=0", "TargetWidth=900", "TargetHeight=600"});
    row("target height 0 is a point without a frame", {B().target(2000, 3000, 900, 0).str()}, {},
        {"Label1.visible=1", "Label1.rect=2000,3000 1x1", "Shape1.visible=0"});
    row("no source area parks it at -1 with the frame on it", {B().source(1000, 2000, 500, 400).str(), B().str()}, {2},
        {"Label4.rect=-1,2000 1x1", "Shape4.rect=-1,2000 1x1"});
    row("80 codes collapse both areas",
        {B().actionCode(u"8001")
             .target(2000, 3000, 900, 600)
             .source(100, 100, 300, 300)
             .image(5, 10, 10, u"PIC005")
             .str()},
        {}, {"Label1.rect=2000,3000 1x1", "Label4.rect=100,100 1x1", "Shape1.visible=0"});
    row("auto-advance leaves the drag timer off", {B().actionCode(u"8888").target(100, 100, 900, 900).str()}, {},
        {"ActionCode=8888", "Timer3=0", "TimEnd=0"});

    // Typing hints, rename box, cell-edit bar
    const auto typing = [](const char16_t* code) {
        return B()
            .actionCode(code)
            .textBox(1500, 1200, 3000, 300)
            .defaultTextLine(1)
            .target(5000, 5000, 900, 300)
            .hint(300, 300)
            .hintLine(2)
            .str();
    };
    row("0020 types either answer, the bar kept for typing", {typing(u"0020")}, {},
        {"LHelp.caption=输入 新建文件夹或  新文件夹", "TypingText=新建文件夹|新文件夹", "Shape1.visible=0"});
    row("0022 with the frame", {typing(u"0022")}, {},
        {"LHelp.caption=输入 新建文件夹或  新文件夹 并按回车键或点红色方框处", "Shape1.visible=1"});
    row("0025 shows the text alone", {typing(u"0025")}, {},
        {"LHelp.caption=新建文件夹或  新文件夹", "Shape1.visible=0"});
    row("0028 asks for the cell and shows the cell-edit bar", {typing(u"0028")}, {},
        {"LHelp.caption=在单元格或编辑栏中输入 新建文件夹或  新文件夹 并按回车键或点编辑区或点“√”", "Shape1.visible=1",
         "Text4.visible=1", "Text4.rect=2880,1560 8865x225"});
    row("0021 lays the rename box over the answer box", {typing(u"0021")}, {},
        {"Text2.visible=1", "Text2.text=C:\\Documents", "Text1.visible=0", "Text4.visible=0"});

    // Tabs and combo
    row("tab step whose tab must be clicked first",
        {B().image(2, 1000, 2000, u"PIC001")
             .target(2000, 3000, 900, 600)
             .source(10, 10, 100, 100)
             .hint(300, 300)
             .hintLine(3)
             .tabRecord(u'A', 1, 2, 2)
             .str()},
        {},
        {"Image2.picture=PIC004", "LHelp.caption=请选择第2个选项卡", "Label1.rect=2000,3000 1x1", "Shape4.visible=0",
         "LblXXK1.rect=1100,2100 800x300", "LblXXK2.rect=1900,2100 800x300", "LblXXK3.rect=2700,2100 990x300",
         "TabToClick=2", "TabCount=3", "TabOrigin=1000,2000", "Shape1.visible=0"});
    row("tab step on the tab already shown keeps the record's picture and the target",
        {B().image(2, 1000, 2000, u"PIC001")
             .target(2000, 3000, 900, 600)
             .hint(300, 300)
             .hintLine(3)
             .tabRecord(u'A', 2, 2, 2)
             .str()},
        {}, {"Image2.picture=PIC001", "LHelp.caption=双击图标", "Label1.rect=2000,3000 900x600", "Shape1.visible=1"});
    row("thirteen tabs: the shown tab's row lies lower", {B().image(1, 0, 0, u"PIC001").tabRecord(u'B', 8, 3, 1).str()},
        {}, {"ShownTabRow=2", "LblXXK1.top=100", "LblXXK7.top=400", "LblXXK13.top=400", "LblXXK6.width=1050"});
    row("combo field at the drop point", {B().comboRecord(2).dragLimit(3000, 4500).str()}, {},
        {"LblXXK0.rect=3000,4500 1095x285"});

    // List
    row("list code 000 takes the texts file's last line",
        {B().actionCode(u"L000").textBox(1500, 1200, 3000, 900).str()}, {},
        {"LstLA.visible=1", "LstLA.list=提示@0", "LblXXK0.caption=提示", "Text1.visible=0", "PicBottom.visible=1"});

    // Chrome and menu path
    row("EE shows no chrome although the toolbar picture is loaded",
        {B().set(StepRecord::kMenuBarAndPane, u"EE").str()}, {},
        {"PicMenu.visible=0", "PicTool.visible=0", "PicHui.visible=0", "PicTool.picture=1100W1"});
    row("O3: toolbar and task pane 1 without a menu bar", {B().menuBarCode(u'O').paneCode(3).str()}, {},
        {"PicMenu.visible=0", "PicTool.visible=1", "PicHui.visible=1", "PicHui.picture=41A001"});
    row("B5 with W: menu bar, second toolbar, task pane 2", {B().viewCode(u"PW").menuBarCode(u'B').paneCode(5).str()},
        {}, {"PicMenu.picture=B00000", "PicTool.picture=1100W2", "PicHui.picture=41A002", "PicMyPc.visible=1"});
    row("menu path from SlotB when SlotA is no pick",
        {B().actionCode(u"7000").slotB(StepRecordBuilder::menuPick(u"A3", 2, 4, 0, 5)).str()}, {}, {"Path=A3/2/4/0/5"});
    row("menu path from SlotA", {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"61", 1)).str()}, {},
        {"Path=61/1/0/0/0", "Target=600,495"});
    row("no menu path resets the path",
        {B().actionCode(u"7000").slotA(StepRecordBuilder::menuPick(u"61", 1)).str(), B().str()}, {2},
        {"Path=0/0/0/0/0"});

    // Question end
    row("question end: success text, no frame, no chrome, the end timer",
        {B().actionCode(u"9999")
             .target(2000, 3000, 900, 600)
             .menuBarCode(u'A')
             .paneCode(3)
             .hint(300, 300)
             .hintLine(6)
             .str()},
        {}, {"LHelp.caption=操作成功！", "Shape1.visible=0", "TimEnd=1", "PicMenu.visible=0", "PicTool.visible=0"});
}

// Builds the row's records and steps, then checks every expected key in one pass.
void TestDemoScene::scene() {
    QFETCH(QStringList, records);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, expected);
    play(records, steps);
    compare(expected);
}

// Rows with an empty expected list rely only on setUp's fixed checks: the trimmed caption, font
// size 9 and a note tall enough for its wrapped text.
void TestDemoScene::setUp_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("expected");
    const QString thirteen(13, u'题');
    QTest::newRow("scale 1, empty note") << 1.0 << QString()
                                         << QStringList{"form.size=12000x9000",
                                                        "ImgLogo.left=9420",
                                                        "ImgLogo.top=7620",
                                                        "ImgLogo.width=2535",
                                                        "LblZHU69.rect=0,0 12000x8490",
                                                        "LblZHU11.rect=30,750 1185x570",
                                                        "LblZHU24.left=14370",
                                                        "LblZHU66.top=-1050",
                                                        "LblZHU71.top=6915",
                                                        "LblZHU90.top=3075",
                                                        "LblZHU91.top=2475",
                                                        "LblZHU92.rect=3465,2295 1455x555",
                                                        "LblZHU103.rect=3150,1680 8820x6870",
                                                        "PicStart.picture=9lX005",
                                                        "PicStart.left=0",
                                                        "PicStart.top=1380",
                                                        "LHelp.font=11/1/0/0/宋体",
                                                        "gSessionMode=1"};
    // One line of 195 twips is a pixel short of this font's line, so it grows by that pixel; longer
    // notes keep the rule's heights where their text fits them (narrow letters).
    QTest::newRow("13 characters, one line") << 1.0 << thirteen << QStringList{};
    QTest::newRow("14 characters, two lines") << 1.0 << QString(14, u'i') << QStringList{"ImgLogo.height=375"};
    QTest::newRow("27 characters, two lines") << 1.0 << QString(27, u'i') << QStringList{"ImgLogo.height=375"};
    QTest::newRow("28 characters, three lines, blanks trimmed")
        << 1.0 << QStringLiteral("  ") + QString(28, u'i') + QStringLiteral("  ") << QStringList{"ImgLogo.height=555"};
    // Wide characters set closer than this font's lines: the note grows to its whole text.
    QTest::newRow("a long note in wide characters") << 1.0 << QString(40, u'题') << QStringList{};
    // At scale 0.8 the 12000x9000 form becomes 9600x7200 and the listed twips shrink alike, 30,750
    // 1185x570 to 24,600 948x456; the hint font goes from 11 to 8.8.
    QTest::newRow("120 dots per inch") << 0.8 << QString()
                                       << QStringList{"form.size=9600x7200", "LHelp.font=8.8/1/0/0/宋体",
                                                      "LblZHU11.rect=24,600 948x456"};
}

// The scale is set before the bar session starts; the note goes into the bar's RtbTM box before
// the demonstration form is fetched, and that form must then be at step 1.
void TestDemoScene::setUp() {
    QFETCH(double, scale);
    QFETCH(QString, note);
    QFETCH(QStringList, expected);
    shell::gScaleX = scale;
    shell::gScaleY = scale;
    // The question note comes from the bar's text box.
    testsupport::BarSession{}.start(m_fixture->bank());
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.RtbTM->setText(note);
    FrmYanShi& demo = forms::form<FrmYanShi>();
    QCOMPARE(demo.DemoStepNo, 1);
    compare(expected);
    // The caption is the note with its blanks trimmed, as the 28-character row shows, and the
    // note's font size stays 9 even at scale 0.8.
    QCOMPARE(demo.ImgLogo->Caption(), platform::trimSpaces(note));
    QCOMPARE(demo.ImgLogo->FontSize(), 9.0);
    // Whatever the rule gives, the note shows its whole text.
    QVERIFY(demo.ImgLogo->height() >= demo.ImgLogo->wrappedTextHeight());
    // The bar is allowed to unload, unloaded and its state reset, so the next row starts a fresh
    // session.
    session::gBarMayUnload = true;
    bar.unload();
    testsupport::resetBarState();
}

void TestDemoScene::noteLines_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("length"); // characters of the question text
    const auto row = [](QSize screen, int length) {
        QTest::addRow("%dx%d, %d characters", screen.width(), screen.height(), length) << screen << length;
    };
    // At 800x600 the lengths give (40+13)/14 = 3, (43+13)/14 = 4, (56+13)/14 = 4 and (70+13)/14 =
    // 5 lines.
    for (const int length : {40, 43, 56, 70})
        row({800, 600}, length);
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)})
        for (const int length : {43, 70})
            row(screen, length);
}

// The note's wrapped lines are set apart as body text, the note holds them all, and it ends above
// the task bar drawn in the desktop's bottom strip, where HotSpot 69's desktop area ends.
void TestDemoScene::noteLines() {
    QFETCH(QSize, screen);
    QFETCH(int, length);
    XP_ON_SCREEN(screen);
    testsupport::BarSession{}.start(m_fixture->bank());
    session::FrmTm& bar = forms::form<session::FrmTm>();
    bar.RtbTM->setText(QString(length, u'题'));
    FrmYanShi& demo = forms::form<FrmYanShi>();
    demo.show();
    const QList<int> tops = testsupport::inkLineTops(demo.ImgLogo->grab().toImage(), demo.ImgLogo->BackColor());
    // (length + 13) / 14 rounds up to whole lines of 14 characters: 43 characters need 4 lines.
    QCOMPARE(tops.size(), (length + 13) / 14); // 14 of these characters to a line
    const double size = QFontInfo(demo.ImgLogo->font()).pixelSize();
    for (qsizetype i = 1; i < tops.size(); ++i) {
        // The gap between successive line tops, divided by the font's pixel size, must lie from
        // 1.2 to 1.3: with a 12-pixel font a 15-pixel gap (1.25) passes and a 16-pixel gap (1.33)
        // fails.
        const double step = (tops[i] - tops[i - 1]) / size;
        QVERIFY2(step >= 1.2 && step <= 1.3, qPrintable(QStringLiteral("line %1: %2").arg(i).arg(step)));
    }
    // The note must reach a full font size below the last line's top, so the last line is not cut
    // off.
    QVERIFY(demo.ImgLogo->height() >= tops.last() + size);

    const QRect note(demo.ImgLogo->mapToGlobal(QPoint(0, 0)), demo.ImgLogo->size());
    const forms::Label* desktop = demo.LblZHU[69];
    // The task bar begins at the bottom edge of desktop label 69, in global coordinates;
    // QRect::bottom is the last pixel row, hence the +1 in the message.
    const int taskBarTop = desktop->mapToGlobal(QPoint(0, desktop->height())).y();
    QVERIFY2(
        note.bottom() < taskBarTop,
        qPrintable(QStringLiteral("note ends at %1, task bar starts at %2").arg(note.bottom() + 1).arg(taskBarTop)));
    // The note must also lie wholly on the primary screen.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(note));
    session::gBarMayUnload = true;
    bar.unload();
    testsupport::resetBarState();
}

void TestDemoScene::pointer_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<QStringList>("lines"); // LPoint(0), LPoint(5), LPoint(7), LPoinB(5) as x1,y1 x2,y2
    QTest::newRow("scale 1: the tip at the pointer")
        << 1.0
        << QStringList{"7680,5760 7680,6000", "7680,5745 7860,5925", "7800,6060 7815,6060", "7755,5925 7830,6060"};
    // The pointer stays at 7680,5760 while each offset shrinks by 0.8: LPoint(0)'s 240 drop
    // becomes 192, and LPoint(5)'s 180 across becomes 144.
    QTest::newRow("scale 0.8: offsets shrink, the pointer stays")
        << 0.8
        << QStringList{"7680,5760 7680,5952", "7680,5748 7824,5892", "7776,6000 7788,6000", "7740,5892 7800,6000"};
}

void TestDemoScene::pointer() {
    QFETCH(double, scale);
    QFETCH(QStringList, lines);
    shell::gScaleX = scale;
    shell::gScaleY = scale;
    // A one-record question with code 6013 is loaded; the pointer is then placed directly, and
    // pointMove draws its lines from PointerX and PointerY.
    FrmYanShi& demo = play({B().actionCode(u"6013").str()}, {});
    demo.PointerX = 7680;
    demo.PointerY = 5760;
    demo.pointMove();
    const auto ends = [](const forms::Line* l) {
        return QStringLiteral("%1,%2 %3,%4").arg(l->X1()).arg(l->Y1()).arg(l->X2()).arg(l->Y2());
    };
    QCOMPARE(ends(demo.LPoint[0]), lines[0]);
    QCOMPARE(ends(demo.LPoint[5]), lines[1]);
    QCOMPARE(ends(demo.LPoint[7]), lines[2]);
    QCOMPARE(ends(demo.LPoinB[5]), lines[3]);
    QVERIFY(demo.Topmost());
}

// In window state 0 the demonstration form takes the desk's left and top; after state 2 a freshly
// built form is centred, so a 16000-twip screen gives (16000 - 12000) / 2 = 2000.
void TestDemoScene::desktopPlace() {
    m_fixture->setQuestion({B().str()});
    engine::FrmMain& desk = m_fixture->desk();
    desk.setWindowState(0);
    desk.move(450, 300);
    FrmYanShi& demo = forms::form<FrmYanShi>();
    QCOMPARE(demo.Left(), 450.0);
    QCOMPARE(demo.Top(), 300.0);
    // Unloading makes the next form() call build the form again under the new window state.
    demo.unload();

    desk.setWindowState(2);
    FrmYanShi& again = forms::form<FrmYanShi>();
    QCOMPARE(again.Left(), (forms::Form::screenWidth() - 12000) / 2);
}

void TestDemoScene::stepsAndJumps() {
    // Each step record starts with its number padded to three digits, 001 to 004.
    const auto step = [](int n) { return B().prefix(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))); };
    FrmYanShi& demo = play({step(1).str(), step(2).str(), step(3).actionCode(u"9999").str(), step(4).str()}, {});
    // doNext from step 1 moves to step 2 and builds it.
    demo.doNext();
    QCOMPARE(demo.DemoStepNo, 2);
    QCOMPARE(testsupport::builtStep(), 2);
    // GoStep ignores "0" and a non-number, so the step stays at 2.
    demo.GoStep(QStringLiteral("0"));
    demo.GoStep(QStringLiteral("a"));
    QCOMPARE(demo.DemoStepNo, 2);
    // Jumping to step 3 builds the end record with code 9999, which switches the end timer on.
    demo.GoStep(QStringLiteral("3"));
    QCOMPARE(testsupport::builtStep(), 3);
    QVERIFY(demo.TimEnd->Enabled());
    // Advancing from the end record builds nothing more: the pointer and the click ring leave.
    demo.doNext();
    QCOMPARE(demo.DemoStepNo, 3);
    QCOMPARE(demo.PointerX, -500);
    QCOMPARE(demo.Shape5->Left(), -500.0);
}

QTEST_MAIN(TestDemoScene)
#include "tst_demoscene.moc"
