#include "DemoCleanup.h"
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"
#include "TestSupport.h"

#include "demo/FrmYanShi.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "shell/Globals.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <functional>
#include <memory>

using demo::FrmYanShi;
using forms::VirtualTime;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

// Steps are numbered in their first three columns, so the record in force tells the step built last.
StepRecordBuilder B(int step) {
    StepRecordBuilder b;
    b.prefix(QStringLiteral("%1").arg(step, 3, 10, QLatin1Char('0')));
    return b;
}

// A path step of the given view and menu bar, then two plain steps and the end.
QStringList path(QStringView view, QChar bar, int pane, const QString& slot) {
    return {B(1).actionCode(u"7000").viewCode(view).menuBarCode(bar).paneCode(pane).slotA(slot).str(),
            B(2).actionCode(u"6013").str(), B(3).actionCode(u"6013").str(), B(4).actionCode(u"9999").str()};
}

QString pick(QStringView element, int item1, int item2 = 0, int item3 = 0, int jump = 0) {
    return StepRecordBuilder::menuPick(element, item1, item2, item3, jump);
}

// A pick whose jump character is `jump`, which may name no step.
QString pickJumping(QChar jump, QStringView element, int item1, int item2 = 0) {
    QString slot = pick(element, item1, item2);
    slot.back() = jump;
    return slot;
}

StepRecordBuilder pathStep(int step, QChar bar, const QString& slot) {
    return B(step).actionCode(u"7000").viewCode(u"00").menuBarCode(bar).slotA(slot);
}

// Whether a control shows the sample program's chrome picture `name` ("none": no picture).
bool shows(const QPixmap& picture, const QString& name) {
    if (name == u"none")
        return picture.isNull();
    const auto expected =
        forms::loadPicture(testsupport::sampleAppDir() + QStringLiteral("/examdata/") + name + QStringLiteral(".mxy"));
    return expected && !picture.isNull() &&
           expected->toImage().convertToFormat(QImage::Format_ARGB32) ==
               picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Menu paths played by the demonstration on the sample program's chrome: the pointer presses the
// path's element, each level's pop-up opens where the desktop would open it and the pointer goes to
// the scripted item, framed, until the deepest item finishes the step.
class TestDemoMenuPaths : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_fixture.reset(); }
    void init() { shell::gDemoRunning = true; }
    void cleanup();

    void walks_data();
    void walks();
    void levelThreeKeepsItsMark();

private:
    QString probe(const QString& key);
    QStringList mismatches(const QStringList& expected);
    // Advances the virtual time in short slices until `done` holds; false when it never did.
    bool runUntil(const std::function<bool()>& done, qint64 limit = 30000);

    std::unique_ptr<DesktopFixture> m_fixture;
};

void TestDemoMenuPaths::initTestCase() {
    VirtualTime::setEnabled(true);
    // One copy of the sample program serves every case: the cases only read it.
    m_fixture = std::make_unique<DesktopFixture>();
    QVERIFY(m_fixture->bank().copySampleProgram());
}

void TestDemoMenuPaths::cleanup() {
    testsupport::closeDemonstration();
}

bool TestDemoMenuPaths::runUntil(const std::function<bool()>& done, qint64 limit) {
    for (qint64 t = 0; t < limit; t += 50) {
        if (done())
            return true;
        VirtualTime::advance(50);
    }
    return done();
}

QString TestDemoMenuPaths::probe(const QString& key) {
    FrmYanShi& d = forms::form<FrmYanShi>();
    if (key == u"step")
        return QString::number(testsupport::builtStep());
    const qsizetype dot = key.indexOf(u'.');
    const QString name = key.left(dot);
    const QString property = key.mid(dot + 1);
    forms::Control* c = nullptr;
    const QHash<QString, forms::Image*> images = {
        {QStringLiteral("Pic1J"), d.Pic1J},     {QStringLiteral("Pic2J"), d.Pic2J},
        {QStringLiteral("Pic3J"), d.Pic3J},     {QStringLiteral("Img1J"), d.Img1J},
        {QStringLiteral("Img2J"), d.Img2J},     {QStringLiteral("ImgMenu"), d.ImgMenu},
        {QStringLiteral("ImgTool"), d.ImgTool}, {QStringLiteral("ImgStart"), d.ImgStart},
        {QStringLiteral("ImgMyPc"), d.ImgMyPc}, {QStringLiteral("PicStart"), d.PicStart}};
    if (forms::Image* image = images.value(name)) {
        if (property.startsWith(u"picture="))
            return shows(image->Picture(), property.mid(8)) ? property.mid(8) : QStringLiteral("another picture");
        c = image;
    } else if (name == u"Shape1") {
        c = d.Shape1;
    } else {
        static const QRegularExpression item(QStringLiteral("^(Lbl1J|Lbl2J|Lbl3J|LblZHU)(\\d+)$"));
        const auto m = item.match(name);
        if (m.hasMatch()) {
            auto* array = m.captured(1) == u"Lbl1J"   ? &d.Lbl1J
                          : m.captured(1) == u"Lbl2J" ? &d.Lbl2J
                          : m.captured(1) == u"Lbl3J" ? &d.Lbl3J
                                                      : &d.LblZHU;
            c = (*array)[m.captured(2).toInt()];
        }
    }
    if (!c)
        return QStringLiteral("<no control %1>").arg(name);
    return m_fixture->propertyOf(c, property);
}

QStringList TestDemoMenuPaths::mismatches(const QStringList& expected) {
    QStringList out;
    for (const QString& e : expected) {
        const qsizetype eq = e.indexOf(u'=');
        // A picture is compared with the one expected: the sample's pictures may look alike.
        const QString got = probe(e.contains(QStringLiteral(".picture=")) ? e : e.left(eq));
        if (got != e.mid(eq + 1))
            out += QStringLiteral("%1: expected \"%2\", got \"%3\"").arg(e.left(eq), e.mid(eq + 1), got);
    }
    return out;
}

void TestDemoMenuPaths::walks_data() {
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("opened"); // when the level-1 panel has just been shown
    QTest::addColumn<QStringList>("ended");  // when the path's step has been finished
    QTest::addColumn<double>("scale");
    const auto row = [](const char* name, const QStringList& records, const QStringList& opened,
                        const QStringList& ended,
                        double scale = 1) { QTest::newRow(name) << records << opened << ended << scale; };

    // Menu bar "A" at its default place: title 5 at 3510, 420, title 3 at 1770, 420, both 270 high.
    row("menu bar, one level", path(u"00", u'A', 0, pick(u"A5", 4)),
        {"ImgMenu.picture=A50088", "ImgMenu.left=3510", "ImgMenu.top=420", "Pic1J.picture=A50077",
         "Pic1J.rect=3510,690 2475x1320", "Pic1J.visible=1", "Lbl1J4.rect=3555,1680 2370x270",
         "Shape1.rect=3555,1680 2370x270", "Lbl1J5.rect=3410,590 0x0"},
        {"step=2", "Img1J.picture=A50400", "Img1J.left=3555", "Img1J.top=1680", "Pic1J.picture=none",
         "ImgMenu.picture=none"});
    // At 120 dots per inch the places scale, the pictures keep their size: title 5 at 2808, 336, 216
    // high; the rows of "A5" at 36, 252, 468 and, past a gap of 108, 792.
    row("menu bar at 120 dots per inch", path(u"00", u'A', 0, pick(u"A5", 4)),
        {"Pic1J.rect=2808,552 2475x1320", "Lbl1J4.rect=2844,1344 1896x216"}, {"step=2"}, 0.8);
    row("menu bar, two levels", path(u"00", u'A', 0, pick(u"A3", 9, 3)),
        {"Pic1J.rect=1770,690 2295x4155", "Lbl1J9.rect=1815,3165 2190x270"},
        {"step=2", "Pic2J.picture=A30977", "Pic2J.rect=3990,3165 1845x2130", "Lbl2J3.rect=4035,3750 1740x270",
         "Lbl2J8.rect=3890,3065 0x0", "Img1J.picture=A30900", "Img1J.visible=0"});
    row("a title near the corner opens its pop-up to the left and above",
        {B(1).actionCode(u"7000").menuBarCode(u'A').menuBarPos(9000, 7600).slotA(pick(u"A5", 4)).str(),
         B(2).actionCode(u"6013").str()},
        {"LblZHU5.rect=12495,7615 885x270", "Pic1J.rect=10020,6295 2475x1320", "Lbl1J4.rect=10065,7285 2370x270"},
        {"step=2"});
    row("Start menu, three levels through All Programs", path(u"00", u'0', 0, pick(u"84", 10, 4, 2)),
        {"PicStart.visible=1", "ImgStart.picture=840088", "Pic1J.picture=840077", "Pic1J.left=2160", "Pic1J.top=2565",
         "Lbl1J10.rect=2250,4410 2595x345", "Lbl1J11.top=3945"},
        {"step=2", "Img1J.picture=841000", "Pic2J.picture=841077", "Pic2J.rect=4890,2565 3825x5235",
         "Lbl2J4.rect=4980,3600 2400x345", "Pic3J.picture=SS0477", "Pic3J.rect=8700,3600 2745x1440",
         "Img2J.picture=841004", "Img2J.left=4980", "Img2J.top=3600", "Lbl3J2.rect=8790,3945 1980x345",
         "Lbl3J9.top=6360", "Pic3J.visible=0", "Img2J.visible=0", "Img1J.visible=0"});
    row("Start menu, recent documents", path(u"00", u'0', 0, pick(u"80", 3)),
        {"ImgStart.picture=800088", "Pic1J.rect=5535,2890 1875x2475", "Lbl1J3.rect=5625,3580 1725x345"},
        {"step=2", "Img1J.picture=800300"});
    row("toolbar button 23", path(u"00", u'O', 1, pick(u"23", 2)),
        {"ImgTool.picture=230099", "ImgTool.left=7890", "ImgTool.top=750", "Pic1J.rect=7890,1320 2655x1455",
         "Lbl1J2.rect=7935,1635 2560x270"},
        {"step=2", "Img1J.picture=230200"});
    row("a My Computer drive", path(u"P0", u'O', 0, pick(u"95", 1)),
        {"ImgMyPc.picture=950099", "ImgMyPc.left=3390", "ImgMyPc.top=3825", "Pic1J.rect=4380,4020 2475x3615",
         "Lbl1J1.rect=4425,4065 2370x270"},
        {"step=2", "Img1J.picture=950100"});
    row("the My Computer window's own pop-up", path(u"P0", u'O', 0, pick(u"Z3", 8)),
        {"Pic1J.picture=Z30077", "Pic1J.rect=7560,5115 2655x2805", "Lbl1J8.rect=7605,5160 2550x270", "Lbl1J1.top=5565"},
        {"step=2", "Img1J.picture=Z30800"});
    // A selected desktop icon: its hot spot lies over the step's target area.
    row("a selected icon shows its picture and its pop-up at its centre",
        {B(1).actionCode(u"7000")
             .viewCode(u"S2")
             .target(2000, 3000, 900, 600)
             .iconPicture(u"l62011")
             .slotA(pick(u"S2", 1))
             .str(),
         B(2).actionCode(u"6013").str()},
        {"LblZHU2.rect=2000,3000 900x600", "ImgMenu.left=2000", "ImgMenu.top=3000", "ImgMenu.width=480",
         "Pic1J.picture=S20077", "Pic1J.rect=2450,3300 2475x4425", "Lbl1J1.rect=2495,3345 2370x270"},
        {"step=2"});
    row("an icon without its picture opens under its hot spot",
        {B(1).actionCode(u"7000").viewCode(u"S5").target(2000, 3000, 900, 600).slotA(pick(u"S5", 2)).str(),
         B(2).actionCode(u"6013").str()},
        {"ImgMenu.picture=none", "Pic1J.picture=S50077", "Pic1J.rect=2000,3600 2445x3435",
         "Lbl1J2.rect=2060,3855 2025x240"},
        {"step=2"});
    row("the Start button's pop-up", path(u"00", u'0', 0, pick(u"70", 1)),
        {"Pic1J.rect=360,6600 2475x2265", "Lbl1J1.rect=405,6645 2370x270"}, {"step=2", "Img1J.picture=700100"});
    row("a path finishing with a jump", path(u"00", u'A', 0, pick(u"A5", 4, 0, 0, 3)), {"Pic1J.picture=A50077"},
        {"step=3"});
    // A jump character that names no step goes on to the next step wherever the walk finishes.
    row("a jump of no step at the press", path(u"00", u'A', 0, pickJumping(u'a', u"A5", 0)), {"Pic1J.visible=0"},
        {"step=2"});
    row("a blank jump at level 1", path(u"00", u'A', 0, pickJumping(u' ', u"A5", 4)), {"Pic1J.picture=A50077"},
        {"step=2", "Img1J.picture=A50400"});
    row("a jump of no step at level 2", path(u"00", u'A', 0, pickJumping(u'z', u"A3", 9, 3)), {},
        {"step=2", "Pic2J.picture=A30977"});

    // The level-2 pop-up stays on the form: lifted to end at 8820, or opened to the left of level 1
    // (15 twips over it) when it would pass 11850. Title 3 of a menu bar at (x, y) lies at
    // (x + 1755, y + 15); its pop-up "A3" is 2295 x 4155 with item 9 2475 below its top.
    row("a level-2 pop-up near the bottom is lifted",
        {pathStep(1, u'A', pick(u"A3", 9, 3)).menuBarPos(15, 4100).str(), B(2).actionCode(u"6013").str()},
        {"Pic1J.rect=1770,4385 2295x4155", "Lbl1J9.top=6860"},
        {"step=2", "Pic2J.rect=3990,6690 1845x2130", "Lbl2J3.rect=4035,7275 1740x270"});
    row("a level-2 pop-up near the right edge opens to the left",
        {pathStep(1, u'A', pick(u"A3", 9, 3)).menuBarPos(6745, 405).str(), B(2).actionCode(u"6013").str()},
        {"Pic1J.rect=8500,690 2295x4155"},
        {"step=2", "Pic2J.rect=6670,3165 1845x2130", "Lbl2J3.rect=6715,3750 1740x270"});
    row("both at the corner",
        {pathStep(1, u'A', pick(u"A3", 9, 3)).menuBarPos(6745, 4100).str(), B(2).actionCode(u"6013").str()},
        {"Pic1J.rect=8500,4385 2295x4155"}, {"step=2", "Pic2J.rect=6670,6690 1845x2130"});

    // Paths that name nothing to walk finish at the press.
    row("a task-pane link", path(u"00", u'O', 2, pick(u"26", 0)), {"Pic1J.visible=0"}, {"step=2"});
    row("a control-panel item", path(u"N0", u'O', 0, pick(u"43", 0)), {"Pic1J.visible=0"}, {"step=2"});
    row("a jump at the press", path(u"00", u'A', 0, pick(u"A5", 0, 0, 5, 4)), {"Pic1J.visible=0"}, {"step=4"});

    // Paths that name more than there is finish where the walk has come to.
    row("items under a task-pane link", path(u"00", u'O', 2, pick(u"26", 1, 1)), {"Pic1J.visible=0"}, {"step=2"});
    row("items under a Start entry without a cascade", path(u"00", u'0', 0, pick(u"77", 1)), {"Pic1J.visible=0"},
        {"step=2"});
    row("items under My Computer's 101", path(u"P0", u'O', 0, pick(u"Z1", 2)), {"Pic1J.visible=0"}, {"step=2"});
    row("level-1 item 0", path(u"00", u'A', 0, pick(u"A5", 0, 2)), {"Pic1J.picture=A50077"},
        {"step=2", "Img1J.visible=0"});
    row("a level-1 item the pop-up lacks", path(u"00", u'A', 0, pick(u"A5", 9)), {"Pic1J.picture=A50077"},
        {"step=2", "Img1J.visible=0"});
    row("a level-2 item under an item without a cascade", path(u"00", u'A', 0, pick(u"A5", 4, 2)), {},
        {"step=2", "Img1J.picture=A50400"});
    row("a level-2 item the pop-up lacks", path(u"00", u'A', 0, pick(u"A3", 9, 8)), {},
        {"step=2", "Img1J.picture=A30900", "Pic2J.picture=A30977"});
    row("level-3 item 0", path(u"00", u'0', 0, pick(u"84", 10, 3, 0)), {},
        {"step=2", "Pic3J.picture=SS0377", "Pic3J.visible=0"});
}

void TestDemoMenuPaths::walks() {
    QFETCH(QStringList, records);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, ended);
    QFETCH(double, scale);
    shell::gScaleX = scale;
    shell::gScaleY = scale;
    m_fixture->setQuestion(records);
    FrmYanShi& d = forms::form<FrmYanShi>();
    if (!opened.isEmpty()) {
        QVERIFY(runUntil([&d] { return d.Pic1J->Visible() || testsupport::builtStep() != 1; }));
        const QStringList wrong = mismatches(opened);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
    QVERIFY(runUntil([] { return testsupport::builtStep() != 1; }));
    const QStringList wrong = mismatches(ended);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// While the pointer walks pop-up level 3, level 2's item stays marked, on a second walk through the
// cascade as on the first.
void TestDemoMenuPaths::levelThreeKeepsItsMark() {
    m_fixture->setQuestion({pathStep(1, u'0', pick(u"84", 10, 4, 2)).str(),
                            pathStep(2, u'0', pick(u"84", 10, 3, 1)).str(), B(3).actionCode(u"6013").str(),
                            B(4).actionCode(u"9999").str()});
    FrmYanShi& d = forms::form<FrmYanShi>();
    for (int step : {1, 2}) {
        const int item = step == 1 ? 4 : 3;
        QVERIFY(runUntil([&d, step] { return testsupport::builtStep() == step && d.Pic3J->Visible(); }));
        const QString picked = QStringLiteral("Lbl2J%1").arg(item);
        const QStringList wrong =
            mismatches({"Img2J.visible=1", QStringLiteral("Img2J.picture=84100%1").arg(item),
                        "Img2J.left=" + probe(picked + ".left"), "Img2J.top=" + probe(picked + ".top"),
                        QStringLiteral("Pic3J.picture=SS0%1").arg(item) + QStringLiteral("77")});
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1: ").arg(step) + wrong.join(u'\n')));
        QVERIFY(runUntil([step] { return testsupport::builtStep() != step; }));
    }
}

QTEST_MAIN(TestDemoMenuPaths)
#include "tst_demomenupaths.moc"
