#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace mkinstall {

// The program folder being written. Every write is whole or not at all (temporary file + rename),
// and a failed one is remembered, so main can end with a non-zero status after writing all it can.
class InstallFolder {
public:
    // previewDir empty: no preview copies.
    InstallFolder(const QString& root, const QString& previewDir = {});

    QString root() const { return m_root; }
    // The question-bank folder: pictures and bank files live there, as the program looks them up.
    QString bankDir() const;
    static QString bankFolderName() { return QStringLiteral("xptk"); }

    bool makeDir(const QString& relPath);
    // Plain GBK text, CR LF after every line.
    bool writeText(const QString& relPath, const QStringList& lines);
    // Every line scrambled with the product-information file's six-digit groups.
    bool writeScrambled(const QString& relPath, const QStringList& lines);
    // A picture of the bank: PNG bytes in "<bank>/<id>.mxy" (the program loads pictures by content).
    bool writePicture(const QString& id, const QImage& image);
    // A pointer file in the program folder: a one-entry cursor file (type 2) holding the image as
    // PNG, with its hot spot.
    bool writeCursor(const QString& relPath, const QImage& image, QPoint hotSpot);

    bool ok() const { return m_failures.isEmpty(); }
    QStringList failures() const { return m_failures; }

private:
    QString path(const QString& relPath) const;
    bool fail(const QString& what);

    QString m_root;
    QString m_previewDir;
    QStringList m_failures;
};

// One line of ScrambledText. The two offsets alternate character by character, so every file the
// tool writes exercises both branches of the reader.
QString scrambleMixed(const QString& text);

} // namespace mkinstall
