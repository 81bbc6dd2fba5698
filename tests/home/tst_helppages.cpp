#include "FakeLauncher.h"
#include "HomeBank.h"
#include "forms/WebBrowser.h"
#include "home/FrmFengmian.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

using home::FrmFengmian;

namespace {

FrmFengmian& homeForm() {
    return forms::form<FrmFengmian>();
}

// Where the link with the given text lies in the browser's viewport, scrolled into view as a user
// would scroll to it.
QPoint linkAt(const forms::WebBrowser& browser, const QString& text) {
    QTextDocument* document = browser.view()->document();
    const QTextCursor found = document->find(text);
    QTextCursor middle(document);
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    browser.view()->setTextCursor(middle);
    browser.view()->ensureCursorVisible();
    return browser.view()->cursorRect(middle).center();
}

} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_bank = std::make_unique<HomeBank>();
        HomeBank::productInfo();
        m_bank->usePictures();
        m_bank->bank("288891", {"0203", "030201"});
    }
    void cleanup() {
        testsupport::disposeForms();
        m_bank.reset();
    }

    // Right after the form opens the help page shows the first topic.
    void firstTopic() {
        FrmFengmian& form = openHelp();
        QVERIFY(form.PicHelp->Visible());
        QCOMPARE(form.LlbHelpCAP->Caption(), QStringLiteral("软件介绍"));
        QCOMPARE(disabledButtons(form, 32, 36), QList<int>{32});
        QVERIFY(form.WebHelpCON->LocationURL().endsWith("/l38180.mxy"));
        QVERIFY(form.WebHelpCON->isVisible());
        // Read at the load behind the cover, the document is in the view once the page shows.
        const auto* shown = form.WebHelpCON->findChild<QTextBrowser*>();
        QVERIFY(shown && shown->toPlainText().contains(QStringLiteral("练习与模拟考试系统")));
        QCOMPARE(QRectF(form.WebHelpCON->Left(), form.WebHelpCON->Top(), form.WebHelpCON->Width(),
                        form.WebHelpCON->Height()),
                 QRectF(2880, 870, 9090, 5880));
        QCOMPARE(QPointF(form.LlbHelpCAP->Left(), form.LlbHelpCAP->Top()), QPointF(6960, 240));
        QCOMPARE(form.LlbHelpCAP->FontSize(), 20.0);
        QVERIFY(form.LlbHelpCAP->FontBold());
    }

    void topics_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text"); // a phrase of the document
        QTest::newRow("32") << 32 << "软件介绍"
                            << "练习与模拟考试系统";
        QTest::newRow("33") << 33 << "备考指南"
                            << "冲刺试卷";
        QTest::newRow("34") << 34 << "考试大纲"
                            << "文件和文件夹管理";
        QTest::newRow("35") << 35 << "答题技巧"
                            << "错题本";
        QTest::newRow("36") << 36 << "常见问题"
                            << "随机试卷最多能保存几套";
    }
    void topics() {
        QFETCH(int, button);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[button == 32 ? 33 : 32]);
        clickOn(form.ClickBotn[button]);
        QCOMPARE(form.LlbHelpCAP->Caption(), caption);
        QCOMPARE(disabledButtons(form, 32, 36), QList<int>{button});
        QVERIFY(form.WebHelpCON->LocationURL().endsWith(QStringLiteral("/l3818%1.mxy").arg(button - 32)));
        QVERIFY2(form.WebHelpCON->shownText().contains(text), qPrintable(form.WebHelpCON->shownText()));
    }

    // The topic stays while the user goes elsewhere; a new build of the form opens the first again.
    void topicKeptUntilTheFormIsBuilt() {
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[34]);
        clickOn(form.ClickBotn[15]);
        QVERIFY(!form.PicHelp->Visible());
        clickOn(form.ClickBotn[11]);
        QCOMPARE(form.LlbHelpCAP->Caption(), QStringLiteral("考试大纲"));
        QCOMPARE(disabledButtons(form, 32, 36), QList<int>{34});

        form.FengMainCsh();
        QVERIFY(form.PicHelp->Visible());
        QCOMPARE(form.LlbHelpCAP->Caption(), QStringLiteral("软件介绍"));
        QCOMPARE(disabledButtons(form, 32, 36), QList<int>{32});
    }

    // A missing document changes the caption and the buttons all the same; the view is empty.
    void missingDocument() {
        QFile::remove(m_bank->bankPath("l38183"));
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[35]);
        QCOMPARE(form.LlbHelpCAP->Caption(), QStringLiteral("答题技巧"));
        QCOMPARE(disabledButtons(form, 32, 36), QList<int>{35});
        QCOMPARE(form.WebHelpCON->shownText(), QString());
    }

    // A web link opens in the user's browser; any other link is not followed.
    void links_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("https") << "https://www.example.com/xp/" << QList<QUrl>{QUrl("https://www.example.com/xp/")};
        QTest::newRow("http") << "http://127.0.0.1:9/help" << QList<QUrl>{QUrl("http://127.0.0.1:9/help")};
        QTest::newRow("a local file") << "file:///etc/passwd" << QList<QUrl>{};
        QTest::newRow("another document of the bank") << "l38180.mxy" << QList<QUrl>{};
        QTest::newRow("a script") << "javascript:alert(1)" << QList<QUrl>{};
    }
    void links() {
        QFETCH(QString, href);
        QFETCH(QList<QUrl>, opened);
        m_bank->bank("l38184", {"<html><head><meta charset=\"gbk\"></head><body>",
                                "<p>更多帮助：<a href=\"" + href + "\">打开这里</a></p></body></html>"});
        testsupport::FakeLauncher launcher;
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[36]);
        const QString before = form.WebHelpCON->LocationURL();
        QWidget* viewport = form.WebHelpCON->view()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, linkAt(*form.WebHelpCON, "打开这里"));
        QCOMPARE(launcher.opened, opened);
        QCOMPARE(form.WebHelpCON->LocationURL(), before);
        QVERIFY(form.WebHelpCON->shownText().contains("更多帮助"));
    }

    // The sample's own FAQ links to the product's web page.
    void sampleLink() {
        testsupport::FakeLauncher launcher;
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[36]);
        QTest::mouseClick(form.WebHelpCON->view()->viewport(), Qt::LeftButton, {},
                          linkAt(*form.WebHelpCON, "软件官方网站"));
        QCOMPARE(launcher.opened, QList<QUrl>{QUrl("https://www.example.com/xp/")});
    }

    // Nothing a document names is loaded: no picture, from the network or from disk.
    void noResources_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("a picture on a server") << "http://127.0.0.1:9/x.png";
        QTest::newRow("a picture on disk") << "l20051.mxy";
    }
    void noResources() {
        QFETCH(QString, source);
        m_bank->bank("l38181",
                     {"<html><body><p>图</p><img src=\"" + source + "\" width=\"40\" height=\"40\"></body></html>"});
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[33]);
        const QVariant loaded = form.WebHelpCON->view()->loadResource(QTextDocument::ImageResource, QUrl(source));
        QVERIFY(!loaded.isValid());
        QVERIFY(form.WebHelpCON->shownText().contains("图"));
    }

    // Nor is a picture on disk read: a real one named by an absolute path, a file URL or a name
    // relative to the working folder lays the document out as a missing one does.
    void noPictureReadFromDisk_data() {
        QTest::addColumn<QString>("naming");
        QTest::newRow("an absolute path") << "absolute";
        QTest::newRow("a file URL") << "url";
        QTest::newRow("a name relative to the working folder") << "relative";
    }
    void noPictureReadFromDisk() {
        QFETCH(QString, naming);
        QTemporaryDir folder;
        QImage tall(40, 400, QImage::Format_RGB32);
        tall.fill(Qt::red);
        QVERIFY(tall.save(folder.filePath("tall.png")));
        const QString workingFolder = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(workingFolder); });
        QVERIFY(QDir::setCurrent(folder.path()));
        auto named = [&](const QString& file) {
            if (naming == u"absolute")
                return folder.filePath(file);
            if (naming == u"url")
                return QUrl::fromLocalFile(folder.filePath(file)).toString();
            return file;
        };
        FrmFengmian& form = openHelp();
        auto heightWith = [&](const QString& source) {
            m_bank->bank("l38181", {"<html><body><p>图</p><img src=\"" + source + "\"><p>尾</p></body></html>"});
            clickOn(form.ClickBotn[32]);
            clickOn(form.ClickBotn[33]);
            form.WebHelpCON->grab(); // rendered as the user sees it
            return form.WebHelpCON->view()->document()->documentLayout()->documentSize().height();
        };
        const qreal missing = heightWith(named("missing.png"));
        const qreal real = heightWith(named("tall.png"));
        QVERIFY(form.WebHelpCON->shownText().contains("尾"));
        QCOMPARE(real, missing);
    }

    // The advert strip lies over the browser's lower edge. Each topic, opened with its button and
    // scrolled to its end, shows its last line above the strip, whatever the strip holds; the lines
    // of its paragraphs are set apart as body text.
    void topicEnds_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("advert"); // empty: the sample's own
        for (int button = 32; button <= 36; ++button)
            QTest::addRow("topic %d", button - 32) << button << QStringList{};
        QTest::newRow("a strip of two lines") << 34 << QStringList{"题库每月更新◎考前请单击“更新”"};
    }
    void topicEnds() {
        QFETCH(int, button);
        QFETCH(QStringList, advert);
        const QString advertFile = m_bank->path() + "/ksdata/170100.mxy";
        if (advert.isEmpty())
            QVERIFY(QFile::copy(testsupport::sampleAppDir() + "/ksdata/170100.mxy", advertFile));
        else
            m_bank->record("170100", advert);
        FrmFengmian& form = openHelp();
        clickOn(form.ClickBotn[button == 32 ? 33 : 32]);
        clickOn(form.ClickBotn[button]);
        QVERIFY(form.PicAd->isVisible() && !form.LblAD->Caption().isEmpty());

        QTextBrowser* view = form.WebHelpCON->view();
        QTextDocument* document = view->document();
        const QTextBlock last = document->lastBlock();
        const QRectF lastBlock = document->documentLayout()->blockBoundingRect(last);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        const QTextLine lastLine = last.layout()->lineAt(last.layout()->lineCount() - 1);
        const int bottom = int(std::ceil(lastBlock.top() + lastLine.y() + lastLine.ascent() + lastLine.descent())) -
                           view->verticalScrollBar()->value();
        QVERIFY(bottom > 0);
        const int stripTop = form.PicAd->mapTo(&form, QPoint(0, 0)).y();
        const int lastLineBottom = view->viewport()->mapTo(&form, QPoint(0, bottom)).y();
        QVERIFY2(lastLineBottom <= stripTop, qPrintable(QStringLiteral("%1 > %2").arg(lastLineBottom).arg(stripTop)));

        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (layout->lineCount() < 2)
                continue;
            const QFont font = block.begin().fragment().charFormat().font().resolve(document->defaultFont());
            const double size = QFontInfo(font).pixelSize();
            const double step = (layout->lineAt(1).y() - layout->lineAt(0).y()) / size;
            QVERIFY2(step >= 1.2 && step <= 1.3, qPrintable(block.text() + QStringLiteral(": %1").arg(step)));
        }
    }

private:
    FrmFengmian& openHelp() {
        FrmFengmian& form = homeForm();
        form.show();
        clickOn(form.ClickBotn[11]);
        return form;
    }

    std::unique_ptr<HomeBank> m_bank;
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
