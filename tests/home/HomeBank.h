#pragma once

#include "FormsTestSupport.h"
#include "TempProgramFolder.h"
#include "TestSupport.h"
#include "engine/Session.h"
#include "home/FrmFengmian.h"
#include "platform/TextFile.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"
#include "shell/qlvtButton.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QWidget>
#include <QWindow>

// A program folder with a small question bank for the home form's tests: the bank folder "tk/"
// (gDataPath) with a module check that matches, the records folder "ksdata/", and helpers that
// write unit files whose lines say where they came from.
class HomeBank {
public:
    static constexpr int kModule = 7;

    HomeBank() {
        shell::gDataPath = m_dir.path() + QStringLiteral("/tk/");
        shell::gModuleNo = kModule;
        bank(QStringLiteral("288899"), {QString::number(kModule)});
        m_dir.write(QStringLiteral("ksdata/.keep"), {});
        engine::resetSession();
        session::gReturnButton = 0;
        shell::QlMsgBox::clear();
    }

    QString path() const { return m_dir.path(); }

    // The sample program folder's home pictures, pointer and help documents (everything of its
    // bank whose name starts with "l" or "9l"), so the form shows and lays out what a user sees.
    void usePictures() {
        const QDir sample(testsupport::sampleAppDir() + QStringLiteral("/xptk"));
        for (const QString& name : sample.entryList({QStringLiteral("l*.mxy"), QStringLiteral("9l*.mxy")}, QDir::Files))
            QFile::copy(sample.filePath(name), shell::gDataPath + name);
    }

    // The product information the home form's tests share: links, contact texts, the info bar's
    // colour and places, the two-button cover, and unit names.
    static void productInfo() {
        shell::gInfo.fill(QString());
        shell::gInfo[1] = QStringLiteral("https://example.com/one");
        shell::gInfo[2] = QStringLiteral("https://example.com/two");
        shell::gInfo[3] = QStringLiteral("https://example.com/three");
        shell::gInfo[4] = QStringLiteral("https://example.com/four");
        shell::gInfo[10] = QStringLiteral("400-1");
        shell::gInfo[11] = QStringLiteral("10000");
        shell::gInfo[16] = QStringLiteral("www.example.com");
        shell::gInfo[29] = QStringLiteral("&H666666");
        shell::gInfo[30] = QStringLiteral("240");
        shell::gInfo[31] = QStringLiteral("5040");
        shell::gInfo[32] = QStringLiteral("7440");
        shell::gInfo[33] = QStringLiteral("9930");
        shell::gInfo[34] = QStringLiteral("2");
        for (int u = 0; u < shell::kUnitRows; ++u)
            shell::gUnitInfo[std::size_t(u)][1] = QStringLiteral("单元%1").arg(u + 1);
    }

    // Question line of unit u, question q: its code, its step count, then a text with a line
    // break mark and trailing blanks, which every copy must keep.
    static QString indexLine(int u, int q, int steps) {
        return QStringLiteral("%1%2题目%3-%4|第二行  ")
            .arg(u * 100 + q, 4, 10, QChar(u'0'))
            .arg(steps, 2, 10, QChar(u'0'))
            .arg(u)
            .arg(q);
    }
    static QString stepLine(int u, int q, int s) { return QStringLiteral("u%1q%2s%3 |").arg(u).arg(q).arg(s); }

    // Unit u's own files, with the step counts given per question.
    void unit(int u, const QList<int>& stepCounts) {
        QStringList index, steps;
        for (int q = 1; q <= stepCounts.size(); ++q) {
            index << indexLine(u, q, stepCounts[q - 1]);
            for (int s = 1; s <= stepCounts[q - 1]; ++s)
                steps << stepLine(u, q, s);
        }
        bank(QStringLiteral("2888%1").arg(20 + u), steps);
        bank(QStringLiteral("2888%1").arg(70 + u), index);
    }

    void bank(const QString& name, const QStringList& lines) {
        m_dir.write(QStringLiteral("tk/") + name + QStringLiteral(".mxy"), lines);
    }
    void record(const QString& name, const QStringList& lines) {
        m_dir.write(QStringLiteral("ksdata/") + name + QStringLiteral(".mxy"), lines);
    }
    QStringList bankLines(const QString& name) const {
        return platform::TextFile::readAll(bankPath(name)).value_or(QStringList{QStringLiteral("<missing>")});
    }
    QStringList recordLines(const QString& name) const {
        return platform::TextFile::readAll(m_dir.path() + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy"))
            .value_or(QStringList{QStringLiteral("<missing>")});
    }
    QString bankPath(const QString& name) const { return shell::gDataPath + name + QStringLiteral(".mxy"); }
    QByteArray bankBytes(const QString& name) const {
        QFile file(bankPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    testsupport::TempProgramFolder m_dir;
};

// A left click on a control of a shown form, through its window at the control's centre, as the
// user's mouse would give it: the window finds the control that lies there.
inline void clickOn(const QWidget* control) {
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, testsupport::inWindow(control));
}

// The numbers of the home form's buttons first to last that are disabled: the tab or topic shown.
inline QList<int> disabledButtons(const home::FrmFengmian& form, int first, int last) {
    QList<int> out;
    for (int i = first; i <= last; ++i)
        if (const shell::qlvtButton* button = form.ClickBotn[i]; button && !button->Enabled())
            out << i;
    return out;
}
