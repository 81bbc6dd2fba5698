#include "SampleQuestions.h"
#include "StepRecordBuilder.h"
#include "TestSupport.h"

#include "engine/Scene.h"
#include "engine/StepRecord.h"
#include "engine/TextsFile.h"
#include "forms/Fonts.h"
#include "forms/Label.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

namespace {

// The typing hints of the answer-box steps, as the desktop form and the demonstration word them.
struct Wording {
    const char16_t* code;
    const char16_t* before;
    const char16_t* after;
};
constexpr Wording kWordings[] = {
    {u"0020", u"输入 ", u""},
    {u"0021", u"输入 ", u""},
    {u"0025", u"输入 ", u""},
    {u"0027", u"输入 ", u""},
    {u"0022", u"输入 ", u" 并按回车键或点红色方框处"},
    {u"0024", u"输入 ", u" 并按回车键"},
    {u"0023", u"请选中 ", u""},
    {u"0026", u"输入 ", u" 并点击红色方框处"},
    {u"0028", u"在单元格或编辑栏中输入 ", u" 并按回车键或点编辑区或点“√”"},
};

// Every caption a hint label of the sample bank shows: each step's hint with its lines broken, the
// typing hints of the answer-box steps, the tab hints and the demonstration's last word.
QStringList sampleHintCaptions() {
    const QString texts = testsupport::sampleBankDir() + QStringLiteral("288890.mxy");
    QStringList captions{QStringLiteral("操作成功！")};
    for (int tab = 1; tab <= 6; ++tab)
        captions << engine::Scene::chooseTabHint(tab);
    for (const testsupport::SampleQuestion& q : testsupport::sampleQuestions()) {
        for (const QString& line : q.records) {
            const engine::StepRecord r(line);
            if (r.hintLine() == QStringView(engine::TextsFile::kNoText))
                continue;
            const QString hint = engine::TextsFile::text(texts, r.hintLine()).value_or(QString());
            if (hint.isEmpty())
                continue;
            captions << QString(hint).replace(u'|', QStringLiteral("\r\n"));
            for (const Wording& w : kWordings) {
                if (r.actionCode() == QStringView(w.code))
                    captions << QString::fromUtf16(w.before) + QString(hint).replace(u'|', QStringLiteral("或  ")) +
                                    QString::fromUtf16(w.after);
            }
        }
    }
    captions.removeDuplicates();
    return captions;
}

// The desktop's hint label as the form makes it, showing `caption`.
void makeHintLabel(forms::Label& label, const QString& caption) {
    label.setBackStyle(1);
    label.setBackColor(Qt::white);
    label.setForeColor(Qt::black);
    label.setFontName(QStringLiteral("宋体"));
    label.setFontSize(11);
    label.setFontBold(true);
    label.setBorderStyle(1);
    label.setAutoSize(true);
    label.setCaption(caption);
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 224;
}

// The ink of an image: its pixels darker than the light back.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestHintLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::installFontSubstitutes(); }

    void sampleHintsCoverNoHotSpot_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QList<QRect>>("spots");
        const QString texts = testsupport::sampleBankDir() + QStringLiteral("288890.mxy");
        for (const testsupport::SampleQuestion& q : testsupport::sampleQuestions()) {
            for (qsizetype i = 0; i < q.records.size(); ++i) {
                const engine::StepRecord r(q.records[i]);
                const QString hint = engine::TextsFile::text(texts, r.hintLine()).value_or(QString());
                const QList<QRect> spots = testsupport::hotSpotPixels(r);
                if (hint.isEmpty() || spots.isEmpty() || r.keepsHintPlace() || !r.hintLeft() || !r.hintTop())
                    continue;
                QString caption = QString(hint).replace(u'|', QStringLiteral("\r\n"));
                for (const Wording& w : kWordings)
                    if (r.actionCode() == QStringView(w.code))
                        caption = QString::fromUtf16(w.before) + QString(hint).replace(u'|', QStringLiteral("或  ")) +
                                  QString::fromUtf16(w.after);
                QTest::addRow("unit %d question %d step %d", q.unit, q.number, int(i + 1))
                    << caption << QPoint(*r.hintLeft() / 15, *r.hintTop() / 15) << spots;
            }
        }
    }

    // A hint shown on the desktop leaves free every place its step asks the candidate to click or
    // type into; a hint past the screen's right edge moves back onto it, as the form moves it.
    void sampleHintsCoverNoHotSpot() {
        QFETCH(QString, caption);
        QFETCH(QPoint, place);
        QFETCH(QList<QRect>, spots);
        QWidget screen;
        screen.resize(800, 600);
        forms::Label label(&screen, QStringLiteral("LHelp"));
        makeHintLabel(label, caption);
        screen.show();
        QRect hint(place, label.size());
        if (hint.right() + 1 >= screen.width() + 4)
            hint.moveLeft(screen.width() - hint.width());
        for (const QRect& spot : spots)
            QVERIFY2(!hint.intersects(spot),
                     qPrintable(QStringLiteral("the hint at %1, %2 (%3 x %4) covers %5, %6 (%7 x %8)")
                                    .arg(hint.x())
                                    .arg(hint.y())
                                    .arg(hint.width())
                                    .arg(hint.height())
                                    .arg(spot.x())
                                    .arg(spot.y())
                                    .arg(spot.width())
                                    .arg(spot.height())));
    }

    void fittedLabelHoldsTheWholeInk_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        const QStringList captions = sampleHintCaptions();
        QVERIFY(captions.size() > 50);
        for (const QString& caption : captions) {
            QTest::addRow("plain %s", qPrintable(caption)) << caption << false;
            QTest::addRow("bold %s", qPrintable(caption)) << caption << true;
        }
    }

    // The hint labels: 宋体 11 points with a border, sized to their text, with room for all of it.
    void fittedLabelHoldsTheWholeInk() {
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QWidget container;
        container.resize(1200, 400);
        forms::Label label(&container, QStringLiteral("LHelp"));
        makeHintLabel(label, caption);
        label.setFontBold(bold);
        container.show(); // a hidden label is measured only when it shows
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect inside = QRect(QPoint(0, 0), shown.size()).adjusted(1, 1, -1, -1);

        // The text drawn without a bound, from the same origin: all of its ink.
        QImage whole(shown.width() + 200, shown.height() + 200, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(label.font());
            p.setPen(Qt::black);
            QString text = caption;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            p.drawText(QRect(1, 1, whole.width(), whole.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                       text);
        }
        const QRect ink = inkBox(whole);
        QVERIFY(!ink.isEmpty());
        // The label draws all of that ink inside its border (a line of ink under the border would
        // be lost), the same pixels, wherever in its inside it puts them.
        const QRect drawn = inkBox(shown.copy(inside)).translated(inside.topLeft());
        QVERIFY2(drawn.size() == ink.size(),
                 qPrintable(QStringLiteral("drawn %1 x %2 of the ink's %3 x %4 (label %5 x %6)")
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(shown.width())
                                .arg(shown.height())));
        // A pixel of the label's back between the last character and the frame.
        QVERIFY2(
            drawn.right() < inside.right(),
            qPrintable(
                QStringLiteral("ink up to column %1, the frame at %2").arg(drawn.right()).arg(inside.right() + 1)));
        int differing = 0;
        for (int y = 0; y < ink.height(); ++y)
            for (int x = 0; x < ink.width(); ++x)
                differing +=
                    isInk(shown.pixel(drawn.x() + x, drawn.y() + y)) != isInk(whole.pixel(ink.x() + x, ink.y() + y));
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(TestHintLabels)
#include "tst_hintlabels.moc"
