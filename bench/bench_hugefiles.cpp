// One bank or product file of 50 MB (a first line of 50 MB before the file's own lines, or the
// file's lines followed by 50 MB of further lines) against the sample folder as it is: the longest
// time the window does not answer (the longest gap between the ticks of a 10 ms timer, the
// synchronous start included) and the peak resident memory, from the start to the painted home
// form, and for the files a practice reads, on to its first question shown after 开始学习 of
// unit 1. Each figure comes from a fresh process. Run it from a Release build under the display
// the program is used on (Xvfb or offscreen).

#include "BenchChild.h"
#include "BenchProgram.h"

#include "forms/Form.h"
#include "home/FrmFengmian.h"
#include "platform/System.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace bench;

namespace {

constexpr qint64 kHugeBytes = 50 * 1024 * 1024;

// The longest gap between the ticks of a 10 ms timer, from its construction on.
class GapMeter : public QObject {
public:
    GapMeter() {
        m_clock.start();
        auto* timer = new QTimer(this);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this] { tick(); });
        timer->start();
    }
    double tick() {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
        return m_longest;
    }

private:
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

GapMeter* g_meter = nullptr;
QString g_resultFile;
char g_resultPath[4096] = {};
constexpr unsigned kLimitSeconds = 60; // a run still going then is stopped and reported as such

// A run past the limit ends with the result "-1".
void onAlarm(int) {
    const int fd = ::open(g_resultPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        [[maybe_unused]] const auto written = ::write(fd, "-1", 2);
        ::close(fd);
    }
    _exit(0);
}

[[noreturn]] void finish() {
    const double longest = g_meter->tick();
    QFile out(g_resultFile);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(longest, 'f', 0));
    out.close();
    std::_Exit(0);
}

// Ends the process once `window` has been painted.
class FinishOnPaint : public QObject {
public:
    explicit FinishOnPaint(QWidget* window) : m_window(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { finish(); });
        return false;
    }

private:
    QWidget* m_window;
};

// The program from its start; `practice`: on from the home form to the first question of unit 1.
int runChild(int argc, char** argv, const QString& folder, bool practice) {
    QApplication app(argc, argv);
    platform::setProgramFolder(folder);
    forms::installFontSubstitutes();
    g_meter = new GapMeter();
    shell::gShowHomeForm = [practice] {
        home::showHomeForm();
        auto& homeForm = forms::form<home::FrmFengmian>();
        if (!practice) {
            qApp->installEventFilter(new FinishOnPaint(&homeForm));
            return;
        }
        QTimer::singleShot(300, [] {
            auto& home = forms::form<home::FrmFengmian>();
            home.ClickBotn_Click(50);
            home.ClickBotn_Click(20);
            // The bar shows the question 100 ms after the start; a second more lets its layout and
            // painting run.
            QTimer::singleShot(1100, [] { finish(); });
        });
    };
    forms::form<shell::FrmStart>().show();
    return app.exec();
}

bool copyFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::copy(source, target))
            return false;
    }
    return true;
}

// Replaces `path` by its huge form; returns the original bytes (empty when there was no file).
QByteArray makeHuge(const QString& path, bool oneLine) {
    QFile file(path);
    QByteArray original;
    if (file.open(QIODevice::ReadOnly))
        original = file.readAll();
    file.close();
    QDir().mkpath(QFileInfo(path).path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::exit(1);
    const QByteArray block(1024 * 1024, '1');
    if (oneLine) {
        for (qint64 n = 0; n < kHugeBytes; n += block.size())
            file.write(block);
        file.write("\r\n");
        file.write(original);
    } else {
        file.write(original);
        if (!original.isEmpty() && !original.endsWith('\n'))
            file.write("\r\n");
        QByteArray lines;
        for (int i = 0; i < 10000; ++i)
            lines +=
                "0101010101010101010101010101010101010101010101010101010101010101010101010101010101010101010101\r\n";
        for (qint64 n = 0; n < kHugeBytes; n += lines.size())
            file.write(lines);
    }
    return original;
}

void restore(const QString& path, const QByteArray& original) {
    QFile::remove(path);
    if (original.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(original);
}

struct Figures {
    double gapMs;
    double peakMb;
};

Figures measure(const QString& folder, bool practice) {
    QTemporaryDir dir;
    const QString result = dir.filePath(QStringLiteral("gap"));
    const QByteArray folderArg = folder.toLocal8Bit();
    const QByteArray resultArg = result.toLocal8Bit();
    const Run run = bench::runChild({practice ? "--practice" : "--home", folderArg.constData(), resultArg.constData()});
    QFile in(result);
    const double gap = in.open(QIODevice::ReadOnly) ? in.readAll().toDouble() : -1;
    return {gap, run.peakRssMb};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && (std::strcmp(argv[1], "--home") == 0 || std::strcmp(argv[1], "--practice") == 0)) {
        g_resultFile = QString::fromLocal8Bit(argv[3]);
        std::strncpy(g_resultPath, argv[3], sizeof g_resultPath - 1);
        std::signal(SIGALRM, onAlarm);
        alarm(kLimitSeconds);
        return runChild(1, argv, QString::fromLocal8Bit(argv[2]), std::strcmp(argv[1], "--practice") == 0);
    }

    QTemporaryDir copy;
    if (!copyFolder(QStringLiteral(XP_APP_DIR), copy.path())) {
        std::fprintf(stderr, "the sample program folder %s could not be copied\n", XP_APP_DIR);
        return 1;
    }
    const QString folder = copy.path();
    struct Case {
        const char* file;
        bool practice;
    };
    const Case cases[] = {
        {"ver.txt", false},           {"xptk/288901.mxy", false},   {"xptk/288895.mxy", false},
        {"xptk/288891.mxy", false},   {"ksdata/170100.mxy", false}, {"ksdata/288893.mxy", false},
        {"ksdata/288892.mxy", false}, {"xptk/288870.mxy", true},    {"xptk/288820.mxy", true},
        {"xptk/288890.mxy", true},    {"xptk/288905.mxy", true},    {"xptk/288906.mxy", true},
    };
    // A stall of -1 is a run stopped at the limit: the window had not come back by then.
    std::printf("%-20s %-10s %12s %12s\n", "file", "size", "stall ms", "peak MB");
    const Figures home = measure(folder, false);
    const Figures practice = measure(folder, true);
    std::printf("%-20s %-10s %12.0f %12.1f\n", "(none) to home", "-", home.gapMs, home.peakMb);
    std::printf("%-20s %-10s %12.0f %12.1f\n", "(none) to practice", "-", practice.gapMs, practice.peakMb);
    // Names on the command line choose among the files.
    QStringList chosen;
    for (int i = 1; i < argc; ++i)
        chosen << QString::fromLocal8Bit(argv[i]);
    for (const Case& c : cases) {
        if (!chosen.isEmpty() && !chosen.contains(QString::fromLatin1(c.file)))
            continue;
        for (const bool oneLine : {true, false}) {
            const QString path = folder + u'/' + QString::fromLatin1(c.file);
            const QByteArray original = makeHuge(path, oneLine);
            const Figures f = measure(folder, c.practice);
            restore(path, original);
            std::printf("%-20s %-10s %12.0f %12.1f\n", c.file, oneLine ? "one line" : "many", f.gapMs, f.peakMb);
            std::fflush(stdout);
        }
    }
    return 0;
}
