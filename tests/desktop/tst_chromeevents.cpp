/*
 * Drives the desktop chrome's event handlers from data rows and checks the form state they leave
 * behind. Each row builds a question from StepRecordBuilder records on a fresh DesktopFixture and
 * builds step 1. It then replays short action strings through act(), which calls the handlers of
 * hot spots, menu items and panels directly. Named state is read back through probe() and compared
 * with "key=value" lines by mismatches(). Every chrome picture is written into the bank as a
 * swatch coloured by its position in kChrome, so nameOf() can tell from one pixel which picture a
 * form shows.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "desktop/Chrome.h"
#include "desktop/HotSpots.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "shell/Globals.h"

#include <QTest>

#include <memory>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Chrome pictures of the pop-ups and highlights the rows use, each of its own colour.
const QStringList kChrome = {"A10077", "A20077", "A10088", "A20088", "A10477", "840077", "841077",
                             "SS0377", "620077", "630077", "610099", "620099", "630099", "950077",
                             "Z00099", "700077", "Z30077", "690077", "A10500", "ABCD00", "ABCD77",
                             "950099", "NN0001", "41A001", "250077", "S10077", "S50077", "S60077"};

// Hue moves 29 degrees per list position, saturation cycles through four steps and value through
// three. For example "A10477" at index 4 gives hue 116, saturation 180 and value 170.
QColor colourOf(const QString& name) {
    const int k = int(kChrome.indexOf(name));
    return QColor::fromHsv((k * 29) % 360, 180 + (k % 4) * 20, 120 + (k % 3) * 50);
}

// Returns "none" for a null picture and "?" for a colour that no name in kChrome produces.
// Otherwise it returns the first name whose colour matches.
QString nameOf(const QPixmap& picture) {
    if (picture.isNull())
        return QStringLiteral("none");
    // Only the top-left pixel is read, because init() fills each chrome picture with a single
    // name's colour.
    const QRgb rgb = picture.toImage().pixel(0, 0);
    for (const QString& name : kChrome)
        if (colourOf(name).rgb() == rgb)
            return name;
    return QStringLiteral("?");
}

// Used to build digit strings such as "110" from the visibility of the three pop-up levels.
QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each data row. Every row
// therefore starts from a new fixture with freshly installed chrome.
class TestChromeEvents : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Each *_data slot fills the table that its matching slot fetches with QFETCH, one run per
    // row.
    void events_data();
    void events();
    void panelHandlers_data();
    void panelHandlers();
    void layouts_data();
    void layouts();
    void toolbarAtScale08();

private:
    void act(const QString& action);
    QString probe(const QString& key);
    // Every "key=value" line of `expected` whose probe reads otherwise, as "key: got, expected value".
    QStringList mismatches(const QStringList& expected);

    // Owned here, created in init() and destroyed in cleanup(), so no form state carries from one
    // row into the next.
    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestChromeEvents::init() {
    m_fixture = std::make_unique<DesktopFixture>();
    // Each chrome name gets a 160 by 120 swatch in the bank before install and before any build. A
    // picture the handlers load from this list can then be named back by nameOf().
    for (const QString& name : kChrome)
        m_fixture->bank().writeChromePicture(name, testsupport::SessionFixture::swatch(colourOf(name), {160, 120}));
    desktop::install();
}

void TestChromeEvents::cleanup() {
    m_fixture.reset();
}

// One event: "up5" left press of hot spot 5, "right63" right press, "move2" hover, "dbl" a
// double-click, "c1:10" click of level-1 item 10 (c2, c3 the other levels), "h1:5" hover of a
// level-1 item, "start1"/"start2" a press of the Start button, "table2" a right press on the desktop.
void TestChromeEvents::act(const QString& action) {
    // number() parses the integer after the given prefix length; for example, "right63" with 5
    // gives 63.
    FrmMain& m = m_fixture->desk();
    desktop::ChromeParts& p = desktop::chromeParts();
    const auto number = [&action](int from) { return action.mid(from).toInt(); };
    if (action.startsWith(u"up")) {
        m.LblZHU[number(2)]->onMouseUp(1, 0, 0, 0);
    } else if (action.startsWith(u"right")) {
        m.LblZHU[number(5)]->onMouseUp(2, 0, 0, 0);
    } else if (action.startsWith(u"move")) {
        m.LblZHU[number(4)]->onMouseMove(0, 0, 0, 0);
    } else if (action == u"dbl") {
        // Always double-clicks hot spot 61, whichever hot spot was pressed before. One row presses
        // 62 first to check exactly that case.
        m.LblZHU[61]->onDblClick();
    } else if (action.startsWith(u"c") || action.startsWith(u"h")) {
        // The second character picks the level: '1' and '2' select levels 1 and 2, and any other
        // character falls through to level 3. number(3) skips the "c1:" prefix, so "c1:10" selects
        // item 10.
        auto& items = action[1] == u'1' ? p.Lbl1J : action[1] == u'2' ? p.Lbl2J : p.Lbl3J;
        forms::Label* item = items[number(3)];
        // A missing item records a failure and leaves act() before the null label is used.
        QVERIFY(item);
        if (action.startsWith(u"c"))
            item->onClick();
        else
            item->onMouseMove(0, 0, 0, 0);
    } else if (action.startsWith(u"start")) {
        // The digit after "start" is passed as the mouse button, so "start2" is a right press.
        m.StartMenu->onMouseUp(number(5), 0, 0, 0);
    } else if (action.startsWith(u"else")) {
        // "else1" and "else2" press the icon overlay with that button at pointer position 150,75,
        // and "elsedbl" double-clicks it. The "elsedbl" check comes first because number(4) of
        // "elsedbl" would read as 0.
        if (action == u"elsedbl")
            m.ImgElse->onDblClick();
        else
            m.ImgElse->onMouseUp(number(4), 0, 150, 75);
    } else if (action.startsWith(u"mypc:")) {
        // "mypc:2999,100" is split after the five-character prefix into x and y, read as doubles
        // so that fractional positions such as 3000.5 reach the handler.
        const QStringList xy = action.mid(5).split(u',');
        m.PicMyPc->onMouseMove(0, 0, xy[0].toDouble(), xy[1].toDouble());
    } else if (action == u"mypc2") {
        m.PicMyPc->onMouseUp(2, 0, 600, 300);
    } else if (action == u"tool2") {
        m.PicTool->onMouseUp(2, 0, 11850, 300);
    } else if (action == u"table2") {
        m.PicTable->onMouseUp(2, 0, 300, 450);
    } else {
        // A misspelt action fails the row instead of being silently skipped.
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

QStringList TestChromeEvents::mismatches(const QStringList& expected) {
    QStringList differences;
    for (const QString& line : expected) {
        // The key is everything before the first '='. The wanted value is everything after it, so
        // "Pic1J.at=600,2925" compares "600,2925".
        const QString key = line.section(u'=', 0, 0);
        const QString want = line.section(u'=', 1);
        if (const QString got = probe(key); got != want)
            differences += QStringLiteral("%1: %2, expected %3").arg(key, got, want);
    }
    // An empty list means every probed value matched.
    return differences;
}

// Maps each key to a string built from the current form and chrome state. An unrecognised key
// returns "no probe " plus the key, which will not equal an expected value, so a misspelt key
// fails the row.
QString TestChromeEvents::probe(const QString& key) {
    FrmMain& m = m_fixture->desk();
    desktop::ChromeParts& p = desktop::chromeParts();
    if (key == u"step")
        return QString::number(engine::gStepNo);
    if (key == u"element")
        return m.SelectedElement;
    if (key == u"levels")
        return flag(m.Pic1J->Visible()) + flag(m.Pic2J->Visible()) + flag(m.Pic3J->Visible());
    if (key == u"Pic1J")
        return nameOf(m.Pic1J->Picture());
    if (key == u"Pic1J.at")
        return QStringLiteral("%1,%2").arg(m.Pic1J->Left()).arg(m.Pic1J->Top());
    if (key == u"Pic2J")
        return nameOf(m.Pic2J->Picture());
    if (key == u"Pic3J")
        return nameOf(m.Pic3J->Picture());
    if (key == u"ImgMenu")
        return nameOf(m.ImgMenu->Picture());
    if (key == u"ImgTable")
        return nameOf(m.ImgTable->Picture());
    if (key == u"ImgMyPc")
        return nameOf(m.ImgMyPc->Picture());
    if (key == u"Img1J")
        return nameOf(p.Img1J->Picture());
    // Reports "hidden" rather than the picture's name while the highlight backing is invisible.
    if (key == u"Img1jBK")
        return p.Img1jBK->Visible() ? nameOf(p.Img1jBK->Picture()) : QStringLiteral("hidden");
    if (key == u"PicStart")
        return flag(m.PicStart->Visible());
    if (key.startsWith(u"LblZHU")) {
        // The number after the six-character prefix picks the hot spot, so "LblZHU45" reads spot
        // 45 as left,top,width,height.
        const forms::Label* spot = m.LblZHU[key.mid(6).toInt()];
        return QStringLiteral("%1,%2,%3,%4").arg(spot->Left()).arg(spot->Top()).arg(spot->Width()).arg(spot->Height());
    }
    if (key == u"PicMenu.at")
        return QStringLiteral("%1,%2").arg(m.PicMenu->Left()).arg(m.PicMenu->Top());
    if (key == u"ImgMyPc.at")
        return QStringLiteral("%1,%2").arg(m.ImgMyPc->Left()).arg(m.ImgMyPc->Top());
    if (key == u"PicCtrl")
        return nameOf(m.PicCtrl->Picture());
    if (key == u"ImgHui.height")
        return QString::number(p.ImgHui->Height());
    // Only the presence of a picture is checked here, not which one.
    if (key == u"ImgElse")
        return m.ImgElse->Picture().isNull() ? QStringLiteral("none") : QStringLiteral("icon");
    if (key == u"LastMouse")
        return QStringLiteral("%1,%2").arg(m.LastMouseX).arg(m.LastMouseY);
    if (key == u"item1")
        return QString::number(m.SelectedItem1);
    return QStringLiteral("no probe ") + key;
}

void TestChromeEvents::events_data() {
    // bar is the menu bar code of every record, slotsABC holds the first record's three slots
    // (empty means unset), actions are replayed in order and expected holds probe lines.
    QTest::addColumn<QChar>("bar");
    QTest::addColumn<QStringList>("slotsABC");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    // The level, item and jump arguments default to 0, so pick(u"A1", 0) is an element-only pick.
    const auto pick = [](const char16_t* e, int a, int b = 0, int c = 0, int jump = 0) {
        return StepRecordBuilder::menuPick(e, a, b, c, jump);
    };
    // An empty string tells events() to leave that slot unset.
    const QString none;

    // A completed pick leaves the element at "00" and all three levels closed, while a wrong last
    // item in the next row keeps the pop-ups and the element.
    QTest::newRow("three-level path completes")
        << QChar(u'0') << QStringList{none, pick(u"84", 10, 3, 2), none} << QStringList{"up84", "c1:10", "c2:3", "c3:2"}
        << QStringList{"step=2", "element=00", "levels=000"};
    QTest::newRow("three-level path: wrong last item")
        << QChar(u'0') << QStringList{none, pick(u"84", 10, 3, 2), none} << QStringList{"up84", "c1:10", "c2:3", "c3:1"}
        << QStringList{"step=1", "element=84", "levels=111", "Pic1J=840077", "Pic2J=841077", "Pic3J=SS0377"};
    QTest::newRow("8410 item 3 opens level 3 and runs no pick")
        << QChar(u'0') << QStringList{none, pick(u"84", 10, 3), none} << QStringList{"up84", "c1:10", "c2:3"}
        << QStringList{"step=1", "levels=111"};
    QTest::newRow("two-level path A1 4 2") << QChar(u'A') << QStringList{none, pick(u"A1", 4, 2), none}
                                           << QStringList{"up1", "c1:4", "c2:2"} << QStringList{"step=2"};
    QTest::newRow("level-1 item of a path opens its sub-menu only")
        << QChar(u'A') << QStringList{none, pick(u"A1", 4, 2), none} << QStringList{"up1", "c1:4"}
        << QStringList{"step=1", "levels=110", "Pic2J=A10477", "item1=4"};
    QTest::newRow("one-level path") << QChar(u'A') << QStringList{none, pick(u"A1", 5), none}
                                    << QStringList{"up1", "c1:5"} << QStringList{"step=2"};
    QTest::newRow("title press opens its pop-up")
        << QChar(u'A') << QStringList{none, pick(u"A1", 3), none} << QStringList{"up1"}
        << QStringList{"step=1", "element=A1", "levels=100", "Pic1J=A10077", "ImgMenu=A10088"};
    QTest::newRow("element-only pick on the title")
        << QChar(u'A') << QStringList{none, pick(u"A1", 0), none} << QStringList{"up1"} << QStringList{"step=2"};
    QTest::newRow("element-only pick ignores characters 8 and 9")
        << QChar(u'A') << QStringList{none, pick(u"A1", 0, 0, 5), none} << QStringList{"up1"} << QStringList{"step=2"};
    // The pick with jump 3 sits in the earlier slot. step=3 rather than 2 shows that the earlier
    // slot's pick is the one taken when both match "c1:5".
    QTest::newRow("SlotA decides before SlotB")
        << QChar(u'A') << QStringList{pick(u"A1", 5, 0, 0, 3), pick(u"A1", 5), none} << QStringList{"up1", "c1:5"}
        << QStringList{"step=3"};
    QTest::newRow("SlotB decides before SlotC")
        << QChar(u'A') << QStringList{none, pick(u"A1", 5, 0, 0, 3), pick(u"A1", 5)} << QStringList{"up1", "c1:5"}
        << QStringList{"step=3"};
    QTest::newRow("SlotC alone") << QChar(u'A') << QStringList{none, none, pick(u"A1", 5, 0, 0, 3)}
                                 << QStringList{"up1", "c1:5"} << QStringList{"step=3"};
    // A raw record is used here because the builder's menuPick writes the kind that does count as
    // a pick.
    QTest::newRow("lower-case kind is no pick") << QChar(u'A') << QStringList{none, QStringLiteral("hA10500000"), none}
                                                << QStringList{"up1", "c1:5"} << QStringList{"step=1"};
    QTest::newRow("MenuHover mark, highlight and click")
        << QChar(u'A') << QStringList{none, none, StepRecordBuilder::menuHover(u"A1", 5, u"ABCD")}
        << QStringList{"up1", "h1:5"} << QStringList{"Img1jBK=ABCD77", "Img1J=ABCD00", "step=1"};
    QTest::newRow("MenuHover item clicked")
        << QChar(u'A') << QStringList{none, none, StepRecordBuilder::menuHover(u"A1", 5, u"ABCD")}
        << QStringList{"up1", "c1:5"} << QStringList{"step=2"};
    QTest::newRow("MenuHover other item")
        << QChar(u'A') << QStringList{none, none, StepRecordBuilder::menuHover(u"A1", 5, u"ABCD")}
        << QStringList{"up1", "c1:6"} << QStringList{"step=1"};
    QTest::newRow("MenuHover of another element shows no mark")
        << QChar(u'A') << QStringList{none, none, StepRecordBuilder::menuHover(u"A2", 5, u"ABCD")} << QStringList{"up1"}
        << QStringList{"Img1jBK=hidden"};
    QTest::newRow("hover over the open title keeps it")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"up1", "move1"}
        << QStringList{"element=A1", "levels=100", "ImgMenu=A10088"};
    QTest::newRow("hover over the next title closes and highlights it")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"up1", "c1:4", "move2"}
        << QStringList{"element=00", "levels=000", "ImgMenu=A20088"};
    QTest::newRow("hover over another level-1 item closes level 2")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"up1", "c1:4", "h1:5"}
        << QStringList{"levels=100", "Img1J=A10500"};
    QTest::newRow("hover over the clicked item keeps level 2")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"up1", "c1:4", "h1:4"}
        << QStringList{"levels=110"};
    QTest::newRow("icon double-click opens")
        << QChar(u'M') << QStringList{none, StepRecordBuilder::iconOpen(u"61"), none} << QStringList{"up61", "dbl"}
        << QStringList{"step=2"};
    QTest::newRow("double-click after another icon's press")
        << QChar(u'M') << QStringList{none, StepRecordBuilder::iconOpen(u"61"), none} << QStringList{"up62", "dbl"}
        << QStringList{"step=1", "ImgTable=620099"};
    // Hot spot 63 shows the picture named for 62, checked through Pic1J, while ImgTable carries
    // 63's highlight.
    QTest::newRow("right press on icon 63 shows 62's pop-up at its centre")
        << QChar(u'M') << QStringList{none, none, none} << QStringList{"right63"}
        << QStringList{"element=63", "levels=100", "Pic1J=620077", "ImgTable=630099", "Pic1J.at=600,2925"};
    QTest::newRow("right press on a menu title changes only the element")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"right2"}
        << QStringList{"element=A2", "levels=000", "ImgMenu=none"};
    QTest::newRow("right press on 100 opens the drive pop-up, hover keeps it")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"right100", "move100"}
        << QStringList{"element=Z0", "levels=100", "Pic1J=950077"};
    QTest::newRow("left press on 100 selects Z0")
        << QChar(u'A') << QStringList{none, none, none} << QStringList{"up100"}
        << QStringList{"element=Z0", "ImgMyPc=Z00099"};
    QTest::newRow("Start button opens and closes the Start menu")
        << QChar(u'0') << QStringList{none, none, none} << QStringList{"start1"} << QStringList{"PicStart=1"};
    QTest::newRow("second Start press closes it")
        << QChar(u'0') << QStringList{none, none, none} << QStringList{"start1", "start1"} << QStringList{"PicStart=0"};
    QTest::newRow("Start button right press")
        << QChar(u'0') << QStringList{none, none, none} << QStringList{"start1", "start2"}
        << QStringList{"element=70", "Pic1J=700077", "Pic1J.at=360,6600", "PicStart=1"};
    // The fixture's icon panel is 30 pixels high, so a 120-pixel pop-up already reaches its edge.
    QTest::newRow("desktop right press opens upwards inside the icon panel")
        << QChar(u'M') << QStringList{none, none, none} << QStringList{"table2"}
        << QStringList{"element=69", "Pic1J=690077", "Pic1J.at=300,-1350"};
}

void TestChromeEvents::events() {
    QFETCH(QChar, bar);
    QFETCH(QStringList, slotsABC);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    // Only the first record carries the slots. The three plain records share its menu bar code, so
    // the chrome looks the same whichever step is reached.
    StepRecordBuilder first;
    first.menuBarCode(bar);
    if (!slotsABC[0].isEmpty())
        first.slotA(slotsABC[0]);
    if (!slotsABC[1].isEmpty())
        first.slotB(slotsABC[1]);
    if (!slotsABC[2].isEmpty())
        first.slotC(slotsABC[2]);
    const QString plain = StepRecordBuilder().menuBarCode(bar).str();
    m_fixture->setQuestion({first.str(), plain, plain, plain});
    // Every row starts at step 1, so a row whose actions must not finish the step expects step=1.
    m_fixture->build({1});
    for (const QString& action : actions)
        act(action);
    const QStringList differences = mismatches(expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

void TestChromeEvents::panelHandlers_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    // Returns the builder, not a string, so rows can chain slotA() or slotB() before calling
    // str().
    const auto icon = [](const char16_t* view) {
        return StepRecordBuilder().viewCode(view).target(1200, 900, 780, 930).iconPicture(u"PIC001");
    };
    QTest::newRow("icon S4 left press selects, opens nothing")
        << icon(u"S4").str() << QStringList{"else1"}
        << QStringList{"element=S4", "ImgElse=icon", "levels=000", "step=1"};
    QTest::newRow("icon S4 left press ends an element-only SlotA")
        << icon(u"S4").slotA(StepRecordBuilder::menuPick(u"S4", 0)).str() << QStringList{"else1"}
        << QStringList{"step=2"};
    // S5 and S6 share the target, and their drop-down tops differ by the 15 that the S6 row name
    // calls the gap.
    QTest::newRow("icon S5 left press drops down under the target")
        << icon(u"S5").str() << QStringList{"else1"} << QStringList{"element=S5", "levels=100", "Pic1J.at=1200,1845"};
    QTest::newRow("icon S6 drop-down at 780 without the gap")
        << icon(u"S6").str() << QStringList{"else1"} << QStringList{"levels=100", "Pic1J.at=780,1830"};
    QTest::newRow("icon S5 right press only selects")
        << icon(u"S5").str() << QStringList{"else2"} << QStringList{"element=S5", "ImgElse=icon", "levels=000"};
    // The pop-up lands at the target's first two values plus the pointer offset used by "else2":
    // 1200 + 150 = 1350 and 900 + 75 = 975.
    QTest::newRow("icon S1 right press opens at the pointer")
        << icon(u"S1").str() << QStringList{"else2"} << QStringList{"element=S1", "levels=100", "Pic1J.at=1350,975"};
    QTest::newRow("icon overlay double-click opens") << icon(u"S3").slotB(StepRecordBuilder::iconOpen(u"S3")).str()
                                                     << QStringList{"else2", "elsedbl"} << QStringList{"step=2"};
    QTest::newRow("My Computer background right press")
        << StepRecordBuilder().viewCode(u"PC").str() << QStringList{"mypc2"}
        << QStringList{"element=Z3", "Pic1J=Z30077", "levels=100"};
    // A move to x 2999 keeps the pop-up open and leaves LastMouse unchanged. In the next row,
    // 3000.5 resets it and stores 3000,100, dropping the fraction.
    QTest::newRow("small move over My Computer keeps the pop-up")
        << StepRecordBuilder().viewCode(u"PC").str() << QStringList{"mypc2", "mypc:2999,100"}
        << QStringList{"levels=100", "LastMouse=0,0", "ImgMyPc=950099"};
    QTest::newRow("large move over My Computer resets")
        << StepRecordBuilder().viewCode(u"PC").str() << QStringList{"mypc2", "mypc:3000.5,100"}
        << QStringList{"levels=000", "element=00", "LastMouse=3000,100", "ImgMyPc=950099"};
    // The press is at x 11850 and the pop-up's left edge is 9450, so it opens 2400 to the left of
    // the pointer.
    QTest::newRow("toolbar right press near the right edge opens to the left")
        << StepRecordBuilder().str() << QStringList{"tool2"} << QStringList{"element=25", "Pic1J.at=9450,1035"};
}

void TestChromeEvents::panelHandlers() {
    QFETCH(QString, record);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    const QString plain = StepRecordBuilder().str();
    // Unlike events(), no menu bar code is set here, so the icon and panel handlers act on their
    // own.
    m_fixture->setQuestion({record, plain, plain});
    m_fixture->build({1});
    for (const QString& action : actions)
        act(action);
    const QStringList differences = mismatches(expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

// No actions are replayed; each row checks the layout exactly as build() leaves it.
void TestChromeEvents::layouts_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("menu bar at its default place")
        << StepRecordBuilder().menuBarCode(u'A').str() << QStringList{"PicMenu.at=15,405", "LblZHU7=6105,15,885,270"};
    QTest::newRow("menu bar at the step's place") << StepRecordBuilder().menuBarCode(u'C').menuBarPos(120, 300).str()
                                                  << QStringList{"PicMenu.at=120,300", "LblZHU8=8160,15,885,270"};
    QTest::newRow("drive C selected by every reset")
        << StepRecordBuilder().viewCode(u"PC").str() << QStringList{"ImgMyPc=950099", "ImgMyPc.at=240,2145"};
    QTest::newRow("drive B selects nothing")
        << StepRecordBuilder().viewCode(u"PB").str() << QStringList{"ImgMyPc=none"};
    QTest::newRow("control panel view 1")
        << StepRecordBuilder().viewCode(u"N1").str()
        << QStringList{"PicCtrl=NN0001", "LblZHU45=3345,4080,2670,690", "LblZHU57=-30,-30,15,15"};
    // With no picture for this view, hot spot 45 stays at -1500,-1500 with the minimum 15 size.
    QTest::newRow("control panel picture missing keeps the hot spots")
        << StepRecordBuilder().viewCode(u"N7").str() << QStringList{"LblZHU45=-1500,-1500,15,15"};
    QTest::newRow("task pane variant 1") << StepRecordBuilder().menuBarCode(u'O').paneCode(2).str()
                                         << QStringList{"LblZHU33=210,2415,1200,300", "LblZHU30=210,840,2100,435",
                                                        "ImgHui.height=15"};
    QTest::newRow("fixed hot spots") << StepRecordBuilder().str()
                                     << QStringList{"LblZHU90=105,1695,2640,540", "LblZHU101=5585,4455,2160,390"};
}

void TestChromeEvents::layouts() {
    QFETCH(QString, record);
    QFETCH(QStringList, expected);
    // The record is given twice, so the question has a second step identical to the first.
    m_fixture->setQuestion({record, record});
    m_fixture->build({1});
    const QStringList differences = mismatches(expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

// Scales the toolbar hot spots at 0.8 and checks hot spot 11.
void TestChromeEvents::toolbarAtScale08() {
    m_fixture->setQuestion({StepRecordBuilder().str()});
    m_fixture->build({1});
    // The scale is changed only after build(), so ToolCSH() alone applies it to the toolbar hot
    // spots.
    shell::gScaleX = shell::gScaleY = 0.8;
    desktop::ToolCSH();
    const QString got = probe(QStringLiteral("LblZHU11"));
    // Reset before QCOMPARE, which returns from the slot on a mismatch and would otherwise leave
    // later tests running at 0.8.
    shell::gScaleX = shell::gScaleY = 1;
    QCOMPARE(got, QStringLiteral("24,12,948,456"));
}

// The class is declared in this .cpp file, so its moc output is included at the end rather than
// generated from a header.
QTEST_MAIN(TestChromeEvents)
#include "tst_chromeevents.moc"
