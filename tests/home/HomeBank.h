#pragma once

#include "TempProgramFolder.h"
#include "engine/Session.h"
#include "platform/TextFile.h"
#include "session/SessionState.h"
#include "shell/Globals.h"
#include "shell/QlMsgBox.h"

#include <QFile>
#include <QStringList>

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
