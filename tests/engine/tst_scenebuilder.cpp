/*
 * Data-driven tests of the scene the engine builds from step records. Each `scene` row gives
 * question 1's records, which are made with `StepRecordBuilder`, along with the steps to build and
 * their order, the session mode, the states of questions 1 to 3 and a scale. The fixture builds
 * those steps, and `mismatches` compares its "name=value" readings against the expected lines. The
 * remaining slots cover pulling the hint label back inside the right edge, a missing texts file
 * and a pointer taken from a cursor file. `init` and `cleanup` give each row a fresh fixture and
 * put the global scale back to 1.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/TextBox.h"
#include "shell/Globals.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using engine::StepRecord;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Short name so the many rows below stay readable.
StepRecordBuilder B() {
    return StepRecordBuilder();
}

// With an empty order, the steps are 1 up to the record count, so three records give 1, 2, 3.
// Otherwise the comma list is taken as written: "2,1" builds step 2 before step 1, and "1,1"
// builds step 1 twice. A non-numeric entry becomes 0.
QList<int> stepsOf(const QString& order, int records) {
    QList<int> steps;
    if (order.isEmpty()) {
        for (int i = 1; i <= records; ++i)
            steps += i;
        return steps;
    }
    for (const QString& s : order.split(u','))
        steps += s.toInt();
    return steps;
}

} // namespace

class TestSceneBuilder : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, so no built scene carries over from one row to the next.
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() {
        m_fixture.reset();
        // `scene` sets these globals from its row, so they are reset for whatever runs next.
        shell::gScaleX = 1;
        shell::gScaleY = 1;
    }

    void scene_data();
    void scene();
    void hintLabelPulledInsideTheRightEdge_data();
    void hintLabelPulledInsideTheRightEdge();
    void unreadableTextsFile();
    void pointerFromCursorFile();

private:
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestSceneBuilder::scene_data() {
    QTest::addColumn<QStringList>("records"); // question 1
    QTest::addColumn<QString>("order");       // steps built, in order; empty: 1 to the last
    // Session mode; the rows use 1 with hints, 2 for practice and 3 for an exam.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("states"); // gQuestionState of questions 1 to 3
    // Applied to both `gScaleX` and `gScaleY` before building.
    QTest::addColumn<double>("scale");
    // "name=value" lines that the fixture's reading of the built scene must match.
    QTest::addColumn<QStringList>("expected");

    // Defaults for most rows: practice mode, every step in order, question states "0,0,4" and no
    // scaling.
    const auto row = [](const char* name, const QStringList& records, const QStringList& expected, int mode = 2,
                        const QString& order = {}, const QString& states = QStringLiteral("0,0,4"),
                        double scale = 1.0) {
        // The values go in the same order as the columns declared above.
        QTest::newRow(name) << records << order << mode << states << scale << expected;
    };

    // Pictures
    row("image loaded, hidden and kept",
        {B().image(1, 1500, 600, u"PIC001").image(2, 0, 0, u"PIC002").image(3, 0, 0, u"PIC003").str(),
         B().image(1, 3000, 900, u"PIC004").image(3, 300, 450, u"888888").str()},
        {"Image1.visible=1", "Image1.left=3000", "Image1.top=900", "Image1.picture=PIC004", "Image2.visible=0",
         "Image3.visible=1", "Image3.left=300", "Image3.top=450", "Image3.picture=PIC003", "gPicNames.1=PIC004",
         "gPicNames.2=PIC002", "gPicNames.3=PIC003"});
    // Step 2 is built before step 1, so step 1 clears the pictures that step 2 set. Step 2's
    // "888888" then has no earlier picture to keep and shows none.
    row("step 1 clears the pictures, so 888888 shows none",
        {B().image(2, 600, 600, u"888888").str(), B().image(2, 0, 0, u"PIC001").image(6, 0, 0, u"PIC002").str()},
        {"Image2.visible=1", "Image2.left=600", "Image2.picture=none", "Image6.picture=none"}, 2,
        QStringLiteral("2,1"));
    row("background loaded, then kept",
        {B().backgroundPicture(u"BACK01").str(), B().backgroundPicture(u"888888").str()},
        {"form.picture=BACK01", "gPicNames.0=BACK01"});
    row("missing picture keeps the old one but is remembered",
        {B().image(1, 0, 0, u"PIC001").str(), B().image(1, 0, 0, u"NOFILE").str()},
        {"Image1.picture=PIC001", "Image1.visible=1", "gPicNames.1=NOFILE"});
    row("picture id that is no file name keeps the old one",
        {B().image(4, 0, 0, u"PIC001").str(), B().image(4, 0, 0, u"..\\abc").str()},
        {"Image4.picture=PIC001", "gPicNames.4=..\\abc"});
    row("record of 212 characters shows Image6", {B().image(6, 1500, 1200, u"PIC003").str()},
        {"Image6.visible=1", "Image6.left=1500", "Image6.top=1200", "Image6.picture=PIC003"});
    row("record cut after column 206 hides Image6",
        {B().image(6, 0, 0, u"PIC001").str(), B().image(6, 1500, 1200, u"PIC003").str().left(206)},
        {"Image6.visible=0", "Image6.picture=PIC001"});
    // At scale 2, Image5 at 4000, 2000 gives the drag anchor 8000, 4000, and Image6 moves from 100
    // to 200. The drag limits 2000 and 1500 are stored unchanged.
    row("Image5 gives the drag anchor, the limits stay unscaled",
        {B().image(5, 4000, 2000, u"PIC005").image(6, 100, 100, u"PIC006").dragLimit(2000, 1500).str()},
        {"DragAnchorX=8000", "DragAnchorY=4000", "DragLimitX=2000", "DragLimitY=1500", "Image5.left=8000",
         "Image6.left=200"},
        2, {}, QStringLiteral("0,0,4"), 2.0);

    // Answer box
    row("answer box with its default text selected and style 0000000000",
        {B().textBox(1500, 1200, 3000, 300).defaultTextLine(1).str()},
        {"Text1.visible=1", "Text1.rect=1500,1200 3000x300", "Text1.text=C:\\Documents", "Text1.sel=0,12",
         "Text1.font=9/0/0/0/宋体", "Text1.align=0", "Text1.fore=#000000", "Text1.back=#ffffff"});
    // A size of 120 gives 12 points, so the size field holds tenths of a point.
    row("text style 12 point, centred, bold italic, font 1, colours 1",
        {B().textBox(1500, 1200, 3000, 300).textStyle(120, u'M', 3, 1, 1, 1).str()},
        {"Text1.font=12/1/1/0/黑体", "Text1.align=2", "Text1.fore=#ff0000", "Text1.back=#0000ff", "Text1.text="});
    row("text style right aligned and underlined",
        {B().textBox(1500, 1200, 3000, 300).textStyle(0, u'r', 4, 0, 0, 0).str()},
        {"Text1.font=9/0/0/1/宋体", "Text1.align=1"});
    // Style digit 7 in the first record makes the font bold, italic and underlined. Digit 8 in the
    // second record keeps those three 1s instead of resetting them.
    row("style digit 8 keeps the styles",
        {B().textBox(1500, 1200, 3000, 300).textStyle(90, u'0', 7, 0, 0, 0).str(),
         B().textBox(1500, 1200, 3000, 300).textStyle(90, u'0', 8, 0, 0, 0).str()},
        {"Text1.font=9/1/1/1/宋体"});
    // Size 100 is 10 points, doubled to 20 at scale 2. The box 1500,1200 3000x300 scales the same
    // way to 3000,2400 6000x600. Compare the size-0 row above, which gives the default 9 points.
    row("text size scaled", {B().textBox(1500, 1200, 3000, 300).textStyle(100, u'0', 0, 0, 0, 0).str()},
        {"Text1.font=20/0/0/0/宋体", "Text1.rect=3000,2400 6000x600"}, 2, {}, QStringLiteral("0,0,4"), 2.0);
    row("letter at column 86 means no text box",
        {B().textBox(1500, 1200, 3000, 300).str(), B().menuOverride(u"3105").str()},
        {"Text1.visible=0", "Text2.visible=0"});
    row("default text cut at a bar near its start is empty",
        {B().textBox(1500, 1200, 3000, 300).defaultTextLine(4).str()}, {"Text1.text=", "Text1.visible=1"});

    // Hint label and hint mode
    row("hint place and text, bars become line breaks", {B().hint(6000, 300).hintLine(2).str()},
        {"LHelp.left=6000", "LHelp.top=300", "HintText=新建文件夹|新文件夹", "LHelp.caption=新建文件夹\r\n新文件夹",
         "LHelp.visible=1"},
        1);
    // The second record is all defaults. Its zero hint place leaves the label and its text from
    // the first record in place.
    row("hint place 0000000000 keeps the label and its text", {B().hint(6000, 300).hintLine(3).str(), B().str()},
        {"LHelp.left=6000", "LHelp.caption=双击图标", "HintText=双击图标"}, 1);
    row("hint line 000 empties the text at the new place",
        {B().hint(6000, 300).hintLine(3).str(), B().hint(3000, 600).str()},
        {"LHelp.left=3000", "LHelp.top=600", "LHelp.caption=", "HintText="}, 1);
    row("hint mode shows the hint and the frames",
        {B().target(2000, 3000, 900, 600).source(100, 100, 300, 300).hint(300, 300).hintLine(6).str()},
        {"LHelp.visible=1", "Shape1.visible=1", "Shape2.visible=1", "Shape4.visible=1"}, 1);
    row("practice hides the hint and the frames",
        {B().target(2000, 3000, 900, 600).source(100, 100, 300, 300).hint(300, 300).hintLine(6).str()},
        {"LHelp.visible=0", "Shape1.visible=0", "Shape2.visible=0", "Shape4.visible=0"}, 2);
    row("exam hides the hint and the frames", {B().target(2000, 3000, 900, 600).hint(300, 300).hintLine(6).str()},
        {"LHelp.visible=0", "Shape1.visible=0", "Shape2.visible=0"}, 3);

    // Target and source areas
    row("target area with its frame", {B().target(2000, 3000, 900, 600, 5).str()},
        {"Label1.visible=1", "Label1.rect=2000,3000 900x600", "Shape1.rect=2000,3000 900x600", "Shape1.visible=1",
         "TargetWidth=900", "TargetHeight=600"},
        1);
    // At scale 1.5, 2000 becomes 3000, 3000 becomes 4500, 900 becomes 1350 and 600 becomes 900.
    // `TargetWidth` and `TargetHeight` still hold the unscaled 900 and 600.
    row("target area scaled, its stored size not", {B().target(2000, 3000, 900, 600).str()},
        {"Label1.rect=3000,4500 1350x900", "TargetWidth=900", "TargetHeight=600"}, 1, {}, QStringLiteral("0,0,4"), 1.5);
    row("twenty zeros: no target area, the hint still shows",
        {B().target(2000, 3000, 900, 600).str(), B().hint(300, 300).hintLine(6).str()},
        {"Label1.visible=0", "Shape1.visible=0", "LHelp.visible=1", "Shape2.visible=1"}, 1);
    // A zero height collapses the area to 1x1 at its place and shows no frame, while the stored
    // height stays 0.
    row("target height 0 shrinks to one twip without a frame", {B().target(2000, 3000, 900, 0).str()},
        {"Label1.visible=1", "Label1.rect=2000,3000 1x1", "Shape1.visible=0", "TargetHeight=0"}, 1);
    row("source area with its frame", {B().source(1000, 2000, 500, 400).str()},
        {"Label4.visible=1", "Label4.rect=1000,2000 500x400", "Shape4.rect=1000,2000 500x400"}, 1);
    // The empty second record moves the old source area to left -1 with size 1x1, keeping its top
    // of 2000.
    row("no source area parks the old one out of reach", {B().source(1000, 2000, 500, 400).str(), B().str()},
        {"Label4.rect=-1,2000 1x1", "Shape4.rect=-1,2000 1x1"}, 1);

    // Action code
    row("auto-advance code switches Timer3 on", {B().actionCode(u"8888").str()},
        {"ActionCode=8888", "Timer3=1", "TimerDisFK=1"});
    // 0041 reads as 41, and Timer3 is switched off again.
    row("any other code switches it off", {B().actionCode(u"8888").str(), B().actionCode(u"0041").str()},
        {"ActionCode=41", "Timer3=0"});
    // A code that starts with a letter has no number, so it reads 0.
    row("a ListPick code reads 0", {B().actionCode(u"L005").textBox(100, 100, 900, 900).str()}, {"ActionCode=0"});
    row("80 codes collapse both areas and the frame",
        {B().actionCode(u"8001").target(2000, 3000, 900, 600).source(100, 100, 300, 300).str()},
        {"Label1.rect=2000,3000 1x1", "Label4.rect=100,100 1x1", "Shape1.visible=0"}, 1);

    // Question end
    row("question end in practice",
        {B().actionCode(u"9999").target(2000, 3000, 900, 600).hint(300, 300).hintLine(6).str()},
        {"gQuestionState=4", "LblSuccess.visible=1", "LHelp.visible=0", "Shape1.visible=0", "StartMenu.visible=0",
         "LblUnit=未完成的题目 2", "LblBiao=第1题 (已完成)", "LblSuccess.caption=操作成功！"},
        2);
    // In hint mode, the banner shows while both the hint and the two frames are hidden.
    row("question end with hints hides the hint",
        {B().actionCode(u"9999").target(2000, 3000, 900, 600).hint(300, 300).hintLine(6).str()},
        {"LblSuccess.visible=1", "LHelp.visible=0", "Shape1.visible=0", "Shape2.visible=0"}, 1);
    // In an exam, question 1 goes from state 1 to 5, the same as 0 goes to 4 in practice. The unit
    // label names question 2, the only one still without the 4.
    row("question end in an exam shows no banner", {B().actionCode(u"9999").str()},
        {"gQuestionState=5", "LblSuccess.visible=0", "LblUnit=未完成的题目 2", "LblBiao=第1题 (已完成)"}, 3, {},
        QStringLiteral("1,0,4"));
    // Building the end step twice turns state 3 into 7, not 11, so the solved value is added once.
    row("question end built twice adds the solved bit once", {B().actionCode(u"9999").str()}, {"gQuestionState=7"}, 2,
        QStringLiteral("1,1"), QStringLiteral("3,0,4"));
    // Once every question holds the 4, the unit label names no question.
    row("question end with every question solved", {B().actionCode(u"9999").str()}, {"LblUnit=未完成的题目"}, 2, {},
        QStringLiteral("0,4,5"));
    // The banner from step 1 is hidden when step 2 is built, and the Start button returns.
    row("the banner goes with the next scene", {B().actionCode(u"9999").str(), B().str()},
        {"LblSuccess.visible=0", "StartMenu.visible=1"}, 2, QStringLiteral("1,2"));

    // Rename box, third box, typing hints
    row("0021 shows the rename box over the answer box",
        {B().actionCode(u"0021").textBox(1500, 1200, 3000, 300).defaultTextLine(1).str()},
        {"Text2.visible=1", "Text2.rect=1500,1200 3000x300", "Text2.text=C:\\Documents", "Text1.visible=0"});
    // Code 0001 in the second record hides the rename box and brings back the answer box.
    row("the next record hides the rename box",
        {B().actionCode(u"0021").textBox(1500, 1200, 3000, 300).str(),
         B().actionCode(u"0001").textBox(1500, 1200, 3000, 300).str()},
        {"Text2.visible=0", "Text1.visible=1"});
    row("0027 gives the third box the answer box's text, place, font and colours",
        {B().actionCode(u"0027")
             .textBox(1500, 1200, 3000, 300)
             .defaultTextLine(1)
             .textStyle(120, u'0', 1, 1, 1, 1)
             .target(100, 100, 900, 900)
             .str()},
        {"Text3.visible=1", "Text3.rect=1500,1200 3000x300", "Text3.text=C:\\Documents", "Text3.font=12/1/0/0/黑体",
         "Text3.fore=#ff0000", "Text3.back=#0000ff", "Text1.visible=0", "Shape1.visible=0"},
        1);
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
    row("0020 asks to type either answer", {typing(u"0020")},
        {"LHelp.caption=输入 新建文件夹或  新文件夹", "Shape1.visible=0", "Text1.sel=0,0"}, 1);
    row("0022 asks for Enter or the red frame", {typing(u"0022")},
        {"LHelp.caption=输入 新建文件夹或  新文件夹 并按回车键或点红色方框处", "Shape1.visible=1", "Text1.sel=0,0"}, 1);
    row("0024 asks for Enter", {typing(u"0024")},
        {"LHelp.caption=输入 新建文件夹或  新文件夹 并按回车键", "Shape1.visible=0"}, 1);
    row("0023 asks to select", {typing(u"0023")}, {"LHelp.caption=请选中 新建文件夹或  新文件夹", "Shape1.visible=0"},
        1);
    row("0026 asks to type and click", {typing(u"0026")},
        {"LHelp.caption=输入 新建文件夹或  新文件夹 并点击红色方框处", "Shape1.visible=1"}, 1);
    // The same 0026 record in practice mode keeps the red frame hidden.
    row("0026 in practice keeps the frame hidden", {typing(u"0026")}, {"Shape1.visible=0"}, 2);
    row("0028 only joins the alternatives and keeps the selection", {typing(u"0028")},
        {"LHelp.caption=新建文件夹或  新文件夹", "Shape1.visible=0", "Text1.sel=0,12"}, 1);

    // List
    row("list of three entries with the second preset",
        {B().actionCode(u"L005").textBox(1500, 1200, 3000, 900).defaultTextLine(1).str()},
        {"LstLA.visible=1", "LstLA.rect=1500,1200 3000x900", "LstLA.list=第一项|第二项|第三项@1",
         "LblXXK0.caption=第二项", "LblXXK0.width=3000", "Text1.visible=0", "PicLeft.rect=1500,1200 15x900",
         "PicRight.rect=4485,1200 15x900", "PicTop.rect=1500,1200 3000x15", "PicBottom.rect=1500,2085 3000x15",
         "PicBottom.visible=1"});
    row("list preset beyond the last entry selects nothing",
        {B().actionCode(u"L005").textBox(1500, 1200, 3000, 900).defaultTextLine(7).str()},
        {"LstLA.list=第一项|第二项|第三项@-1", "LblXXK0.caption="});
    // A record with no list hides the list and its strips and clears the label.
    row("no list hides the list and its strips",
        {B().actionCode(u"L005").textBox(1500, 1200, 3000, 900).str(), B().actionCode(u"0001").str()},
        {"LstLA.visible=0", "PicLeft.visible=0", "PicBottom.visible=0", "LblXXK0.caption="});

    // Pointer
    row("standard pointer 11", {B().target(100, 100, 900, 900).pointerShape(u'S', u"11").str()}, {"Label1.pointer=11"});
    // The blank column in the second record replaces the earlier pointer 11 with the default 0.
    row("blank column 101 gives the default pointer",
        {B().target(100, 100, 900, 900).pointerShape(u'S', u"11").str(),
         B().target(100, 100, 900, 900).pointerShape(u' ', u"11").str()},
        {"Label1.pointer=0"});

    // Chrome
    row("PF: My Computer on drive F, no Start button", {B().viewCode(u"PF").str()},
        {"PicMyPc.visible=1", "StartMenu.visible=0", "calls=frmCsh"});
    // The view letter W picks the second toolbar picture, and menu-bar letter A gives the A menu
    // picture.
    row("W: the second toolbar picture", {B().viewCode(u"0W").menuBarCode(u'A').paneCode(1).str()},
        {"PicTool.picture=1100W2", "PicTool.visible=1", "PicMenu.visible=1", "PicMenu.picture=A00000",
         "StartMenu.visible=1", "calls=MenuCSH,frmCsh"});
    // With letter M and the odd pane code 3, only the icon table shows.
    row("M with an odd pane code: the icons alone", {B().menuBarCode(u'M').paneCode(3).str()},
        {"PicTable.visible=1", "PicTool.visible=0", "PicHui.visible=0", "PicMenu.visible=0"});
    row("EE: no menu bar, toolbar or task pane", {B().set(StepRecord::kMenuBarAndPane, u"EE").str()},
        {"PicMenu.visible=0", "PicTool.visible=0", "PicHui.visible=0", "PicTable.visible=0"});
    // O3 shows the toolbar and the first task-pane picture without a menu bar, and calls the
    // task-pane step along with `frmCsh`.
    row("O3: toolbar and task pane 1 without a menu bar", {B().menuBarCode(u'O').paneCode(3).str()},
        {"PicMenu.visible=0", "PicTool.visible=1", "PicTool.picture=1100W1", "PicHui.visible=1",
         "PicHui.picture=41A001", "calls=HuiRenwuCSH,frmCsh"});
    // Pane code 5 picks the second task-pane picture, where O3 above gives the first.
    row("B5: menu bar, toolbar and task pane 2", {B().menuBarCode(u'B').paneCode(5).str()},
        {"PicMenu.picture=B00000", "PicTool.visible=1", "PicHui.picture=41A002", "calls=MenuCSH,HuiRenwuCSH,frmCsh"});
    row("A0: the menu bar alone", {B().menuBarCode(u'A').paneCode(0).str()},
        {"PicMenu.visible=1", "PicTool.visible=0", "PicHui.visible=0"});
    row("any other letter: no chrome", {B().menuBarCode(u'Z').paneCode(3).str()},
        {"PicMenu.visible=0", "PicTool.visible=0", "PicHui.visible=0"});
    row("N: the control panel", {B().viewCode(u"N1").str()}, {"PicCtrl.visible=1", "calls=CtrlCSH,frmCsh"});
    // S1 lays the overlay exactly over the target area.
    row("S1: icon overlay on the target area", {B().viewCode(u"S1").target(2000, 3000, 900, 600).str()},
        {"ImgElse.visible=1", "ImgElse.rect=2000,3000 900x600"});
    // S6 keeps the target's top and size but moves the left edge to 780 instead of the target's
    // 2000.
    row("S6: icon overlay at 780", {B().viewCode(u"S6").target(2000, 3000, 900, 600).str()},
        {"ImgElse.visible=1", "ImgElse.rect=780,3000 900x600"});
    // The plain third record hides the overlay from step 1 and the control panel from step 2.
    row("the next view hides the overlay and the panels",
        {B().viewCode(u"S1").target(2000, 3000, 900, 600).str(), B().viewCode(u"N1").str(), B().str()},
        {"ImgElse.visible=0", "PicCtrl.visible=0", "PicMyPc.visible=0"});

    // Combo field
    row("combo record places the combo field", {B().comboRecord(2).dragLimit(3000, 4500).str()},
        {"ComboRecord=Q0002", "LblXXK0.rect=3000,4500 1095x285"});
    // In the row above, the combo field is placed at the record's drag-limit values 3000, 4500.
    // Without a combo record, the field reads "NONO" and is parked at -1, -1 with size 1x1.
    row("no combo record", {B().comboRecord(2).str(), B().str()}, {"ComboRecord=NONO", "LblXXK0.rect=-1,-1 1x1"});

    // Every build
    row("every build stores its step, parks the pop-up and starts the hint frames", {B().str(), B().str(), B().str()},
        {"gResumeStep=3", "Pic1J.left=30000", "Pic1J.top=30000", "TimerDisFK=1", "calls=frmCsh"});
}

// Sets the scale, the records, the mode and the question states before building, because the build
// reads all of them.
void TestSceneBuilder::scene() {
    QFETCH(QStringList, records);
    QFETCH(QString, order);
    QFETCH(int, mode);
    QFETCH(QString, states);
    QFETCH(double, scale);
    QFETCH(QStringList, expected);

    shell::gScaleX = scale;
    shell::gScaleY = scale;
    m_fixture->setQuestion(records);
    engine::gSessionMode = mode;
    const QStringList s = states.split(u',');
    // Only the questions listed are set: "2,1" sets questions 1 and 2 and leaves the rest alone.
    for (int q = 1; q <= s.size(); ++q)
        engine::gQuestionState.set(q, s[q - 1].toInt());
    m_fixture->build(stepsOf(order, int(records.size())));

    // An empty list means every expected line matched. Otherwise the row fails with all of the
    // differences at once.
    const QStringList differences = m_fixture->mismatches(expected);
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
}

void TestSceneBuilder::hintLabelPulledInsideTheRightEdge_data() {
    QTest::addColumn<int>("overhang");
    QTest::addColumn<bool>("pulled");
    QTest::newRow("overhang of 59 twips stays") << 59 << false;
    QTest::newRow("overhang of 60 twips is pulled in") << 60 << true;
    QTest::newRow("overhang of 600 twips is pulled in") << 600 << true;
}

// Sets the hint label so its right edge overhangs the form by `overhang` twips. Overhangs of 60
// and more are pulled back so that the right edge meets the form's edge. For example, with a form
// 12000 twips wide and a label 1500 wide, an overhang of 60 gives a left of 10560, which becomes
// 10500.
void TestSceneBuilder::hintLabelPulledInsideTheRightEdge() {
    QFETCH(int, overhang);
    QFETCH(bool, pulled);

    // The label's width follows its text; measure it first.
    m_fixture->setQuestion({B().hint(0, 300).hintLine(3).str()});
    // Built at left 0 with the same hint line, so the measured width is the one the second build
    // uses.
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    const int width = int(m.LHelp->Width());
    const int formWidth = int(m.Width());
    // The left edge that puts the label's right edge `overhang` twips past the form's width.
    const int left = formWidth + overhang - width;

    m_fixture->setQuestion({B().hint(left, 300).hintLine(3).str()});
    m_fixture->build({1});
    // `Left()` returns a double, so the expected value is compared as a double.
    QCOMPARE(m.LHelp->Left(), pulled ? double(formWidth - width) : double(left));
}

void TestSceneBuilder::unreadableTextsFile() {
    m_fixture->setQuestion(
        {B().actionCode(u"L005").textBox(1500, 1200, 3000, 900).defaultTextLine(1).hint(300, 300).hintLine(3).str()});
    // With the texts file gone, the list has no entries and no selection, and both hint texts are
    // empty. The list is still shown.
    m_fixture->bank().removeBankFile(QStringLiteral("288890.mxy"));
    m_fixture->build({1});
    const QStringList differences =
        m_fixture->mismatches({"LstLA.list=@-1", "LblXXK0.caption=", "LHelp.caption=", "HintText=", "LstLA.visible=1"});
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(u'\n')));
}

void TestSceneBuilder::pointerFromCursorFile() {
    // Writes cursor "03" with hot spot (4, 6); pointer letter M in step 1 loads it.
    m_fixture->bank().writeCursor(QStringLiteral("03"), QPoint(4, 6));
    m_fixture->setQuestion({B().target(100, 100, 900, 900).pointerShape(u'M', u"03").str(),
                            B().target(100, 100, 900, 900).pointerShape(u'M', u"/.").str()});
    m_fixture->build({1});
    FrmMain& m = m_fixture->desk();
    // 99 is the pointer value that goes with a loaded icon.
    QCOMPARE(m.Label1->MousePointer(), 99);
    QVERIFY(m.Label1->MouseIcon().has_value());
    QCOMPARE(m.Label1->MouseIcon()->hotSpot(), QPoint(4, 6));

    // Two characters that may not name a file count as a missing one: the old picture stays.
    m_fixture->build({2});
    // After step 2, both the pointer value and the icon from step 1 remain.
    QCOMPARE(m.Label1->MousePointer(), 99);
    QCOMPARE(m.Label1->MouseIcon()->hotSpot(), QPoint(4, 6));
}

QTEST_MAIN(TestSceneBuilder)
#include "tst_scenebuilder.moc"
