#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// A question of the sample program folder, as its unit's index and steps files hold it.
struct SampleQuestion {
    int unit = 0;
    int number = 0; // within its unit, from 1
    QString line;   // the index line
    QStringList records;
};

// Every question of the sample program folder's bank, unit after unit.
QList<SampleQuestion> sampleQuestions();

// The number of questions of `unit` among `questions`.
int unitSize(const QList<SampleQuestion>& questions, int unit);

// The session of the question's whole unit of `count` questions, started on that question as the
// home form starts it, with the bar and the desktop shown and the question built. The program folder
// must hold the sample program (SessionFixture::copySampleProgram).
void startSampleSession(const SampleQuestion& q, int count);

} // namespace testsupport
