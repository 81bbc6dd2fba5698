/*
 * Checks how the module number in tk/288899.mxy under gDataPath is read, and what loading the home
 * form does with it. Each row of the number test points gDataPath at its own temporary program
 * folder and compares home::bankModuleNumber() with the expected value. The load test sets
 * gModuleNo, writes the module and version records, and checks gBankVersion, the version caption
 * and whether the application is ending.
 */
#include "TempProgramFolder.h"
#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "shell/App.h"
#include "shell/Globals.h"

#include <QtTest>

using namespace shell;
using testsupport::TempProgramFolder;

class TestModuleCheck : public QObject {
    Q_OBJECT
private slots:
    void bankModuleNumber_data() {
        QTest::addColumn<QStringList>("file"); // empty list: no file
        QTest::addColumn<double>("number");
        QTest::newRow("digits") << QStringList{"12"} << 12.0;
        QTest::newRow("trailing blank") << QStringList{"12 "} << 12.0;
        QTest::newRow("blank between") << QStringList{"1 2"} << 12.0;
        QTest::newRow("letters after") << QStringList{"12abc"} << 12.0;
        // The "&H" prefix is read as hexadecimal, so "&HC" gives 12, the same as the decimal rows.
        QTest::newRow("hexadecimal") << QStringList{"&HC"} << 12.0;
        QTest::newRow("a fraction stays as read") << QStringList{"7.4"} << 7.4;
        QTest::newRow("empty line") << QStringList{""} << 0.0;
        QTest::newRow("no file") << QStringList{} << 0.0;
    }
    void bankModuleNumber() {
        QFETCH(QStringList, file);
        QFETCH(double, number);
        TempProgramFolder dir;
        // gDataPath is global, so each row must set it before the file is written and read.
        gDataPath = dir.path() + "/tk/";
        if (!file.isEmpty())
            dir.write("tk/288899.mxy", file);
        QCOMPARE(home::bankModuleNumber(), number);
    }

    // A matching bank opens the home form with its version; the bank of another module ends the run.
    // The number is compared as it is read, so 7.4 is another module than 7.
    void homeFormLoad() {
        TempProgramFolder dir;
        gDataPath = dir.path() + "/tk/";
        gModuleNo = 7;
        dir.write("tk/288899.mxy", {"7"});
        // The version is written between blanks: gBankVersion holds it trimmed, and the caption
        // ends with a blank after it.
        dir.write("tk/288895.mxy", {" 202612010900 "});
        home::FrmFengmian& home = forms::form<home::FrmFengmian>();
        QCOMPARE(gBankVersion, QStringLiteral("202612010900"));
        QCOMPARE(home.LblInfo[0]->Caption(), QStringLiteral("题库版本：V 202612010900 "));
        QVERIFY(!applicationEnding());
        home.unload();

        // 7.4 differs from gModuleNo 7, so showHomeForm ends the run and leaves the form loaded
        // but hidden.
        dir.write("tk/288899.mxy", {"7.4"});
        home::showHomeForm();
        QVERIFY(applicationEnding());
        QVERIFY(forms::isLoaded<home::FrmFengmian>());
        QVERIFY(!forms::form<home::FrmFengmian>().isVisible());
    }
};

QTEST_MAIN(TestModuleCheck)
#include "tst_modulecheck.moc"
