#include "SampleScenes.h"
#include "XpStyle.h"

#include <QTest>

class TestDesktopIcons : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(mkinstall::xp::ensureFont()); }

    // The icon column's top rows show the wallpaper only, one colour a row (the sky's gradient runs
    // down, and no cloud reaches the column): every icon stands whole under the screen's top edge,
    // plain or selected.
    void iconsStandClearOfTheTopEdge_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("plain") << QList<int>{};
        QTest::newRow("all selected") << QList<int>{0, 1, 2, 3, 4};
    }

    void iconsStandClearOfTheTopEdge() {
        QFETCH(QList<int>, selected);
        constexpr int kColumnWidth = 92;
        constexpr int kClearRows = 8;
        const QImage desktop = mkinstall::desktopPicture(selected);
        for (int y = 0; y < kClearRows; ++y)
            for (int x = 1; x < kColumnWidth; ++x)
                QVERIFY2(desktop.pixel(x, y) == desktop.pixel(0, y),
                         qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TestDesktopIcons)
#include "tst_desktopicons.moc"
