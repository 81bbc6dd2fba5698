/*
 * Tests the session bar FrmTm against a DesktopFixture: its captions, the unsolved list, grid
 * paging, flag bits, the command buttons, navigation, layout, the input-method menu, the picture
 * window, window handling, the demonstration hand-over, finishing and key input. Each test starts
 * a BarSession through startBar and then reads the bar, the desk and the engine globals. Session
 * hooks such as gShowHandIn, gShowDemo and gShowHome are replaced with lambdas that count or
 * record calls. MsgBoxSeam supplies the answers to message boxes. cleanup unloads the bar and puts
 * back the scale, the virtual time and the bar's shared state that tests change.
 */
#include "BarSession.h"
#include "DesktopFixture.h"
#include "FakeInputMethods.h"
#include "FormsTestSupport.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Fonts.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "session/FrmTm.h"
#include "session/QuestionRecords.h"
#include "session/SessionState.h"
#include "shell/FrmPicture.h"
#include "shell/Globals.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QWindow>

#include <memory>

using engine::FrmMain;
using session::FrmTm;
using session::QuestionRecords;
using testsupport::BarSession;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

class TestFrmTm : public QObject {
    Q_OBJECT

private slots:
    // The font substitutes are installed once for the whole run, before any form is built, so the
    // text metrics in questionTextLines use the program's faces.
    void initTestCase() { forms::installFontSubstitutes(); } // the program's own faces
    void init() {
        m_fixture = std::make_unique<DesktopFixture>();
        session::install();
        // The grid and the function buttons need their pictures; a missing one would stop a grid build.
        for (const char* id : {"l01030", "l01031", "l01032"})
            m_fixture->bank().writePicture(QLatin1String(id), testsupport::SessionFixture::swatch(Qt::gray, {30, 30}));
        // This module name makes the captions start with "Wi", and gSetNo 0 is the default set.
        // Both are set afresh for every test.
        shell::gModuleName = QStringLiteral("Windows XP");
        shell::gSetNo = 0;
        // The seam is cleared so that shown() counts only the boxes of the current row, as finish
        // checks.
        forms::MsgBoxSeam::clear();
    }
    void cleanup() {
        if (forms::isLoaded<FrmTm>())
            forms::form<FrmTm>().unload();
        m_fixture.reset();
        // Tests change the scale, the virtual time and the bar's state, so all of them are put
        // back here for the next test.
        testsupport::resetBarState();
        forms::MsgBoxSeam::clear();
        shell::gScaleX = 1;
        shell::gScaleY = 1;
        forms::VirtualTime::setEnabled(false);
    }

    void captions_data();
    void captions();
    void unsolvedList_data();
    void unsolvedList();
    void gridPaging_data();
    void gridPaging();
    void flagBits_data();
    void flagBits();
    void commands_data();
    void commands();
    void navigation_data();
    void navigation();
    void buttonSet_data();
    void buttonSet();
    void load_data();
    void load();
    void imeMenu_data();
    void imeMenu();
    void pictureButton();
    void pictureWindowClosed();
    void windowEvents_data();
    void windowEvents();
    void showBarDocked();
    void minimiseAndRestore();
    void closeByHandRefused();
    void demoHandOver_data();
    void demoHandOver();
    void finish_data();
    void finish();
    void keysAfterTyping_data();
    void keysAfterTyping();
    void questionTextLines();

private:
    // start() puts the session into the fixture's bank. The bar is then fetched as a form and used
    // by each test.
    FrmTm& startBar(const BarSession& session) {
        session.start(m_fixture->bank());
        return forms::form<FrmTm>();
    }
    std::unique_ptr<DesktopFixture> m_fixture;
};

// The expected captions trace the table. Kind 0 with set 2 shows 3套. Kind 2 with slot 4 shows
// 错5-2/12. Kind 8 with slot 20 shows 随0 and slot 23 shows 随3, which is the slot less 20. Kind 20
// with set 3 shows 4单元. Kinds 5 and 6 differ only in 已 and 未.
void TestFrmTm::captions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("setNo");
    QTest::addColumn<int>("paperSlot");
    QTest::addColumn<QString>("doneMark");
    QTest::addColumn<QString>("expected"); // question 2 of 12, code "0105"; empty: left as it was

    QTest::newRow("fixed paper: set and number, no done mark") << 0 << 2 << 0 << "F"
                                                               << "Wi 3套第2题(0205)";
    QTest::newRow("kind 1 reads as a fixed paper") << 1 << 0 << 0 << "F"
                                                   << "Wi 1套第2题(0205)";
    QTest::newRow("wrong questions of a paper") << 2 << 0 << 4 << "F"
                                                << "Wi 错5-2/12(0205)(未完成)";
    QTest::newRow("unit, learned") << 5 << 0 << 1 << "T"
                                   << "Wi 已2/12(0205)(已完成)";
    QTest::newRow("unit, not learned") << 6 << 0 << 1 << "F"
                                       << "Wi 未2/12(0205)(未完成)";
    QTest::newRow("newest random paper shows 0") << 8 << 0 << 20 << "F"
                                                 << "Wi 随0-2(0205)";
    QTest::newRow("random paper of slot 23") << 8 << 0 << 23 << "T"
                                             << "Wi 随3-2(0205)";
    QTest::newRow("flagged, all") << 9 << 0 << 0 << "F"
                                  << "Wi 藏2/12(0205)(未完成)";
    QTest::newRow("flagged, reviewed") << 11 << 0 << 0 << "T"
                                       << "Wi 藏2/12(0205)(已完成)";
    QTest::newRow("wrong book, not reviewed") << 13 << 0 << 0 << "F"
                                              << "Wi 复2/12(0205)(未完成)";
    QTest::newRow("wrong book, reviewed") << 14 << 0 << 0 << "T"
                                          << "Wi 复2/12(0205)(已完成)";
    QTest::newRow("whole unit") << 20 << 3 << 0 << "F"
                                << "Wi 4单元2/12题(未完成)";
    // An empty expected caption stands for an empty optional, which value_or turns into "".
    QTest::newRow("a kind outside the table leaves the caption") << 7 << 0 << 0 << "F"
                                                                 << "";
}

void TestFrmTm::captions() {
    QFETCH(int, kind);
    QFETCH(int, setNo);
    QFETCH(int, paperSlot);
    QFETCH(QString, doneMark);
    QFETCH(QString, expected);

    engine::gSessionKind = kind;
    shell::gSetNo = setNo;
    engine::gPaperSlot = paperSlot;
    engine::gQuestionCount = 12;
    engine::gQuestionCodes.set(2, QStringLiteral("0105"));
    engine::gDoneMarks.set(2, doneMark);
    // captionFor returns an optional, so that a kind outside the table can leave the caption
    // unchanged.
    QCOMPARE(FrmTm::captionFor(2).value_or(QString()), expected);
}

void TestFrmTm::unsolvedList_data() {
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QString>("expected");
    // States 0, 3 and 1 stay in the list, and 4, 7 and 5 leave it. So any state with the 4 bit set
    // counts as solved.
    QTest::newRow("unsolved 1, 2 and 5") << QList<int>{0, 3, 4, 7, 1} << "未完成的题目 1 2 5";
    QTest::newRow("everything solved") << QList<int>{4, 5} << "未完成的题目";
    // With no questions, only the heading is left, with no trailing space.
    QTest::newRow("no questions") << QList<int>{} << "未完成的题目";
}

void TestFrmTm::unsolvedList() {
    QFETCH(QList<int>, states);
    QFETCH(QString, expected);
    engine::gQuestionCount = int(states.size());
    for (int q = 1; q <= states.size(); ++q)
        engine::gQuestionState.set(q, states[q - 1]);
    QCOMPARE(engine::unsolvedList(), expected);
}

// A page holds 40 number buttons. For 85 questions, pages 0 and 1 are full and page 2 shows 5
// buttons, so GridLastPage is 2. Clicking next more often stays on that page.
void TestFrmTm::gridPaging_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("nextClicks");
    QTest::addColumn<bool>("paging");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("shown");        // number buttons shown on the page reached
    QTest::addColumn<QString>("lastText"); // caption of the last one shown

    QTest::newRow("25 questions: one page, 26 to 40 hidden") << 25 << 0 << false << 0 << 25 << "25";
    QTest::newRow("40 questions: one full page, no paging") << 40 << 0 << false << 0 << 40 << "40";
    QTest::newRow("41 questions: second page of one") << 41 << 1 << true << 1 << 1 << "41";
    QTest::newRow("80 questions: two full pages") << 80 << 1 << true << 1 << 40 << "80";
    QTest::newRow("85 questions: third page of five") << 85 << 2 << true << 2 << 5 << "85";
    QTest::newRow("85 questions: next stops at the last page") << 85 << 5 << true << 2 << 5 << "85";
}

void TestFrmTm::gridPaging() {
    QFETCH(int, count);
    QFETCH(int, nextClicks);
    QFETCH(bool, paging);
    QFETCH(int, lastPage);
    QFETCH(int, shown);
    QFETCH(QString, lastText);

    BarSession session;
    session.count = count;
    FrmTm& bar = startBar(session);
    // Command 4 opens the number grid. Each next click then moves one page forward.
    bar.CmdGN_Click(4);
    for (int i = 0; i < nextClicks; ++i)
        bar.CmdSelNext_Click();
    QVERIFY(bar.FrmSelect->Visible());
    QCOMPARE(bar.CmdSelNext->Visible(), paging);
    QCOMPARE(bar.CmdSelLast->Visible(), paging);
    QCOMPARE(bar.GridLastPage, lastPage);
    int visible = 0;
    // Counts the visible number buttons from 1 to kGridButtons. The buttons are indexed from 1, so
    // CmTNO[shown] is the last one visible.
    for (int i = 1; i <= FrmTm::kGridButtons; ++i)
        visible += bar.CmTNO[i]->Visible() ? 1 : 0;
    QCOMPARE(visible, shown);
    QCOMPARE(bar.CmTNO[shown]->Caption(), lastText);

    // Choosing a number goes to that question of the page and closes the grid.
    bar.CmTNO_Click(shown);
    QCOMPARE(engine::gQuestionNo, lastText.toInt());
    QVERIFY(!bar.FrmSelect->Visible());
    QCOMPARE(FrmTm::lastGridPage(0), -1);
}

// Bit 2 is the flag and bit 4 is solved. Command 3 sets the flag and command 11 clears it, so 5
// becomes 7 and 7 becomes 5. Flagging twice turns 1 into 3, not 5. Command 2 (redo) keeps the
// state and resets the resume step to 1.
void TestFrmTm::flagBits_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("resumeStep");

    QTest::newRow("flag a solved question") << 5 << QList<int>{3} << 7 << 3;
    QTest::newRow("unflag it again") << 7 << QList<int>{11} << 5 << 3;
    QTest::newRow("flag twice adds once") << 1 << QList<int>{3, 3} << 3 << 3;
    QTest::newRow("unflag an unflagged question") << 5 << QList<int>{11} << 5 << 3;
    QTest::newRow("redo keeps solved and flagged, restarts at step 1") << 7 << QList<int>{2} << 7 << 1;
}

void TestFrmTm::flagBits() {
    QFETCH(int, state);
    QFETCH(QList<int>, clicks);
    QFETCH(int, expected);
    QFETCH(int, resumeStep);

    FrmTm& bar = startBar(BarSession{});
    engine::gQuestionState.set(1, state);
    // Resume step 3 is set so that only the redo row can bring it back to 1.
    engine::gResumeStep.set(1, 3);
    for (int index : clicks)
        bar.CmdGN_Click(index);
    QCOMPARE(engine::gQuestionState.value(1), expected);
    QCOMPARE(engine::gResumeStep.value(1), resumeStep);
    // Only one of the pair is shown: the unflag button while the question is flagged, the flag
    // button otherwise.
    const bool flagged = expected & 2;
    QCOMPARE(bar.CmdGN[11]->Visible(), flagged);
    QCOMPARE(bar.CmdGN[3]->Visible(), !flagged);
}

// Buttons: 1 is next, 6 hint, 7 demonstration, 8 hand in, 9 examinee information, 10 view answer.
// "opened=" with an empty value means no hook ran.
void TestFrmTm::commands_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("expected"); // key=value, see commands()

    QTest::newRow("hint makes the session guided and shows the frames")
        << QList<int>{6} << QStringList{"mode=1", "LHelp=1", "Shape1=1", "Shape4=1", "TimerDisFK=1", "desk=1"};
    QTest::newRow("the guided mode ends with the next question") << QList<int>{6, 1} << QStringList{"mode=2"};
    QTest::newRow("examinee information opens its panel") << QList<int>{9} << QStringList{"FrmKSXX=1", "opened="};
    QTest::newRow("hand in hides the bar in the corner and opens the hand-in")
        << QList<int>{8} << QStringList{"bar=0", "barLeft=0", "opened=hand-in"};
    QTest::newRow("view answer resets the picture button and opens the warning")
        << QList<int>{10} << QStringList{"Image2=显示图片", "opened=view-answer"};
    QTest::newRow("demonstration starts the hand-over, which shows nothing yet")
        << QList<int>{7} << QStringList{"TimStartYS=1", "demoRunning=1", "opened=", "bar=1"};
}

void TestFrmTm::commands() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, expected);

    FrmTm& bar = startBar(BarSession{});
    FrmMain& desk = m_fixture->desk();
    bar.show();
    desk.setVisible(false);
    QString opened;
    // Each hook adds its name to opened, so a window opened twice, or two different windows, show
    // up in the comparison.
    session::gShowHandIn = [&opened] { opened += QStringLiteral("hand-in"); };
    session::gShowViewAnswer = [&opened] { opened += QStringLiteral("view-answer"); };
    session::gShowDemo = [&opened] { opened += QStringLiteral("demo"); };
    for (int index : clicks)
        bar.CmdGN_Click(index);

    const QHash<QString, QString> actual = {
        {"mode", QString::number(engine::gSessionMode)},
        {"LHelp", QString::number(desk.LHelp->Visible())},
        {"Shape1", QString::number(desk.Shape1->Visible())},
        {"Shape4", QString::number(desk.Shape4->Visible())},
        {"TimerDisFK", QString::number(desk.TimerDisFK->Enabled())},
        {"desk", QString::number(desk.isVisible())},
        {"FrmKSXX", QString::number(bar.FrmKSXX->Visible())},
        {"bar", QString::number(bar.isVisible())},
        {"barLeft", QString::number(bar.Left())},
        {"Image2", bar.Image2->Caption()},
        {"opened", opened},
        {"TimStartYS", QString::number(bar.TimStartYS->Enabled())},
        {"demoRunning", QString::number(shell::gDemoRunning)},
    };
    // The name is put back together with the actual value, so a failure shows which entry differs.
    // A name not in actual reads as empty.
    for (const QString& entry : expected)
        QCOMPARE(entry.section(u'=', 0, 0) + u'=' + actual.value(entry.section(u'=', 0, 0)), entry);
}

// An index line is a six-character prefix followed by the question text. In the first line, "|"
// becomes a line break. The picture line has 19 characters before its text (6 + "picture" +
// "PICQ01"), so the text starts at character 20 and keeps its "|".
void TestFrmTm::navigation_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pictureButton");

    QTest::newRow("first question: previous disabled")
        << 3 << QList<int>{} << 1 << false << true << "第一题\n双击" << false;
    QTest::newRow("previous never goes below 1") << 3 << QList<int>{0} << 1 << false << true << "第一题\n双击" << false;
    QTest::newRow("a picture question shows its text from character 20")
        << 3 << QList<int>{1} << 2 << true << true << "看图|操作" << true;
    QTest::newRow("last question: next disabled")
        << 3 << QList<int>{1, 1, 1} << 3 << true << false << "第三题" << false;
    QTest::newRow("one question: both disabled")
        << 1 << QList<int>{1} << 1 << false << false << "第一题\n双击" << false;
}

void TestFrmTm::navigation() {
    QFETCH(int, count);
    QFETCH(QList<int>, clicks);
    QFETCH(int, question);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, text);
    QFETCH(bool, pictureButton);

    m_fixture->bank().writePicture(QStringLiteral("PICQ01"), testsupport::SessionFixture::swatch(Qt::green));
    BarSession session;
    session.count = count;
    // mid(0, count) keeps one index line per question, so the one-question row has only the first.
    session.indexLines = QStringList{"010101第一题|双击", "010201picturePICQ01看图|操作", "010301第三题"}.mid(0, count);
    FrmTm& bar = startBar(session);
    for (int index : clicks)
        bar.CmdGN_Click(index);
    QCOMPARE(engine::gQuestionNo, question);
    // Command 0 is previous and command 1 is next. Each is disabled at its end of the range.
    QCOMPARE(bar.CmdGN[0]->Enabled(), previousEnabled);
    QCOMPARE(bar.CmdGN[1]->Enabled(), nextEnabled);
    QCOMPARE(bar.RtbTM->Text(), text);
    QCOMPARE(bar.Image2->Visible(), pictureButton);
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("显示图片"));
    // Every question that is reached gets the visited bit, and the desk's Timer2 is started for
    // its scene.
    QVERIFY(engine::gQuestionState.value(question) & engine::kStateVisited);
    QVERIFY(m_fixture->desk().Timer2->Enabled());
}

void TestFrmTm::buttonSet_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("practice");
    QTest::newRow("practice shows finish, hint, demonstration and the list") << 2 << true;
    QTest::newRow("an examination shows hand in, examinee and view answer") << 3 << false;
}

void TestFrmTm::buttonSet() {
    QFETCH(int, mode);
    QFETCH(bool, practice);
    BarSession session;
    session.mode = mode;
    // Mode 3 is paired with kind 0 and practice with kind 20, the whole unit.
    session.kind = mode == 3 ? 0 : 20;
    FrmTm& bar = startBar(session);
    // TimKsModel applies the mode's button set on its first tick and then stops.
    QVERIFY(bar.TimKsModel->Enabled());
    bar.TimKsModel->fire();
    QVERIFY(!bar.TimKsModel->Enabled());
    // Practice shows PicUnit and commands 5 to 7. An examination shows commands 8 to 10 instead.
    QCOMPARE(bar.PicUnit->Visible(), practice);
    for (int i = 5; i <= 7; ++i)
        QCOMPARE(bar.CmdGN[i]->Visible(), practice);
    for (int i = 8; i <= 10; ++i)
        QCOMPARE(bar.CmdGN[i]->Visible(), !practice);
    // The remaining time reads 50 minutes, and the progress bar starts with width 0.
    QCOMPARE(bar.LblTime->Caption(), QStringLiteral("剩余50分钟"));
    QCOMPARE(bar.LblTimeJD->Width(), 0.0);
}

// The flag pair depends on the mode. State 6 becomes 7 because only the visited bit 1 is added.
void TestFrmTm::load_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state1");
    QTest::addColumn<QString>("flagPicture");
    QTest::addColumn<QString>("unflagPicture");
    QTest::addColumn<int>("expectedState1");
    QTest::addColumn<double>("scale"); // gScaleX; gScaleY is half of it again

    QTest::newRow("practice: practice flag pictures, question 1 visited")
        << 2 << 0 << QString("l01003") << QString("l01011") << 1 << 1.0;
    QTest::newRow("examination: the examination flag pictures")
        << 3 << 0 << QString("l01053") << QString("l01054") << 1 << 1.0;
    QTest::newRow("a visited question stays as it was") << 2 << 1 << QString("l01003") << QString("l01011") << 1 << 1.0;
    QTest::newRow("a flagged solved question gains only the visited bit")
        << 2 << 6 << QString("l01003") << QString("l01011") << 7 << 1.0;
    QTest::newRow("other scale factors scale every place but the strip's own width")
        << 2 << 0 << QString("l01003") << QString("l01011") << 1 << 1.2;
}

void TestFrmTm::load() {
    QFETCH(int, mode);
    QFETCH(int, state1);
    QFETCH(QString, flagPicture);
    QFETCH(QString, unflagPicture);
    QFETCH(int, expectedState1);
    QFETCH(double, scale);
    // The vertical scale is 1.5 times the horizontal one, so a mix-up between x and y fails.
    const double sx = scale, sy = scale * 1.5;
    shell::gScaleX = sx;
    shell::gScaleY = sy;

    // Each flag picture a colour of its own, so the one put on the button can be told.
    const QHash<QString, QColor> colours = {
        {"l01003", Qt::red}, {"l01011", Qt::green}, {"l01053", Qt::blue}, {"l01054", Qt::yellow}};
    // The swatches are 232 by 22, and each has its own colour, so a pixel read tells which picture
    // each flag button got.
    for (auto it = colours.begin(); it != colours.end(); ++it)
        m_fixture->bank().writePicture(it.key(), testsupport::SessionFixture::swatch(it.value(), {232, 22}));
    BarSession session;
    session.mode = mode;
    session.start(m_fixture->bank());
    // These values are set after start() but before the bar is first fetched below. The checks
    // show that fetching it adds the visited bit, resets step 7 to 1 and resets the minutes to 50.
    engine::gQuestionState.set(1, state1);
    engine::gResumeStep.set(7, 4);
    session::gMinutesLeft = 12;

    FrmTm& bar = forms::form<FrmTm>();
    QCOMPARE(bar.CmdGN[3]->Picture().toImage().pixelColor(0, 0), colours.value(flagPicture));
    QCOMPARE(bar.CmdGN[11]->Picture().toImage().pixelColor(0, 0), colours.value(unflagPicture));
    QCOMPARE(engine::gQuestionState.value(1), expectedState1);
    QCOMPARE(engine::gResumeStep.value(7), 1);
    QCOMPARE(session::gMinutesLeft, 50);
    // The bar is 4980 by 3630 in design units, scaled by gScaleX and gScaleY.
    QCOMPARE(bar.Width(), 4980 * sx);
    QCOMPARE(bar.Height(), 3630 * sy);
    // Command2 is centred in the unscaled 810-wide minimised strip. For example, at scale 1.2 it
    // sits at (810 - 774) / 2 = 18.
    QCOMPARE(bar.Command2->Left(), (810 - 645 * sx) / 2);
    QCOMPARE(bar.RtbTM->FontSize(), 11 * sx);
    QVERIFY(bar.Topmost());
    QVERIFY(!bar.FrmSelect->Visible());
    QVERIFY(!bar.FrmKSXX->Visible());
    QVERIFY(!bar.FrmZXH->Visible());
    QCOMPARE(bar.GridPage, 0);
    // The row-2 buttons share places in pairs; the unflag button lies on the flag button.
    QCOMPARE(bar.CmdGN[8]->Left(), bar.CmdGN[5]->Left());
    QCOMPARE(bar.CmdGN[10]->Left(), 3930 * sx);
    QCOMPARE(bar.CmdGN[11]->Left(), 3030 * sx);
    QCOMPARE(bar.CmdGN[7]->Top(), 2355 * sy);
    // The select-return button's top is the sum of the grid rows above it, all scaled by gScaleY.
    QCOMPARE(bar.CmdSelFH->Top(), (150 + 3 * 480 + 450 + 540) * sy);
}

// A plain keyboard adds no entry, and entryCount is one more than the input methods found. For
// example, twelve methods give 13. Only 16 layouts are read, so 20 give 17. Captions stop at a
// zero character. At most ten menu entries are shown.
void TestFrmTm::imeMenu_data() {
    QTest::addColumn<QStringList>("descriptions"); // one per installed layout, "" a plain keyboard
    QTest::addColumn<int>("entryCount");
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<int>("visibleEntries"); // of mCn1 to mCn10

    QTest::newRow("one keyboard, then two input methods") << QStringList{"", "拼音", "五笔"} << 3 << "拼音" << 2;
    QTest::newRow("no input method keeps the design caption") << QStringList{""} << 1 << "中文1" << 1;
    QTest::newRow("twelve input methods caption ten and count on")
        << QStringList(12, QStringLiteral("输入法")) << 13 << "输入法" << 10;
    QTest::newRow("only the first 16 layouts are examined")
        << QStringList(20, QStringLiteral("甲")) << 17 << "甲" << 10;
    QTest::newRow("a description ends at its first zero")
        << QStringList{QStringLiteral("双拼") + QChar(0) + QStringLiteral("x")} << 2 << "双拼" << 1;
}

void TestFrmTm::imeMenu() {
    QFETCH(QStringList, descriptions);
    QFETCH(int, entryCount);
    QFETCH(QString, firstCaption);
    QFETCH(int, visibleEntries);

    // The fake system supplies the installed layouts before the bar loads, because the menu is
    // built while the bar loads.
    testsupport::FakeInputMethods system;
    system.setDescriptions(descriptions);
    FrmTm& bar = startBar(BarSession{});

    QCOMPARE(bar.ImeEntryCount, entryCount);
    QCOMPARE(bar.mCn[1]->Caption(), firstCaption);
    QCOMPARE(bar.mEng->Caption(), QStringLiteral("英语（美国）"));
    int visible = 0;
    for (int k = 1; k <= 10; ++k)
        visible += bar.mCn[std::size_t(k)]->Visible() ? 1 : 0;
    QCOMPARE(visible, visibleEntries);
    QCOMPARE(bar.ImeLayouts[0], quint32(0x0804));
}

// Image2 switches between 显示图片 and 隐藏图片 each time it shows or hides the picture window.
void TestFrmTm::pictureButton() {
    m_fixture->bank().writePicture(QStringLiteral("PICQ01"), testsupport::SessionFixture::swatch(Qt::green));
    BarSession session;
    session.indexLines = QStringList{"010101picturePICQ01看图", "010201第二题"};
    FrmTm& bar = startBar(session);
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
    QVERIFY(bar.Image2->Visible());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // The button lies over the question text's bottom-right corner and takes the clicks there.
    testsupport::play(&bar, QStringLiteral("click Image2"));
    QVERIFY(window.isVisible());
    QVERIFY(window.Timer1->Enabled());
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("隐藏图片"));
    testsupport::play(&bar, QStringLiteral("click Image2"));
    QVERIFY(!window.isVisible());
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("显示图片"));

    testsupport::play(&bar, QStringLiteral("click Image2"));
    // Moving to another question hides both the picture window and Image2, because question 2 has
    // no picture.
    testsupport::play(&bar, QStringLiteral("click CmdGN(1)")); // another question hides the window and the button
    QVERIFY(!window.isVisible());
    QVERIFY(!bar.Image2->Visible());
    // The picture window is unloaded here, because cleanup unloads only the bar.
    window.unload();
}

// A close request on the shown picture window hides it as the bar's 隐藏图片 does: the window keeps
// its picture, and the next 显示图片 shows it again.
void TestFrmTm::pictureWindowClosed() {
    m_fixture->bank().writePicture(QStringLiteral("PICQ01"), testsupport::SessionFixture::swatch(Qt::green));
    BarSession session;
    session.indexLines = QStringList{"010101picturePICQ01看图", "010201第二题"};
    FrmTm& bar = startBar(session);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    testsupport::play(&bar, QStringLiteral("click Image2"));
    shell::FrmPicture& window = forms::form<shell::FrmPicture>();
    QVERIFY(window.isVisible());

    // The close goes through the native window. The form must stay loaded as the same instance and
    // keep its picture.
    window.windowHandle()->close();
    QVERIFY(forms::isLoaded<shell::FrmPicture>());
    QCOMPARE(&forms::form<shell::FrmPicture>(), &window);
    QVERIFY(!window.isVisible());
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("显示图片"));
    testsupport::play(&bar, QStringLiteral("click Image2"));
    QVERIFY(window.isVisible());
    QVERIFY(!window.Image1->Picture().isNull());
    window.unload();
}

void TestFrmTm::windowEvents_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("desktopBack");
    // The value is Command2's border style: 1 draws a frame around the restore area, 0 clears it.
    QTest::addColumn<int>("borderAfter"); // Command2's border style

    QTest::newRow("right press on the title strip brings the desktop back, not the strip's frame")
        << "lblMove right" << true << 1;
    QTest::newRow("right press on the strip's band brings the desktop back and clears the frame")
        << "Label2 right" << true << 0;
    QTest::newRow("pointer on the restore area frames it") << "Command2 move" << false << 1;
    QTest::newRow("pointer off the restore area clears the frame") << "FrmZXH move" << false << 0;
    QTest::newRow("a click in the question text brings the desktop back") << "RtbTM click" << true << 1;
    QTest::newRow("a key released in the bar brings the desktop back") << "bar key" << true << 1;
}

void TestFrmTm::windowEvents() {
    QFETCH(QString, event);
    QFETCH(bool, desktopBack);
    QFETCH(int, borderAfter);

    FrmTm& bar = startBar(BarSession{});
    FrmMain& desk = m_fixture->desk();
    desk.setVisible(false);
    // Command2 starts without a frame only in the row that expects one, so both showing and
    // clearing the frame are tested.
    bar.Command2->setBorderStyle(event == u"Command2 move" ? 0 : 1);
    const double left = bar.Left();
    int key = 65;
    // Button 2 is the right mouse button in these event handlers.
    if (event == u"lblMove right")
        bar.lblMove->onMouseDown(2, 0, 0, 0);
    else if (event == u"Label2 right")
        bar.Label2->onMouseDown(2, 0, 0, 0);
    else if (event == u"Command2 move")
        bar.Command2->onMouseMove(0, 0, 0, 0);
    else if (event == u"FrmZXH move")
        bar.FrmZXH->onMouseMove(0, 0, 0, 0);
    else if (event == u"RtbTM click")
        bar.RtbTM->raiseClick();
    else if (event == u"bar key")
        bar.raiseKeyUp(key, 0);
    QCOMPARE(desk.isVisible(), desktopBack);
    QCOMPARE(bar.Command2->BorderStyle(), borderAfter);
    // None of these events may move the bar.
    QCOMPARE(bar.Left(), left);
}

void TestFrmTm::showBarDocked() {
    BarSession{}.start(m_fixture->bank());
    session::showBar();
    FrmTm& bar = forms::form<FrmTm>();
    FrmMain& desk = m_fixture->desk();
    QVERIFY(bar.isVisible());
    QVERIFY(desk.isVisible());
    // A shown bar is docked with its bottom-right corner on the desk's bottom-right corner.
    QCOMPARE(bar.Left() + bar.Width(), desk.Left() + desk.Width());
    QCOMPARE(bar.Top() + bar.Height(), desk.Top() + desk.Height());
    // TimerREDO ticks once, stops, and starts the desk's Timer2.
    QVERIFY(bar.TimerREDO->Enabled());
    bar.TimerREDO->fire();
    QVERIFY(!bar.TimerREDO->Enabled());
    QVERIFY(desk.Timer2->Enabled());
}

void TestFrmTm::minimiseAndRestore() {
    FrmTm& bar = startBar(BarSession{});
    FrmMain& desk = m_fixture->desk();
    desk.move(600, 450, 12000, 8000);

    // Minimising makes the bar an 810 by 870 strip at the desk's bottom-left. Its top is 450 +
    // 8000 - 870 = 7580.
    bar.LblZXH_Click();
    QCOMPARE(bar.Width(), 810.0);
    QCOMPARE(bar.Height(), 870.0);
    QCOMPARE(bar.Left(), 600.0);
    QCOMPARE(bar.Top(), 450.0 + 8000 - 870);
    QVERIFY(bar.FrmZXH->Visible());

    bar.move(3000, 30); // dragged away
    // Restoring ignores the drag and docks again at the bottom-right: left 600 + 12000 - 4980 =
    // 7620, top 450 + 8000 - 3630 = 4820. The desk is shown again too.
    bar.Command2_Click();
    QCOMPARE(bar.Width(), 4980.0);
    QCOMPARE(bar.Height(), 3630.0);
    QCOMPARE(bar.Left(), 600.0 + 12000 - 4980);
    QCOMPARE(bar.Top(), 450.0 + 8000 - 3630);
    QVERIFY(!bar.FrmZXH->Visible());
    QVERIFY(desk.isVisible());
}

void TestFrmTm::closeByHandRefused() {
    FrmTm& bar = startBar(BarSession{});
    bar.show();
    // While gBarMayUnload is false, a close request is refused and the bar stays loaded and
    // visible. Finishing sets the flag to true.
    session::gBarMayUnload = false;
    bar.close();
    QVERIFY(forms::isLoaded<FrmTm>());
    QVERIFY(bar.isVisible());
}

void TestFrmTm::demoHandOver_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pictureButton");
    // Unlike navigation, the demonstration's refresh keeps "|" as stored, even in a plain
    // question.
    QTest::newRow("a line break mark stays as stored") << "010101第一行|第二行"
                                                       << "第一行|第二行" << false;
    QTest::newRow("a picture question: the text after the picture's name") << "010101picturePIC001看图|操作"
                                                                           << "看图|操作" << true;
}

// The demonstration button refreshes the question text as stored and shows the demonstration on
// the second tick of the hand-over, with the desktop and the bar hidden.
void TestFrmTm::demoHandOver() {
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(bool, pictureButton);
    BarSession session;
    session.indexLines = {line};
    FrmTm& bar = startBar(session);
    FrmMain& desk = m_fixture->desk();
    bar.show();
    desk.show();
    int shown = 0;
    session::gShowDemo = [&shown] { ++shown; };

    // The bar's demonstration button, clicked as the user clicks it once the bar has shown the
    // buttons of its mode (the examination's buttons lie in the same places until then).
    bar.TimKsModel->fire();
    // A real click at the button's place in its window. The mode's buttons are in place only after
    // TimKsModel has fired.
    QTest::mouseClick(bar.CmdGN[7]->window(), Qt::LeftButton, {}, testsupport::inWindow(bar.CmdGN[7]));
    QCOMPARE(bar.RtbTM->Text(), text);
    QCOMPARE(bar.Image2->Visible(), pictureButton);
    QCOMPARE(bar.Image2->Caption(), QStringLiteral("显示图片"));
    QVERIFY(!forms::isLoaded<shell::FrmPicture>() || !forms::form<shell::FrmPicture>().isVisible());
    QVERIFY(shell::gDemoRunning);
    QVERIFY(bar.TimStartYS->Enabled());
    // The hand-over needs two ticks. The first one shows nothing. The second calls gShowDemo once,
    // hides the bar and the desk, stops the timer and resets DemoStartTicks to 0.
    bar.TimStartYS->fire();
    QCOMPARE(shown, 0);
    QVERIFY(bar.isVisible());
    bar.TimStartYS->fire();
    QCOMPARE(shown, 1);
    QVERIFY(!bar.isVisible());
    QVERIFY(!desk.isVisible());
    QVERIFY(!bar.TimStartYS->Enabled());
    QCOMPARE(bar.DemoStartTicks, 0);
}

// Before is written to the record files as "name=value" lines, and after is read back from them.
// An answer of 0 means no message box is expected. returnButton is the expected gReturnButton.
void TestFrmTm::finish_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("answer"); // 0: no box expected
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("returnButton");

    // The starting lines shared by most rows.
    const QStringList lists{"288862=0101", "288872=F", "288863=01010102", "288873=FF", "182403=010101020103"};
    QTest::newRow("nothing solved: only the flagged passes run")
        << 2 << QList<int>{2, 2, 1} << lists << 0
        << QStringList{"288862=01010102", "288872=FF", "288873=FF", "182403=010101020103"} << 0;
    QTest::newRow("paper wrong list, Yes drops the solved and keeps the unsolved codes")
        << 2 << QList<int>{4, 1, 5} << lists << int(forms::vbYes) << QStringList{"288862=", "288872=", "182403=0102"}
        << 0;
    QTest::newRow("paper wrong list, No keeps it")
        << 2 << QList<int>{4, 1, 5} << lists << int(forms::vbNo) << QStringList{"182403=010101020103"} << 0;
    QTest::newRow("wrong book review by code")
        << 12 << QList<int>{0, 4} << lists << 0 << QStringList{"288873=FT", "288863=01010102"} << 19;
    QTest::newRow("flagged, all: review flags, no adding")
        << 9 << QList<int>{6, 0, 0} << QStringList{"288862=010101020103", "288872=FFF"} << 0
        << QStringList{"288862=0101", "288872=T"} << 18;
    QTest::newRow("already reviewed writes no review flags")
        << 14 << QList<int>{4, 4} << lists << 0 << QStringList{"288873=FF", "288862="} << 19;
    QTest::newRow("whole-exam review writes only the flagged files")
        << 0 << QList<int>{6, 2, 0} << lists << 0
        << QStringList{"288862=01010102", "288872=FF", "288863=01010102", "288873=FF", "182403=010101020103"} << 0;
    QTest::newRow("whole unit writes its learned row")
        << 20 << QList<int>{4, 0, 5} << QStringList{"288893=FFFF"} << 0 << QStringList{"288893=TFT"} << 16;
    QTest::newRow("unit learned writes no learned flags")
        << 5 << QList<int>{4, 0, 5} << QStringList{"288893=FFFF"} << 0 << QStringList{"288893=FFFF"} << 16;
}

void TestFrmTm::finish() {
    QFETCH(int, kind);
    QFETCH(QList<int>, states);
    QFETCH(QStringList, before);
    QFETCH(int, answer);
    QFETCH(QStringList, after);
    QFETCH(int, returnButton);

    BarSession session;
    session.kind = kind;
    session.count = int(states.size());
    FrmTm& bar = startBar(session);
    // The paper slot and the unit count are set before the records are written and before the
    // finish click.
    engine::gPaperSlot = 3;
    session::gUnitCount = 1;
    for (const QString& entry : before)
        QuestionRecords::writeLine(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    for (int q = 1; q <= states.size(); ++q)
        engine::gQuestionState.set(q, states[q - 1]);
    int homeShown = 0;
    session::gShowHome = [&homeShown] { ++homeShown; };
    // An answer is queued only for rows that expect the box.
    if (answer)
        forms::MsgBoxSeam::setNextAnswer(answer);

    // Command 5 is finish.
    bar.CmdGN_Click(5);

    QCOMPARE(forms::MsgBoxSeam::shown().size(), answer ? 1 : 0);
    if (answer) {
        const forms::MsgBoxSeam::Box box = forms::MsgBoxSeam::shown().constFirst();
        // The box asks a Yes/No question with a question icon, No as the default button, and no
        // title.
        QVERIFY(box.prompt.startsWith(QStringLiteral("本次答对的题目要从“错题复习”中去掉吗？\r\n如果你认为")));
        QCOMPARE(box.flags, forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2);
        QVERIFY(box.title.isEmpty());
    }
    for (const QString& entry : after) {
        const QString name = entry.section(u'=', 0, 0);
        QCOMPARE(name + u'=' + QuestionRecords::readLine(name), entry);
    }
    QCOMPARE(session::gReturnButton, returnButton);
    // Finishing shows home once, allows the bar to unload, and unloads both the bar and the desk.
    QCOMPARE(homeShown, 1);
    QVERIFY(session::gBarMayUnload);
    QVERIFY(!forms::isLoaded<FrmTm>());
    QVERIFY(!forms::isLoaded<FrmMain>());
}

void TestFrmTm::keysAfterTyping_data() {
    QTest::addColumn<QList<QStringList>>("questions");
    QTest::addColumn<QString>("typing"); // input on the desktop while question 1 is shown
    QTest::addColumn<bool>("next");      // then the bar's next button
    QTest::addColumn<QString>("keys");   // then this input on the desktop
    QTest::addColumn<int>("solved");     // the question that ends solved

    using B = StepRecordBuilder;
    // Typing "abc" and Enter completes the typing step; F1 the key step.
    const QString typing = B().actionCode(u"0024").textBox(3000, 3000, 2400, 300).answerLine(1).str();
    const QString f1 = B().actionCode(u"6012").str();
    const QString f1WithBox = B().actionCode(u"6012").textBox(3000, 3000, 2400, 300).str();
    const QString ctrlC = B().actionCode(u"6267").str();
    const QString end = B().actionCode(u"9999").str();

    QTest::newRow("a key question after a typing question, through the next button")
        << QList<QStringList>{{typing, end}, {f1, end}} << "type ab" << true << "key F1" << 2;
    QTest::newRow("a Ctrl shortcut after a typing question, through the next button")
        << QList<QStringList>{{typing, end}, {ctrlC, end}} << "type ab" << true << "key Ctrl+C" << 2;
    QTest::newRow("a key step after a typing step of the same question")
        << QList<QStringList>{{typing, f1, end}} << "type abc; key Return" << false << "key F1" << 1;
    // Here F1 goes to the desk's answer box and does not count. After a press on the desktop at
    // 5,5, the next F1 reaches the step.
    QTest::newRow("a press on the desktop takes the keys from the answer box")
        << QList<QStringList>{{f1WithBox, end}} << "key F1" << false << "click window@5,5; key F1" << 1;
}

void TestFrmTm::keysAfterTyping() {
    QFETCH(QList<QStringList>, questions);
    QFETCH(QString, typing);
    QFETCH(bool, next);
    QFETCH(QString, keys);
    QFETCH(int, solved);

    // Virtual time makes each advance(100) run the desk's timers for a fixed span, which brings in
    // a scene on cue.
    forms::VirtualTime::setEnabled(true);
    m_fixture->bank().setTextsNumbered({QStringLiteral("abc")});
    BarSession session;
    session.count = int(questions.size()) + 1;
    session.records = questions;
    FrmTm& bar = startBar(session);
    FrmMain& desk = m_fixture->desk();
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    forms::VirtualTime::advance(100); // the first scene
    QVERIFY(desk.Text1->Visible());

    testsupport::play(&desk, typing);
    // Partial typing must not solve question 1 before the key input is played.
    QCOMPARE(engine::gQuestionState.value(1) & engine::kStateSolved, 0);
    if (next) {
        testsupport::play(&bar, QStringLiteral("click CmdGN(1)"));
        // The next button has moved to question 2. Time then advances so its scene is in place
        // before the keys are played.
        QCOMPARE(engine::gQuestionNo, 2);
        forms::VirtualTime::advance(100);
    }
    testsupport::play(&desk, keys);
    QVERIFY(engine::gQuestionState.value(solved) & engine::kStateSolved);
}

QTEST_MAIN(TestFrmTm)
// The question text scrolls in its box: its wrapped lines are set apart as body text, so that the
// lines of a face that fills its em box do not touch.
void TestFrmTm::questionTextLines() {
    BarSession session;
    session.count = 1;
    // Fifty characters after the six-character prefix wrap to two lines or more in the text box.
    session.indexLines = QStringList{QStringLiteral("010101") + QString(50, u'题')};
    FrmTm& bar = startBar(session);
    auto* editor = qobject_cast<QPlainTextEdit*>(bar.RtbTM->editor());
    QVERIFY(editor);
    // Finds the top of each line's ink in a snapshot of the viewport, against the box's background
    // colour.
    const QList<int> tops = testsupport::inkLineTops(editor->viewport()->grab().toImage(), bar.RtbTM->BackColor());
    const int lines = editor->document()->firstBlock().layout()->lineCount(); // as drawn
    QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
    QCOMPARE(tops.size(), lines);
    const double size = QFontInfo(editor->font()).pixelSize();
    // The gap between line tops, divided by the font's pixel size, must be between 1.2 and 1.3.
    // For example, a 15-pixel font allows gaps of 18 to 19.5 pixels.
    for (qsizetype i = 1; i < tops.size(); ++i) {
        const double step = (tops[i] - tops[i - 1]) / size;
        QVERIFY2(step >= 1.2 && step <= 1.3, qPrintable(QStringLiteral("line %1: %2").arg(i).arg(step)));
    }
}

#include "tst_frmtm.moc"
