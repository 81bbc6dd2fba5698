// The scene builder of the desktop form: one step record becomes the scene on the desktop.

#include "FrmMain.h"

#include "engine/Neighbours.h"
#include "engine/Scene.h"
#include "engine/Session.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <QSet>
#include <QtGlobal>

namespace engine {

using shell::gScaleX;
using shell::gScaleY;

namespace {

constexpr int kAutoAdvance = 8888;
// The hint label is pulled back inside when it overhangs the right edge by this much.
constexpr double kHintOverhang = 60;
// Left of the selected-icon overlay for icon "S6".
constexpr double kIconS6Left = 780;

bool codeIs(const StepRecord& r, QStringView code) {
    return r.actionCode() == code;
}

// The scene pictures of the question last shown, kept decoded while it is shown: another question
// drops them, so that a session keeps one question's scenes and not the scenes of every question
// it went through. A redo of the same question shows them again without decoding.
struct QuestionPictures {
    QString question; // steps file and question number
    QSet<QString> paths;
};

QuestionPictures& questionPictures() {
    static QuestionPictures pictures;
    return pictures;
}

void keepForQuestion(const StepRecord& r) {
    QSet<QString>& paths = questionPictures().paths;
    const auto keep = [&paths](const QString& id) {
        if (const QString path = bankPicturePath(id); !path.isEmpty())
            paths.insert(path);
    };
    if (r.backgroundPicture() != QStringView(StepRecord::kKeepPicture))
        keep(r.backgroundPicture());
    for (int n = 1; n <= 6; ++n) {
        const ImageGroup g = r.image(n);
        if (!g.hidden && !g.keeps)
            keep(g.picture);
    }
}

void enterQuestion() {
    QuestionPictures& kept = questionPictures();
    const QString question = gStepsFile + u'#' + QString::number(gQuestionNo);
    if (question == kept.question)
        return;
    for (const QString& path : std::as_const(kept.paths))
        forms::forgetPicture(path);
    kept.paths.clear();
    kept.question = question;
}

} // namespace

void FrmMain::setData() {
    ++m_buildDepth;
    build();
    --m_buildDepth;
    if (m_buildDepth == 0)
        runPending();
}

void FrmMain::build() {
    sceneStage([this] { resetScene(); });
    sceneStage([this] { readRecord(); });
    const StepRecord r(gStepLine);
    sceneStage([this] { m_scene->collapseTabLabels(); });
    sceneStage([this, &r] { scenePictures(r); });
    sceneStage([this, &r] { m_scene->answerBox(r); });
    sceneStage([this, &r] { m_scene->hintLabel(r); });
    sceneStage([this] { m_scene->hintMode(); });
    sceneStage([this, &r] { m_scene->targetArea(r); });
    sceneStage([this, &r] { m_scene->tabStrip(r); });
    sceneStage([this, &r] { comboField(r); });
    sceneStage([this, &r] { m_scene->sourceArea(r); });
    sceneStage([this, &r] { expectedAction(r); });
    sceneStage([this, &r] { m_scene->collapseForDrag(r); });
    sceneStage([this, &r] { questionEnd(r); });
    sceneStage([this, &r] { m_scene->renameBox(r); });
    sceneStage([this, &r] { thirdBox(r); });
    sceneStage([this, &r] { m_scene->typingHint(r); });
    sceneStage([this, &r] { m_scene->dropDownList(r); });
    sceneStage([this] { m_scene->frames(); });
    sceneStage([this, &r] { m_scene->targetPointer(r); });
    sceneStage([this, &r] { startButtonAndToolbar(r); });
    sceneStage([this, &r] { windowView(r); });
    sceneStage([this, &r] { menuBarAndPanes(r); });
    sceneStage([this] { fitHintLabel(); });
    sceneStage([this] { finishScene(); });
}

void FrmMain::runPending() {
    while (!m_pending.empty() && !building()) {
        auto next = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        sceneStage(next);
    }
}

void FrmMain::resetScene() {
    LblSuccess->setVisible(false);
    raiseWindows();
    Pic1J->move(30000 * gScaleX, 30000 * gScaleY);
    for (forms::PictureBox* p : {PicMenu, PicTool, PicHui, PicTable})
        p->setVisible(false);
    Shape6->setVisible(false);
    PicCtrl->setVisible(false);
    Text1->setFontSize(9 * gScaleX);
    Text2->setFontSize(9 * gScaleX);
    Label4->setMousePointer(0);
}

void FrmMain::readRecord() {
    // A file that cannot be read leaves the previous record, which is built again.
    const auto record = Scene::readRecord(gStepNo);
    if (record)
        gStepLine = record->line;
    m_ownRecord = record && record->inQuestion;
}

void FrmMain::scenePictures(const StepRecord& r) {
    if (gStepNo == 1) {
        // Nothing of the previous question's pictures survives into a first scene.
        for (forms::Image* image : {Image1, Image2, Image3, Image4, Image5})
            image->setPicture(QPixmap());
        Image6->setPicture(QPixmap());
        enterQuestion();
    }
    gResumeStep.set(gQuestionNo, gStepNo);
    m_scene->pictures(r);
    keepForQuestion(r);
    if (!r.image(5).hidden) {
        DragAnchorX = platform::toInt(Image5->Left());
        DragAnchorY = platform::toInt(Image5->Top());
    }
}

void FrmMain::comboField(const StepRecord& r) {
    ComboRecord = r.isComboStep() ? r.comboRecord() : QStringLiteral("NONO");
    m_scene->comboField(r);
}

void FrmMain::expectedAction(const StepRecord& r) {
    if (const auto code = r.actionCodeNumber())
        ActionCode = *code;
    Timer3->setEnabled(ActionCode == kAutoAdvance);
}

void FrmMain::questionEnd(const StepRecord& r) {
    // Only the question's own end solves it: the end of another question, built again because the
    // steps file went away or was cut short while the session ran, is no success of this one.
    if (r.actionCode() != QStringView(ActionCode::kQuestionEnd) || !m_ownRecord) {
        Shape1->setVisible(LHelp->Visible());
        return;
    }
    if (int* state = gQuestionState.at(gQuestionNo); state && *state < kStateSolved)
        *state += kStateSolved;
    Shape1->setVisible(false);
    if (gSessionMode != kModeExam) {
        LblSuccess->setVisible(true);
        LHelp->setVisible(false);
    }
    callNeighbour(neighbours().showUnsolvedList);
    if (forms::Label* biao = neighbours().LblBiao ? neighbours().LblBiao() : nullptr) {
        QString caption = biao->Caption();
        caption.replace(QStringLiteral("(未完成)"), QStringLiteral("(已完成)"));
        biao->setCaption(caption);
    }
}

void FrmMain::thirdBox(const StepRecord& r) {
    if (!codeIs(r, u"0027")) {
        Text3->setVisible(false);
        return;
    }
    Shape1->setVisible(false);
    Text3->setText(Text1->Text());
    Scene::copyRect(Text3, Text1);
    Text3->setFontSize(Text1->FontSize());
    Text3->setFontName(Text1->FontName());
    Text3->setForeColor(Text1->ForeColor());
    Text3->setBackColor(Text1->BackColor());
    Text3->setFontBold(Text1->FontBold());
    Text3->setVisible(true);
    Text1->setVisible(false);
}

void FrmMain::startButtonAndToolbar(const StepRecord& r) {
    StartMenu->setVisible(true);
    if (r.viewCodeSecond() == u'F')
        StartMenu->setVisible(false);
    m_scene->toolbarPicture(r);
    if (r.actionCode() == QStringView(ActionCode::kQuestionEnd))
        StartMenu->setVisible(false);
}

void FrmMain::windowView(const StepRecord& r) {
    const QChar view = r.viewCodeFirst();
    PicMyPc->setVisible(view == u'P');
    PicCtrl->setVisible(false);
    if (view == u'N') {
        PicCtrl->setVisible(true);
        callNeighbour(neighbours().CtrlCSH);
    }
    if (view == u'S') {
        Scene::copyRect(ImgElse, Label1);
        ImgElse->setVisible(true);
        if (r.viewCode() == QStringView(u"S6"))
            ImgElse->setLeft(kIconS6Left * gScaleX);
    } else {
        ImgElse->setVisible(false);
    }
}

void FrmMain::menuBarAndPanes(const StepRecord& r) {
    PicTable->setVisible(r.menuBarCode() == u'M');
    m_scene->menuBarAndPanes(
        r, [] { callNeighbour(neighbours().MenuCSH); }, [] { callNeighbour(neighbours().HuiRenwuCSH); });
}

void FrmMain::fitHintLabel() {
    m_scene->hintLineBreaks();
    if (LHelp->Left() + LHelp->Width() >= Width() + kHintOverhang * gScaleX)
        LHelp->setLeft(Width() - LHelp->Width());
}

void FrmMain::finishScene() {
    // An answer box or list that held the focus and is hidden now would swallow the keys of the
    // steps after it: the window takes them.
    if (QWidget* focus = focusWidget(); focus && !focus->isVisibleTo(this))
        setFocus();
    raiseWindows();
    callNeighbour(neighbours().frmCsh);
    TimerDisFK->setEnabled(true);
}

} // namespace engine
