// The scene builder of the desktop form: one step record becomes the scene on the desktop.

#include "FrmMain.h"

#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/CursorFile.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <QFileInfo>
#include <QtGlobal>

#include <exception>

namespace engine {

using shell::gScaleX;
using shell::gScaleY;

namespace {

constexpr int kAutoAdvance = 8888;
// A target area this low (twips, unscaled) is collapsed or absent and gets no frame.
constexpr double kFlatTarget = 10;
// The hint label is pulled back inside when it overhangs the right edge by this much.
constexpr double kHintOverhang = 60;
// Left of the selected-icon overlay for icon "S6".
constexpr double kIconS6Left = 780;

// Every stage stands on its own: whatever fails inside one leaves the rest of the scene to be built.
template <class Fn> void stage(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        qWarning("desktop: a scene stage failed: %s", e.what());
    } catch (...) {
        qWarning("desktop: a scene stage failed");
    }
}

// A layout number applied only when it could be read (a value outside 16 bits leaves the property).
template <class Set> void ifRead(std::optional<int> value, double scale, Set&& set) {
    if (value)
        set(*value * scale);
}

void copyRect(forms::Control* to, const forms::Control* from) {
    if (to && from)
        to->move(from->Left(), from->Top(), from->Width(), from->Height());
}

bool codeIs(const StepRecord& r, QStringView code) {
    return r.actionCode() == code;
}

// The text of a line field, empty when the texts file cannot be read.
QString textOrEmpty(QStringView field) {
    return TextsFile::text(gTextsFile, field).value_or(QString());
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
    stage([this] { resetScene(); });
    stage([this] { readRecord(); });
    const StepRecord r(gStepLine);
    stage([this] { collapseTabLabels(); });
    stage([this, &r] { scenePictures(r); });
    stage([this, &r] { answerBox(r); });
    stage([this, &r] { hintLabel(r); });
    stage([this] { hintMode(); });
    stage([this, &r] { targetArea(r); });
    stage([this, &r] { tabStrip(r); });
    stage([this, &r] { comboField(r); });
    stage([this, &r] { sourceArea(r); });
    stage([this, &r] { expectedAction(r); });
    stage([this, &r] { collapseForDrag(r); });
    stage([this, &r] { questionEnd(r); });
    stage([this, &r] { renameBox(r); });
    stage([this, &r] { thirdBox(r); });
    stage([this, &r] { typingHint(r); });
    stage([this, &r] { dropDownList(r); });
    stage([this] { frames(); });
    stage([this, &r] { targetPointer(r); });
    stage([this, &r] { startButtonAndToolbar(r); });
    stage([this, &r] { windowView(r); });
    stage([this, &r] { menuBarAndPanes(r); });
    stage([this] { fitHintLabel(); });
    stage([this] { finishScene(); });
}

void FrmMain::runPending() {
    while (!m_pending.empty() && !building()) {
        auto next = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        stage(next);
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
    // The file is read from its start on every build; a file that cannot be read leaves the
    // previous record, which is built again.
    const QFileInfo info(gStepsFile);
    const auto lines = platform::TextFile::readAll(platform::findFile(info.path(), info.fileName()));
    if (!lines || lines->isEmpty())
        return;
    const qint64 n = qint64(gFirstLine.value(gQuestionNo)) + gStepNo - 1;
    gStepLine = n >= 1 && n <= lines->size() ? lines->at(int(n - 1)) : lines->last();
}

void FrmMain::collapseTabLabels() {
    for (int i = 0; i <= 13; ++i)
        if (forms::Label* tab = LblXXK[i]) {
            tab->move(-1 * gScaleX, -1 * gScaleY, 1, 1);
            tab->setCaption(QString());
        }
}

void FrmMain::scenePictures(const StepRecord& r) {
    forms::Image* images[] = {Image1, Image2, Image3, Image4, Image5};
    if (gStepNo == 1) {
        // Nothing of the previous question's pictures survives into a first scene.
        for (forms::Image* image : images)
            image->setPicture(QPixmap());
        Image6->setPicture(QPixmap());
    }
    gResumeStep.set(gQuestionNo, gStepNo);

    const QString background = r.backgroundPicture();
    if (background != QStringView(StepRecord::kKeepPicture)) {
        gPicNames.set(gQuestionNo, 0, background);
        loadInto(this, bankPicturePath(background));
    }

    for (int n = 1; n <= 6; ++n) {
        forms::Control* control = n <= 5 ? static_cast<forms::Control*>(images[n - 1]) : Image6;
        const ImageGroup g = r.image(n);
        if (g.hidden) {
            control->widget()->setVisible(false);
            continue;
        }
        ifRead(g.left, gScaleX, [control](double v) { control->setLeft(v); });
        ifRead(g.top, gScaleY, [control](double v) { control->setTop(v); });
        if (n == 5) {
            DragAnchorX = platform::toInt(Image5->Left());
            DragAnchorY = platform::toInt(Image5->Top());
        }
        if (!g.keeps) {
            gPicNames.set(gQuestionNo, n, g.picture);
            if (n <= 5)
                loadInto(images[n - 1], bankPicturePath(g.picture));
            else
                loadInto(Image6, bankPicturePath(g.picture));
        }
        control->widget()->setVisible(true);
    }
    if (const auto x = r.dragLimitX())
        DragLimitX = *x;
    if (const auto y = r.dragLimitY())
        DragLimitY = *y;
}

void FrmMain::answerBox(const StepRecord& r) {
    if (!r.hasTextBox()) {
        Text1->setVisible(false);
        Text2->setVisible(false);
        return;
    }
    Text1->setVisible(true);
    ifRead(r.textLeft(), gScaleX, [this](double v) { Text1->setLeft(v); });
    ifRead(r.textTop(), gScaleY, [this](double v) { Text1->setTop(v); });
    ifRead(r.textWidth(), gScaleX, [this](double v) { Text1->setWidth(v); });
    ifRead(r.textHeight(), gScaleY, [this](double v) { Text1->setHeight(v); });

    QString text;
    if (r.defaultTextLine() != QStringView(TextsFile::kNoText)) {
        const auto line = TextsFile::line(gTextsFile, r.defaultTextLineNumber());
        text = line ? TextsFile::defaultTextOf(*line) : QString();
    }
    Text1->setText(text);
    Text1->setFocus();
    // Typing replaces the default text.
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->Text().size()));
    Text1->setFontSize(9 * gScaleX);
    stage([this, &r] { textStyle(r); });
}

void FrmMain::textStyle(const StepRecord& r) {
    const TextStyle s = r.textStyle();
    Text1->setAlignment(s.align == TextStyle::Align::Right ? 1 : s.align == TextStyle::Align::Center ? 2 : 0);
    Text1->setFontSize(s.pointSize * gScaleX);
    if (s.styleBits) {
        Text1->setFontBold(*s.styleBits & 1);
        m_text1Italic = *s.styleBits & 2;
        Text1->setFontUnderline(*s.styleBits & 4);
    }
    const QString font = StyleTable.fontName(s.fontEntry);
    if (!font.isEmpty())
        Text1->setFontName(font);
    if (const auto fore = StyleTable.colour(s.foreEntry))
        Text1->setForeColor(*fore);
    if (const auto back = StyleTable.colour(s.backEntry))
        Text1->setBackColor(*back);
    // The forms' fonts carry no italic; it is put on the box's own font after every other change.
    for (QWidget* w : {static_cast<QWidget*>(Text1), Text1->editor()}) {
        QFont f = w->font();
        f.setItalic(m_text1Italic);
        w->setFont(f);
    }
}

void FrmMain::hintLabel(const StepRecord& r) {
    if (r.keepsHintPlace())
        return;
    ifRead(r.hintLeft(), gScaleX, [this](double v) { LHelp->setLeft(v); });
    ifRead(r.hintTop(), gScaleY, [this](double v) { LHelp->setTop(v); });
    // The whole text, "|" included: the line breaks are made when the scene is finished.
    HintText = textOrEmpty(r.hintLine());
    LHelp->setCaption(HintText);
}

void FrmMain::hintMode() {
    const bool hints = gSessionMode == kModeHints;
    for (forms::Control* c : std::initializer_list<forms::Control*>{LHelp, Shape1, Shape2, Shape4})
        c->widget()->setVisible(hints);
}

void FrmMain::targetArea(const StepRecord& r) {
    Label1->move(Label1->Left(), Label1->Top(), 1, 1);
    if (!r.hasTargetArea()) {
        Label1->setVisible(false);
        Shape1->setVisible(false);
    } else {
        Label1->setVisible(true);
        ifRead(r.targetLeft(), gScaleX, [this](double v) { Label1->setLeft(v); });
        ifRead(r.targetTop(), gScaleY, [this](double v) { Label1->setTop(v); });
        if (const auto w = r.targetWidth()) {
            TargetWidth = *w;
            Label1->setWidth(*w * gScaleX);
        }
        if (const auto h = r.targetHeight()) {
            TargetHeight = *h;
            if (*h != 0)
                Label1->setHeight(*h * gScaleY);
        }
        if (TargetHeight == 0) {
            // A flat target is still there to be hovered or pointed at, but has no frame.
            Label1->move(Label1->Left(), Label1->Top(), 1, 1);
            Shape1->setVisible(false);
        }
    }
    copyRect(Shape1, Label1);
}

void FrmMain::tabStrip(const StepRecord& r) {
    // Steps without a dialog tab strip keep the frame on their target area; the strip of a tab step
    // is laid over the dialog picture by layTabStrip.
    copyRect(Shape1, Label1);
    if (r.isTabStep())
        layTabStrip(r);
}

void FrmMain::comboField(const StepRecord& r) {
    if (!r.isComboStep()) {
        ComboRecord = QStringLiteral("NONO");
        return;
    }
    ComboRecord = r.comboRecord();
    if (forms::Label* combo = LblXXK[0]) {
        combo->move(combo->Left(), combo->Top(), 1095 * gScaleX, 285 * gScaleY);
        ifRead(r.dragLimitX(), gScaleX, [combo](double v) { combo->setLeft(v); });
        ifRead(r.dragLimitY(), gScaleY, [combo](double v) { combo->setTop(v); });
        combo->setCaption(QString());
    }
}

void FrmMain::sourceArea(const StepRecord& r) {
    if (r.hasSourceArea()) {
        Label4->setVisible(true);
        ifRead(r.sourceLeft(), gScaleX, [this](double v) { Label4->setLeft(v); });
        ifRead(r.sourceTop(), gScaleY, [this](double v) { Label4->setTop(v); });
        ifRead(r.sourceWidth(), gScaleX, [this](double v) { Label4->setWidth(v); });
        ifRead(r.sourceHeight(), gScaleY, [this](double v) { Label4->setHeight(v); });
    } else {
        // Out of reach, so that the area of the step before can no longer be pressed.
        Label4->move(-1, Label4->Top(), 1, 1);
    }
    copyRect(Shape4, Label4);
}

void FrmMain::expectedAction(const StepRecord& r) {
    if (const auto code = r.actionCodeNumber())
        ActionCode = *code;
    Timer3->setEnabled(ActionCode == kAutoAdvance);
}

void FrmMain::collapseForDrag(const StepRecord& r) {
    if (!r.actionCode().startsWith(QStringView(ActionCode::kCollapsePrefix)))
        return;
    Label1->move(Label1->Left(), Label1->Top(), 1, 1);
    Label4->move(Label4->Left(), Label4->Top(), 1, 1);
}

void FrmMain::questionEnd(const StepRecord& r) {
    if (r.actionCode() != QStringView(ActionCode::kQuestionEnd)) {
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
    if (forms::Label* unit = neighbours().LblUnit ? neighbours().LblUnit() : nullptr) {
        QString list = QStringLiteral("未完成的题目");
        for (int n = 1; n <= gQuestionCount && n <= kMaxQuestions; ++n)
            if (gQuestionState.value(n) < kStateSolved)
                list += u' ' + QString::number(n);
        unit->setCaption(list);
    }
    if (forms::Label* biao = neighbours().LblBiao ? neighbours().LblBiao() : nullptr) {
        QString caption = biao->Caption();
        caption.replace(QStringLiteral("(未完成)"), QStringLiteral("(已完成)"));
        biao->setCaption(caption);
    }
}

void FrmMain::renameBox(const StepRecord& r) {
    if (!codeIs(r, u"0021")) {
        Text2->setVisible(false);
        return;
    }
    Text2->setText(Text1->Text());
    copyRect(Text2, Text1);
    Text2->setVisible(true);
    Text1->setVisible(false);
}

void FrmMain::thirdBox(const StepRecord& r) {
    if (!codeIs(r, u"0027")) {
        Text3->setVisible(false);
        return;
    }
    Shape1->setVisible(false);
    Text3->setText(Text1->Text());
    copyRect(Text3, Text1);
    Text3->setFontSize(Text1->FontSize());
    Text3->setFontName(Text1->FontName());
    Text3->setForeColor(Text1->ForeColor());
    Text3->setBackColor(Text1->BackColor());
    Text3->setFontBold(Text1->FontBold());
    Text3->setVisible(true);
    Text1->setVisible(false);
}

void FrmMain::typingHint(const StepRecord& r) {
    const QString code = r.actionCode();
    if (!code.startsWith(QStringView(ActionCode::kAnswerBoxPrefix)))
        return;
    Shape1->setVisible(false);
    // Alternatives of the answer read as a choice.
    QString c = LHelp->Caption();
    c.replace(u'|', QStringLiteral("或  "));

    struct Wording {
        const char16_t* code;
        const char16_t* before;
        const char16_t* after;
        bool frameFollowsHint;
    };
    static constexpr Wording kWordings[] = {
        {u"0020", u"输入 ", u"", false},
        {u"0021", u"输入 ", u"", false},
        {u"0025", u"输入 ", u"", false},
        {u"0027", u"输入 ", u"", false},
        {u"0022", u"输入 ", u" 并按回车键或点红色方框处", true},
        {u"0024", u"输入 ", u" 并按回车键", false},
        {u"0023", u"请选中 ", u"", false},
        {u"0026", u"输入 ", u" 并点击红色方框处", true},
    };
    for (const Wording& w : kWordings) {
        if (code != QStringView(w.code))
            continue;
        Text1->setSelLength(0);
        if (w.frameFollowsHint)
            Shape1->setVisible(LHelp->Visible());
        c = QString::fromUtf16(w.before) + c + QString::fromUtf16(w.after);
        break;
    }
    LHelp->setCaption(c);
}

void FrmMain::dropDownList(const StepRecord& r) {
    forms::Label* combo = LblXXK[0];
    if (r.at(StepRecord::kActionCode) != u'L') {
        LstLA->setVisible(false);
        for (forms::PictureBox* strip : {PicLeft, PicRight, PicTop, PicBottom})
            strip->setVisible(false);
        if (combo)
            combo->setCaption(QString());
        return;
    }
    LstLA->setVisible(true);
    for (forms::PictureBox* strip : {PicLeft, PicRight, PicTop, PicBottom})
        strip->setVisible(true);
    copyRect(LstLA, Text1);
    Text1->setVisible(false);

    const double s = 15 * gScaleX;
    const double t = 15 * gScaleY;
    const double l = LstLA->Left(), top = LstLA->Top(), w = LstLA->Width(), h = LstLA->Height();
    PicLeft->move(l, top, s, h);
    PicRight->move(l + w - s, top, s, h);
    PicTop->move(l, top, w, t);
    PicBottom->move(l, top + h - t, w, t);

    const auto line = TextsFile::line(gTextsFile, r.listPickLine());
    LstLA->Clear();
    for (const QString& item : TextsFile::listItemsOf(line ? TextsFile::textOf(*line) : QString()))
        LstLA->AddItem(item);
    // A preset beyond the last entry is refused and leaves nothing selected.
    LstLA->setListIndex(r.defaultTextLineNumber());
    if (combo) {
        combo->setCaption(LstLA->ListIndex() >= 0 ? LstLA->List(LstLA->ListIndex()) : QString());
        combo->setWidth(LstLA->Width());
    }
}

void FrmMain::frames() {
    if (Label1->Height() <= kFlatTarget || !Label1->Visible())
        Shape1->setVisible(false);
    Shape2->setVisible(LHelp->Visible());
}

void FrmMain::targetPointer(const StepRecord& r) {
    Label1->setMousePointer(0);
    const QChar kind = r.pointerShapeKind();
    if (kind == u'S') {
        Label1->setMousePointer(r.pointerShapeNumber());
    } else if (kind == u'M') {
        const QString name = r.pointerCursorName();
        if (platform::isSafeName(name, 2)) {
            QString folder = platform::programFolder();
            if (!folder.endsWith(u'/'))
                folder += u'/';
            if (const auto cursor =
                    forms::loadCursorFile(folder + QStringLiteral("ico") + name + QStringLiteral(".CUR")))
                Label1->setMouseIcon(*cursor);
        }
        Label1->setMousePointer(99);
    }
}

void FrmMain::startButtonAndToolbar(const StepRecord& r) {
    StartMenu->setVisible(true);
    if (r.viewCodeSecond() == u'F')
        StartMenu->setVisible(false);
    loadInto(PicTool, chromePath(r.viewCodeSecond() == u'W' ? QStringLiteral("1100W2") : QStringLiteral("1100W1")));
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
        copyRect(ImgElse, Label1);
        ImgElse->setVisible(true);
        if (r.viewCode() == QStringView(u"S6"))
            ImgElse->setLeft(kIconS6Left * gScaleX);
    } else {
        ImgElse->setVisible(false);
    }
}

void FrmMain::menuBarAndPanes(const StepRecord& r) {
    const QChar bar = r.menuBarCode();
    PicTable->setVisible(bar == u'M');
    static const QString kWindowTypes = QStringLiteral("ABCDEFGO");
    if (bar.isNull() || !kWindowTypes.contains(bar) || r.menuBarAndPane() == QStringView(StepRecord::kEE))
        return;
    if (bar != u'O') {
        loadInto(PicMenu, chromePath(QString(bar) + QStringLiteral("00000")));
        PicMenu->setVisible(true);
        callNeighbour(neighbours().MenuCSH);
    }
    const int d = r.paneCode();
    if (d % 2 == 1)
        PicTool->setVisible(true);
    const int k = d / 2;
    if (k != 0) {
        loadInto(PicHui, chromePath(QStringLiteral("41A00") + QString::number(k)));
        PicHui->setVisible(true);
        callNeighbour(neighbours().HuiRenwuCSH);
    }
}

void FrmMain::fitHintLabel() {
    QString caption = LHelp->Caption();
    caption.replace(u'|', QStringLiteral("\r\n"));
    LHelp->setCaption(caption);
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
