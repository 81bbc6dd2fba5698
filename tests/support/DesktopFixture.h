#pragma once

#include "FakeNeighbours.h"
#include "SessionFixture.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace engine {
class FrmMain;
}
namespace forms {
class Control;
}

namespace testsupport {

// The desktop form on a small bank of its own, with fake neighbours: swatch pictures named by
// their colour, a texts file, a style table and the chrome pictures the scenes ask for. The form is
// loaded on first use and unloaded when the fixture goes.
//
// Texts file lines:
//   1 "C:\Documents"                     a default text
//   2 "新建文件夹|新文件夹"               two alternatives
//   3 "双击图标"                          a hint
//   4 "|" at its second character       a default text that is cut to nothing
//   5 "第一项|第二项|第三项"               three list entries
//   6 "提示"                              a short hint
// Style table: font entries 0 "宋体" and 1 "黑体"; colours 10 black, 11 red, 20 white, 21 blue.
// The step now on the desktop: the tests write each record's step number into its first three
// columns, so the record in force tells which step was built last.
int builtStep();

class DesktopFixture {
public:
    DesktopFixture();
    ~DesktopFixture();
    DesktopFixture(const DesktopFixture&) = delete;
    DesktopFixture& operator=(const DesktopFixture&) = delete;

    SessionFixture& bank() { return m_bank; }
    FakeNeighbours& neighbours() { return m_neighbours; }
    engine::FrmMain& desk();

    // Question 1 of `records` and `extraQuestions` one-record questions after it.
    void setQuestion(const QStringList& records, int extraQuestions = 2);
    // Builds the steps in this order; the neighbour calls of the last build stay in calls().
    void build(const QList<int>& steps);

    // A value of the scene by key, as text, for tables of expectations: "Image1.left",
    // "Text1.font" (size/bold/italic/underline/name), "LstLA.list" (entries|…@index),
    // "Image1.picture" (the swatch name, "none" without one), "gPicNames.3", "calls", ...
    QString probe(const QString& key);
    // Compares each "key=value" and returns the differences, one line each.
    QStringList mismatches(const QStringList& expected);
    // One property of any control, by the names probe() knows ("visible", "rect", "picture", ...).
    QString propertyOf(forms::Control* control, const QString& property) const;

    // Swatch pictures in the bank ("PIC001" to "PIC006", "BACK01") and chrome folder, by colour.
    static const QStringList& bankSwatches();
    static const QStringList& chromeSwatches();
    static QColor colourOf(const QString& name);

private:
    QString pictureName(const QPixmap& picture) const;

    SessionFixture m_bank;
    FakeNeighbours m_neighbours;
    QHash<QRgb, QString> m_names;
};

} // namespace testsupport
