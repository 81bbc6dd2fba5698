// mkinstall: writes the sample program folder around the executable, so the program can run
// without any files of the original product: product information, bank files and every picture,
// drawn here.
//
//   mkinstall <program folder> [--preview <folder>]
//
// --preview also writes each picture as <id>.png into the given folder, for looking at them.
// The exit status is non-zero when any file could not be written.

#include "InstallFolder.h"
#include "ProgramFolder.h"
#include "XpStyle.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mkinstall"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the sample program folder."));
    parser.addHelpOption();
    const QCommandLineOption preview(
        QStringLiteral("preview"), QStringLiteral("Also write PNG copies of the pictures."), QStringLiteral("folder"));
    parser.addOption(preview);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The program folder to write."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: mkinstall <program folder> [--preview <folder>]\n");
        return 2;
    }

    if (!mkinstall::xp::ensureFont())
        std::fprintf(stderr, "mkinstall: warning: font \"%s\" not found; Chinese text will not render\n",
                     qPrintable(mkinstall::xp::fontFamily()));

    mkinstall::InstallFolder out(parser.positionalArguments().constFirst(), parser.value(preview));
    if (!mkinstall::writeProgramFolder(out)) {
        std::fprintf(stderr, "mkinstall: %lld file(s) could not be written\n",
                     static_cast<long long>(out.failures().size()));
        return 1;
    }
    return 0;
}
