// The start-up as the program runs it: the splash with the home form's warm-up in its wait, then
// the hand-over at the splash's tick. The warm-up shows nothing and reports nothing; what the start
// shows and reports, and when, is the same as without it.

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
#include <QtTest>

using namespace shell;
using testsupport::SampleProgramFolder;

namespace {

// What the start has shown and reported so far.
struct Seen {
    bool splashVisible = false;
    bool homeLoaded = false;
    bool homeVisible = false;
    bool ending = false;
    QString errorTag;
    int errorNumber = 0;
    qsizetype messageBoxes = 0;
};

Seen seen() {
    Seen s;
    s.splashVisible = forms::isLoaded<FrmStart>() && forms::form<FrmStart>().isVisible();
    s.homeLoaded = forms::isLoaded<home::FrmFengmian>();
    s.homeVisible = s.homeLoaded && forms::form<home::FrmFengmian>().isVisible();
    s.ending = applicationEnding();
    s.errorTag = gErrProcName;
    s.errorNumber = gErrNumber;
    s.messageBoxes = forms::MsgBoxSeam::shown().size() + QlMsgBox::shown().size();
    return s;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::VirtualTime::setEnabled(true); }

    void init() {
        gInstanceName = QStringLiteral("xpexam-startup-test-%1").arg(QCoreApplication::applicationPid());
        gShowHomeForm = home::showHomeForm;
        gLogFile.clear();
        gErrProcName.clear();
        gErrNumber = 0;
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
    // the warm-up builds the home form's controls and decodes its cover, and nothing of it shows
    // or reports until the tick hands over. A bank of another module then ends the start silently,
    // and a missing home picture is reported by the home form's load, as without the warm-up.
    void order_data() {
        QTest::addColumn<bool>("warmUp");
        QTest::addColumn<QString>("change"); // "", "module", "picture"
        QTest::addColumn<QString>("errorTag");
        for (const bool warmUp : {true, false}) {
            const char* with = warmUp ? "warm-up" : "no warm-up";
            QTest::addRow("%s, the sample bank", with) << warmUp << ""
                                                       << "";
            QTest::addRow("%s, another module's bank", with) << warmUp << "module"
                                                             << "";
            QTest::addRow("%s, no home picture", with) << warmUp << "picture"
                                                       << "fmload";
        }
    }
    void order() {
        QFETCH(bool, warmUp);
        QFETCH(QString, change);
        QFETCH(QString, errorTag);
        SampleProgramFolder dir;
        if (change == u"module")
            dir.write(QStringLiteral("xptk/288899.mxy"), {QStringLiteral("99")});
        if (change == u"picture")
            QVERIFY(QFile::remove(dir.bankFolder() + QStringLiteral("l20060.mxy")));
        gWarmUpStep = warmUp ? std::function<bool()>(home::warmUpStep) : nullptr;

        FrmStart& splash = forms::form<FrmStart>();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCoreApplication::processEvents(); // the wait's idle time: the warm-up runs here
        QCOMPARE(forms::isPrepared<home::FrmFengmian>(), warmUp);
        if (warmUp && change != u"picture")
            QVERIFY(forms::pictureDecodeCount(dir.bankFolder() + QStringLiteral("l20060.mxy")) == 1);

        forms::VirtualTime::advance(99);
        Seen s = seen();
        QVERIFY(s.splashVisible);
        QVERIFY(!s.homeLoaded);
        QVERIFY(!s.ending);
        QCOMPARE(s.errorTag, QString());
        QCOMPARE(s.messageBoxes, 0);

        forms::VirtualTime::advance(1);
        s = seen();
        QCOMPARE(s.errorTag, errorTag);
        QCOMPARE(s.messageBoxes, 0);
        if (change == u"module") {
            QVERIFY(s.ending);
            QVERIFY(!s.homeVisible);
            QVERIFY(gLogFile.isEmpty()); // the hand-over stopped at the home form
        } else {
            QVERIFY(!s.ending);
            QVERIFY(s.homeVisible);
            QVERIFY(!s.splashVisible);
            QVERIFY(!forms::isLoaded<FrmStart>());
            QVERIFY(!gLogFile.isEmpty());
        }
        QVERIFY(!forms::isPrepared<home::FrmFengmian>());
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
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
