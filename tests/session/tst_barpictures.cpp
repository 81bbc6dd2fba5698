#include "TestSupport.h"

#include "forms/Picture.h"

#include <QTest>

// The sample's pictures of the question bar.
class TestBarPictures : public QObject {
    Q_OBJECT

private slots:
    void flagButtonsAreTheSameInPracticeAndExamination_data() {
        QTest::addColumn<QString>("practice");
        QTest::addColumn<QString>("examination");
        QTest::newRow("flag") << "l01003"
                              << "l01053";
        QTest::newRow("unflag") << "l01011"
                                << "l01054";
    }
    // One feature, one name: the examination's flag pair is the practice's, word for word.
    void flagButtonsAreTheSameInPracticeAndExamination() {
        QFETCH(QString, practice);
        QFETCH(QString, examination);
        const auto a = forms::loadPicture(testsupport::sampleBankDir() + practice + QStringLiteral(".mxy"));
        const auto b = forms::loadPicture(testsupport::sampleBankDir() + examination + QStringLiteral(".mxy"));
        QVERIFY(a && b && !a->isNull());
        QCOMPARE(a->toImage(), b->toImage());
    }
};

QTEST_MAIN(TestBarPictures)
#include "tst_barpictures.moc"
