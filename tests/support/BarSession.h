#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

class SessionFixture;

// Starts a session the way the session start leaves it, without the home form: `count` questions
// of one plain step each in the fixture's bank, an index file with one question line each (text
// "题目n" unless given), the question codes, the done marks, the session kind and mode, and an
// empty records folder. The bar's own shared values go back to their start-up state.
struct BarSession {
    int kind = 20;
    int count = 3;
    int mode = 2;
    QStringList codes;      // four-digit codes; "01nn" for question nn when empty
    QStringList indexLines; // question lines; generated when empty
    QString doneMark = QStringLiteral("F");
    QList<QStringList> records; // step records of the first questions; one plain step each when empty

    void start(SessionFixture& bank) const;
};

// The start-up values of the bar's shared state.
void resetBarState();

} // namespace testsupport
