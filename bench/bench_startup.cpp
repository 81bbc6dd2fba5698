// Start-up: from exec to the home form painted, against a floor program that does only what any
// start must: a splash shown for the 100 ms the start-up keeps it, then one window with the home
// form's picture. A bare window showing that picture alone is printed too. Each run is a fresh
// process (this program run again in a child mode); wall time and the child's CPU time are the
// medians of the runs. Run it under the display the program is used on (Xvfb or offscreen).

#include "forms/Fonts.h"
#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "platform/System.h"
#include "shell/App.h"
#include "shell/FrmStart.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 15;

// Ends the process once `window` has been painted and the paint has gone out.
class QuitOnPaint : public QObject {
public:
    explicit QuitOnPaint(QWidget* window) : m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }

private:
    QWidget* m_window;
};

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::setProgramFolder(QStringLiteral(XP_APP_DIR));
    forms::installFontSubstitutes();
    shell::gShowHomeForm = [] {
        home::showHomeForm();
        auto& homeForm = forms::form<home::FrmFengmian>();
        qApp->installEventFilter(new QuitOnPaint(&homeForm));
    };
    forms::form<shell::FrmStart>().show();
    return app.exec();
}

QWidget* pictureWindow(const QString& path) {
    auto* label = new QLabel();
    label->setWindowFlag(Qt::FramelessWindowHint);
    const QPixmap picture(path);
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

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

QString findPicture(const QString& id) {
    QDirIterator it(QStringLiteral(XP_APP_DIR), {id + QStringLiteral(".mxy")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

struct Run {
    double wallMs;
    double cpuMs;
    double peakRssMb;
};

Run runChild(const char* self, const std::vector<const char*>& args) {
    QTemporaryDir runtime; // the instance lock of each run
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const char* a : args)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = double(timer.nsecsElapsed()) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", args.front());
        std::exit(1);
    }
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {wall, cpu, double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], "--app") == 0)
        return runApplication(1, argv);
    if (argc >= 4 && (std::strcmp(argv[1], "--floor") == 0 || std::strcmp(argv[1], "--bare") == 0))
        return runFloor(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                        std::strcmp(argv[1], "--floor") == 0);

    const QString splash = findPicture(QStringLiteral("l20059"));
    const QString home = findPicture(QStringLiteral("l20060"));
    if (splash.isEmpty() || home.isEmpty()) {
        std::fprintf(stderr, "the sample program folder %s has not been written\n", XP_APP_DIR);
        return 1;
    }
    const QByteArray splashPath = splash.toLocal8Bit();
    const QByteArray homePath = home.toLocal8Bit();
    const char* self = "/proc/self/exe";
    char selfPath[4096] = {};
    const ssize_t n = readlink(self, selfPath, sizeof selfPath - 1);
    if (n <= 0)
        return 1;

    struct Mode {
        const char* name;
        std::vector<const char*> args;
        std::vector<double> wall, cpu, rss;
    };
    std::vector<Mode> modes{{"program", {"--app"}, {}, {}, {}},
                            {"floor", {"--floor", splashPath.constData(), homePath.constData()}, {}, {}, {}},
                            {"bare window", {"--bare", splashPath.constData(), homePath.constData()}, {}, {}, {}}};
    for (int run = 0; run < kRuns; ++run)
        for (Mode& mode : modes) { // interleaved, so a busy moment hits every mode alike
            const Run r = runChild(selfPath, mode.args);
            mode.wall.push_back(r.wallMs);
            mode.cpu.push_back(r.cpuMs);
            mode.rss.push_back(r.peakRssMb);
        }
    for (const Mode& mode : modes)
        std::printf("%-12s wall %7.1f ms   cpu %7.1f ms   peak RSS %6.1f MB\n", mode.name, median(mode.wall),
                    median(mode.cpu), median(mode.rss));
    std::printf("program / floor:       wall %.2fx   cpu %.2fx   (target <= 1.2x)\n",
                median(modes[0].wall) / median(modes[1].wall), median(modes[0].cpu) / median(modes[1].cpu));
    std::printf("program / bare window: wall %.2fx   cpu %.2fx\n", median(modes[0].wall) / median(modes[2].wall),
                median(modes[0].cpu) / median(modes[2].cpu));
    std::printf("home form peak RSS - bare window: %+.1f MB\n", median(modes[0].rss) - median(modes[2].rss));
    return 0;
}
