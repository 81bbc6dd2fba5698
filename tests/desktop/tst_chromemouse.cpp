#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "desktop/Chrome.h"
#include "desktop/HotSpots.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <memory>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

// A menu path walked with the mouse on the desktop form as the user sees it, with the chrome
// pictures of the sample program folder: every press goes to the window and reaches the hot spot
// or pop-up item under the pointer. With XP_SCREENSHOT_DIR set, the open menus are saved there.
class TestChromeMouse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void menuPathWithTheMouse_data();
    void menuPathWithTheMouse();

private:
    QPoint centreOf(const forms::Control* control);
    void screenshot(const QString& name);

    std::unique_ptr<DesktopFixture> m_fixture;
};

// The sample's chrome pictures are copied once for all rows; each row starts on a new desktop form.
void TestChromeMouse::initTestCase() {
    const QString sample = QStringLiteral(XP_SAMPLE_APP_DIR);
    if (!QFile::exists(sample + QStringLiteral("/examdata/A00000.mxy")))
        QSKIP("the sample program folder has not been written");
    m_fixture = std::make_unique<DesktopFixture>();
    const QDir chrome(sample + QStringLiteral("/examdata"));
    for (const QString& name : chrome.entryList({QStringLiteral("*.mxy")}, QDir::Files)) {
        QFile::remove(m_fixture->bank().examDataFolder() + name);
        QFile::copy(chrome.filePath(name), m_fixture->bank().examDataFolder() + name);
    }
    // The desktop's panels, which the hot spots lie on, come from the bank.
    for (const char* panel : {"9lX001", "9lX002", "9lX003", "9lX005"}) {
        const QString name = QString::fromLatin1(panel) + QStringLiteral(".mxy");
        QFile::remove(m_fixture->bank().bankFolder() + name);
        QFile::copy(sample + QStringLiteral("/xptk/") + name, m_fixture->bank().bankFolder() + name);
    }
    forms::clearPictureCache();
    desktop::install();
}

void TestChromeMouse::cleanup() {
    if (forms::isLoaded<FrmMain>())
        forms::form<FrmMain>().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestChromeMouse::cleanupTestCase() {
    m_fixture.reset();
}

QPoint TestChromeMouse::centreOf(const forms::Control* control) {
    const QWidget* w = control->widget();
    return w->mapTo(w->window(), w->rect().center());
}

void TestChromeMouse::screenshot(const QString& name) {
    const QString dir = qEnvironmentVariable("XP_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        m_fixture->desk().grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

void TestChromeMouse::menuPathWithTheMouse_data() {
    QTest::addColumn<QChar>("bar");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("title");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<int>("step");
    QTest::newRow("file, send to, my documents")
        << QChar(u'A') << StepRecordBuilder::menuPick(u"A1", 10, 4) << 1 << QList<int>{10, 4} << 2;
    QTest::newRow("file, send to, the wrong target")
        << QChar(u'A') << StepRecordBuilder::menuPick(u"A1", 10, 4) << 1 << QList<int>{10, 3} << 1;
    QTest::newRow("view, arrange icons by, type")
        << QChar(u'A') << StepRecordBuilder::menuPick(u"A3", 9, 3) << 3 << QList<int>{9, 3} << 2;
    QTest::newRow("all programs, accessories, system tools, disk cleanup")
        << QChar(u'0') << StepRecordBuilder::menuPick(u"84", 10, 4, 2) << 84 << QList<int>{10, 4, 2} << 2;
    // Title 0: a right press on the desktop's background.
    QTest::newRow("desktop, arrange icons by, type")
        << QChar(u'M') << StepRecordBuilder::menuPick(u"69", 1, 3) << 0 << QList<int>{1, 3} << 2;
}

void TestChromeMouse::menuPathWithTheMouse() {
    QFETCH(QChar, bar);
    QFETCH(QString, slot);
    QFETCH(int, title);
    QFETCH(QList<int>, path);
    QFETCH(int, step);
    const QString plain = StepRecordBuilder().menuBarCode(bar).str();
    m_fixture->setQuestion({StepRecordBuilder().menuBarCode(bar).slotB(slot).str(), plain, plain});
    FrmMain& m = m_fixture->desk();
    m_fixture->build({1});
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QWindow* window = m.windowHandle();

    if (title >= 71) // a Start entry: the Start menu opens first
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(m.StartMenu));
    if (title == 0) {
        QTest::mouseClick(window, Qt::RightButton, {}, QPoint(400, 300));
    } else {
        QTest::mouseMove(window, centreOf(m.LblZHU[title]));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(m.LblZHU[title]));
    }
    desktop::ChromeParts& p = desktop::chromeParts();
    forms::ControlArray<forms::Label>* levels[] = {&p.Lbl1J, &p.Lbl2J, &p.Lbl3J};
    for (int level = 0; level < path.size(); ++level) {
        forms::Label* item = (*levels[level])[path[level]];
        QVERIFY(item);
        QTest::mouseMove(window, centreOf(item));
        if (level == path.size() - 1)
            screenshot(QStringLiteral("menu_%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0)));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item));
    }
    QCOMPARE(engine::gStepNo, step);
}

QTEST_MAIN(TestChromeMouse)
#include "tst_chromemouse.moc"
