/*
 * Sets up an offscreen Qt application and a temporary program folder with a ksdata subfolder, once
 * per process. It then gives the fuzz targets helpers that turn raw input bytes into files in that
 * folder, into zero-separated parts, or into text lines. programFolder is empty until init has
 * run, so writeFile needs init first.
 */
#include "FuzzSupport.h"

#include "platform/System.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fuzzsupport {

namespace {
QTemporaryDir* g_folder = nullptr;
}

void init() {
    // A second call returns at once, so the application and the folder are each made only once.
    if (g_folder)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    // Kept on the heap and never freed here, so the folder and its files last across every input
    // of the run.
    g_folder = new QTemporaryDir();
    platform::setProgramFolder(g_folder->path());
    QDir().mkpath(g_folder->path() + QStringLiteral("/ksdata"));
}

QString programFolder() {
    return g_folder ? g_folder->path() : QString();
}

QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString writeFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = programFolder() + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray part(const QByteArray& input, int k, int parts) {
    qsizetype from = 0;
    for (int i = 0; i < k; ++i) {
        const qsizetype zero = input.indexOf('\0', from);
        // With fewer than k zero bytes, part k does not exist and the result is empty.
        if (zero < 0)
            return {};
        from = zero + 1;
    }
    // Only the last part asked for skips the search and keeps the rest, zero bytes included; e.g.
    // "a\0b\0c" with parts 2 gives "a" for part 0 and "b\0c" for part 1.
    const qsizetype zero = k + 1 < parts ? input.indexOf('\0', from) : -1;
    return zero < 0 ? input.mid(from) : input.mid(from, zero - from);
}

QStringList lines(const QByteArray& input) {
    return platform::TextFile::splitLines(input);
}

} // namespace fuzzsupport

// Every target starts the same way, before its first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::init();
    return 0;
}
