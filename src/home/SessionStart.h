#pragma once

#include <QString>

#include <functional>

// The start of a session, after its starter has filled the question list: the session's files,
// the first-line table, the flagged marks, and the opening of its windows.
namespace home {

// The FileNumber of the session's steps and index files: gSessionKind + gSetNo.
int sessionFileNumber();
// Points the session at its files for its FileNumber: the texts file, the steps file "2888NN" and
// the index file "2888" and NN + 50.
void setSessionFiles();

// Points the session at its files (gTextsFile, gStepsFile, gIndexFile), puts it at question 1 step
// 1 with the full examination time and the bar's unload guard on, builds the first-line table from
// the index file and adds the flagged bit to every question whose code is in the flagged list.
// Returns false, changing nothing but the paths, when the index file cannot be read: such a session
// has no questions to show.
// Failures are reported with the tag "startlianxi".
bool prepareSession();

// The first-line table of an index file's lines: entry 1 is 1, entry k + 1 entry k plus the step
// count of line k; a line that is blank after trimming ends it. Entries past 500 are not kept.
// The table is emptied first, so nothing of an earlier session's table remains.
void buildFirstLineTable(const QStringList& indexLines);

// Opens the windows of a prepared session: for an examination its login (which opens the others
// when the candidate has logged in), otherwise the question bar and the simulated desktop, the bar
// showing the button set of the session's mode. Tests put a recorder here; an empty opener
// restores the real one.
using SessionOpener = std::function<void(bool examination)>;
void setSessionOpener(SessionOpener opener);
void openSessionWindows(bool examination);

} // namespace home
