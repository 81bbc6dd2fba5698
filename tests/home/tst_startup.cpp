// The start-up as the program runs it: the splash with the home form's warm-up in its wait, then
// the hand-over at the splash's tick. The warm-up shows nothing and reports nothing; what the start
// shows and reports, and when, is the same as without it.

#include "FakeHttpClient.h"
#include "FormsTestSupport.h"
#include "SampleProgramFolder.h"
#include "forms/Form.h"
#include "forms/MsgBox.h"
#include "forms/Picture.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "home/FrmFengmian.h"
#include "shell/App.h"
#include "shell/FrmStart.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <iostream>

using namespace shell;
using testsupport::SampleProgramFolder;

namespace {

// What one start showed and reported: the reports are the error reports' addresses, in order.
struct Start {
    bool prepared = false;         // the home form's controls stood before the tick
    bool splashAt99 = false;       // the splash still up 99 ms into its wait
    bool homeBeforeTick = false;   // the home form loaded before the tick
    QStringList reportsBeforeTick; // reported up to 99 ms
    QStringList reports;           // reported up to the end of the hand-over
    bool ending = false;
    bool homeVisible = false;
    bool splashLoaded = false;
    bool logNamed = false;
    qsizetype messageBoxes = 0;
};

void makeChange(SampleProgramFolder& dir, const QString& change) {
    if (change == u"module")
        dir.write(QStringLiteral("xptk/288899.mxy"), {QStringLiteral("99")}); // a copy, not a link
    if (change == u"picture")
        QVERIFY(QFile::remove(dir.bankFolder() + QStringLiteral("l20060.mxy")));
}

// Starts the program on a copy of the sample folder, `change` made to it, with or without the
// warm-up, through the splash's 100 ms and its tick.
void runStart(const QString& change, bool warmUp, Start& start) {
    SampleProgramFolder dir;
    QVERIFY(QFile::remove(dir.file(QStringLiteral("settings.ini")))); // a link to the sample's
    dir.setServer(QStringLiteral("http://reports.test"));
    testsupport::FakeHttpClient http;
    // The advert strip's record, so that the only load report of a missing file is the change's.
    dir.write(QStringLiteral("ksdata/170100.mxy"), {QStringLiteral("广告"), QStringLiteral("0"), QString()});
    makeChange(dir, change);
    gWarmUpStep = warmUp ? std::function<bool()>(home::warmUpStep) : nullptr;
    gBankVersion.clear(); // as at a program's start

    FrmStart& splash = forms::form<FrmStart>();
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    if (warmUp) // the wait's idle time: the warm-up runs here, piece by piece
        QTRY_COMPARE(forms::pictureDecodeCount(dir.bankFolder() + QStringLiteral("l20051.mxy")), 1);
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    start.prepared = forms::isPrepared<home::FrmFengmian>();

    forms::VirtualTime::advance(99);
    start.splashAt99 = splash.isVisible();
    start.homeBeforeTick = forms::isLoaded<home::FrmFengmian>();
    start.reportsBeforeTick = http.urls;

    forms::VirtualTime::advance(1);
    start.reports = http.urls;
    start.ending = applicationEnding();
    start.homeVisible = forms::isLoaded<home::FrmFengmian>() && forms::form<home::FrmFengmian>().isVisible();
    start.splashLoaded = forms::isLoaded<FrmStart>();
    start.logNamed = !gLogFile.isEmpty();
    start.messageBoxes = forms::MsgBoxSeam::shown().size() + QlMsgBox::shown().size();

    gWarmUpStep = nullptr;
    gLogFile.clear();
    testsupport::disposeForms();
    reviveApplication();
}

const char* const kStartChild = "--start-in-child";

// Writes a fontconfig configuration that offers the system's faces but the `rejected` ones.
bool writeFontConfig(const QString& path, const QStringList& rejected) {
    QByteArray patterns;
    for (const QString& face : rejected)
        patterns += "<pattern><patelt name=\"family\"><string>" + face.toUtf8() + "</string></patelt></pattern>\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                      "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                      "<selectfont><rejectfont>\n" +
                      patterns + "</rejectfont></selectfont>\n</fontconfig>\n") > 0;
}

} // namespace

// One start in a process of its own, for the faces its fontconfig offers: prints whether the home
// form came and each error report, one "report " line each.
class StartInChild : public QObject {
    Q_OBJECT
private slots:
    void start() {
        forms::VirtualTime::setEnabled(true);
        gInstanceName = QStringLiteral("xpexam-startup-child-%1").arg(QCoreApplication::applicationPid());
        gShowHomeForm = home::showHomeForm;
        Start start;
        runStart(QString(), false, start);
        gShowHomeForm = nullptr;
        std::cout << "home visible " << start.homeVisible << std::endl;
        for (const QString& report : start.reports)
            std::cout << "report " << report.toStdString() << std::endl;
    }
};

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }

    void init() {
        gInstanceName = QStringLiteral("xpexam-startup-test-%1").arg(QCoreApplication::applicationPid());
        gShowHomeForm = home::showHomeForm;
        gLogFile.clear();
        forms::MsgBoxSeam::clear();
        QlMsgBox::clear();
        forms::clearPictureCache();
    }

    void cleanup() {
        gShowHomeForm = nullptr;
        gWarmUpStep = nullptr;
        testsupport::disposeForms();
        reviveApplication();
    }

    // The splash comes first and stays for its 100 ms whether the warm-up runs in its wait or not;
    // the warm-up builds the home form's controls ahead, and nothing of it shows or reports: the
    // start shows and reports the same, at the same moments, as without it. A bank of another
    // module ends the start silently at the tick, and a missing home picture is reported by the
    // home form's load.
    void order_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("the sample bank") << "";
        QTest::newRow("another module's bank") << "module";
        QTest::newRow("no home picture") << "picture";
    }
    void order() {
        QFETCH(QString, change);
        Start cold, warm;
        runStart(change, false, cold);
        QVERIFY(!QTest::currentTestFailed());
        runStart(change, true, warm);
        QVERIFY(!QTest::currentTestFailed());

        QVERIFY(warm.prepared);
        QVERIFY(!cold.prepared);
        for (const Start* start : {&cold, &warm}) {
            QVERIFY(start->splashAt99);
            QVERIFY(!start->homeBeforeTick);
            QCOMPARE(start->messageBoxes, 0);
        }
        QCOMPARE(warm.reportsBeforeTick, cold.reportsBeforeTick);
        QCOMPARE(warm.reports, cold.reports);
        QCOMPARE(warm.ending, cold.ending);
        QCOMPARE(warm.homeVisible, cold.homeVisible);
        QCOMPARE(warm.splashLoaded, cold.splashLoaded);
        QCOMPARE(warm.logNamed, cold.logNamed);

        const QString homePictureReport = QStringLiteral("errsub=fmload&errno=53");
        const auto reportedAtLoad = [&](const QString& what) {
            return !warm.reportsBeforeTick.join(u' ').contains(what) && warm.reports.join(u' ').contains(what);
        };
        if (change == u"module") {
            QVERIFY(warm.ending);
            QVERIFY(!warm.homeVisible);
            QVERIFY(!warm.logNamed); // the hand-over stopped at the home form
        } else {
            QVERIFY(!warm.ending);
            QVERIFY(warm.homeVisible);
            QVERIFY(!warm.splashLoaded);
            QVERIFY(warm.logNamed);
        }
        QCOMPARE(reportedAtLoad(homePictureReport), change == u"picture");
    }

    // A close request on the splash (its window's close, Alt+F4) leaves it up: its tick still hands
    // over to the home form, so the program never runs on without a window.
    void closeRequest() {
        SampleProgramFolder dir;
        FrmStart& splash = forms::form<FrmStart>();
        splash.show();
        splash.windowHandle()->close();
        QVERIFY(splash.isVisible());
        forms::VirtualTime::advance(100);
        QVERIFY(!forms::isLoaded<FrmStart>());
        QVERIFY(forms::isLoaded<home::FrmFengmian>() && forms::form<home::FrmFengmian>().isVisible());
    }

    // A picture replaced after the warm-up decoded it is read again by the load.
    void pictureChangedAfterWarmUp() {
        SampleProgramFolder dir;
        gWarmUpStep = home::warmUpStep;
        FrmStart& splash = forms::form<FrmStart>();
        splash.warmUp();
        const QString home = dir.bankFolder() + QStringLiteral("l20060.mxy");
        const QString other = dir.bankFolder() + QStringLiteral("l20051.mxy");
        QCOMPARE(forms::pictureDecodeCount(home), 1);
        const QSize otherSize = forms::loadPicture(other)->size();
        QVERIFY(otherSize != forms::loadPicture(home)->size());
        QVERIFY(QFile::remove(home));
        QVERIFY(QFile::copy(other, home));

        splash.Timer1->fire();
        QCOMPARE(forms::form<home::FrmFengmian>().Picture().size(), otherSize);
        QCOMPARE(forms::pictureDecodeCount(home), 2);
    }

    // A face that the program's fonts are made for and that fontconfig does not offer is named once,
    // with its package, on standard error and in an error report; the program starts all the same
    // on the faces there are.
    void missingFaces_data() {
        QTest::addColumn<QStringList>("rejected");
        QTest::addColumn<QStringList>("packages");
        QTest::newRow("every face there") << QStringList() << QStringList();
        QTest::newRow("no Ming or Kai face")
            << QStringList{"AR PL UMing CN", "AR PL UKai CN"} << QStringList{"fonts-arphic-uming", "fonts-arphic-ukai"};
    }
    void missingFaces() {
        QFETCH(QStringList, rejected);
        QFETCH(QStringList, packages);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("fonts.conf"));
        QVERIFY(writeFontConfig(config, rejected));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartChild)});
        QVERIFY(child.waitForFinished(60000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(out + err));
        QVERIFY(out.contains(QStringLiteral("home visible 1")));

        const QStringList said = err.split(u'\n').filter(QStringLiteral("xpexam: missing"));
        const QStringList reported = out.split(u'\n').filter(QStringLiteral("report ")).filter(QStringLiteral("font"));
        QCOMPARE(said.size(), packages.size());
        QCOMPARE(reported.size(), packages.size());
        for (qsizetype i = 0; i < packages.size(); ++i) {
            QVERIFY2(said[i].contains(rejected[i]) && said[i].contains(packages[i]), qPrintable(said[i]));
            QVERIFY2(reported[i].contains(QStringLiteral("errsub=startload&errno=53")) &&
                         reported[i].contains(packages[i]),
                     qPrintable(reported[i]));
        }
    }
};

// Also the start of missingFaces' child, when its first argument says so.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    if (argc > 1 && qstrcmp(argv[1], kStartChild) == 0) {
        StartInChild child;
        return QTest::qExec(&child, 1, argv);
    }
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
