/*
 * Checks that no paragraph wrapped onto the installer's pictures ends in a line shorter than three
 * characters. initTestCase first writes the sample program folder into a temporary folder, which
 * draws every picture. The data function then turns what wrappedTexts() returns into rows, one per
 * distinct text, width and font. The test wraps each text again with drawnLines and matches the
 * drawn lines back to the text's paragraphs.
 */
#include "InstallFolder.h"
#include "ProgramFolder.h"
#include "XpStyle.h"

#include "forms/Label.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using mkinstall::xp::WrappedText;

Q_DECLARE_METATYPE(WrappedText)

class TestWrappedTexts : public QObject {
    Q_OBJECT

private slots:
    // Every picture of the sample folder, drawn once.
    void initTestCase() {
        QVERIFY(mkinstall::xp::ensureFont());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        mkinstall::InstallFolder out(dir.path());
        QVERIFY(mkinstall::writeProgramFolder(out));
    }

    void noParagraphEndsInAShortLine_data() {
        QTest::addColumn<WrappedText>("wrapped");
        const QList<WrappedText> texts = mkinstall::xp::wrappedTexts();
        QVERIFY(texts.size() > 20);
        QSet<QString> seen; // a text drawn on many pictures is one row
        for (const WrappedText& w : texts) {
            // The key joins the text, the width and the font key, so one text drawn at two widths
            // gives two rows.
            const QString key = w.text + QString::number(w.width) + w.font.key();
            if (seen.contains(key))
                continue;
            seen.insert(key);
            QTest::addRow("%s at %g", qPrintable(w.text.left(24).replace(u'\n', u' ')), w.width) << w;
        }
    }

    // A paragraph drawn on two lines or more ends in a line of three characters or more.
    void noParagraphEndsInAShortLine() {
        QFETCH(WrappedText, wrapped);
        const QStringList lines = forms::drawnLines(wrapped.font, wrapped.lines, wrapped.width);
        qsizetype next = 0;
        for (const QString& paragraph : wrapped.text.split(u'\n')) {
            QStringList own;
            qsizetype taken = 0;
            // A paragraph claims drawn lines until their characters reach its length, so the join
            // below proves the break fell exactly at the paragraph's end. For example, "abcdef"
            // drawn as "abcd" and "ef" takes two lines.
            do {
                QVERIFY2(next < lines.size(), "the drawn lines hold fewer characters than the text");
                own << lines[next];
                taken += lines[next++].size();
            } while (taken < paragraph.size());
            QCOMPARE(own.join(QString()), paragraph);
            if (own.size() > 1)
                QVERIFY2(own.last().trimmed().size() >= 3,
                         qPrintable(QStringLiteral("\"%1\" ends in the line \"%2\"").arg(paragraph, own.last())));
        }
        // Every drawn line must belong to some paragraph, with none left over after the last.
        QCOMPARE(next, lines.size());
    }
};

QTEST_MAIN(TestWrappedTexts)
#include "tst_wrappedtexts.moc"
