/*
 * Checks the font mapping: toolkitFont turns a point size into a whole pixel size on a chosen
 * face, and substituteFace and installFontSubstitutes map Windows face names to installed faces of
 * the same kind. The chosen faces must draw half-width characters at exactly half the width of a
 * full-width character. Rows that need faces which are not installed are skipped rather than
 * failed.
 */
#include "forms/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

using namespace forms;

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void pixelSizes_data();
    void pixelSizes();
    void windowsNamesUseAFaceOfTheirKind_data();
    void windowsNamesUseAFaceOfTheirKind();
    void halfWidthCharactersAreHalfAChineseCharacter_data();
    void halfWidthCharactersAreHalfAChineseCharacter();
};

// The expected sizes are points times 4/3, rounded: 9 gives 12, 10.5 gives 14, 11 gives 14.67 and
// so 15, and 8.8 gives 11.73 and so 12. 0.375 gives exactly 0.5, which rounds to even 0 and is
// then raised to the minimum of 1.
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
    // The third argument requests bold, which is checked along with the pixel size.
    const QFont font = toolkitFont(QStringLiteral("宋体"), points, true);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
}

void TestFonts::windowsNamesUseAFaceOfTheirKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    const QString ming = QStringLiteral("AR PL UMing CN");
    const QString kai = QStringLiteral("AR PL UKai CN");
    const QString sans = QStringLiteral("WenQuanYi Micro Hei");
    QTest::newRow("宋体: Ming") << "宋体" << ming;
    QTest::newRow("新宋体: Ming") << "新宋体" << ming;
    QTest::newRow("仿宋_GB2312: Ming") << "仿宋_GB2312" << ming;
    QTest::newRow("楷体_GB2312: Kai") << "楷体_GB2312" << kai;
    QTest::newRow("楷体: Kai") << "楷体" << kai;
    QTest::newRow("黑体: sans") << "黑体" << sans;
    QTest::newRow("微软雅黑: sans") << "微软雅黑" << sans;
    QTest::newRow("Tahoma: proportional sans") << "Tahoma" << sans;
    QTest::newRow("Arial: proportional sans") << "Arial" << sans;
    QTest::newRow("MS Sans Serif: proportional sans") << "MS Sans Serif" << sans;
}

void TestFonts::windowsNamesUseAFaceOfTheirKind() {
    QFETCH(QString, name);
    QFETCH(QString, face);
    // Only the face this row expects must be installed; a missing face skips the row.
    if (!QFontDatabase::families().contains(face))
        QSKIP("the face is not installed (scripts/deps installs it)");
    // Every row requires installFontSubstitutes to return the Ming face.
    QCOMPARE(installFontSubstitutes(), QStringLiteral("AR PL UMing CN"));
    QCOMPARE(substituteFace(name), face);
    // QFontInfo reports the face that was actually matched, so both the regular and the bold font
    // must resolve to the expected face and not to a fallback.
    QCOMPARE(QFontInfo(toolkitFont(name, 9)).family(), face);
    QCOMPARE(QFontInfo(toolkitFont(name, 9, true)).family(), face);
}

// The layouts reserve room with blanks and place texts after Latin runs by fixed offsets, made for
// faces whose half-width characters are exactly half a Chinese character.
void TestFonts::halfWidthCharactersAreHalfAChineseCharacter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bold");
    for (const char* name : {"宋体", "新宋体", "仿宋_GB2312", "楷体_GB2312"}) {
        QTest::addRow("%s", name) << QString::fromUtf8(name) << false;
        QTest::addRow("%s bold", name) << QString::fromUtf8(name) << true;
    }
}

void TestFonts::halfWidthCharactersAreHalfAChineseCharacter() {
    QFETCH(QString, name);
    QFETCH(bool, bold);
    // An empty substitute or a missing Kai face skips the row, because the widths below hold only
    // for the installed faces.
    if (substituteFace(name).isEmpty() || !QFontDatabase::families().contains(QStringLiteral("AR PL UKai CN")))
        QSKIP("the Ming and Kai faces are not installed (scripts/deps installs them)");
    installFontSubstitutes();
    // 9 points at 4/3 pixels per point is 12 pixels, so a full-width character advances 12 and a
    // half-width one 6.
    const QFontMetricsF metrics(toolkitFont(name, 9, bold)); // 12 pixels
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("中")), 12.0);
    for (const QString& half : {QStringLiteral(" "), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("."),
                                QStringLiteral("A"), QStringLiteral("i"), QStringLiteral("W")})
        QCOMPARE(metrics.horizontalAdvance(half), 6.0);
    // Five full-width characters, four blanks and one more full-width character: 5 × 12 + 4 × 6 +
    // 12 = 96 pixels, which is the room a layout reserves by padding with blanks.
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("最好成绩：    分")), 5 * 12.0 + 4 * 6.0 + 12.0);
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
