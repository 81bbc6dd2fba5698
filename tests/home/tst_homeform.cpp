/*
 * Drives the home form FrmFengmian end to end: each test writes bank and record files through
 * HomeBank, gets the form with homeForm(), then clicks buttons and labels by index and checks
 * captions, layout, visibility and the files written back. init() writes a paper list of 4 papers
 * and 3 units holding 3, 2 and 1 questions, and installs a session opener that does nothing.
 * cleanup() disposes the forms, so the next test's homeForm() builds a form that reads that test's
 * files. Files must therefore be written before a test's first homeForm() call. The helpers view()
 * and shownRows() turn panel and row visibility into values QCOMPARE can check.
 */
#include "FakeLauncher.h"
#include "FormsTestSupport.h"
#include "HomeBank.h"
#include "engine/InputMethod.h"
#include "forms/Form.h"
#include "forms/Picture.h"
#include "home/FrmFengmian.h"
#include "home/HomeGlobals.h"
#include "home/SessionStart.h"
#include "session/SessionState.h"
#include "shell/App.h"
#include "shell/FrmAbout.h"
#include "shell/FrmUpdata.h"
#include "shell/Globals.h"
#include "shell/UiPicture.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QtTest>

using home::FrmFengmian;

namespace {

// Every test reaches the form through this call, so the form is built from the files present at
// the first call after cleanup().
FrmFengmian& homeForm() {
    return forms::form<FrmFengmian>();
}

// The panel shown, or "cover".
QString view(const FrmFengmian& form) {
    // A hidden top bar means the cover is up, whatever the panels' own visibility says.
    if (!form.PicTop->Visible())
        return QStringLiteral("cover");
    // The first visible panel in this order wins; "none" means the bar is up with none of them
    // shown.
    for (forms::PictureBox* panel : {form.PicTiKu, form.PicKaCH, form.PicBiaoZhi, form.PicCuoTi, form.PicHelp})
        if (panel->Visible())
            return panel->Name();
    return QStringLiteral("none");
}

QList<int> shownRows(const FrmFengmian& form) {
    QList<int> out;
    // The page has 30 paper rows, ImgShiJuan 0 to 29; sprintGroup() pairs row p with start button
    // ClickBotn 70 + p.
    for (int p = 0; p < 30; ++p)
        if (form.ImgShiJuan[p]->Visible())
            out << p;
    return out;
}

} // namespace

class TestHomeForm : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_bank = std::make_unique<HomeBank>();
        HomeBank::productInfo();
        // "0403" declares 4 papers and 3 units, and "030201" gives the units 3, 2 and 1 questions;
        // head() checks the 4 and 3, unitFigures() the counts.
        m_bank->bank("288891", {"0403", "030201", "0101", "0102", "0201", "0202"});
        // The opener ignores its flag, so a button that starts a session opens nothing during
        // these tests.
        home::setSessionOpener([](bool) {});
    }
    void cleanup() {
        // The opener is reset and the forms disposed before the bank is released, so the next
        // init() starts with no form and a new bank.
        home::setSessionOpener(nullptr);
        testsupport::disposeForms();
        m_bank.reset();
    }

    void head() {
        // The version line has blanks on both sides: gBankVersion holds it trimmed, while the
        // caption adds a blank after the text.
        m_bank->bank("288895", {" 202612010900 "});
        FrmFengmian& form = homeForm();
        QCOMPARE(shell::gBankVersion, QStringLiteral("202612010900"));
        QCOMPARE(form.LblInfo[0]->Caption(), QStringLiteral("题库版本：V 202612010900 "));
        QCOMPARE(form.LblInfo[1]->Caption(), QStringLiteral("官方网站：www.example.com"));
        QCOMPARE(form.LblInfo[2]->Caption(), QStringLiteral("客服电话：400-1"));
        QCOMPARE(form.LblInfo[3]->Caption(), QStringLiteral("客服QQ：10000"));
        QCOMPARE(form.Caption(), QStringLiteral("全域岗位人员电脑应用技能测评练习系统"));
        QCOMPARE(form.LblInfo[1]->ForeColor(), QColor(102, 102, 102));
        QCOMPARE(form.LblInfo[2]->Left(), 7440.0);
        QCOMPARE(form.LblInfo[3]->Top(), 8670.0);
        // 4 and 3 come from the "0403" header that init() writes.
        QCOMPARE(home::gPaperCount, 4);
        QCOMPARE(session::gUnitCount, 3);
        // Minimise and exit lie 825 and 420 twips left of the right edge, on the cover and the bar.
        QCOMPARE(form.ClickBotn[2]->Left(), 12000.0 - 825);
        QCOMPARE(form.ClickBotn[14]->Left(), 12000.0 - 420);
        QVERIFY(!form.ClickBotn[0]->Visible());
        QVERIFY(form.ClickBotn[8]->Visible());
        QCOMPARE(view(form), QStringLiteral("cover"));
    }

    void inputMethodOption_data() {
        QTest::addColumn<QStringList>("file"); // "<none>": no file
        QTest::addColumn<bool>("useIme");
        // Only "1" and "2" turn the IME on; "0", letters, an empty line and a missing file all
        // leave it off.
        QTest::newRow("1") << QStringList{"1"} << true;
        QTest::newRow("2") << QStringList{"2"} << true;
        QTest::newRow("0") << QStringList{"0"} << false;
        QTest::newRow("letters") << QStringList{"abc"} << false;
        QTest::newRow("empty line") << QStringList{""} << false;
        QTest::newRow("no file") << QStringList{"<none>"} << false;
    }
    void inputMethodOption() {
        QFETCH(QStringList, file);
        QFETCH(bool, useIme);
        // The global starts at the opposite of the expected value, so the comparison shows the
        // form set it rather than left it alone.
        shell::gUseIme = !useIme;
        // Without the record there is no file, and the form falls back to not using the IME.
        if (file != QStringList{"<none>"})
            m_bank->record("288890", file);
        homeForm();
        QCOMPARE(shell::gUseIme, useIme);
        // The callable useIme must be set before it is called on the next line.
        QVERIFY(engine::inputMethod().useIme);
        QCOMPARE(engine::inputMethod().useIme(), useIme);
    }

    void coverLayout_data() {
        QTest::addColumn<QString>("entry34");
        QTest::addColumn<bool>("twoButtons");
        // Entry 34 is compared as trimmed text, not as a number: " 2 " gives the two-button cover,
        // while "02" and an empty entry give the four-button one.
        QTest::newRow("2") << "2" << true;
        QTest::newRow("2 with blanks") << " 2 " << true;
        QTest::newRow("02") << "02" << false;
        QTest::newRow("empty") << "" << false;
    }
    void coverLayout() {
        QFETCH(QString, entry34);
        QFETCH(bool, twoButtons);
        shell::gInfo[34] = entry34;
        FrmFengmian& form = homeForm();
        // In the two-button layout button 6 is hidden and label 17 is shown instead.
        QCOMPARE(form.ClickBotn[6]->Visible(), !twoButtons);
        QCOMPARE(form.LblInfo[17]->Visible(), twoButtons);
        if (twoButtons) {
            QCOMPARE(form.ClickBotn[5]->Left(), 6900.0);
            QCOMPARE(form.ClickBotn[4]->Top(), 3000.0);
            QCOMPARE(form.LblInfo[20]->Left(), 3030.0);
            QCOMPARE(form.LblInfo[20]->Top(), 7440.0);
            QCOMPARE(form.LblInfo[21]->Width(), 2820.0);
        } else {
            // In the four-button layout buttons 4 to 7 stand 2700 twips apart from 750, at 750,
            // 3450, 6150 and 8850.
            for (int i = 4; i <= 7; ++i)
                QCOMPARE(form.ClickBotn[i]->Left(), 750.0 + (i - 4) * 2700);
            QCOMPARE(form.ClickBotn[7]->Height(), 2400.0);
        }
    }

    void randomPaperCount_data() {
        QTest::addColumn<QStringList>("file"); // "<none>": no file
        QTest::addColumn<int>("count");
        QTest::newRow("three papers") << QStringList{"0101", "0102", "0103"} << 3;
        QTest::newRow("empty file") << QStringList{} << 0;
        QTest::newRow("no file") << QStringList{"<none>"} << 0;
        // The count stops at the first blank line, so "0101", "  ", "0103" gives 1; an empty or
        // missing file gives 0.
        QTest::newRow("a blank line ends the list") << QStringList{"0101", "  ", "0103"} << 1;
    }
    void randomPaperCount() {
        QFETCH(QStringList, file);
        QFETCH(int, count);
        // This is the record named 288891, which hugeFirstLine labels the random papers, not the
        // bank paper list of the same name that init() writes.
        if (file != QStringList{"<none>"})
            m_bank->record("288891", file);
        QCOMPARE(homeForm().RandomPaperCount, count);
    }

    // Each row clicks the indices in order, then names the visible panel, the disabled tabs among
    // ClickBotn 15 to 19 and whether the advert shows.
    void views_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("disabledTabs");
        QTest::addColumn<bool>("advert");
        // Each cover button opens its page and disables the matching tab: 4 goes with 16, 5 with
        // 17, 6 with 18 and 7 with 19.
        QTest::newRow("cover button 4: unit page") << QList<int>{4} << "PicTiKu" << QList<int>{16} << true;
        QTest::newRow("cover button 5: paper page") << QList<int>{5} << "PicKaCH" << QList<int>{17} << true;
        QTest::newRow("cover button 6: flagged page") << QList<int>{6} << "PicBiaoZhi" << QList<int>{18} << true;
        QTest::newRow("cover button 7: wrong-question page") << QList<int>{7} << "PicCuoTi" << QList<int>{19} << true;
        QTest::newRow("paper page, then its tab 16") << QList<int>{5, 16} << "PicTiKu" << QList<int>{16} << true;
        // Help disables no tab of its own and leaves whichever tab was disabled before it.
        QTest::newRow("help from the cover: all tabs enabled") << QList<int>{11} << "PicHelp" << QList<int>{} << true;
        QTest::newRow("help leaves the tabs as they were") << QList<int>{5, 11} << "PicHelp" << QList<int>{17} << true;
        // Tab 15 returns to the cover, which shows no advert and has no tab disabled.
        QTest::newRow("tab 15: back to the cover") << QList<int>{4, 15} << "cover" << QList<int>{} << false;
        // Indices with no command, including 100 and -1, which lie outside the button array, leave
        // the cover as it was.
        QTest::newRow("indices without a command")
            << QList<int>{0, 1, 9, 10, 26, 27, 44, 45, 46, 100, -1} << "cover" << QList<int>{} << false;
    }
    void views() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, shown);
        QFETCH(QList<int>, disabledTabs);
        QFETCH(bool, advert);
        FrmFengmian& form = homeForm();
        form.show();
        for (int index : clicks)
            form.ClickBotn_Click(index);
        QCOMPARE(view(form), shown);
        QCOMPARE(disabledButtons(form, 15, 19), disabledTabs);
        QCOMPARE(form.PicAd->Visible(), advert);
    }

    // A start shows the cover: the pages' pictures are decoded when a page is first shown.
    void pagePicturesWaitForTheirPage_data() {
        QTest::addColumn<QList<int>>("clicks"); // cover button, then a tab of the top bar
        QTest::addColumn<QString>("picture");
        // The flagged and wrong-question pages are reached from the paper page through tabs 18 and
        // 19.
        QTest::newRow("unit page") << QList<int>{4} << "l20055";
        QTest::newRow("paper page") << QList<int>{5} << "l20065";
        QTest::newRow("flagged page") << QList<int>{5, 18} << "l20057";
        QTest::newRow("wrong-question page") << QList<int>{5, 19} << "l20058";
        QTest::newRow("help page") << QList<int>{11} << "l20032";
    }
    void pagePicturesWaitForTheirPage() {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, picture);
        m_bank->usePictures();
        FrmFengmian& form = homeForm();
        form.show();
        const QString page = shell::uiPicturePath(picture);
        // The cover picture l20051 is decoded once while the form is built, and the page's picture
        // not at all until its page shows.
        QCOMPARE(forms::pictureDecodeCount(shell::uiPicturePath(QStringLiteral("l20051"))), 1);
        QCOMPARE(forms::pictureDecodeCount(page), 0);
        for (int button : clicks)
            clickOn(form.ClickBotn[button]);
        QVERIFY(view(form) != u"cover");
        // The count moves from 0 to exactly 1: showing the page decodes its picture, and only
        // once.
        QCOMPARE(forms::pictureDecodeCount(page), 1);
        // Once a page is up, the top bar and the advert both hold pictures.
        QVERIFY(!form.PicTop->Picture().isNull());
        QVERIFY(!form.PicAd->Picture().isNull());
    }

    void minimise() {
        FrmFengmian& form = homeForm();
        form.show();
        // Button 13 is the minimise command.
        form.ClickBotn_Click(13);
        QCOMPARE(form.WindowState(), 1);
    }

    void advert_data() {
        QTest::addColumn<QStringList>("file"); // "<none>": no file
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("link");
        // With no advert file the caption is empty, the text black and there is no link.
        QTest::newRow("no file") << QStringList{"<none>"} << "" << QColor(0, 0, 0) << "";
        // Blanks around the text are dropped, and the ◎ separator becomes a CRLF line break.
        QTest::newRow("two words on two lines, blanks dropped")
            << QStringList{"  新题库◎已发布  "} << "新题库\r\n已发布" << QColor(0, 0, 0) << "";
        // The second line is the colour, read with red in the low byte, so 255 is red; the third
        // line is the link that the label opens.
        QTest::newRow("255 is red") << QStringList{"广告", "255", "https://example.com/ad"} << "广告"
                                    << QColor(255, 0, 0) << "https://example.com/ad";
        // &H marks a hexadecimal colour; FF in the highest of the three bytes is blue.
        QTest::newRow("&HFF0000 is blue") << QStringList{"广告", "&HFF0000"} << "广告" << QColor(0, 0, 255) << "";
        // A colour that is not a number leaves the text black.
        QTest::newRow("letters are black") << QStringList{"广告", "red"} << "广告" << QColor(0, 0, 0) << "";
        // The ampersand is doubled so the label shows it instead of taking it as an accelerator
        // mark.
        QTest::newRow("an ampersand is shown as it is") << QStringList{"A&B"} << "A&&B" << QColor(0, 0, 0) << "";
    }
    void advert() {
        QFETCH(QStringList, file);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QString, link);
        if (file != QStringList{"<none>"})
            m_bank->record("170100", file);
        // The launcher collects the URLs the form asks to open; it is created before the form so
        // it is in place for the click.
        testsupport::FakeLauncher launcher;
        FrmFengmian& form = homeForm();
        QCOMPARE(form.LblAD->Caption(), caption);
        QCOMPARE(form.LblAD->ForeColor(), colour);
        QCOMPARE(form.AdUrl, link);
        // The advert picture takes the label's width.
        QCOMPARE(form.PicAd->Width(), form.LblAD->Width());
        form.LblAD_Click();
        // The click opens the link only when there is one.
        QCOMPARE(launcher.opened.size(), link.isEmpty() ? 0 : 1);
    }

    // Every file the build reads with a first line longer than any real file has: that line reads as
    // empty and is reported as malformed, and the build goes on with the file's other lines.
    void hugeFirstLine_data() {
        QTest::addColumn<QString>("file");      // tk/ or ksdata/ and the name
        QTest::addColumn<QStringList>("after"); // the lines after the huge one
        QTest::newRow("advert") << "ksdata/170100" << QStringList{"255", "https://example.com/ad"};
        QTest::newRow("bank version") << "tk/288895" << QStringList{"202401010000"};
        QTest::newRow("paper list") << "tk/288891" << QStringList{"020301", "0101"};
        QTest::newRow("learned flags") << "ksdata/288893" << QStringList{"TT", "F"};
        QTest::newRow("random papers") << "ksdata/288891" << QStringList{"0101"};
        QTest::newRow("paper history") << "ksdata/288892" << QStringList{"80"};
        QTest::newRow("input method option") << "ksdata/288890" << QStringList{"1"};
    }
    void hugeFirstLine() {
        QFETCH(QString, file);
        QFETCH(QStringList, after);
        // Flags 3, 2 and 1 long match the 3, 2 and 1 question counts of init()'s paper list, so
        // only the damaged file can change them.
        m_bank->record("288893", {"TTT", "TF", "T"});
        // path(), then tk/ or ksdata/ and the name, plus .mxy, gives the file the build reads.
        QFile out(m_bank->path() + u'/' + file + QStringLiteral(".mxy"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        // 8 MiB of 'x' with no line break, far over the 65536-byte limit named in the report.
        QVERIFY(out.write(QByteArray(8 * 1024 * 1024, 'x')) > 0);
        for (const QString& line : after)
            out.write("\r\n" + line.toLatin1());
        out.close();
        // The log goes to run.log only while the form is built; clearing gLogFile afterwards keeps
        // later log writes out of this file.
        shell::gLogFile = m_bank->path() + QStringLiteral("/run.log");
        FrmFengmian& form = homeForm();
        shell::gLogFile.clear();

        const QString log = platform::TextFile::readAll(m_bank->path() + QStringLiteral("/run.log"))
                                .value_or(QStringList())
                                .join(u'\n');
        const QString report = QStringLiteral("readfile") + file.section(u'/', -1) +
                               QStringLiteral(".mxy: line 1 is longer than 65536 bytes");
        QVERIFY2(log.contains(report), qPrintable(log.right(2000)));
        // Button 49 selects all units, filling LblUnitDQCAP 2 to 4 with the total, learned and
        // not-learned counts.
        form.ClickBotn_Click(49);
        const QStringList figures{form.LblUnitDQCAP[2]->Caption(), form.LblUnitDQCAP[3]->Caption(),
                                  form.LblUnitDQCAP[4]->Caption()};
        if (file == u"ksdata/170100") {
            // The caption line was the huge one and reads empty, yet the colour 255 and the link
            // on the later lines still apply.
            QCOMPARE(form.LblAD->Caption(), QString());
            QCOMPARE(form.LblAD->ForeColor(), QColor(255, 0, 0));
            QCOMPARE(form.AdUrl, QStringLiteral("https://example.com/ad"));
        } else if (file == u"tk/288895") {
            // The version comes from the first line only, so the valid line after it is not used.
            QCOMPARE(shell::gBankVersion, QString());
        } else if (file == u"tk/288891") {
            // No papers or units are declared, but the counts still keep the flags in line.
            QCOMPARE(session::gUnitCount, 0);
            // The counts line "020301" still applies after the empty header: flags TTT, TF and T
            // become TT, TFF and T for counts 2, 3 and 1.
            QCOMPARE(m_bank->recordLines("288893").mid(0, 3), (QStringList{"TT", "TFF", "T"}));
        } else if (file == u"ksdata/288893") {
            // The empty first line is refilled as FFF for unit 0's 3 questions, so all units show
            // 6 questions, 2 learned and 4 not.
            QCOMPARE(m_bank->recordLines("288893").mid(0, 3), (QStringList{"FFF", "TT", "F"}));
            QCOMPARE(figures, (QStringList{"6题", "2题", "4题"}));
        } else if (file == u"ksdata/288891") {
            // The random list's first line reads empty, and an empty line ends the list, so no
            // random paper is counted.
            QCOMPARE(form.RandomPaperCount, 0);
        } else {
            // The other files leave the flags TTT, TF and T as they are: 6 questions, 5 learned, 1
            // not learned.
            QCOMPARE(figures, (QStringList{"6题", "5题", "1题"}));
        }
    }

    void links_data() {
        QTest::addColumn<QString>("entry26");
        QTest::addColumn<bool>("label"); // LblInfo or ClickBotn
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("opened"); // empty: nothing opened
        // Each row sets entry 26 of gInfo, clicks one label or button and names the single URL
        // expected, or none.
        QTest::newRow("LblInfo 1: link 1") << "" << true << 1 << "https://example.com/one";
        QTest::newRow("LblInfo 17: link 1") << "2015" << true << 17 << "https://example.com/one";
        QTest::newRow("LblInfo 18: link 2") << "" << true << 18 << "https://example.com/two";
        QTest::newRow("LblInfo 3: link 3") << "" << true << 3 << "https://example.com/three";
        QTest::newRow("LblInfo 19: link 4") << "" << true << 19 << "https://example.com/four";
        QTest::newRow("LblInfo 2: nothing") << "" << true << 2 << "";
        // An entry 26 with a blank before 2099 makes label 1 open the built-in address instead of
        // link 1.
        QTest::newRow("2099 with a blank in front: built-in link")
            << " 2099x" << true << 1 << "https://www.example.com/";
        // Button 12 opens link 2, the same link as label 18.
        QTest::newRow("ClickBotn 12: link 2") << "2099" << false << 12 << "https://example.com/two";
    }
    void links() {
        QFETCH(QString, entry26);
        QFETCH(bool, label);
        QFETCH(int, index);
        QFETCH(QString, opened);
        shell::gInfo[26] = entry26;
        testsupport::FakeLauncher launcher;
        FrmFengmian& form = homeForm();
        if (label)
            form.LblInfo_Click(index);
        else
            form.ClickBotn_Click(index);
        // Exactly one URL is expected, or none when the expectation is empty.
        QCOMPARE(launcher.opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    void linkThatIsNoWebPage() {
        // A file: URL set as link 1 opens nothing.
        shell::gInfo[1] = QStringLiteral("file:///etc/passwd");
        testsupport::FakeLauncher launcher;
        homeForm().LblInfo_Click(1);
        QCOMPARE(launcher.opened, QList<QUrl>{});
    }

    void aboutBox() {
        FrmFengmian& form = homeForm();
        QString shown;
        // The about box is modal, so the check runs from the idle callback while LblInfo_Click is
        // still inside the box's loop; unloading the box lets the click return.
        testsupport::whenIdle([&shown] {
            if (auto* box = qobject_cast<shell::FrmAbout*>(QApplication::activeModalWidget())) {
                shown = box->Label1[0]->Caption();
                box->unload();
            }
        });
        form.LblInfo_Click(21);
        // The about box repeats the version caption of label 0.
        QCOMPARE(shown, form.LblInfo[0]->Caption());
    }

    void unitFigures_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("counts"); // total, learned, not learned
        QTest::addColumn<double>("learnedBar");
        // Flags TTF, TF and F: all units hold 6 questions with 3 learned, unit 1 is TTF with 2 of
        // 3, and unit 3 is F with none of 1.
        QTest::newRow("all units") << 49 << "所有题库中题目" << QStringList{"6题", "3题", "3题"} << 1785.0;
        QTest::newRow("unit 1") << 50 << "第1单元 单元1" << QStringList{"3题", "2题", "1题"} << 2380.0;
        QTest::newRow("unit 3") << 52 << "第3单元 单元3" << QStringList{"1题", "0题", "1题"} << 0.0;
    }
    void unitFigures() {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, counts);
        QFETCH(double, learnedBar);
        m_bank->record("288893", {"TTF", "TF", "F"});
        FrmFengmian& form = homeForm();
        // Button 49 is all units and button 50 + n is unit n, so SelectedUnit is index - 50, which
        // is -1 for all units.
        form.ClickBotn_Click(index);
        QCOMPARE(form.SelectedUnit, index - 50);
        QCOMPARE(form.LblUnitDQCAP[1]->Caption(), title);
        QCOMPARE((QStringList{form.LblUnitDQCAP[2]->Caption(), form.LblUnitDQCAP[3]->Caption(),
                              form.LblUnitDQCAP[4]->Caption()}),
                 counts);
        // The full learned bar is 3570 twips, scaled by the learned share: 3 of 6 gives 1785, 2 of
        // 3 gives 2380 and 0 of 1 gives 0.
        QCOMPARE(form.ImgUnitD->Height(), learnedBar);
        // Both bars stand on the line at 5550, so a shorter bar has a larger Top.
        QCOMPARE(form.ImgUnitD->Top() + form.ImgUnitD->Height(), 5550.0);
        QCOMPARE(form.ImgUnitC->Top() + form.ImgUnitC->Height(), 5550.0);
        // The learned-count label sits 240 twips above the top of the learned bar.
        QCOMPARE(form.LblUnitDQCAP[3]->Top(), form.ImgUnitD->Top() - 240);
        // Of buttons 49 to 69, only the chosen one is disabled.
        QCOMPARE(disabledButtons(form, 49, 69), QList<int>{index});
        // unitRowCaption takes the unit's index from 0 and its name.
        QCOMPARE(form.ClickBotn[50]->Caption(), home::unitRowCaption(0, QStringLiteral("单元1")));
    }

    // A paper list of random bytes or in another encoding holds no unit counts: building the form
    // keeps every learned mark, in the file and on the page.
    void damagedPaperListKeepsLearnedFlags_data() {
        QTest::addColumn<QByteArray>("paperList");
        QTest::addColumn<QStringList>("figures"); // all units: total, learned, not learned; none: unknown units
        QByteArray noise;
        // The fixed seed makes the same 4096 bytes on every run.
        QRandomGenerator random(28);
        for (int i = 0; i < 4096; ++i)
            noise += char(random.bounded(256));
        QTest::newRow("random bytes") << noise << QStringList{};
        const QString text = QStringLiteral("0403\r\n040502\r\n0101\r\n");
        // The text is written as raw native UTF-16 bytes, two per character, so it does not read
        // as the 8-bit digits the list expects.
        QTest::newRow("UTF-16") << QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
                                << QStringList{};
        // The header is readable but the counts line is not, so the flags stay as stored: 4+5+2 =
        // 11 questions with 3+4+2 = 9 learned and 2 not.
        QTest::newRow("counts of letters")
            << QByteArray("0403\r\nabcdef\r\n0101\r\n") << QStringList{"11题", "9题", "2题"};
    }
    void damagedPaperListKeepsLearnedFlags() {
        QFETCH(QByteArray, paperList);
        QFETCH(QStringList, figures);
        QFile list(m_bank->bankPath("288891"));
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(paperList) == paperList.size());
        list.close();
        const QStringList flags{"TTTF", "TTTTF", "TT"}; // nine learned marks
        m_bank->record("288893", flags);
        FrmFengmian& form = homeForm();
        // The file must match what was stored line for line: no line is cut, filled or added.
        QCOMPARE(m_bank->recordLines("288893"), flags);
        // For the unreadable lists only the file is checked, not the form's figures.
        if (figures.isEmpty())
            return;
        form.ClickBotn_Click(49);
        QCOMPARE((QStringList{form.LblUnitDQCAP[2]->Caption(), form.LblUnitDQCAP[3]->Caption(),
                              form.LblUnitDQCAP[4]->Caption()}),
                 figures);
    }

    void preselection_data() {
        QTest::addColumn<QStringList>("paperList");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("unit"); // -1: all units
        // With counts of 10, 10 and 10, unit 1 has 2 of 10 unlearned, exactly a fifth, so it is
        // passed over; unit 2, with 3 of 10, is chosen.
        QTest::newRow("a fifth unlearned is passed over, more is chosen")
            << QStringList{"0003", "101010"} << QStringList{"TTTTTTTTTT", "TTTTTTTTFF", "TTTTTTTFFF"} << 2;
        QTest::newRow("no unit more than a fifth unlearned: the last")
            << QStringList{"0002", "1010"} << QStringList{"TTTTTTTTTT", "TTTTTTTTFF"} << 1;
        // Unit 0 has 0 questions and an empty line, and it is chosen ahead of the fully learned
        // unit 1.
        QTest::newRow("a unit without questions counts as unlearned")
            << QStringList{"0002", "0010"} << QStringList{"", "TTTTTTTTTT"} << 0;
        // With no units declared SelectedUnit is -1, and button 49, all units, is the disabled
        // one.
        QTest::newRow("no units: all units") << QStringList{"0000", ""} << QStringList{} << -1;
        // The page has rows for 20 units; the 21st is never offered, so its search ends at the 20th.
        QTest::newRow("21 units, the first 20 learned: the 20th")
            << QStringList{"0121", QStringLiteral("01").repeated(21), "0101"} << (QStringList(20, "T") << "F") << 19;
    }
    void preselection() {
        QFETCH(QStringList, paperList);
        QFETCH(QStringList, flags);
        QFETCH(int, unit);
        m_bank->bank("288891", paperList);
        m_bank->record("288893", flags);
        FrmFengmian& form = homeForm();
        // Tab 16 opens the unit page, which makes the preselection.
        form.ClickBotn_Click(16);
        QCOMPARE(form.SelectedUnit, unit);
        // 50 + unit is the chosen unit's row button, so -1 gives 49.
        QCOMPARE(disabledButtons(form, 49, 69), QList<int>{50 + unit});
    }

    void unitGroups_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("click");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("secondEnabled");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("rows"); // rows shown after the click
        // Buttons 47 and 48 pick the groups of ten; clicking the second group selects its first
        // unit, index 10.
        QTest::newRow("15 units, second group") << 15 << 48 << "1-10单元"
                                                << "11-15单元" << true << 10 << QList<int>{60, 61, 62, 63, 64};
        QTest::newRow("15 units, first group")
            << 15 << 47 << "1-10单元"
            << "11-15单元" << true << 0 << QList<int>{50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
        QTest::newRow("21 units: the second group ends at 20")
            << 21 << 48 << "1-10单元"
            << "11-20单元" << true << 10 << QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
        // With 8 units the second group button has no caption and is disabled.
        QTest::newRow("8 units: one group") << 8 << 47 << "1-8单元"
                                            << "" << false << 0 << QList<int>{50, 51, 52, 53, 54, 55, 56, 57};
    }
    void unitGroups() {
        QFETCH(int, units);
        QFETCH(int, click);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, secondEnabled);
        QFETCH(int, selected);
        QFETCH(QList<int>, rows);
        // The header is "00" followed by the unit count in two digits, and the counts line holds
        // two '1' digits per unit, so each unit has 11 questions.
        m_bank->bank("288891", {QStringLiteral("00%1").arg(units, 2, 10, QChar(u'0')), QString(2 * units, u'1')});
        FrmFengmian& form = homeForm();
        QCOMPARE(form.ClickBotn[47]->Caption(), first);
        QCOMPARE(form.ClickBotn[48]->Caption(), second);
        QCOMPARE(form.ClickBotn[48]->Enabled(), secondEnabled);
        form.ClickBotn_Click(click);
        QCOMPARE(form.SelectedUnit, selected);
        QList<int> shown;
        // Row buttons 50 to 69 show only the units of the chosen group.
        for (int i = 50; i <= 69; ++i)
            if (form.ClickBotn[i]->Visible())
                shown << i;
        QCOMPARE(shown, rows);
    }

    void studyMode() {
        FrmFengmian& form = homeForm();
        // A new form starts in mode 0; button 39 sets mode 2 and button 37 returns to mode 0.
        QCOMPARE(form.StudyMode, 0);
        form.ClickBotn_Click(39);
        QCOMPARE(form.StudyMode, 2);
        // The chosen mode wears its second picture; pictures are missing here, so only the mode
        // itself can be seen.
        form.ClickBotn_Click(37);
        QCOMPARE(form.StudyMode, 0);
    }

    void sprintGroup_data() {
        QTest::addColumn<int>("papers");
        QTest::addColumn<int>("sprintLast");
        QTest::addColumn<QList<int>>("sprintRows");
        QTest::addColumn<QList<int>>("mockRows");
        QTest::addColumn<QString>("firstMockTitle");
        // SprintLastPaper is the last row of the sprint group and the mock group starts after it;
        // for example, 9 papers give rows 0 to 3 and 4 to 8.
        QTest::newRow("4 papers") << 4 << 1 << QList<int>{0, 1} << QList<int>{2, 3} << "模拟试卷一";
        QTest::newRow("9 papers") << 9 << 3 << QList<int>{0, 1, 2, 3} << QList<int>{4, 5, 6, 7, 8} << "模拟试卷一";
        QTest::newRow("13 papers") << 13 << 5 << QList<int>{0, 1, 2, 3, 4, 5} << QList<int>{6, 7, 8, 9, 10, 11, 12}
                                   << "模拟试卷一";
        // With 3 papers SprintLastPaper is 7, yet only rows 0 to 2 exist, so the mock tab shows no
        // row.
        QTest::newRow("3 papers: rows of missing papers stay hidden")
            << 3 << 7 << QList<int>{0, 1, 2} << QList<int>{} << "模拟试卷一";
        QTest::newRow("20 papers") << 20 << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                   << QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << "模拟试卷一";
    }
    void sprintGroup() {
        QFETCH(int, papers);
        QFETCH(int, sprintLast);
        QFETCH(QList<int>, sprintRows);
        QFETCH(QList<int>, mockRows);
        QFETCH(QString, firstMockTitle);
        // The header gives the paper count in two digits and 01 unit, followed by a counts line
        // "01" and one line per paper.
        QStringList list{QStringLiteral("%1").arg(papers, 2, 10, QChar(u'0')) + QStringLiteral("01"), "01"};
        for (int p = 0; p < papers; ++p)
            list << QStringLiteral("0001");
        m_bank->bank("288891", list);
        FrmFengmian& form = homeForm();
        QCOMPARE(form.SprintLastPaper, sprintLast);
        QCOMPARE(shownRows(form), sprintRows);
        QCOMPARE(form.LblShiJuanBiao[1]->Caption(), QStringLiteral("冲刺试卷二"));
        // The first mock title goes on the row after the last sprint paper.
        QCOMPARE(form.LblShiJuanBiao[sprintLast + 1]->Caption(), firstMockTitle);
        // Past the tenth paper of a group the title has no numeral.
        QCOMPARE(form.LblShiJuanBiao[19]->Caption(), QStringLiteral("模拟试卷"));
        // Tab 29 switches to the mock group and is then the only disabled tab among 28 to 31.
        form.ClickBotn_Click(29);
        QCOMPARE(shownRows(form), mockRows);
        QCOMPARE(disabledButtons(form, 28, 31), QList<int>{29});
        if (papers == 9) {
            // Mock rows fill two columns at 2880 and 7440, each pair 1350 twips below the last,
            // starting at 120.
            const QList<QPointF> places{{2880, 120}, {7440, 120}, {2880, 1470}, {7440, 1470}, {2880, 2820}};
            for (int k = 0; k < 5; ++k)
                QCOMPARE(QPointF(form.ImgShiJuan[4 + k]->Left(), form.ImgShiJuan[4 + k]->Top()), places[k]);
        }
        // The labels and the start button of a row follow its box.
        for (int p = 0; p < 30; ++p) {
            QCOMPARE(form.LblShiJuanTime[p]->Visible(), form.ImgShiJuan[p]->Visible());
            QCOMPARE(form.ClickBotn[70 + p]->Visible(), form.ImgShiJuan[p]->Visible());
        }
    }

    void paperRows() {
        m_bank->record("288892", {"2021-05-24 09:00:00", "60", "E", "2021-05-24 10:31:07", "97.5", "E"});
        m_bank->record("182401", {"010201"});
        m_bank->record("288891", {"0101"});
        FrmFengmian& form = homeForm();
        // The time shown drops the seconds.
        QCOMPARE(form.LblShiJuanTime[1]->Caption(), QStringLiteral("最后考试时间：2021-05-24 10:31"));
        QCOMPARE(form.LblShiJuanScore[1]->Caption(), QStringLiteral("97.5"));
        QCOMPARE(form.LblShiJuanCuoTi[1]->Caption(), QStringLiteral("(1)"));
        QCOMPARE(form.LblShiJuanTime[2]->Caption(), QStringLiteral("最后考试时间：您还未考试！"));
        // A paper without history shows the default score 0 and no wrong questions.
        QCOMPARE(form.LblShiJuanScore[2]->Caption(), QStringLiteral("0"));
        QCOMPARE(form.LblShiJuanCuoTi[2]->Caption(), QStringLiteral("(0)"));
        QCOMPARE(form.LblShiJuanSSSS[0]->Caption(), QStringLiteral("最好成绩：    分"));
        // Row 20, the first random-paper row, carries the delete caption; row 0 has none.
        QCOMPARE(form.LblShiJuanDel[0]->Caption(), QString());
        QCOMPARE(form.LblShiJuanDel[20]->Caption(), QStringLiteral("删除试卷"));
        QCOMPARE(form.LblShiJuanBiao[20]->Caption(), QStringLiteral("随机试卷一"));
        // Row p's start button is ClickBotn 70 + p, placed 3000 twips right of its box.
        QCOMPARE(form.ClickBotn[71]->Left(), form.ImgShiJuan[1]->Left() + 3000);
        // The random papers' tab shows the one kept paper; the introduction tab the generator.
        form.ClickBotn_Click(31);
        // The random record has one line, so there is one random paper, shown in row 20.
        QCOMPARE(shownRows(form), QList<int>{20});
        QVERIFY(!form.LblNoHis->Visible());
        form.ClickBotn_Click(30);
        // The introduction tab shows the generator picture and button 21 instead of rows.
        QCOMPARE(shownRows(form), QList<int>{});
        QVERIFY(form.ImgSuiJi->Visible());
        QVERIFY(form.ClickBotn[21]->Visible());
    }

    void noRandomPapers() {
        FrmFengmian& form = homeForm();
        form.ClickBotn_Click(31);
        // With no random record the tab shows the no-history label and hides button 21.
        QVERIFY(form.LblNoHis->Visible());
        QVERIFY(!form.ClickBotn[21]->Visible());
    }

    void seventyFivePoints_data() {
        QTest::addColumn<QString>("slot0");
        QTest::addColumn<QString>("slot1");
        QTest::addColumn<int>("tab");
        // Slot 1 is sprint paper 2: a score of 75 or more opens the paper page on mock tab 29,
        // anything less on sprint tab 28; slot 0 does not decide.
        QTest::newRow("sprint paper 2 at 75: mock papers") << "0"
                                                           << "75" << 29;
        QTest::newRow("sprint paper 2 at 74.5: sprint papers") << "100"
                                                               << "74.5" << 28;
        // The never-taken text is not a number and counts as below 75.
        QTest::newRow("never taken: sprint papers") << "100"
                                                    << "您还未考试！" << 28;
    }
    void seventyFivePoints() {
        QFETCH(QString, slot0);
        QFETCH(QString, slot1);
        QFETCH(int, tab);
        m_bank->record("288892", {"t", slot0, "E", "t", slot1, "E"});
        FrmFengmian& form = homeForm();
        // A new form has tab 28 disabled before the paper page is first opened.
        QCOMPARE(disabledButtons(form, 28, 31), QList<int>{28});
        // Tab 17 opens the paper page.
        form.ClickBotn_Click(17);
        QCOMPARE(disabledButtons(form, 28, 31), QList<int>{tab});
        QVERIFY(form.PicAd->Visible());
    }

    // The update button opens the update dialog beside the home form, not modal.
    void updateButton() {
        FrmFengmian& form = homeForm();
        form.show();
        // Waiting for exposure lets the mouse events reach a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A real mouse move and click on button 8, which head() shows is visible on the cover.
        const QPoint at = testsupport::inWindow(form.ClickBotn[8]);
        QTest::mouseMove(form.windowHandle(), at);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(forms::isLoaded<shell::FrmUpdata>());
        shell::FrmUpdata& dialog = forms::form<shell::FrmUpdata>();
        QVERIFY(dialog.Visible());
        QVERIFY(!dialog.isShownModal());
        // The update is marked as started by the user.
        QCOMPARE(shell::gUpdateByUser, 1);
        QVERIFY(form.Visible());
    }

    // Last: confirming the exit ends the application for good.
    void exit_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("cancelled: nothing changes") << 0 << false;
        QTest::newRow("confirmed: the application ends") << 1 << true;
    }
    void exit() {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        FrmFengmian& form = homeForm();
        // The next message box gets this answer: 0 cancels and 1 confirms.
        shell::QlMsgBox::setNextAnswer(answer);
        form.ClickBotn_Click(3);
        // There is exactly one confirmation box, with the exit title and a prompt that begins with
        // three CRLFs.
        QCOMPARE(shell::QlMsgBox::shown().size(), 1);
        QCOMPARE(shell::QlMsgBox::shown()[0].title, QStringLiteral("退出系统"));
        QCOMPARE(shell::QlMsgBox::shown()[0].prompt, QStringLiteral("\r\n\r\n\r\n您确实要退出学习软件吗？"));
        QCOMPARE(shell::applicationEnding(), ends);
    }

private:
    std::unique_ptr<HomeBank> m_bank;
};

// QTEST_MAIN supplies main(), and the widget tests here need the QApplication it creates.
QTEST_MAIN(TestHomeForm)
#include "tst_homeform.moc"
