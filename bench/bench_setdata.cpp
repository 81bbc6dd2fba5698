// How much the scene builder costs beyond the pictures it loads. A typical record shows six scene
// pictures (the sample bank's own), a target area, an answer box with a default text and a styled
// font, and a hint; the same six pictures are then loaded into six images alone. The builder's own
// share should stay within 20% of the picture loading.

#include "DesktopFixture.h"
#include "StepRecordBuilder.h"
#include "TestSupport.h"

#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Picture.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using engine::FrmMain;
using testsupport::DesktopFixture;
using testsupport::StepRecordBuilder;

namespace {

constexpr int kRounds = 200;
constexpr int kPictures = 6;

// The first six scene pictures that the sample bank's first unit shows.
QStringList samplePictures() {
    const QString bank = testsupport::sampleBankDir();
    QStringList ids;
    for (const QString& line : platform::TextFile::readAll(bank + QStringLiteral("288820.mxy")).value_or(QStringList()))
        if (const QString id = engine::StepRecord(line).backgroundPicture();
            ids.size() < kPictures && !ids.contains(id) && QFile::exists(bank + id + QStringLiteral(".mxy")))
            ids << id;
    return ids;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    DesktopFixture fixture;
    auto& bank = fixture.bank();
    const QStringList ids = samplePictures();
    if (ids.size() < kPictures) {
        std::fprintf(stderr, "bench_setdata: the sample program folder has not been written\n");
        return 1;
    }
    for (const QString& id : ids)
        QFile::copy(testsupport::sampleBankDir() + id + QStringLiteral(".mxy"), bank.picturePath(id));

    // A session of forty questions of eight steps; the record measured is step 4 of question 20.
    const QString typical = StepRecordBuilder()
                                .actionCode(u"0020")
                                .image(1, 0, 0, ids[0])
                                .image(2, 3000, 1500, ids[1])
                                .image(3, 3600, 3000, ids[2])
                                .image(4, 15, 1290, ids[3])
                                .image(5, 9000, 600, ids[4])
                                .image(6, 4000, 4000, ids[5])
                                .target(4500, 4800, 1200, 300)
                                .textBox(4500, 4500, 3000, 300)
                                .defaultTextLine(1)
                                .answerLine(2)
                                .hint(6000, 300)
                                .hintLine(2)
                                .textStyle(100, u'0', 1, 1, 1, 1)
                                .str();
    QList<QStringList> questions;
    for (int q = 1; q <= 40; ++q)
        questions.append(QStringList(8, typical));
    bank.setQuestions(questions);
    engine::gQuestionNo = 20;
    engine::gStepNo = 4;

    FrmMain& desk = fixture.desk();
    std::vector<double> scene, alone;
    std::vector<forms::Image*> images;
    for (int i = 0; i < 6; ++i)
        images.push_back(new forms::Image(&desk, QStringLiteral("Probe%1").arg(i)));

    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer t;
        t.start();
        desk.setData();
        scene.push_back(t.nsecsElapsed() / 1e6);

        t.restart();
        for (int i = 0; i < 6; ++i)
            forms::loadPictureInto(*images[std::size_t(i)], bank.picturePath(ids[i]));
        alone.push_back(t.nsecsElapsed() / 1e6);
    }

    const double s = median(scene);
    const double a = median(alone);
    const double share = (s - a) / a * 100;
    std::printf("setData, typical record with six pictures: %8.3f ms (median of %d)\n", s, kRounds);
    std::printf("the same six pictures loaded alone:        %8.3f ms\n", a);
    std::printf("the scene builder's own share:             %+7.1f %% (target: at most +20 %%)\n", share);
    return 0;
}
