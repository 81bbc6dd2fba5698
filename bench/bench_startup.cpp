// Start-up: from exec to the home form painted, against a floor program that does only what any
// start must: a splash shown for the 100 ms the start-up keeps it, then one window with the home
// form's picture. A bare window showing that picture alone is printed too. Each run is a fresh
// process (this program run again in a child mode); wall time and the child's CPU time are the
// medians of the runs, and so is the time from the splash's tick to the home form's first paint.
// Run it under the display the program is used on (Xvfb or offscreen).
//
// `bench_startup --profile` starts the program once, its warm-up done before the splash shows, for
// a profiler (valgrind --tool=callgrind --dump-before='shell::FrmStart::Timer1_Timer*' splits its
// count at the tick). The program is also run without its warm-up, the start-up as it was before.

#include "BenchChild.h"
#include "BenchProgram.h"

#include <QApplication>

#include <cstring>

using namespace bench;

namespace {

constexpr int kRuns = 15;

int runFloor(int argc, char** argv, const QString& splashPath, const QString& homePath, bool withSplash) {
    QApplication app(argc, argv);
    auto showHome = [homePath] {
        QWidget* home = pictureWindow(homePath);
        qApp->installEventFilter(new QuitOnPaint(home));
        home->show();
    };
    if (withSplash) {
        QWidget* splash = pictureWindow(splashPath);
        splash->show();
        QTimer::singleShot(100, [splash, showHome] {
            showHome();
            splash->close();
        });
    } else {
        showHome();
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], "--app") == 0)
        return runProgramToHome(1, argv, QStringLiteral(XP_APP_DIR));
    if (argc >= 2 && std::strcmp(argv[1], "--profile") == 0)
        return runProgramToHome(1, argv, QStringLiteral(XP_APP_DIR), true);
    if (argc >= 2 && std::strcmp(argv[1], "--no-warm-up") == 0)
        return runProgramToHome(1, argv, QStringLiteral(XP_APP_DIR), false, false);
    if (argc >= 4 && (std::strcmp(argv[1], "--floor") == 0 || std::strcmp(argv[1], "--bare") == 0))
        return runFloor(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        std::strcmp(argv[1], "--floor") == 0);

    const QString splash = findPicture(QStringLiteral(XP_APP_DIR), QStringLiteral("l20059"));
    const QString home = findPicture(QStringLiteral(XP_APP_DIR), QStringLiteral("l20060"));
    if (splash.isEmpty() || home.isEmpty()) {
        std::fprintf(stderr, "the sample program folder %s has not been written\n", XP_APP_DIR);
        return 1;
    }
    const QByteArray splashPath = splash.toLocal8Bit();
    const QByteArray homePath = home.toLocal8Bit();

    struct Mode {
        const char* name;
        std::vector<const char*> args;
        std::vector<double> wall, cpu, rss, mark;
        int warm = 0;
    };
    std::vector<Mode> modes{{"program", {"--app"}, {}, {}, {}, {}},
                            {"floor", {"--floor", splashPath.constData(), homePath.constData()}, {}, {}, {}, {}},
                            {"bare window", {"--bare", splashPath.constData(), homePath.constData()}, {}, {}, {}, {}},
                            {"no warm-up", {"--no-warm-up"}, {}, {}, {}, {}}};
    for (int run = 0; run < kRuns; ++run)
        for (Mode& mode : modes) { // interleaved, so a busy moment hits every mode alike
            const Run r = runChild(mode.args);
            mode.wall.push_back(r.wallMs);
            mode.cpu.push_back(r.cpuMs);
            mode.rss.push_back(r.peakRssMb);
            mode.mark.push_back(r.markMs);
            mode.warm += r.warm ? 1 : 0;
        }
    for (const Mode& mode : modes)
        std::printf("%-12s wall %7.1f ms   cpu %7.1f ms   peak RSS %6.1f MB\n", mode.name, median(mode.wall),
                    median(mode.cpu), median(mode.rss));
    std::printf("program: splash's tick to the home form's paint %.1f ms   (target <= 30 ms)\n", median(modes[0].mark));
    std::printf("program: warm-up done before the splash's tick in %d of %d runs\n", modes[0].warm, kRuns);
    std::printf("no warm-up: splash's tick to the home form's paint %.1f ms; wall %.2fx the floor\n",
                median(modes[3].mark), median(modes[3].wall) / median(modes[1].wall));
    std::printf("program / floor:       wall %.2fx   cpu %.2fx   (target <= 1.1x)\n",
                median(modes[0].wall) / median(modes[1].wall), median(modes[0].cpu) / median(modes[1].cpu));
    std::printf("program / bare window: wall %.2fx   cpu %.2fx\n", median(modes[0].wall) / median(modes[2].wall),
                median(modes[0].cpu) / median(modes[2].cpu));
    std::printf("home form peak RSS - bare window: %+.1f MB   (target <= +20 MB)\n",
                median(modes[0].rss) - median(modes[2].rss));
    return 0;
}
