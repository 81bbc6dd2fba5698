/*
 * Checks how readInfo fills the shell's globals from ver.txt in the program folder and from the
 * override list tk/288901.mxy in the bank folder that ver.txt names, and how it treats the
 * first-run file tk/288892.mxy. Each case writes files into a TempProgramFolder, calls readInfo,
 * then compares gModuleName, gSoftName, gDataPath, gModuleNo, gUnitInfo, gInfo and ProductCaption
 * with expected values. Problems are counted as report lines in the gLogFile log. First-run writes
 * are caught by a FakeRegistry. init clears the globals first, so no case sees values left by an
 * earlier one.
 */
#include "FakeRegistry.h"
#include "TempProgramFolder.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"
#include "shell/ProductInfo.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace shell;
using testsupport::FakeRegistry;
using testsupport::TempProgramFolder;

namespace {

// Builds ver.txt in the order readInfo reads it: module name, software name, bank folder, module
// number, then 21 unit lines 单元0 to 单元20, so gUnitInfo[u][1] can be checked against 单元u.
QStringList verLines(const QString& folder = QStringLiteral("tk"), const QString& moduleNo = QStringLiteral("7")) {
    QStringList lines{QStringLiteral("Windows XP"), QStringLiteral("考试练习系统"), folder, moduleNo};
    for (int u = 0; u <= 20; ++u)
        lines << QStringLiteral("单元%1").arg(u);
    return lines;
}

// Gives count override entries 项0, 项1, …; entry i is expected in gInfo[i], so 41 lines fill
// gInfo[0] to gInfo[40] and fewer lines leave the rest at their defaults.
QStringList overrideLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("项%1").arg(i);
    return lines;
}

// Counts log lines that report a readInfo problem; a log that cannot be read counts as 0, the same
// as a run with nothing to report.
int logEntries(const QString& log) {
    const auto lines = platform::TextFile::readAll(log);
    return lines ? int(lines->filter(QStringLiteral("软件运行提示:readInfo")).size()) : 0;
}

} // namespace

class TestProductInfo : public QObject {
    Q_OBJECT
private slots:
    void init() {
        gInfo = {};
        gModuleName.clear();
        gSoftName.clear();
        gDataPath.clear();
        gModuleNo = 0;
        gLogFile.clear();
    }

    // Both files are complete: the padding around the folder and around the first override entry
    // is trimmed, and 12.5 rounds to 12.
    void readsBothFiles() {
        TempProgramFolder dir;
        dir.write("ver.txt", verLines(QStringLiteral(" tk "), QStringLiteral("12.5")), true);
        QStringList over = overrideLines(41);
        over[0] = QStringLiteral(" 品牌 ");
        over[9] = QStringLiteral("产品");
        dir.write("tk/288901.mxy", over, true);
        FakeRegistry registry;
        readInfo();
        QCOMPARE(gModuleName, QStringLiteral("Windows XP"));
        QCOMPARE(gSoftName, QStringLiteral("考试练习系统"));
        QCOMPARE(gDataPath, dir.path() + "/tk/");
        QCOMPARE(gModuleNo, 12); // half to even
        QCOMPARE(gUnitInfo[0][1], QStringLiteral("单元0"));
        QCOMPARE(gUnitInfo[20][1], QStringLiteral("单元20"));
        QCOMPARE(gInfo[0], QStringLiteral("品牌"));
        QCOMPARE(gInfo[40], QStringLiteral("项40"));
        // ProductCaption joins gInfo[0], gInfo[9], ——, the module name and 模块: 品牌 + 产品 + —— +
        // Windows XP + 模块.
        QCOMPARE(ProductCaption(), QStringLiteral("品牌产品——Windows XP模块"));
    }

    // Entries the override does not give keep their defaults, never a line of ver.txt.
    void shortOverrideKeepsDefaults() {
        TempProgramFolder dir;
        dir.write("ver.txt", verLines(), true);
        dir.write("tk/288901.mxy", overrideLines(9), true);
        readInfo();
        QCOMPARE(gInfo[8], QStringLiteral("项8"));
        // Index 9 lies past the nine given entries 0 to 8, so it keeps its built-in default, as do
        // 15 and 30.
        QCOMPARE(gInfo[9], QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
        QCOMPARE(gInfo[15], QStringLiteral("qlvt"));
        QCOMPARE(gInfo[30], QStringLiteral("240"));
        QCOMPARE(ProductCaption(), QStringLiteral("项0全域岗位人员电脑应用技能测评练习系统——Windows XP模块"));
    }

    // Rows vary which files exist; dataPath is what must follow the program folder, and reports is
    // how many readInfo problems reach the log.
    void emptyLinesAndMissingFiles_data() {
        QTest::addColumn<bool>("writeVer");
        QTest::addColumn<bool>("writeOverride");
        QTest::addColumn<QString>("dataPath");
        QTest::addColumn<int>("reports");
        QTest::newRow("both present") << true << true << "/tk/" << 0;
        QTest::newRow("no override") << true << false << "/tk/" << 1;
        QTest::newRow("no ver.txt") << false << false << "//" << 3; // ver.txt, override, first-run file
    }
    void emptyLinesAndMissingFiles() {
        QFETCH(bool, writeVer);
        QFETCH(bool, writeOverride);
        QFETCH(QString, dataPath);
        QFETCH(int, reports);
        TempProgramFolder dir;
        gLogFile = dir.file("run.log");
        if (writeVer) {
            dir.write("ver.txt", verLines(), true);
            // A first-run file that is not "0" causes no registry writes, and because it exists it
            // adds no report, so only missing files are counted.
            dir.write("tk/288892.mxy", {"1"});
        }
        if (writeOverride)
            dir.write("tk/288901.mxy", {QString(), QStringLiteral("x")}, true);
        readInfo();
        QCOMPARE(gDataPath, dir.path() + dataPath);
        QCOMPARE(logEntries(gLogFile), reports);
        QCOMPARE(gInfo[0], writeOverride ? QString() : QStringLiteral("澄溪知源"));
        QCOMPARE(gInfo[9], QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
        QCOMPARE(gModuleName, writeVer ? QStringLiteral("Windows XP") : QString());
    }

    // A line longer than any real product file has reads as empty and is reported; every other
    // line keeps its place.
    void hugeLine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("line"); // counted from 1
        QTest::newRow("ver.txt, the software's name") << "ver.txt" << 2;
        QTest::newRow("the override's first entry") << "tk/288901.mxy" << 1;
    }
    // Replaces one line with 1 MiB of '1', which goes past the 65536-byte limit; the trailing '\r'
    // keeps a CR LF ending on that line once join puts the '\n' back.
    void hugeLine() {
        QFETCH(QString, file);
        QFETCH(int, line);
        TempProgramFolder dir;
        gLogFile = dir.file("run.log");
        dir.write("ver.txt", verLines(), true);
        dir.write("tk/288901.mxy", overrideLines(41), true);
        dir.write("tk/288892.mxy", {"1"});
        QFile edited(dir.file(file));
        QVERIFY(edited.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = edited.readAll().split('\n');
        edited.close();
        lines[line - 1] = QByteArray(1024 * 1024, '1') + '\r';
        QVERIFY(edited.open(QIODevice::WriteOnly) && edited.write(lines.join('\n')) > 0);
        edited.close();
        // Frees the megabyte copy before readInfo reads the file.
        lines.clear();

        readInfo();
        // With ver.txt edited, only gSoftName becomes empty; with the override edited, only
        // gInfo[0] does. Every other value stays in its place.
        const bool ver = file == u"ver.txt";
        QCOMPARE(gModuleName, QStringLiteral("Windows XP"));
        QCOMPARE(gSoftName, ver ? QString() : QStringLiteral("考试练习系统"));
        QCOMPARE(gDataPath, dir.path() + "/tk/");
        QCOMPARE(gModuleNo, 7);
        QCOMPARE(gUnitInfo[20][1], QStringLiteral("单元20"));
        QCOMPARE(gInfo[0], ver ? QStringLiteral("项0") : QString());
        QCOMPARE(gInfo[40], QStringLiteral("项40"));
        const auto log = platform::TextFile::readAll(gLogFile).value_or(QStringList());
        // Exactly one report is expected. It names the file by its last path part and gives the
        // line number counted from 1.
        QCOMPARE(log.filter(QStringLiteral("软件运行提示:")),
                 QStringList{QStringLiteral("软件运行提示:readfile%1: line %2 is longer than 65536 bytes")
                                 .arg(file.section(u'/', -1))
                                 .arg(line)});
    }

    // An empty folder line leaves nothing between the two slashes, the same result as a missing
    // ver.txt.
    void emptyFolderName() {
        TempProgramFolder dir;
        dir.write("ver.txt", verLines(QString()), true);
        readInfo();
        QCOMPARE(gDataPath, dir.path() + "//");
    }

    // The bank folder comes from data: a name that leads out of the program folder is refused.
    void bankFolderOutsideIsRefused_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("parent") << "../outside";
        QTest::newRow("dot-dot") << "..";
        QTest::newRow("absolute") << "/tmp";
        QTest::newRow("nested") << "tk/../..";
        QTest::newRow("backslash") << "..\\outside";
    }
    // Each refused name gives the same data path as an empty folder, the program folder plus "//",
    // and leaves a readInfo report in the log.
    void bankFolderOutsideIsRefused() {
        QFETCH(QString, folder);
        TempProgramFolder dir;
        gLogFile = dir.file("run.log");
        dir.write("ver.txt", verLines(folder), true);
        readInfo();
        QCOMPARE(gDataPath, dir.path() + "//");
        const auto log = platform::TextFile::readAll(gLogFile);
        QVERIFY(log && log->join(u'\n').contains(QStringLiteral("readInfo")));
    }

    // An invalid group adds nothing and is reported; the rest of the line is still read.
    void invalidGroupIsSkipped() {
        TempProgramFolder dir;
        gLogFile = dir.file("run.log");
        // ver.txt holds only this one line, so its folder line is empty and neither .mxy file is
        // found.
        dir.write("ver.txt", {QStringLiteral("100065999999000000300066")});
        readInfo();
        QCOMPARE(gModuleName, QStringLiteral("AB"));
        QCOMPARE(logEntries(gLogFile), 3); // the invalid group, the missing override and first-run file
    }

    // suffix is the expected ending of the registry value names: the module number's last two
    // digits, zero-padded, so 7 gives 07 and 123 gives 23. Only a first-run file whose line is
    // exactly "0" leads to any writes.
    void firstRun_data() {
        QTest::addColumn<QStringList>("firstRunFile"); // empty list: no file
        QTest::addColumn<QString>("moduleNo");
        QTest::addColumn<QString>("suffix"); // empty: nothing written
        QTest::newRow("first run") << QStringList{"0"} << "7"
                                   << "07";
        QTest::newRow("module 0") << QStringList{"0"} << "0"
                                  << "00";
        QTest::newRow("module 12") << QStringList{"0"} << "12"
                                   << "12";
        QTest::newRow("module 123") << QStringList{"0"} << "123"
                                    << "23";
        QTest::newRow("already run") << QStringList{"1"} << "7"
                                     << "";
        QTest::newRow("blank before 0") << QStringList{" 0"} << "7"
                                        << "";
        QTest::newRow("00") << QStringList{"00"} << "7"
                            << "";
        QTest::newRow("empty line") << QStringList{""} << "7"
                                    << "";
        QTest::newRow("no file") << QStringList{} << "7"
                                 << "";
    }
    void firstRun() {
        QFETCH(QStringList, firstRunFile);
        QFETCH(QString, moduleNo);
        QFETCH(QString, suffix);
        TempProgramFolder dir;
        dir.write("ver.txt", verLines(QStringLiteral("tk"), moduleNo), true);
        if (!firstRunFile.isEmpty())
            dir.write("tk/288892.mxy", firstRunFile);
        FakeRegistry registry;
        readInfo();
        // With nothing written, the registry is untouched and a first-run file that exists keeps
        // its contents.
        if (suffix.isEmpty()) {
            QVERIFY(registry.calls.isEmpty());
            if (!firstRunFile.isEmpty())
                QCOMPARE(*platform::TextFile::readAll(dir.file("tk/288892.mxy")), firstRunFile);
            return;
        }
        // A first run writes two type 1 values under Software\qlvt. The first is the program
        // folder in GBK followed by 72 '*'; the second is the name value ending in 36 '*'. The run
        // is then marked done by rewriting the file as "1".
        QCOMPARE(registry.calls.size(), 2);
        QCOMPARE(registry.calls[0].key, QStringLiteral("Software\\qlvt"));
        QCOMPARE(registry.calls[0].name, "ProPath" + suffix);
        QCOMPARE(registry.calls[0].type, 1);
        QCOMPARE(registry.calls[0].data, platform::toGbk(dir.path() + QString(72, u'*')));
        QCOMPARE(registry.calls[1].name, "ProName" + suffix);
        QVERIFY(registry.calls[1].data.endsWith(QByteArray(36, '*')));
        QCOMPARE(*platform::TextFile::readAll(dir.file("tk/288892.mxy")), QStringList{"1"});
    }

    // The whole GBK form is stored: a folder with Chinese characters keeps all 72 '*'.
    void chineseFolderIsStoredWhole() {
        // The program folder gets Chinese characters, so its GBK form has more bytes than
        // characters. The stored data must still end in all 72 '*' and decode back to the folder
        // plus the stars.
        TempProgramFolder outer;
        const QString folder = outer.file("考试练习");
        QDir().mkpath(folder);
        platform::setProgramFolder(folder);
        outer.write("考试练习/ver.txt", verLines(), true);
        outer.write("考试练习/tk/288892.mxy", {"0"});
        FakeRegistry registry;
        readInfo();
        QCOMPARE(registry.calls.size(), 2);
        const QByteArray data = registry.calls[0].data;
        QVERIFY(data.endsWith(QByteArray(72, '*')));
        QCOMPARE(platform::fromGbk(data), folder + QString(72, u'*'));
    }
};

QTEST_MAIN(TestProductInfo)
#include "tst_productinfo.moc"
