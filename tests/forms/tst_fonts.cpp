#include "forms/Fonts.h"

#include <QFontInfo>
#include <QTest>

using namespace forms;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void pixelSizes_data();
    void pixelSizes();
    void windowsNamesUseTheInstalledCjkFont_data();
    void windowsNamesUseTheInstalledCjkFont();
};

void TestFonts::pixelSizes_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("9 points") << 9.0 << 12;
    QTest::newRow("10.5 points") << 10.5 << 14;
    QTest::newRow("11 points: 14.67 pixels") << 11.0 << 15;
    QTest::newRow("12 points") << 12.0 << 16;
    QTest::newRow("72 points") << 72.0 << 96;
    QTest::newRow("8.8 points at another scale") << 8.8 << 12;
    QTest::newRow("0.375 points: half a pixel goes to even 0, then at least 1") << 0.375 << 1;
}

void TestFonts::pixelSizes() {
    QFETCH(double, points);
    QFETCH(int, pixels);
    const QFont font = toolkitFont(QStringLiteral("宋体"), points, true);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
}

void TestFonts::windowsNamesUseTheInstalledCjkFont_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"宋体", "新宋体", "黑体", "楷体_GB2312", "仿宋_GB2312", "微软雅黑", "MS Sans Serif"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void TestFonts::windowsNamesUseTheInstalledCjkFont() {
    QFETCH(QString, name);
    const QString family = installFontSubstitutes();
    if (family.isEmpty())
        QSKIP("no CJK font installed");
    QCOMPARE(QFontInfo(toolkitFont(name, 9)).family(), family);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
