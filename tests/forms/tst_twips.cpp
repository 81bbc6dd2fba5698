/*
 * Tests the conversion between twips and pixels at 15 twips per pixel. twipsToPixels rounds halves
 * to the even neighbour, holds far values at ±16000000 and maps NaN to 0, while pixelsToTwips
 * multiplies by 15.
 */
#include "forms/Twips.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace forms;

class TestTwips : public QObject {
    Q_OBJECT

private slots:
    void toPixels_data();
    void toPixels();
    void toTwips_data();
    void toTwips();
};

void TestTwips::toPixels_data() {
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("design screen width") << 12000.0 << 800;
    QTest::newRow("just under half a pixel") << 7.0 << 0;
    QTest::newRow("just over half a pixel") << 8.0 << 1;
    // 7.5 twips is half a pixel; ties go to the even neighbour, so 0.5 gives 0 and 1.5 (22.5
    // twips) gives 2.
    QTest::newRow("half a pixel goes to even 0") << 7.5 << 0;
    QTest::newRow("one and a half go to even 2") << 22.5 << 2;
    QTest::newRow("two and a half go to even 2") << 37.5 << 2;
    QTest::newRow("three and a half go to even 4") << 52.5 << 4;
    QTest::newRow("negative half goes to 0") << -7.5 << 0;
    QTest::newRow("negative one and a half go to -2") << -22.5 << -2;
    // -1 twip is -1/15 of a pixel, which rounds to 0.
    QTest::newRow("parking place -1") << -1.0 << 0;
    QTest::newRow("far away 30000") << 30000.0 << 2000;
    // 1e12 / 15 is far past 16000000 pixels, so the result is held at that limit.
    QTest::newRow("beyond any widget is clamped") << 1e12 << 16000000;
    QTest::newRow("far negative is clamped") << -1e12 << -16000000;
    QTest::newRow("not a number gives 0") << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestTwips::toPixels() {
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

void TestTwips::toTwips_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("twips");
    QTest::newRow("zero") << 0 << 0.0;
    QTest::newRow("one") << 1 << 15.0;
    QTest::newRow("negative") << -3 << -45.0;
    QTest::newRow("design screen height") << 600 << 9000.0;
}

void TestTwips::toTwips() {
    QFETCH(int, pixels);
    QFETCH(double, twips);
    QCOMPARE(pixelsToTwips(pixels), twips);
    // Converting back recovers each whole pixel count, since times 15 it never lands on a
    // half-pixel tie.
    QCOMPARE(twipsToPixels(pixelsToTwips(pixels)), pixels);
}

QTEST_APPLESS_MAIN(TestTwips)
#include "tst_twips.moc"
