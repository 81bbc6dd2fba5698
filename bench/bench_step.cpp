// A step on the desktop form, measured two ways.
//  - Click to next scene: a click that completes a step, until the next scene is painted, against
//    decoding the next background and painting it in a window alone. CPU time of this process and,
//    with XP_XSERVER_PID set (under Xvfb), of the X server.
//  - The same step with 600 and with 15,000 records in the session's steps file: a step is a
//    look-up, so the ratio should stay near 1.
// Scene pictures are the sample program folder's own.

#include "DesktopFixture.h"
#include "StepRecordBuilder.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "forms/Label.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

constexpr int kRounds = 200;

double processCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The X server's CPU time, from /proc, when its process id is given.
double serverCpuMs() {
    static const QByteArray pid = qgetenv("XP_XSERVER_PID");
    if (pid.isEmpty())
        return 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble(); // utime, stime
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

double cpuMs() {
    return processCpuMs() + serverCpuMs();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The two largest scene pictures of the sample bank, copied into the fixture's bank.
QStringList sampleBackgrounds(DesktopFixture& fixture) {
    QDir bank(QStringLiteral(XP_APP_DIR "/xptk"));
    QFileInfoList pictures = bank.entryInfoList({QStringLiteral("??????.mxy")}, QDir::Files, QDir::Size);
    QStringList ids;
    for (const QFileInfo& info : pictures) {
        if (ids.size() == 2)
            break;
        QImageReader reader(info.filePath());
        reader.setDecideFormatFromContent(true);
        if (reader.size().width() < 600)
            continue;
        QFile::copy(info.filePath(), fixture.bank().bankFolder() + info.fileName());
        ids << info.completeBaseName();
    }
    return ids;
}

void clickToNextScene(DesktopFixture& fixture, const QStringList& ids) {
    const QString first = StepRecordBuilder()
                              .actionCode(u"0001")
                              .backgroundPicture(ids[0])
                              .target(4500, 4800, 1200, 300)
                              .str();
    const QString second = StepRecordBuilder().actionCode(u"0001").backgroundPicture(ids[1]).target(300, 300, 600, 300).str();
    fixture.setQuestion({first, second, second});
    FrmMain& desk = fixture.desk();
    desk.show();
    settle();

    QLabel alone;
    alone.setWindowFlag(Qt::FramelessWindowHint);
    alone.show();
    const QString secondPath = fixture.bank().picturePath(ids[1]);

    std::vector<double> click, baseline;
    for (int round = 0; round < kRounds; ++round) {
        engine::gStepNo = 1;
        desk.setData();
        settle();
        const QWidget* target = desk.Label1->widget();
        const QPoint at = target->mapTo(&desk, target->rect().center());
        double t = cpuMs();
        // Through the window, so that the press goes to the control under the pointer.
        QTest::mouseClick(desk.windowHandle(), Qt::LeftButton, {}, at);
        settle();
        click.push_back(cpuMs() - t);
        if (engine::gStepNo != 2) {
            std::fprintf(stderr, "the click did not complete the step\n");
            std::exit(1);
        }

        t = cpuMs();
        QImageReader reader(secondPath);
        reader.setDecideFormatFromContent(true);
        alone.setPixmap(QPixmap::fromImage(reader.read()));
        alone.resize(alone.pixmap().size());
        alone.repaint();
        settle();
        baseline.push_back(cpuMs() - t);
    }
    std::printf("click to next scene:             %8.3f ms cpu (median of %d)\n", median(click), kRounds);
    std::printf("next background decoded, shown:  %8.3f ms cpu\n", median(baseline));
    std::printf("click / baseline:                %8.2fx (target <= 1.2x)%s\n", median(click) / median(baseline),
                qEnvironmentVariableIsEmpty("XP_XSERVER_PID") ? "  [X server not counted]" : "");
    desk.hide();
}

double stepAt(DesktopFixture& fixture, const QStringList& ids, int records) {
    const QString record = StepRecordBuilder()
                               .actionCode(u"0001")
                               .backgroundPicture(ids[0])
                               .target(4500, 4800, 1200, 300)
                               .str();
    QList<QStringList> questions;
    for (int q = 0; q < records / 30; ++q)
        questions.append(QStringList(30, record));
    fixture.bank().setQuestions(questions);
    engine::gQuestionNo = 20;
    engine::gStepNo = 4;
    FrmMain& desk = fixture.desk();
    desk.setData(); // the session's first step reads the file
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const double t = processCpuMs();
        desk.setData();
        times.push_back(processCpuMs() - t);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopFixture fixture;
    const QStringList ids = sampleBackgrounds(fixture);
    if (ids.size() < 2) {
        std::fprintf(stderr, "the sample program folder %s has not been written\n", XP_APP_DIR);
        return 1;
    }
    clickToNextScene(fixture, ids);

    const double small = stepAt(fixture, ids, 600);
    const double large = stepAt(fixture, ids, 15000);
    std::printf("step with 600 records:           %8.3f ms cpu\n", small);
    std::printf("step with 15,000 records:        %8.3f ms cpu\n", large);
    std::printf("15,000 / 600:                    %8.2fx (target <= 1.1x)\n", large / small);
    return 0;
}
