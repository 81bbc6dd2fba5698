#pragma once

// What the benchmarks that measure whole processes share: each figure comes from a fresh process
// (the benchmark run again in a child mode, under its own runtime folder for the instance lock),
// a window that ends its process once painted, and the median of the runs.

#include <QDirIterator>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

// Ends the process once `window` has been painted and the paint has gone out. With `since`
// running, first prints the milliseconds from its start to the end of that paint on standard
// output ("mark 12.3"), which runChild reads as the run's mark.
class QuitOnPaint : public QObject {
public:
    explicit QuitOnPaint(QWidget* window, const QElapsedTimer& since = {}) : m_window(window), m_since(since) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, [since = m_since] {
                if (since.isValid()) {
                    std::printf("mark %.3f\n", double(since.nsecsElapsed()) / 1e6);
                    std::fflush(stdout);
                }
                std::_Exit(0);
            });
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer m_since;
};

// A frameless window showing one picture.
inline QWidget* pictureWindow(const QString& path) {
    auto* label = new QLabel();
    label->setWindowFlag(Qt::FramelessWindowHint);
    const QPixmap picture(path);
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

// A window picture of the sample program folder by its id ("l20060").
inline QString findPicture(const QString& appDir, const QString& id) {
    QDirIterator it(appDir, {id + QStringLiteral(".mxy")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

struct Run {
    double wallMs;
    double cpuMs;
    double peakRssMb;
    double markMs; // the child's "mark" line, -1 without one
    bool warm;     // the child printed "warm": its warm-up was done before its splash's tick
};

// Runs this program again with `args`; exits the benchmark when the child fails.
inline Run runChild(const std::vector<const char*>& args) {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        std::exit(1);
    QTemporaryDir runtime; // the instance lock of each run
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        std::vector<char*> argv{self};
        for (const char* a : args)
            argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(out[1]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = double(timer.nsecsElapsed()) / 1e6;
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, std::size_t(n));
    close(out[0]);
    double mark = -1;
    if (const auto at = output.find("mark "); at != std::string::npos)
        mark = std::atof(output.c_str() + at + 5);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "child %s failed\n", args.front());
        std::exit(1);
    }
    const double cpu =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {wall, cpu, double(usage.ru_maxrss) / 1024.0, mark, output.find("warm\n") != std::string::npos};
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
