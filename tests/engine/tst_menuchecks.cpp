/*
 * Checks the right-click menu and list-pick checks of a step, together with ContextMenuFile's
 * grouping, line splitting and record reading. start() builds a four-step question from the given
 * record plus filler steps, builds from step 1 and loads the desktop. The tests then click a menu
 * entry or pick list rows and read builtStep(). The ContextMenuFile tests call its static
 * functions directly, with recordAddressing using a generated file of numbered lines.
 */
#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/ContextMenuFile.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Menu.h"
#include "forms/PictureBox.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using engine::ContextMenuFile;
using engine::FrmMain;
using testsupport::builtStep;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

class TestMenuChecks : public QObject {
    Q_OBJECT

private slots:
    void init() { m_fixture = std::make_unique<DesktopFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void menuItem_data();
    void menuItem();
    void listPick_data();
    void listPick();
    void presetRowIsNoPick();
    void groupOf_data();
    void groupOf();
    void entries_data();
    void entries();
    void recordAddressing_data();
    void recordAddressing();

private:
    FrmMain& start(const QString& record);

    std::unique_ptr<DesktopFixture> m_fixture;
};

FrmMain& TestMenuChecks::start(const QString& record) {
    QStringList records{QStringLiteral("001") + record.mid(3)};
    for (int i = 2; i <= 4; ++i)
        records += StepRecordBuilder().prefix(QStringLiteral("00%1").arg(i)).actionCode(u"0001").str();
    m_fixture->setQuestion(records);
    m_fixture->build({1});
    return m_fixture->desk();
}

void TestMenuChecks::menuItem_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("menuRecord");
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedStep");

    using B = StepRecordBuilder;
    const QString code6123 = B().actionCode(u"8123").str();
    // With MenuRecord 1 only index 3 of sQlvtInde1 completes. Index 3 of sQlvtSub1, index 2, and
    // the same pick with MenuRecord 2 all leave step 1.
    QTest::newRow("8123: the 4th entry of sQlvtInde1") << code6123 << 1 << "sQlvtInde1" << 3 << 2;
    QTest::newRow("8123: Index 3 of sQlvtSub1 is another list") << code6123 << 1 << "sQlvtSub1" << 3 << 1;
    QTest::newRow("8123: Index 2 of sQlvtInde1") << code6123 << 1 << "sQlvtInde1" << 2 << 1;
    QTest::newRow("8123: another record open") << code6123 << 2 << "sQlvtInde1" << 3 << 1;
    // A menu override carries the expected code in place of ActionCode; both 8123 and A123 expect
    // the same pick.
    QTest::newRow("R8123 on any code expects the same pick")
        << B().actionCode(u"0001").menuOverride(u"8123").str() << 1 << "sQlvtInde1" << 3 << 2;
    QTest::newRow("RA123 expects the same pick")
        << B().actionCode(u"0001").menuOverride(u"A123").str() << 1 << "sQlvtInde1" << 3 << 2;
    QTest::newRow("R6152: the 3rd entry of sQlvtSub3")
        << B().actionCode(u"0001").menuOverride(u"6152").str() << 1 << "sQlvtSub3" << 2 << 2;
    // In these 43x9 rows with MenuRecord 3, the tens digit picks the array and the units digit
    // gives index 9: 9 is sQlvtInde4, 8 sQlvtSub5, 7 sQlvtSub4, 6 sQlvtInde3, 4 sQlvtInde2, 3
    // sQlvtSub2.
    QTest::newRow("4399: sQlvtInde4 Index 9") << B().actionCode(u"4399").str() << 3 << "sQlvtInde4" << 9 << 2;
    QTest::newRow("4389: sQlvtSub5 Index 9") << B().actionCode(u"4389").str() << 3 << "sQlvtSub5" << 9 << 2;
    QTest::newRow("4379: sQlvtSub4") << B().actionCode(u"4379").str() << 3 << "sQlvtSub4" << 9 << 2;
    QTest::newRow("4369: sQlvtInde3") << B().actionCode(u"4369").str() << 3 << "sQlvtInde3" << 9 << 2;
    QTest::newRow("4349: sQlvtInde2") << B().actionCode(u"4349").str() << 3 << "sQlvtInde2" << 9 << 2;
    QTest::newRow("4339: sQlvtSub2") << B().actionCode(u"4339").str() << 3 << "sQlvtSub2" << 9 << 2;
}

void TestMenuChecks::menuItem() {
    QFETCH(QString, record);
    QFETCH(int, menuRecord);
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(int, expectedStep);

    FrmMain& m = start(record);
    // Sets which menu record counts as open before the click.
    m.MenuRecord = menuRecord;
    // The last digit of the array name gives its 0-based slot, so sQlvtSub3 becomes 2.
    const int n = array.right(1).toInt() - 1;
    forms::MenuArray& items =
        array.startsWith(u"sQlvtSub") ? *m.sQlvtSub[std::size_t(n)] : *m.sQlvtInde[std::size_t(n)];
    QVERIFY(items.at(index));
    items.at(index)->raiseClick();
    QCOMPARE(builtStep(), expectedStep);
}

void TestMenuChecks::listPick_data() {
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<int>("expectedStep");
    QTest::addColumn<QString>("expectedField");
    QTest::addColumn<bool>("listShown");

    // Picks are applied in order. Rows 0 and 1 only show their text in the field. Row 2 completes
    // the step, clears the field and hides the list and PicLeft.
    QTest::newRow("first entry: the field shows it") << QList<int>{0} << 1 << "第一项" << true;
    QTest::newRow("second entry") << QList<int>{0, 1} << 1 << "第二项" << true;
    QTest::newRow("third entry completes") << QList<int>{1, 2} << 2 << "" << false;
}

void TestMenuChecks::listPick() {
    QFETCH(QList<int>, picks);
    QFETCH(int, expectedStep);
    QFETCH(QString, expectedField);
    QFETCH(bool, listShown);

    // Texts line 5 holds 第一项|第二项|第三项; the row that completes is 2.
    FrmMain& m = start(StepRecordBuilder().actionCode(u"L005").answerLine(2).textBox(600, 600, 1500, 900).str());
    for (int row : picks)
        m.LstLA->setListIndex(row);
    QCOMPARE(builtStep(), expectedStep);
    // LblXXK[0] is the field where the picked entry's text appears.
    QCOMPARE(m.LblXXK[0]->Caption(), expectedField);
    QCOMPARE(m.LstLA->Visible(), listShown);
    QCOMPARE(m.PicLeft->Visible(), listShown);
}

void TestMenuChecks::presetRowIsNoPick() {
    // Row 2 is both the preset and the answer; loading with the preset must not count as a pick,
    // so the step stays 1.
    start(StepRecordBuilder().actionCode(u"L005").defaultTextLine(2).answerLine(2).textBox(600, 600, 1500, 900).str());
    QCOMPARE(builtStep(), 1);
}

void TestMenuChecks::groupOf_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    // Thousands digit 3 gives group 1, 4 gives 2 and 5 gives 3; 6 and 8 both give 4, while 7000
    // and 0 give 0.
    QTest::newRow("3105") << 3105 << 1;
    QTest::newRow("4325") << 4325 << 2;
    QTest::newRow("5999") << 5999 << 3;
    QTest::newRow("6305") << 6305 << 4;
    QTest::newRow("8305") << 8305 << 4;
    QTest::newRow("7000") << 7000 << 0;
    QTest::newRow("0") << 0 << 0;
}

void TestMenuChecks::groupOf() {
    QFETCH(int, code);
    QFETCH(int, group);
    QCOMPARE(ContextMenuFile::groupOf(code), group);
}

void TestMenuChecks::entries_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");
    // Splits on '|' and keeps empty pieces and '-' in their places, returning at most ten entries.
    QTest::newRow("three texts") << "a|b|c" << QStringList{"a", "b", "c"};
    QTest::newRow("two bars in a row") << "a||c" << QStringList{"a", "", "c"};
    QTest::newRow("a trailing bar") << "a|b|" << QStringList{"a", "b", ""};
    // An empty line still yields one empty entry, not an empty list.
    QTest::newRow("an empty line is one empty entry") << "" << QStringList{""};
    QTest::newRow("a separator keeps its index") << "a|-|c" << QStringList{"a", "-", "c"};
    QTest::newRow("twelve texts give ten")
        << "1|2|3|4|5|6|7|8|9|10|11|12" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
}

void TestMenuChecks::entries() {
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(ContextMenuFile::entries(line), expected);
}

void TestMenuChecks::recordAddressing_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("firstLine");

    // A record is 15 lines chosen by group and by the code's hundreds digit. Group 2 starts after
    // 135 lines, so record 3 begins at 135 + 2 x 15 + 1 = 166 and record 0 at 121; group 4 starts
    // after 405, giving 436.
    QTest::newRow("3105 record 1: lines 1-15") << 3105 << 1 << 1;
    QTest::newRow("8305 record 3: lines 436-450") << 8305 << 3 << 436;
    QTest::newRow("6305 reads the same lines") << 6305 << 3 << 436;
    QTest::newRow("4325: lines 166-180") << 4325 << 3 << 166;
    QTest::newRow("4000, hundreds 0: the 15 lines before group 2") << 4000 << 0 << 121;
    QTest::newRow("3000, hundreds 0 in group 1: lines 1-15") << 3000 << 0 << 1;
    QTest::newRow("a code of no group: lines 1-15") << 7123 << 1 << 1;
}

void TestMenuChecks::recordAddressing() {
    QFETCH(int, code);
    QFETCH(int, record);
    QFETCH(int, firstLine);

    QTemporaryDir dir;
    QStringList lines;
    // Each of the 540 lines holds its own line number, so a record's first and last lines show
    // where it was read from.
    for (int i = 1; i <= 540; ++i)
        lines += QString::number(i);
    const QString path = dir.filePath(QStringLiteral("sMenu.sys"));
    QVERIFY(platform::TextFile::writeWhole(path, lines));
    // The result is tested for presence and then read as a list of lines.
    const auto read = ContextMenuFile::record(path, ContextMenuFile::groupOf(code), record);
    QVERIFY(read);
    QCOMPARE(read->size(), 15);
    QCOMPARE(read->first(), QString::number(firstLine));
    QCOMPARE(read->last(), QString::number(firstLine + 14));
    // A file that does not exist yields an empty result.
    QVERIFY(!ContextMenuFile::record(dir.filePath(QStringLiteral("missing.sys")), 1, 1));
}

QTEST_MAIN(TestMenuChecks)
#include "tst_menuchecks.moc"
