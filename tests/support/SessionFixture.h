#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A program folder of its own for one test: a question bank ("bank/", gDataPath) and the chrome
// folder ("examdata/"), with the session state filled for the questions it is given. While it
// lives the program folder points at it; it puts everything back when it goes.
//
// Bank file names are the program's: steps file "2888NN", texts "288890", style table "288905",
// tab layouts "288906", all with ".mxy". Pictures are PNG bytes in ".mxy" files, as the program
// reads pictures by content.
class SessionFixture {
public:
    SessionFixture();
    ~SessionFixture();
    SessionFixture(const SessionFixture&) = delete;
    SessionFixture& operator=(const SessionFixture&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString programFolder() const;
    QString bankFolder() const;     // ends in '/'
    QString examDataFolder() const; // ends in '/'

    // Writes the steps file of the session (file number `fileNumber`), one list of records per
    // question, and fills the session state as the session start does: paths, first lines, count,
    // question 1 at step 1, every question resuming at step 1, nothing visited, practice mode.
    void setQuestions(const QList<QStringList>& questions, int fileNumber = 0);
    // Texts-file lines as given (the first three characters of each are not part of the text).
    void setTexts(const QStringList& lines);
    // The same, each text given without its three-character prefix ("001" & text, "002" & ...).
    void setTextsNumbered(const QStringList& texts);
    void setStyleTable(const QStringList& lines);
    void setTabLayouts(const QStringList& lines);

    // The context-menu file "sMenu.sys" of the program folder: the records given by (group, record),
    // fifteen lines each, and "0" on every other line of its four groups of nine records.
    bool writeContextMenus(const QHash<QPair<int, int>, QStringList>& records);
    // A record of fifteen lines from the ones given by number (1 to 15); "0" for the rest.
    static QStringList contextMenuRecord(const QHash<int, QString>& lines);

    void writePicture(const QString& id, const QImage& image);         // bank/id.mxy
    void writeChromePicture(const QString& name, const QImage& image); // examdata/name.mxy
    // A pointer file "icoNN.CUR" in the program folder: one 32 x 32 PNG image with its hot spot.
    void writeCursor(const QString& digits, QPoint hotSpot);
    void writeBankFile(const QString& name, const QByteArray& bytes);
    void removeBankFile(const QString& name);
    // Copies the sample program folder that the build writes (tools/mkinstall): its bank into the
    // bank, its chrome pictures into examdata, its context-menu and pointer files into the program
    // folder. False when a part is missing or a file could not be copied.
    bool copySampleProgram();

    QString stepsFile() const;
    QString picturePath(const QString& id) const { return bankFolder() + id + QStringLiteral(".mxy"); }

    // A small picture of one colour, so that tests can tell pictures apart by a pixel.
    static QImage swatch(const QColor& colour, QSize size = {40, 30});

private:
    void writeBankLines(const QString& name, const QStringList& lines);

    QTemporaryDir m_dir;
    QString m_stepsFile;
    QString m_savedDataPath;
};

} // namespace testsupport
