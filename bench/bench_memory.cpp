// Peak memory: the program at its painted home form, and after a 40-question examination sat
// through its windows (a fixed paper started from the home form, every question played with the
// clicks that solve it where plain clicks do, handed in, the score report shown), against a bare Qt
// program showing one window with the home form's picture. Each figure is the peak resident set of a
// fresh process (this program run again in a child mode), the median of the runs. Run it under the
// display the program is used on (Xvfb or offscreen).

#include "BenchChild.h"
#include "BenchProgram.h"
#include "ExamRun.h"

#include "exam/FrmChengji.h"
#include "forms/Picture.h"

#include <QApplication>

#include <cstring>

using namespace bench;

namespace {

constexpr int kRuns = 5;
constexpr int kExamQuestions = 40;

int runBare(int argc, char** argv, const QString& homePath) {
    QApplication app(argc, argv);
    QWidget* home = pictureWindow(homePath);
    qApp->installEventFilter(new QuitOnPaint(home));
    home->show();
    return app.exec();
}

int runExam(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::installFontSubstitutes();
    forms::VirtualTime::setEnabled(true);
    testsupport::SampleProgramFolder sample;
    ExamRun run(sample);
    session::FrmTm& bar = run.startExam(0);
    if (engine::gQuestionCount != kExamQuestions) {
        std::fprintf(stderr, "the paper has %d questions\n", engine::gQuestionCount);
        return 1;
    }
    int solved = 0;
    for (int q = 1; q <= kExamQuestions; ++q) {
        solved += ExamRun::playClicks() ? 1 : 0;
        if (q < kExamQuestions)
            ExamRun::click(bar.CmdGN[1]);
    }
    run.handIn();
    exam::FrmChengji& report = forms::form<exam::FrmChengji>();
    if (!report.isVisible()) {
        std::fprintf(stderr, "no score report after the hand-in\n");
        return 1;
    }
    report.repaint();
    QCoreApplication::processEvents();
    std::fprintf(stderr, "exam: %d of %d solved, %d pictures kept (%.1f MB)\n", solved, kExamQuestions,
                 forms::pictureCacheCount(), double(forms::pictureCacheBytes()) / (1024 * 1024));
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::strcmp(argv[1], "--home") == 0)
        return runProgramToHome(1, argv, QStringLiteral(XP_APP_DIR));
    if (argc >= 2 && std::strcmp(argv[1], "--exam") == 0)
        return runExam(1, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(1, argv, QString::fromLocal8Bit(argv[2]));

    const QString home = findPicture(QStringLiteral(XP_APP_DIR), QStringLiteral("l20060"));
    if (home.isEmpty()) {
        std::fprintf(stderr, "the sample program folder %s has not been written\n", XP_APP_DIR);
        return 1;
    }
    const QByteArray homePath = home.toLocal8Bit();
    struct Mode {
        const char* name;
        std::vector<const char*> args;
        std::vector<double> rss;
    };
    std::vector<Mode> modes{{"bare program", {"--bare", homePath.constData()}, {}},
                            {"home form", {"--home"}, {}},
                            {"exam", {"--exam"}, {}}};
    for (int run = 0; run < kRuns; ++run)
        for (Mode& mode : modes)
            mode.rss.push_back(runChild(mode.args).peakRssMb);
    for (const Mode& mode : modes)
        std::printf("%-13s peak RSS %6.1f MB\n", mode.name, median(mode.rss));
    const double bare = median(modes[0].rss);
    std::printf("home form - bare:  %+6.1f MB\n", median(modes[1].rss) - bare);
    std::printf("exam - bare:       %+6.1f MB   (target <= +40 MB)\n", median(modes[2].rss) - bare);
    return 0;
}
