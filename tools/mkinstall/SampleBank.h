#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace mkinstall {

class InstallFolder;

// The sample question bank: units of Windows XP tasks played on the pictures of SampleScenes, each
// unit a steps file "2888(20 + u)" with its index file "2888(70 + u)", the texts file "288890" the
// records point into, the style table "288905" and the paper list "288891" with its fixed papers.
// Questions are rows of one table; a new question is a new row.
struct SampleBank {
    static constexpr int kPaperQuestions = 40;

    struct Unit {
        QStringList steps; // step records, question after question
        QStringList index; // one question line per question
    };
    QList<Unit> units;
    QStringList texts;
    QStringList paperList;
    QStringList styleTable;
};

// Builds the bank from the question table and the scenes' spots. Every step names a spot its scene
// has; a question that names a missing one is a mistake of the table and is reported on stderr.
SampleBank sampleBank();

// Writes the bank files and the scene pictures.
void writeSampleBank(InstallFolder& out);

} // namespace mkinstall
