/*
 * Gives each test its own program folder in a temporary directory, with "bank/" and "examdata/"
 * under it. The constructor saves gDataPath and points the program folder and gDataPath at the
 * copy, and the destructor undoes both. setQuestions, the set* writers and the picture, cursor and
 * bank-file writers put files where the engine looks for them. Each writer drops whichever cached
 * texts, text files or decoded pictures could still hold the old content, so a test may rewrite a
 * file and read it again straight away.
 */
#include "SessionFixture.h"

#include "TestSupport.h"

#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/Picture.h"
#include "platform/System.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace testsupport {

// gDataPath is captured in the initialiser, before the body replaces it, so the destructor can
// restore the caller's value.
SessionFixture::SessionFixture() : m_savedDataPath(shell::gDataPath) {
    QDir(m_dir.path()).mkpath(QStringLiteral("bank"));
    QDir(m_dir.path()).mkpath(QStringLiteral("examdata"));
    platform::setProgramFolder(m_dir.path());
    shell::gDataPath = bankFolder();
    // The session is reset after the program folder moves, so that no state from an earlier test
    // reaches this fixture.
    engine::resetSession();
    engine::gTextsFile = bankFolder() + QStringLiteral("288890.mxy");
    engine::TextsFile::invalidate();
}

SessionFixture::~SessionFixture() {
    engine::TextsFile::invalidate();
    engine::resetSession();
    shell::gDataPath = m_savedDataPath;
    platform::setProgramFolder(QString());
}

QString SessionFixture::programFolder() const {
    return m_dir.path();
}
QString SessionFixture::bankFolder() const {
    return m_dir.path() + QStringLiteral("/bank/");
}
QString SessionFixture::examDataFolder() const {
    return m_dir.path() + QStringLiteral("/examdata/");
}
QString SessionFixture::stepsFile() const {
    return m_stepsFile;
}

void SessionFixture::setQuestions(const QList<QStringList>& questions, int fileNumber) {
    QStringList lines;
    // Resetting first clears the counts and marks of a previous call. The loop then refills them
    // one question at a time.
    engine::resetSession();
    int first = 1;
    int q = 0;
    for (const QStringList& records : questions) {
        ++q;
        engine::gFirstLine.set(q, first);
        engine::gResumeStep.set(q, 1);
        engine::gDoneMarks.set(q, QStringLiteral("F"));
        lines += records;
        first += int(records.size());
    }
    // The file number is two zero-padded digits: 0 gives "288800", 7 gives "288807".
    const QString name = QStringLiteral("2888%1").arg(fileNumber, 2, 10, QLatin1Char('0'));
    writeBankLines(name, lines);
    m_stepsFile = bankFolder() + name + QStringLiteral(".mxy");
    engine::gStepsFile = m_stepsFile;
    engine::gTextsFile = bankFolder() + QStringLiteral("288890.mxy");
    engine::gQuestionCount = q;
    engine::gQuestionNo = 1;
    engine::gStepNo = 1;
    engine::gSessionMode = engine::kModePractice;
}

void SessionFixture::setTexts(const QStringList& lines) {
    writeBankLines(QStringLiteral("288890"), lines);
    // The texts cache is dropped so the next lookup reads the new lines.
    engine::TextsFile::invalidate();
}

void SessionFixture::setTextsNumbered(const QStringList& texts) {
    QStringList lines;
    for (int i = 0; i < texts.size(); ++i)
        lines += QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')) + texts[i];
    setTexts(lines);
}

void SessionFixture::setStyleTable(const QStringList& lines) {
    writeBankLines(QStringLiteral("288905"), lines);
}
bool SessionFixture::writeContextMenus(const QHash<QPair<int, int>, QStringList>& records) {
    constexpr int kRecordLines = 15;
    constexpr int kGroupLines = 9 * kRecordLines;
    // 4 groups of 9 records of 15 lines make 540 lines, each "0" until a given record replaces it.
    QStringList lines(4 * kGroupLines, QStringLiteral("0"));
    for (auto it = records.begin(); it != records.end(); ++it)
        for (int i = 0; i < kRecordLines; ++i)
            lines[(it.key().first - 1) * kGroupLines + (it.key().second - 1) * kRecordLines + i] = it.value().value(i);
    return platform::TextFile::writeWhole(QDir(programFolder()).filePath(QStringLiteral("sMenu.sys")), lines);
}

QStringList SessionFixture::contextMenuRecord(const QHash<int, QString>& lines) {
    QStringList r;
    for (int n = 1; n <= 15; ++n)
        r += lines.value(n, QStringLiteral("0"));
    return r;
}

void SessionFixture::setTabLayouts(const QStringList& lines) {
    writeBankLines(QStringLiteral("288906"), lines);
}

// Pictures rewritten within one tick of the file clock can keep their stamp: the kept decodes go.
void SessionFixture::writePicture(const QString& id, const QImage& image) {
    image.save(picturePath(id), "PNG");
    forms::clearPictureCache();
}

void SessionFixture::writeChromePicture(const QString& name, const QImage& image) {
    image.save(examDataFolder() + name + QStringLiteral(".mxy"), "PNG");
    forms::clearPictureCache();
}

void SessionFixture::writeCursor(const QString& digits, QPoint hotSpot) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A black diagonal on a transparent background, so the cursor has visible pixels.
    for (int i = 0; i < 32; ++i)
        image.setPixelColor(i, i, Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    // ICONDIR (reserved, type 2 = cursor, one entry), then the entry with its hot spot.
    QByteArray bytes(6 + 16, '\0');
    auto put16 = [&bytes](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put32 = [&bytes](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    put16(2, 2);
    put16(4, 1);
    bytes[6] = 32;
    bytes[7] = 32;
    put16(10, quint16(hotSpot.x()));
    put16(12, quint16(hotSpot.y()));
    put32(14, quint32(png.size()));
    // The image follows the 22-byte header (6 + 16), so its offset is 22.
    put32(18, 22);
    bytes += png;
    QFile file(programFolder() + QStringLiteral("/ico") + digits + QStringLiteral(".CUR"));
    // If the file cannot be opened, nothing is written and no error is reported.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void SessionFixture::writeBankFile(const QString& name, const QByteArray& bytes) {
    QFile file(bankFolder() + name);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    engine::TextsFile::invalidate();
    // All three caches are dropped because a bank file may be a texts file, a text file kept in
    // memory, or a picture.
    platform::TextFile::forgetKept();
    forms::clearPictureCache();
}

void SessionFixture::removeBankFile(const QString& name) {
    QFile::remove(bankFolder() + name);
    engine::TextsFile::invalidate();
    platform::TextFile::forgetKept();
    forms::clearPictureCache();
}

bool SessionFixture::copySampleProgram() {
    const QString sample = sampleAppDir();
    const struct {
        QString from;
        QString to;
        QStringList names;
    } parts[] = {
        {sampleBankDir(), bankFolder(), {QStringLiteral("*.mxy")}},
        {sample + QStringLiteral("/examdata"), examDataFolder(), {QStringLiteral("*.mxy")}},
        {sample, programFolder() + u'/', {QStringLiteral("*.sys"), QStringLiteral("*.CUR")}},
    };
    bool copied = true;
    for (const auto& part : parts) {
        const QDir from(part.from);
        const QStringList names = from.entryList(part.names, QDir::Files);
        // A part with no matching files makes the result false, even though the other parts are
        // still copied.
        copied = copied && !names.isEmpty();
        for (const QString& name : names) {
            // QFile::copy does not overwrite an existing file, so any earlier copy is removed
            // first.
            QFile::remove(part.to + name);
            // The copy is called before testing `copied`, so one failed file does not stop the
            // copies that follow.
            copied = QFile::copy(from.filePath(name), part.to + name) && copied;
        }
    }
    engine::TextsFile::invalidate();
    return copied;
}

QImage SessionFixture::swatch(const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void SessionFixture::writeBankLines(const QString& name, const QStringList& lines) {
    platform::TextFile::writeWhole(bankFolder() + name + QStringLiteral(".mxy"), lines);
}

} // namespace testsupport
