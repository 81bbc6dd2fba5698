#include "HomeBank.h"

#include "forms/Fonts.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "home/FrmFengmian.h"
#include "home/SessionStart.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtTest>

using home::FrmFengmian;

namespace {

FrmFengmian& homeForm() {
    return forms::form<FrmFengmian>();
}

// The columns of `label`'s rendering that hold ink, in its container's pixels.
std::pair<int, int> inkColumns(forms::Label& label) {
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int first = INT_MAX, last = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 128 && qGray(pixel) < 200) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {label.x() + first, label.x() + last};
}

} // namespace

// The home form's texts as drawn in the faces that stand for the Windows fonts.
class TestHomeTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { forms::installFontSubstitutes(); }

    void init() {
        m_bank = std::make_unique<HomeBank>();
        HomeBank::productInfo();
        m_bank->bank("288891", {"0403", "030201", "0101", "0102", "0201", "0202"});
        home::setSessionOpener([](bool) {});
    }
    void cleanup() {
        home::setSessionOpener(nullptr);
        testsupport::disposeForms();
        shell::gLogFile.clear();
        m_bank.reset();
    }

    void bestScoreLiesInItsBlanks_data() {
        QTest::addColumn<QString>("score");
        for (const char* score : {"0", "2.5", "27.5", "100", "97.5"})
            QTest::newRow(score) << QString::fromLatin1(score);
    }
    // "最好成绩：    分" keeps four blanks for the score: its ink lies within them, never over "分".
    void bestScoreLiesInItsBlanks() {
        QFETCH(QString, score);
        m_bank->record("288892", {"2021-05-24 09:00:00", score, "E"});
        FrmFengmian& form = homeForm();
        form.show();
        form.ClickBotn_Click(5); // the paper page, on the sprint papers
        forms::Label& frame = *form.LblShiJuanSSSS[0];
        forms::Label& shown = *form.LblShiJuanScore[0];
        QVERIFY(frame.isVisible() && shown.isVisible());
        QCOMPARE(shown.Caption(), score);
        const QString text = frame.Caption();
        QCOMPARE(text, QStringLiteral("最好成绩：    分"));
        const QFontMetricsF metrics(frame.font());
        const double blanksFrom = frame.x() + metrics.horizontalAdvance(text.left(5));
        const double blanksTo = frame.x() + metrics.horizontalAdvance(text.left(9));
        const auto [first, last] = inkColumns(shown);
        const auto [frameFirst, frameLast] = inkColumns(frame);
        QVERIFY2(
            first >= blanksFrom && last < blanksTo,
            qPrintable(
                QStringLiteral("score ink %1..%2, blanks %3..%4").arg(first).arg(last).arg(blanksFrom).arg(blanksTo)));
        QVERIFY(frameLast >= blanksTo); // "分" is drawn after the blanks
        QCOMPARE(frame.y(), shown.y());
    }

    // The sample program folder ships the advert strip's file: the home form reads it without a report.
    void sampleAdvert() {
        const auto advert =
            platform::TextFile::readAll(testsupport::sampleAppDir() + QStringLiteral("/ksdata/170100.mxy"));
        QVERIFY(advert.has_value());
        QCOMPARE(advert->size(), 3);
        m_bank->usePictures();
        m_bank->record("170100", *advert);
        shell::gLogFile = m_bank->path() + QStringLiteral("/ksdata/log.txt");
        FrmFengmian& form = homeForm();
        QVERIFY(!form.LblAD->Caption().isEmpty());
        QVERIFY(form.AdUrl.startsWith(QStringLiteral("https://")));
        const QStringList log = platform::TextFile::readAll(shell::gLogFile).value_or(QStringList{});
        // The form's own load reports nothing (the small bank's missing files are the build's concern).
        QVERIFY2(log.filter(QStringLiteral("fmload")).isEmpty(), qPrintable(log.join(u'|')));
    }

private:
    std::unique_ptr<HomeBank> m_bank;
};

QTEST_MAIN(TestHomeTexts)
#include "tst_hometexts.moc"
