/*
 * Drives the update dialog FrmUpdata from start to finish against a local TestHttpServer, with
 * timers on virtual time and message boxes answered in advance through MsgBoxSeam. Each test
 * starts from init's fresh program folder, its settings file pointing at the server, a version
 * file for the bank and set shell globals. It then queues server replies and box answers and calls
 * openAndTick, whose single tick runs the dialog's check. Results are read from the dialog's
 * labels, the boxes shown, the server's request log and files(), which takes a snapshot of every
 * byte under the temporary root. cleanup gives up any advert still running, disposes of the forms
 * and revives the application before the next test.
 */
#include "FormsTestSupport.h"
#include "TestHttpServer.h"
#include "TestSupport.h"

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/MsgBox.h"
#include "forms/Timer.h"
#include "forms/VirtualTime.h"
#include "platform/System.h"
#include "platform/TextFile.h"
#include "shell/App.h"
#include "shell/FrmUpdata.h"
#include "shell/Globals.h"
#include "shell/qlvtButton.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <utility>

using forms::MsgBoxSeam;
using shell::FrmUpdata;
using testsupport::TestHttpServer;

namespace {

// kBank and kServer differ by one minute, so a bank at kBank sees the server's list as newer and a
// bank at kServer sees it as current.
const QString kBank = QStringLiteral("202701010000");
const QString kServer = QStringLiteral("202701010001");
// The module name "Windows XP" appears with its space percent-encoded, as in the request targets
// the server records.
const QString kModuleFolder = QStringLiteral("/up/kwtmb/Windows%20XP/");
const QString kListPath = kModuleFolder + QStringLiteral("tk/288895.txt");
const QString kAdvertPath = QStringLiteral("/up/ad/qlvt/170100.rar");
const QString kLatestPrefix = QStringLiteral("最新题库版本是：");

QByteArray gbkLines(const QStringList& lines) {
    // Each line ends in CRLF, and an empty list gives no bytes at all: {"a","b"} becomes
    // "a\r\nb\r\n".
    return lines.isEmpty() ? QByteArray() : (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

QString finalMessage(const QString& counts) {
    return QStringLiteral("已更新") + counts + QStringLiteral("文件。请重新打开软件！");
}

// A file given as "relative path" or "relative path@YYYYMMDDHHMM" (its last-write minute).
QPair<QString, QString> pathAndStamp(const QString& item) {
    // The last '@' splits the item, so "tk/bbbbbb.rar@404" gives ("tk/bbbbbb.rar", "404"), and an
    // item without '@' keeps its whole text with an empty second part.
    const int at = item.lastIndexOf(u'@');
    return at < 0 ? qMakePair(item, QString()) : qMakePair(item.left(at), item.mid(at + 1));
}

// Moves the pointer onto the widget before clicking, in the window's own coordinates.
void click(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = testsupport::inWindow(widget);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}

} // namespace

// The update dialog against a real server on 127.0.0.1. The program folder "app" lies alone in a
// temporary folder, so that anything written outside it shows.
class TestFrmUpdata : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void looksBeforeTheCheck();
    void check_data();
    void check();
    void noServerAddressSendsNothing();
    void advert_data();
    void advert();
    void closingDuringTheCheck();
    void update_data();
    void update();
    void advertOnEveryPath_data();
    void advertOnEveryPath();
    void silentAdvertHoldsNothingUp_data();
    void silentAdvertHoldsNothingUp();
    void versionFileFromTheComparedList();
    void reportsDoNotHoldTheUpdateUp();

private:
    QString app(const QString& relative = {}) const {
        return relative.isEmpty() ? m_root->filePath(QStringLiteral("app"))
                                  : m_root->filePath(QStringLiteral("app/") + relative);
    }
    void writeFile(const QString& relative, const QByteArray& bytes, const QString& stamp = {});
    // Every file below the temporary root, by path relative to the program folder, with its bytes.
    QMap<QString, QByteArray> files() const;
    void serveList(const QString& version, const QStringList& entries, int status = 200);
    // Opens the dialog as the home form's button does and lets its timer tick once.
    FrmUpdata& openAndTick();

    // Both are rebuilt by init for each test function and dropped by cleanup, server first.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestHttpServer> m_server;
};

void TestFrmUpdata::initTestCase() {
    forms::installFontSubstitutes();
    // From here on, timers fire only when VirtualTime::advance moves the time on, so a test
    // decides when the dialog's check runs.
    forms::VirtualTime::setEnabled(true);
    // Every button is told the pointer is not over it.
    shell::qlvtButton::setPointerProbe([](const shell::qlvtButton&) { return false; });
}

void TestFrmUpdata::init() {
    m_root = std::make_unique<QTemporaryDir>();
    QDir(m_root->path()).mkpath(QStringLiteral("app/tk"));
    QDir(m_root->path()).mkpath(QStringLiteral("app/ksdata"));
    QDir(m_root->path()).mkpath(QStringLiteral("app/examdata"));
    platform::setProgramFolder(app());
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    // An empty base, as in noServerAddressSendsNothing, makes the dialog send no request at all.
    writeFile(QStringLiteral("settings.ini"), "[server]\r\nbase=" + m_server->base().toLatin1() + "\r\n");
    // The dialog's own pictures, from the sample program folder.
    for (const char* id : {"l20069", "l20067", "l20001", "l62011"}) {
        const QString name = QString::fromLatin1(id) + QStringLiteral(".mxy");
        QVERIFY(QFile::copy(testsupport::sampleAppDir() + QStringLiteral("/xptk/") + name,
                            app(QStringLiteral("tk/")) + u'/' + name));
    }
    // The bank's version file starts holding kBank, which matches gBankVersion below.
    writeFile(QStringLiteral("tk/288895.mxy"), gbkLines({kBank}));
    shell::gScaleX = shell::gScaleY = 1.0;
    shell::gDataPath = app(QStringLiteral("tk/"));
    shell::gModuleName = QStringLiteral("Windows XP");
    shell::gSoftName = QStringLiteral("Windows XP 操作练习");
    shell::gInfo = {};
    // Matches the folder named in kAdvertPath.
    shell::gInfo[12] = QStringLiteral("qlvt");
    shell::gBankVersion = kBank;
    shell::gUpdateByUser = 0;
    forms::setAppTitle(QStringLiteral("全域岗位人员电脑应用技能测评练习系统——Windows XP模块"));
    MsgBoxSeam::clear();
}

void TestFrmUpdata::cleanup() {
    shell::waitForAdvert(0); // an advert still under way is given up, so it never reaches the next test
    // Forms are disposed of before the program folder is unset and the temporary root is removed.
    testsupport::disposeForms();
    if (shell::applicationEnding())
        shell::reviveApplication();
    MsgBoxSeam::clear();
    platform::setProgramFolder({});
    m_server.reset();
    m_root.reset();
}

void TestFrmUpdata::writeFile(const QString& relative, const QByteArray& bytes, const QString& stamp) {
    const QString path = app(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.flush(); // before the time is set, or the write would set it again
    if (!stamp.isEmpty()) {
        const QDateTime minute = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmm"));
        // The time is set 30 seconds into the stamped minute, so the file's last-write time lies
        // inside that minute.
        QVERIFY(file.setFileTime(minute.addSecs(30), QFileDevice::FileModificationTime));
    }
}

// Walks the whole temporary root, not only app, so a file written outside the program folder shows
// up with a "../" path and fails the key comparisons. An unreadable file maps to empty bytes.
QMap<QString, QByteArray> TestFrmUpdata::files() const {
    QMap<QString, QByteArray> out;
    QDirIterator it(m_root->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(app());
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        out.insert(base.relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    // The dialog's pictures copied by init (tk/l…) are left out of every comparison.
    for (const QString& picture : out.keys())
        if (picture.startsWith(QStringLiteral("tk/l")))
            out.remove(picture);
    return out;
}

void TestFrmUpdata::serveList(const QString& version, const QStringList& entries, int status) {
    // The list's first line is its version; the entries follow, one per line.
    m_server->answer(kListPath, status, gbkLines(QStringList{version} + entries));
}

FrmUpdata& TestFrmUpdata::openAndTick() {
    shell::gUpdateByUser = 1;
    FrmUpdata& dialog = forms::form<FrmUpdata>();
    dialog.show();
    // 100 ms is Timer1's interval, so exactly one tick fires, and the check runs before this
    // returns.
    forms::VirtualTime::advance(100);
    return dialog;
}

// Loads the dialog without advancing time, so its timer never fires and only what the load itself
// does can be seen.
void TestFrmUpdata::looksBeforeTheCheck() {
    FrmUpdata& dialog = forms::form<FrmUpdata>();
    QVERIFY(!dialog.Visible()); // the opener shows it
    QCOMPARE(dialog.Width(), 5550.0);
    QCOMPARE(dialog.Height(), 3750.0);
    QVERIFY(dialog.Topmost());
    QCOMPARE(dialog.Caption(), QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
    QCOMPARE(dialog.Label4->Caption(), QStringLiteral("新版本检测——Windows XP 操作练习"));
    QCOMPARE(dialog.Label3->Caption(), QStringLiteral("当前题库版本是："));
    QCOMPARE(dialog.LblVer->Caption(), kBank);
    QCOMPARE(dialog.Label1->Caption(), kLatestPrefix);
    QCOMPARE(dialog.Label2->Caption(), shell::kUpdateChecking);
    QCOMPARE(dialog.Label2->ForeColor(), QColor(255, 0, 0));
    QCOMPARE(dialog.Label2->FontSize(), 14.0);
    QCOMPARE(dialog.LblVer->Left(), 1800.0);
    QCOMPARE(dialog.LblVer->Top(), dialog.Label3->Top());
    QCOMPARE(dialog.Label2->Top(), 1920.0);
    QCOMPARE(dialog.Command1->Left(), 3480.0);
    QCOMPARE(dialog.Command1->Top(), 2880.0);
    QVERIFY(!dialog.Picture().isNull());
    QVERIFY(dialog.Timer1->Enabled());
    QCOMPARE(dialog.Timer1->Interval(), 100);
    // Every result line fits the dialog.
    for (const QString& text :
         {shell::kUpdateChecking, shell::kUpdateUpToDate, shell::kUpdateNoServer, shell::kUpdateNoAddress}) {
        // Each result text is tried in turn, and its right edge must stay inside the dialog's 5550
        // width.
        dialog.Label2->setCaption(text);
        QVERIFY2(dialog.Label2->Left() + dialog.Label2->Width() < dialog.Width(), qPrintable(text));
    }
    // The close button unloads it.
    dialog.show();
    // The click needs the window on screen, so the test waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    click(dialog.Command1);
    QVERIFY(!forms::isLoaded<FrmUpdata>());
    // Only the load's advert was asked for: the check waits for the timer.
    QTRY_VERIFY_WITH_TIMEOUT(!shell::advertRunning(), 10000);
    QCOMPARE(m_server->requests(), QStringList{kAdvertPath});
}

void TestFrmUpdata::check_data() {
    QTest::addColumn<QString>("bank");
    QTest::addColumn<int>("status"); // 0: the server never answers
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("result"); // the result line, empty when the question came
    QTest::addColumn<QString>("latest");
    // A list whose version is kServer and whose one entry is a D entry, as update_data uses.
    const QString list = kServer + QStringLiteral("\r\nD202701010001288901");
    QTest::newRow("same version") << kServer << 200 << list << shell::kUpdateUpToDate << kServer;
    QTest::newRow("older on the server") << QStringLiteral("202701010002") << 200 << list << shell::kUpdateUpToDate
                                         << kServer;
    // One minute newer, and an empty bank version, both lead to the question, answered No in
    // check.
    QTest::newRow("newer by one minute") << kBank << 200 << list << QString() << kServer;
    QTest::newRow("no bank version") << QString() << 200 << list << QString() << kServer;
    QTest::newRow("error reply") << kBank << 200 << "error-timeout" << shell::kUpdateNoServer << QString();
    QTest::newRow("an error page") << kBank << 404 << "<html>Not Found</html>" << shell::kUpdateNoServer << QString();
    // Read, but not downloadable: no stale copy of an earlier list is used.
    QTest::newRow("list that cannot be downloaded") << kBank << 500 << list << shell::kUpdateNoServer << kServer;
    // neverAnswer is used for status 0, so this row covers a request left pending.
    QTest::newRow("no answer") << kBank << 0 << QString() << shell::kUpdateNoServer << QString();
    // Begins like a version and compares newer, but is no list: never offered, never kept.
    QTest::newRow("a reply that is no list")
        << kBank << 200 << "2099 Bad Gateway" << shell::kUpdateNoServer << "2099 Bad Gat";
}

void TestFrmUpdata::check() {
    QFETCH(QString, bank);
    QFETCH(int, status);
    QFETCH(QString, reply);
    QFETCH(QString, result);
    QFETCH(QString, latest);
    shell::gBankVersion = bank;
    // A list left in ksdata from an earlier check; it must be replaced only when the question
    // comes.
    const QByteArray staleList = gbkLines({QStringLiteral("202001010000"), QStringLiteral("D202001010000stale1")});
    writeFile(QStringLiteral("ksdata/288895.mxy"), staleList);
    if (status == 0)
        m_server->neverAnswer(kListPath);
    else
        m_server->answer(kListPath, status, reply.toLatin1());
    QStringList whileWaiting;
    // Records Label2 at the moment each list request arrives, to show that the checking text is up
    // while the reply is awaited.
    connect(m_server.get(), &TestHttpServer::requestReceived, this, [&whileWaiting](const QString& target) {
        if (target == kListPath && forms::isLoaded<FrmUpdata>())
            whileWaiting << forms::form<FrmUpdata>().Label2->Caption();
    });
    MsgBoxSeam::setNextAnswer(forms::vbNo);

    // The queued No answers the question when it comes; without the question it stays unused.
    FrmUpdata& dialog = openAndTick();
    QCOMPARE(whileWaiting.value(0), shell::kUpdateChecking);
    const bool asked = result.isEmpty();
    QCOMPARE(MsgBoxSeam::shown().size(), asked ? 1 : 0);
    QCOMPARE(forms::isLoaded<FrmUpdata>(), !asked); // No unloads it, so the next opening checks again
    if (asked) {
        QCOMPARE(MsgBoxSeam::shown()[0].prompt, QStringLiteral("题库有新文件，是否要进行升级？"));
        QCOMPARE(MsgBoxSeam::shown()[0].title, QStringLiteral("升级软件"));
        QCOMPARE(MsgBoxSeam::shown()[0].flags, forms::vbYesNo | forms::vbQuestion);
        // On the question, the reply just read is saved to ksdata/288895.mxy byte for byte.
        QCOMPARE(files().value(QStringLiteral("ksdata/288895.mxy")), reply.toLatin1());
    } else {
        QVERIFY(dialog.Visible());
        QCOMPARE(dialog.Label2->Caption(), result);
        // Label1 shows the first 12 characters of the reply's first line even when the reply is
        // rejected: "2099 Bad Gateway" shows "2099 Bad Gat".
        QCOMPARE(dialog.Label1->Caption(), kLatestPrefix + latest);
        QCOMPARE(files().value(QStringLiteral("ksdata/288895.mxy")), staleList);
    }
    // The bank's version file is never changed by a check alone.
    QCOMPARE(files().value(QStringLiteral("tk/288895.mxy")), gbkLines({kBank}));
    QVERIFY(!shell::applicationEnding());
    // Nothing listed is fetched before the user agreed.
    for (const QString& target : m_server->requests())
        QVERIFY2(target == kListPath || target == kAdvertPath, qPrintable(target));
}

// With no server address the dialog reports kUpdateNoAddress and stops; the empty request log
// shows that not even the advert was asked for.
void TestFrmUpdata::noServerAddressSendsNothing() {
    writeFile(QStringLiteral("settings.ini"), "[server]\r\nbase=\r\n");
    serveList(kServer, {});
    FrmUpdata& dialog = openAndTick();
    QVERIFY(dialog.Visible());
    QCOMPARE(dialog.Label2->Caption(), shell::kUpdateNoAddress);
    QCOMPARE(dialog.Label1->Caption(), kLatestPrefix);
    QCOMPARE(MsgBoxSeam::shown().size(), 0);
    QVERIFY(m_server->requests().isEmpty());
}

void TestFrmUpdata::advert_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("whole") << "200" << true;
    QTest::newRow("not found") << "404" << false;
    QTest::newRow("cut off halfway") << "cut" << false;
}

void TestFrmUpdata::advert() {
    QFETCH(QString, how);
    QFETCH(bool, replaced);
    const QByteArray old = "old advert\r\n";
    // 2011 bytes; "cut" sends only the first 1000 before the connection drops.
    const QByteArray fresh = QByteArray("new advert ") + QByteArray(2000, 'a');
    writeFile(QStringLiteral("ksdata/170100.mxy"), old);
    if (how == u"cut")
        m_server->cutOff(kAdvertPath, 200, fresh, 1000);
    else
        m_server->answer(kAdvertPath, how.toInt(), fresh);
    // The list version equals the bank, so the check ends as up to date and no box is queued.
    serveList(kBank, {});
    openAndTick();
    QTRY_VERIFY_WITH_TIMEOUT(!shell::advertRunning(), 10000);
    // One list request and one advert request, with no retry after a failed advert.
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(m_server->requests().count(kListPath), 1);
    QCOMPARE(m_server->requests().count(kAdvertPath), 1);
    // A 404 or a cut-off reply leaves the old advert in place.
    QCOMPARE(files().value(QStringLiteral("ksdata/170100.mxy")), replaced ? fresh : old);
    // ksdata holds nothing but the advert afterwards, so neither a partial download nor an
    // up-to-date list is left there.
    QCOMPARE(files().keys().filter(QStringLiteral("ksdata/")), QStringList{QStringLiteral("ksdata/170100.mxy")});
}

// The close button works while the list is awaited; the check goes on and still asks.
void TestFrmUpdata::closingDuringTheCheck() {
    // The list reply is delayed, which leaves time to click while the check is waiting.
    m_server->answer(kListPath, 200, gbkLines({kServer}), 400);
    bool closed = false;
    bool clicked = false;
    connect(m_server.get(), &TestHttpServer::requestReceived, this, [&](const QString& target) {
        // std::exchange lets only the first list request schedule the click.
        if (target != kListPath || std::exchange(clicked, true))
            return;
        // The click comes 50 ms after the request arrives, well inside the 400 ms delay.
        QTimer::singleShot(50, [&closed] {
            FrmUpdata& dialog = forms::form<FrmUpdata>();
            QVERIFY(dialog.Visible());
            click(dialog.Command1);
            closed = !forms::isLoaded<FrmUpdata>();
        });
    });
    MsgBoxSeam::setNextAnswer(forms::vbNo);
    openAndTick();
    // The dialog is gone, yet the check still finishes and shows its question, which the queued No
    // answers.
    QVERIFY(closed);
    QCOMPARE(MsgBoxSeam::shown().size(), 1);
}

void TestFrmUpdata::update_data() {
    // Each entry is a kind letter, a 12-digit stamp and a name; the remote name drops the name's
    // last four characters when it has a dot and then adds ".rar": "ab.gif" gives "ab.rar",
    // "data.gz" gives "dat.rar".
    QTest::addColumn<QStringList>("entries"); // the list after its version line
    QTest::addColumn<QStringList>("local");   // files there before, "path@stamp", each holding "old"
    QTest::addColumn<QStringList>("served");  // "remote path" (200) or "remote path@404" or "@cut"
    QTest::addColumn<QStringList>("written"); // "local path<remote path": now holds that remote file
    QTest::addColumn<QStringList>("extra");   // "path=text" of other files written; {app} is the program folder
    QTest::addColumn<QString>("counts");
    QTest::addColumn<bool>("versionReplaced");
    const QStringList none;

    // A name without a dot is saved with ".mxy" and fetched as name plus ".rar".
    QTest::newRow("bank file without extension")
        << QStringList{"D202701010000288901"} << QStringList{} << QStringList{"tk/288901.rar"}
        << QStringList{"tk/288901.mxy<tk/288901.rar"} << none << "1/1" << true;
    // K goes to ksdata, E to examdata, M to the program folder and D to tk; "readme.text" loses
    // "text" and so is fetched as "readme..rar".
    QTest::newRow("kinds K, E, M and D; extensions of four, three and two letters")
        << QStringList{"K202701010000170101", "E202701010000ab.gif", "M202701010000readme.text", "D202701010000data.gz"}
        << QStringList{} << QStringList{"ksdata/170101.rar", "examdata/ab.rar", "readme..rar", "tk/dat.rar"}
        << QStringList{"ksdata/170101.mxy<ksdata/170101.rar", "examdata/ab.gif<examdata/ab.rar",
                       "readme.text<readme..rar", "tk/data.gz<tk/dat.rar"}
        << none << "4/4" << true;
    // X, coming first, uses the program folder; Z, after the K entry, keeps using ksdata.
    QTest::newRow("other letters: the previous folder, else the program folder")
        << QStringList{"X202701010000first1", "K202701010000second", "Z202701010000third1"} << QStringList{}
        << QStringList{"first1.rar", "ksdata/second.rar", "ksdata/third1.rar"}
        << QStringList{"first1.mxy<first1.rar", "ksdata/second.mxy<ksdata/second.rar",
                       "ksdata/third1.mxy<ksdata/third1.rar"}
        << none << "3/3" << true;
    // The first entry is one character short; the second, once trimmed, is 19 characters long; the
    // third starts with a digit and counts as a version line.
    QTest::newRow("18 characters skipped, 19 taken, later version lines skipped")
        << QStringList{"D20270101000012345", "  D202701010000123456  ", "202701010000D2888xx"} << QStringList{}
        << QStringList{"tk/123456.rar"} << QStringList{"tk/123456.mxy<tk/123456.rar"} << none << "1/1" << true;
    // Against the list stamp 202701010000, local files of the same minute or later are kept; the
    // older one and the missing one are fetched, giving 2/2.
    QTest::newRow("stamps: same minute, later, older, missing")
        << QStringList{"D202701010000aaaaaa", "D202701010000bbbbbb", "D202701010000cccccc", "D202701010000dddddd"}
        << QStringList{"tk/aaaaaa.mxy@202701010000", "tk/bbbbbb.mxy@202701020000", "tk/cccccc.mxy@202612312359"}
        << QStringList{"tk/aaaaaa.rar", "tk/bbbbbb.rar", "tk/cccccc.rar", "tk/dddddd.rar"}
        << QStringList{"tk/cccccc.mxy<tk/cccccc.rar", "tk/dddddd.mxy<tk/dddddd.rar"} << none << "2/2" << true;
    // The remote path keeps the entry's case, but the bytes go into the existing file whose name
    // differs only in case.
    QTest::newRow("a file of another letter case is the one replaced")
        << QStringList{"E202701010000L20001.gif"} << QStringList{"examdata/l20001.gif@202601010000"}
        << QStringList{"examdata/L20001.rar"} << QStringList{"examdata/l20001.gif<examdata/L20001.rar"} << none << "1/1"
        << true;
    // A file already at the list's minute is neither fetched nor counted: 0/0.
    QTest::newRow("no newer file") << QStringList{"D202701010000aaaaaa"} << QStringList{"tk/aaaaaa.mxy@202701010000"}
                                   << QStringList{"tk/aaaaaa.rar"} << QStringList{} << none << "0/0" << true;
    // The 404 and the cut-off download each count as attempted but not written (3/5), and the
    // bank's version file is then left as it was.
    QTest::newRow("two failed of five")
        << QStringList{"D202701010000aaaaaa", "D202701010000bbbbbb", "D202701010000cccccc", "D202701010000dddddd",
                       "D202701010000eeeeee"}
        << QStringList{"tk/bbbbbb.mxy@202601010000", "tk/dddddd.mxy@202601010000"}
        << QStringList{"tk/aaaaaa.rar", "tk/bbbbbb.rar@404", "tk/cccccc.rar", "tk/dddddd.rar@cut", "tk/eeeeee.rar"}
        << QStringList{"tk/aaaaaa.mxy<tk/aaaaaa.rar", "tk/cccccc.mxy<tk/cccccc.rar", "tk/eeeeee.mxy<tk/eeeeee.rar"}
        << none << "3/5" << false;
    // Entries with "..", a slash, a backslash, a leading dot or trailing dots are refused but
    // still counted, giving 1/7. Decoys are served where a wrong path would land, so any such
    // write would show up in files().
    QTest::newRow("unsafe names never leave their folder")
        << QStringList{"D202701010000../../evil", "K202701010000../tk/288895", "D202701010000sub/evil",
                       "D202701010000sub\\evil",  "D202701010000.hidden",      "D202701010000evil..",
                       "D202701010000good01"}
        << QStringList{}
        << QStringList{"evil.rar", "tk/288895.rar", "tk/sub/evil.rar", "tk/.hidden.rar", "good01.rar", "tk/good01.rar"}
        << QStringList{"tk/good01.mxy<tk/good01.rar"} << none << "1/7" << false;
    // Never over the running program: beside it, named in the hand-over file.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUpper();
    // Upper case makes the entry differ in case from the running executable's name, and it still
    // must be matched.
    QTest::newRow("the program's own executable in other letter case")
        << QStringList{"M202701010000" + program + ".EXE"} << QStringList{} << QStringList{program + ".rar"}
        << QStringList{program + ".EXE_bak<" + program + ".rar"}
        << QStringList{"uprun.dll={app}/" + program + ".EXE_bak\r\n"} << "1/1" << true;
}

void TestFrmUpdata::update() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, local);
    QFETCH(QStringList, served);
    QFETCH(QStringList, written);
    QFETCH(QStringList, extra);
    QFETCH(QString, counts);
    QFETCH(bool, versionReplaced);
    // Every local file holds "old", stamped with its minute when one is given.
    for (const QString& item : local) {
        const auto [path, stamp] = pathAndStamp(item);
        writeFile(path, "old", stamp);
    }
    for (const QString& item : served) {
        const auto [path, how] = pathAndStamp(item);
        const QString target = kModuleFolder + path;
        const QByteArray body = "new:" + path.toLatin1() + QByteArray(1500, '.');
        // A cut-off reply sends half the body before it drops.
        if (how == u"cut")
            m_server->cutOff(target, 200, body, body.size() / 2);
        else
            m_server->answer(target, how.isEmpty() ? 200 : how.toInt(), body);
    }
    serveList(kServer, entries);
    const QByteArray list = gbkLines(QStringList{kServer} + entries);
    // Expectations start from the folder as it is before the update, so any file not listed here
    // makes the key comparison fail.
    QMap<QString, QByteArray> expected = files();
    for (const QString& item : written) {
        const QString path = item.section(u'<', 0, 0);
        expected.insert(path, "new:" + item.section(u'<', 1).toLatin1() + QByteArray(1500, '.'));
    }
    for (const QString& item : extra)
        expected.insert(item.section(u'=', 0, 0),
                        item.section(u'=', 1).replace(QStringLiteral("{app}"), app()).toUtf8());
    // The compared list is always saved to ksdata, while the bank's version file gets it only when
    // versionReplaced is set.
    expected.insert(QStringLiteral("ksdata/288895.mxy"), list);
    if (versionReplaced)
        expected.insert(QStringLiteral("tk/288895.mxy"), list);
    // Answers are used in order: Yes to the question, then OK to the final message.
    MsgBoxSeam::setNextAnswer(forms::vbYes);
    MsgBoxSeam::setNextAnswer(forms::vbOK);

    openAndTick();
    QVERIFY(shell::applicationEnding());
    QCOMPARE(MsgBoxSeam::shown().size(), 2);
    QCOMPARE(MsgBoxSeam::shown()[1].prompt, finalMessage(counts));
    QCOMPARE(MsgBoxSeam::shown()[1].flags, int(forms::vbOKOnly));
    QCOMPARE(MsgBoxSeam::shown()[1].title, forms::appTitle());
    const QMap<QString, QByteArray> actual = files();
    // The keys are compared first, so a missing or unexpected file is reported apart from wrong
    // contents.
    QCOMPARE(actual.keys(), expected.keys());
    for (const QString& path : expected.keys())
        QVERIFY2(actual.value(path) == expected.value(path), qPrintable(path));
}

void TestFrmUpdata::advertOnEveryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("up to date") << "current";
    QTest::newRow("declined") << "no";
    QTest::newRow("accepted") << "yes";
    QTest::newRow("list not found") << "404";
}

// Each load refreshes the advert once, whatever the check finds; it comes whole.
void TestFrmUpdata::advertOnEveryPath() {
    QFETCH(QString, path);
    // 200011 bytes, large enough that a partial file would differ.
    const QByteArray fresh = QByteArray("new advert ") + QByteArray(200000, 'a');
    writeFile(QStringLiteral("ksdata/170100.mxy"), "old advert\r\n");
    // Late enough that the check is under way before it comes.
    m_server->answer(kAdvertPath, 200, fresh, 200);
    if (path == u"404")
        m_server->answer(kListPath, 404, "Not Found");
    else
        serveList(path == u"current" ? kBank : kServer, {});
    // The queued answers are used only on the paths that show boxes.
    MsgBoxSeam::setNextAnswer(path == u"yes" ? forms::vbYes : forms::vbNo);
    MsgBoxSeam::setNextAnswer(forms::vbOK);
    openAndTick();
    QCOMPARE(shell::applicationEnding(), path == u"yes");
    QTRY_VERIFY_WITH_TIMEOUT(!shell::advertRunning(), 10000);
    // However the check ends, including when the application is ending, the advert is fetched
    // exactly once and arrives whole.
    QCOMPARE(m_server->requests().count(kAdvertPath), 1);
    QCOMPARE(files().value(QStringLiteral("ksdata/170100.mxy")), fresh);
}

void TestFrmUpdata::silentAdvertHoldsNothingUp_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("up to date") << false;
    QTest::newRow("accepted") << true;
}

// An advert server that never answers: the check runs at once, and an accepted update ends within
// the bound, leaving the old advert and nothing else behind.
void TestFrmUpdata::silentAdvertHoldsNothingUp() {
    QFETCH(bool, accept);
    writeFile(QStringLiteral("ksdata/170100.mxy"), "old advert\r\n");
    // The advert request stays pending, so the only way out is to give it up.
    m_server->neverAnswer(kAdvertPath);
    serveList(accept ? kServer : kBank, {});
    MsgBoxSeam::setNextAnswer(forms::vbYes);
    MsgBoxSeam::setNextAnswer(forms::vbOK);
    QElapsedTimer clock;
    clock.start();
    FrmUpdata& dialog = openAndTick();
    const qint64 took = clock.elapsed();
    QCOMPARE(shell::applicationEnding(), accept);
    if (accept) {
        // Ending the application waits about kAdvertEndWaitMs for the advert and no longer; the
        // lower bound allows 100 ms of slack.
        QVERIFY2(took >= shell::kAdvertEndWaitMs - 100, qPrintable(QString::number(took)));
        QVERIFY2(took < shell::kAdvertEndWaitMs + 3000, qPrintable(QString::number(took)));
        QVERIFY(!shell::advertRunning());
    } else {
        QCOMPARE(dialog.Label2->Caption(), shell::kUpdateUpToDate);
        // The up-to-date result came while the advert was still pending, so it is given up here.
        QVERIFY(shell::advertRunning()); // the check did not wait for it
        shell::waitForAdvert(0);
    }
    QCOMPARE(m_server->requests().count(kAdvertPath), 1);
    // The old advert stays, and no other file named 170100 is left in ksdata.
    QCOMPARE(files().value(QStringLiteral("ksdata/170100.mxy")), QByteArray("old advert\r\n"));
    QCOMPARE(files().keys().filter(QStringLiteral("ksdata/170100")), QStringList{QStringLiteral("ksdata/170100.mxy")});
}

// The list is fetched once: a server whose later replies go wrong cannot put anything but the
// compared list into the bank's version file.
void TestFrmUpdata::versionFileFromTheComparedList() {
    serveList(kServer, {});
    int listRequests = 0;
    connect(m_server.get(), &TestHttpServer::requestReceived, this, [&](const QString& target) {
        // The first list request switches the served reply to text that begins like a newer
        // version.
        if (target == kListPath && ++listRequests == 1) // once the first request was answered
            QTimer::singleShot(0, this, [this] { m_server->answer(kListPath, 200, "200 Bad Gateway"); });
    });
    MsgBoxSeam::setNextAnswer(forms::vbYes);
    MsgBoxSeam::setNextAnswer(forms::vbOK);
    openAndTick();
    QVERIFY(shell::applicationEnding());
    // Only one list request was made, so both version files can only hold the first reply.
    QCOMPARE(listRequests, 1);
    QCOMPARE(files().value(QStringLiteral("tk/288895.mxy")), gbkLines({kServer}));
    QCOMPARE(files().value(QStringLiteral("ksdata/288895.mxy")), gbkLines({kServer}));
}

// Refused entries are reported to a server that never answers; the update does not wait for it.
void TestFrmUpdata::reportsDoNotHoldTheUpdateUp() {
    constexpr int kRefused = 6;
    // The report target never answers, so any wait on a report would last until it timed out.
    m_server->neverAnswer(QStringLiteral("/up/error/submit.asp"));
    QStringList entries;
    for (int i = 0; i < kRefused; ++i)
        entries << QStringLiteral("D202701010000../evil%1").arg(i);
    serveList(kServer, entries);
    MsgBoxSeam::setNextAnswer(forms::vbYes);
    MsgBoxSeam::setNextAnswer(forms::vbOK);
    QElapsedTimer clock;
    clock.start();
    openAndTick();
    // Waiting for each report took at least a second apiece; a report costs no wait now.
    QVERIFY2(clock.elapsed() < kRefused * 1000 / 2, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(shell::applicationEnding());
    // Six refused and none written gives "0/6".
    QCOMPARE(MsgBoxSeam::shown().value(1).prompt, finalMessage(QStringLiteral("0/%1").arg(kRefused)));
    // The application is revived before waiting, and all six report requests must still reach the
    // server within ten seconds.
    shell::reviveApplication();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().filter(QStringLiteral("/up/error/submit.asp")).size(), kRefused,
                              10000);
}

QTEST_MAIN(TestFrmUpdata)
#include "tst_frmupdata.moc"
