#include "FrmTm.h"

#include "engine/FrmMain.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"

namespace session {

using namespace engine;

namespace {
constexpr double kBarWidth = 4980;
constexpr double kBarHeight = 3630;
constexpr double kBarRight = 15360;
constexpr double kBarBottom = 9000;
const QColor kBarBlue{0x21, 0x5d, 0xc6};
const QColor kBarBody{0xd6, 0xdf, 0xf7};
} // namespace

FrmTm::FrmTm() : forms::Form(QStringLiteral("FrmTm")) {
    setBackColor(kBarBody);
    LblBiao = new forms::Label(this, QStringLiteral("LblBiao"));
    LblBiao->setBackStyle(1);
    LblBiao->setBackColor(kBarBlue);
    LblBiao->setForeColor(Qt::white);
    LblBiao->setFontBold(true);
    LblBiao->setFontSize(10);
    LblBiao->move(0, 0, kBarWidth, 450);
    LblBiao->setAlignment(2);
    LblUnit = new forms::Label(this, QStringLiteral("LblUnit"));
    LblUnit->setWordWrap(true);
    LblUnit->move(120, kBarHeight - 900, kBarWidth - 240, 780);
}

void FrmTm::formLoad() {
    move(kBarRight - kBarWidth, kBarBottom - kBarHeight, kBarWidth, kBarHeight);
    setTopmost(true);
    // Every question of a new session starts at its first step.
    gResumeStep.fill(1);
}

QString FrmTm::unsolvedList() {
    QString list = QStringLiteral("未完成的题目");
    for (int n = 1; n <= gQuestionCount && n <= kMaxQuestions; ++n)
        if (gQuestionState.value(n) < kStateSolved)
            list += u' ' + QString::number(n);
    return list;
}

void FrmTm::DqExam() {
    FrmMain& desk = forms::form<FrmMain>();
    const int q = gQuestionNo;

    // The pictures the question showed last, so that its "888888" fields find them again.
    if (const QString path = FrmMain::bankPicturePath(gPicNames.value(q, 0)); !path.isEmpty())
        forms::loadPictureInto(desk, path);
    forms::Image* images[] = {desk.Image1, desk.Image2, desk.Image3, desk.Image4, desk.Image5};
    for (int n = 1; n <= 6; ++n) {
        const QString path = FrmMain::bankPicturePath(gPicNames.value(q, n));
        if (path.isEmpty())
            continue;
        if (n <= 5)
            forms::loadPictureInto(*images[n - 1], path);
        else
            forms::loadPictureInto(*desk.Image6, path);
    }

    if (int* state = gQuestionState.at(q); state && !(*state & kStateVisited))
        *state += kStateVisited;
    gStepNo = gResumeStep.value(q);
    if (gSessionMode != kModeExam)
        gSessionMode = kModePractice;

    LblUnit->setCaption(unsolvedList());
    const QString done = gDoneMarks.value(q) == u"F" ? QStringLiteral("(未完成)") : QStringLiteral("(已完成)");
    LblBiao->setCaption(QStringLiteral("第%1题 %2").arg(q).arg(done));

    desk.startQuestion();
    desk.setWindowState(0);
    desk.show();
}

void install() {
    engine::Neighbours& n = engine::neighbours();
    n.frmTm = [] { return static_cast<forms::Form*>(&forms::form<FrmTm>()); };
    n.LblUnit = [] { return forms::form<FrmTm>().LblUnit; };
    n.LblBiao = [] { return forms::form<FrmTm>().LblBiao; };
}

} // namespace session
