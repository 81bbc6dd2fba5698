// The scene rules that the desktop form and the demonstration share.

#include "Scene.h"

#include "engine/CheckSupport.h"
#include "engine/Session.h"
#include "engine/StyleTable.h"
#include "engine/TabLayout.h"
#include "engine/TabLayouts.h"
#include "engine/TextsFile.h"
#include "forms/CursorFile.h"
#include "forms/Form.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/ListBox.h"
#include "forms/Picture.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "platform/System.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "shell/Globals.h"

#include <QFileInfo>

namespace engine {

using shell::gScaleX;
using shell::gScaleY;

namespace {

// A target area this low (twips, unscaled) is collapsed or absent and gets no frame.
constexpr double kFlatTarget = 10;
// Width of tabs 6 and 12 in a strip of two rows, design twips.
constexpr double kRowEndTabWidth = 1050;
// The row of the selected tab lies this much lower, next to the page.
constexpr double kSecondRowOffset = 300;

// A layout number applied only when it could be read (a value outside 16 bits leaves the property).
template <class Set> void ifRead(std::optional<int> value, double scale, Set&& set) {
    if (value)
        set(*value * scale);
}

bool codeIs(const StepRecord& r, QStringView code) {
    return r.actionCode() == code;
}

// The text of a line field, empty when the texts file cannot be read.
QString textOrEmpty(QStringView field) {
    return TextsFile::text(gTextsFile, field).value_or(QString());
}

} // namespace

// A null target or empty path does nothing; any widget other than an image, picture box or form is
// left as it is.
void loadScenePicture(QWidget* target, const QString& path) {
    if (!target || path.isEmpty())
        return;
    if (auto* image = qobject_cast<forms::Image*>(target))
        forms::loadPictureInto(*image, path);
    else if (auto* box = qobject_cast<forms::PictureBox*>(target))
        forms::loadPictureInto(*box, path);
    else if (auto* form = qobject_cast<forms::Form*>(target))
        forms::loadPictureInto(*form, path);
}

QString bankPicturePath(const QString& id) {
    // A refused id gives an empty path, which loadScenePicture ignores, so the old picture stays.
    if (!platform::isSafeName(id, 6))
        return {};
    return shell::gDataPath + id + QStringLiteral(".mxy");
}

QString chromePicturePath(const QString& folder, const QString& name) {
    if (!platform::isSafeName(name))
        return {};
    return folder + name + QStringLiteral(".mxy");
}

// For tab 3 the hint reads as a request to choose the third tab.
QString Scene::chooseTabHint(int tab) {
    return QStringLiteral("请选择第") + QString::number(tab) + QStringLiteral("个选项卡");
}

// Copies left, top, width and height in one move; a null control on either side leaves everything
// unchanged.
void Scene::copyRect(forms::Control* to, const forms::Control* from) {
    if (to && from)
        to->move(from->Left(), from->Top(), from->Width(), from->Height());
}

std::optional<Scene::Record> Scene::readRecord(int step) {
    // The lines are kept between steps while the file stays the same.
    const QFileInfo info(gStepsFile);
    const auto lines = platform::TextFile::readAllKept(platform::findFile(info.path(), info.fileName()));
    if (!lines || lines->isEmpty())
        return std::nullopt;
    const qint64 n = qint64(gFirstLine.value(gQuestionNo)) + step - 1;
    Record record;
    record.line = n >= 1 && n <= lines->size() ? lines->at(int(n - 1)) : lines->last();
    // A step past the question's own records still gets a line (the file's last), but is marked as
    // outside the question.
    record.inQuestion = step >= 1 && step <= questionRecordCount(gQuestionNo, int(lines->size()));
    return record;
}

void Scene::collapseTabLabels() {
    // Covers all fourteen labels, combo field 0 included; a null entry of the array is skipped.
    for (int i = 0; i <= 13; ++i)
        if (forms::Label* tab = (*c.LblXXK)[i]) {
            // Scaled so the 1-twip labels sit just off the form's top left corner and cannot be
            // pressed.
            tab->move(-1 * gScaleX, -1 * gScaleY, 1, 1);
            tab->setCaption(QString());
        }
}

void Scene::pictures(const StepRecord& r) {
    const QString background = r.backgroundPicture();
    // The keep marker leaves both the background and its remembered name untouched.
    if (background != QStringView(StepRecord::kKeepPicture)) {
        if (m_rules.writesSession)
            gPicNames.set(gQuestionNo, 0, background);
        loadScenePicture(c.form, bankPicturePath(background));
    }

    for (int n = 1; n <= 6; ++n) {
        // Slots 1 to 5 are the five images; slot 6 is the picture box image6.
        QWidget* widget = n <= 5 ? static_cast<QWidget*>(c.images[std::size_t(n - 1)]) : c.image6;
        forms::Control* control = forms::asControl(widget);
        const ImageGroup g = r.image(n);
        // A hidden image keeps its place and picture from before; only its visibility changes.
        if (g.hidden) {
            widget->setVisible(false);
            continue;
        }
        ifRead(g.left, gScaleX, [control](double x) { control->setLeft(x); });
        ifRead(g.top, gScaleY, [control](double y) { control->setTop(y); });
        // A kept image moves to its new place but keeps its picture and remembered name.
        if (!g.keeps) {
            if (m_rules.writesSession)
                gPicNames.set(gQuestionNo, n, g.picture);
            loadScenePicture(widget, bankPicturePath(g.picture));
        }
        widget->setVisible(true);
    }
    // Stored unscaled; a limit that cannot be read keeps the value of the step before.
    if (const auto x = r.dragLimitX())
        *v.dragLimitX = *x;
    if (const auto y = r.dragLimitY())
        *v.dragLimitY = *y;
}

void Scene::answerBox(const StepRecord& r) {
    forms::TextBox* Text1 = c.Text1;
    // Without a text box both boxes hide and no style stage runs, so the box keeps its last style.
    if (!r.hasTextBox()) {
        Text1->setVisible(false);
        c.Text2->setVisible(false);
        return;
    }
    Text1->setVisible(true);
    ifRead(r.textLeft(), gScaleX, [Text1](double x) { Text1->setLeft(x); });
    ifRead(r.textTop(), gScaleY, [Text1](double y) { Text1->setTop(y); });
    ifRead(r.textWidth(), gScaleX, [Text1](double w) { Text1->setWidth(w); });
    ifRead(r.textHeight(), gScaleY, [Text1](double h) { Text1->setHeight(h); });

    QString text;
    // typingText changes only when a line is named; an unreadable line empties both the box text
    // and typingText.
    if (r.defaultTextLine() != QStringView(TextsFile::kNoText)) {
        const auto line = TextsFile::line(gTextsFile, r.defaultTextLineNumber());
        text = line ? TextsFile::defaultTextOf(*line) : QString();
        if (v.typingText)
            *v.typingText = line.value_or(QString());
    }
    Text1->setText(text);
    // The focus comes first, then the selection, which depends on the rule of the form.
    Text1->setFocus();
    if (m_rules.selectsDefaultText) {
        // Typing replaces the default text.
        Text1->setSelStart(0);
        Text1->setSelLength(int(Text1->Text().size()));
    } else {
        Text1->setSelStart(int(Text1->Text().size()));
    }
    // A base size before the style stage, so a failing style stage still leaves a 9-point box,
    // scaled.
    Text1->setFontSize(9 * gScaleX);
    // Run as its own stage: a failure while styling is logged and the rest of the scene is still
    // built.
    sceneStage([this, &r] { textStyle(r); });
}

void Scene::textStyle(const StepRecord& r) {
    forms::TextBox* Text1 = c.Text1;
    const TextStyle s = r.textStyle();
    // Right maps to 1, centre to 2 and anything else to 0.
    Text1->setAlignment(s.align == TextStyle::Align::Right ? 1 : s.align == TextStyle::Align::Center ? 2 : 0);
    Text1->setFontSize(s.pointSize * gScaleX);
    // Bit 1 is bold, 2 italic, 4 underline: 5 gives bold and underline without italic. Without the
    // bits all three keep the step before's values.
    if (s.styleBits) {
        Text1->setFontBold(*s.styleBits & 1);
        *v.text1Italic = *s.styleBits & 2;
        Text1->setFontUnderline(*s.styleBits & 4);
    }
    // An empty font name or an unreadable colour entry keeps what the box had.
    const QString font = v.styleTable->fontName(s.fontEntry);
    if (!font.isEmpty())
        Text1->setFontName(font);
    if (const auto fore = v.styleTable->colour(s.foreEntry))
        Text1->setForeColor(*fore);
    if (const auto back = v.styleTable->colour(s.backEntry))
        Text1->setBackColor(*back);
    // The forms' fonts carry no italic; it is put on the box's own font after every other change.
    for (QWidget* w : {static_cast<QWidget*>(Text1), Text1->editor()}) {
        QFont f = w->font();
        f.setItalic(*v.text1Italic);
        w->setFont(f);
    }
}

void Scene::hintLabel(const StepRecord& r) {
    // A step that keeps the hint place changes neither the hint's place nor its text.
    if (r.keepsHintPlace())
        return;
    forms::Label* LHelp = c.LHelp;
    ifRead(r.hintLeft(), gScaleX, [LHelp](double x) { LHelp->setLeft(x); });
    ifRead(r.hintTop(), gScaleY, [LHelp](double y) { LHelp->setTop(y); });
    // Under this rule the label goes blank while HintText keeps the text of the step before, for
    // later stages that restore it.
    if (m_rules.emptyHintLineKeepsHintText && r.hintLine() == QStringView(TextsFile::kNoText)) {
        LHelp->setCaption(QString());
        return;
    }
    // The whole text, "|" included: the line breaks are made when the scene is finished.
    *v.hintText = textOrEmpty(r.hintLine());
    LHelp->setCaption(*v.hintText);
}

void Scene::hintMode() {
    // Outside hint mode the hint and all three frames hide together.
    const bool hints = gSessionMode == kModeHints;
    for (forms::Control* control : std::initializer_list<forms::Control*>{c.LHelp, c.Shape1, c.Shape2, c.Shape4})
        control->widget()->setVisible(hints);
}

void Scene::targetArea(const StepRecord& r) {
    forms::Label* Label1 = c.Label1;
    // Shrunk first, so a step that gives no width or height leaves a 1-twip target instead of the
    // old size.
    Label1->move(Label1->Left(), Label1->Top(), 1, 1);
    if (!r.hasTargetArea()) {
        Label1->setVisible(false);
        c.Shape1->setVisible(false);
    } else {
        Label1->setVisible(true);
        ifRead(r.targetLeft(), gScaleX, [Label1](double x) { Label1->setLeft(x); });
        ifRead(r.targetTop(), gScaleY, [Label1](double y) { Label1->setTop(y); });
        // The unscaled size is kept for layTabStrip and showClickedTab, which restore the target
        // from it.
        if (const auto w = r.targetWidth()) {
            *v.targetWidth = *w;
            Label1->setWidth(*w * gScaleX);
        }
        if (const auto h = r.targetHeight()) {
            *v.targetHeight = *h;
            // A height of 0 is stored but not applied, so the label stays 1 twip high.
            if (*h != 0)
                Label1->setHeight(*h * gScaleY);
        }
        // Tests the stored height, which is the step before's when this record's height cannot be
        // read.
        if (*v.targetHeight == 0) {
            // A flat target is still there to be hovered or pointed at, but has no frame.
            Label1->move(Label1->Left(), Label1->Top(), 1, 1);
            c.Shape1->setVisible(false);
        }
    }
    // The frame takes the label's rectangle, hidden or collapsed included.
    copyRect(c.Shape1, Label1);
}

void Scene::tabStrip(const StepRecord& r) {
    // Steps without a dialog tab strip keep the frame on their target area; the strip of a tab step
    // is laid over the dialog picture by layTabStrip.
    copyRect(c.Shape1, c.Label1);
    if (r.isTabStep())
        layTabStrip(r);
}

void Scene::layTabStrip(const StepRecord& r) {
    if (m_rules.tabStepHidesSourceFrame)
        c.Shape4->setVisible(false);
    forms::ControlArray<forms::Label>& LblXXK = *c.LblXXK;
    const int shown = r.shownTab();
    *v.tabToClick = r.tabToClick();
    *v.tabImage = r.dialogImage();
    // The hint asks for the tab first; the real hint returns once the shown tab is the one to
    // click.
    c.LHelp->setCaption(chooseTabHint(*v.tabToClick));
    // A letter without a layout keeps the layout line of the step before.
    if (const auto layout = v.tabLayouts->forLetter(r.tabSetLetter()))
        *v.tabLayoutLine = layout->line();
    const TabLayout layout(*v.tabLayoutLine);

    // Only images 1 to 5 can hold a dialog; any other number keeps the origin of the step before.
    if (*v.tabImage >= 1 && *v.tabImage <= 5) {
        forms::Image* dialog = c.images[std::size_t(*v.tabImage - 1)];
        *v.tabOriginX = platform::toInt(dialog->Left());
        *v.tabOriginY = platform::toInt(dialog->Top());
        // While another tab is shown, the dialog shows that tab's page; otherwise the step's own
        // picture stays.
        if (shown != *v.tabToClick)
            loadScenePicture(dialog, bankPicturePath(layout.pagePicture(shown)));
    }

    *v.tabCount = layout.tabCount();
    const double stripTop = layout.stripTop() * gScaleY + *v.tabOriginY;
    // From index 0, so the combo field is collapsed with the tabs before each is placed again.
    for (int i = 0; i <= *v.tabCount; ++i)
        if (forms::Label* tab = LblXXK[i]) {
            // Off the left edge, 1 twip wide, already at the strip's top and the layout's tab
            // height.
            tab->move(-1, stripTop, 1, layout.tabHeight() * gScaleY);
            tab->setCaption(QString());
        }
    // Tabs 1 to tabCount are placed in design twips from the layout, scaled and offset by the
    // dialog's origin.
    for (int i = 1; i <= *v.tabCount; ++i)
        if (forms::Label* tab = LblXXK[i]) {
            tab->setLeft(layout.tabLeft(i) * gScaleX + *v.tabOriginX);
            tab->setWidth(layout.tabWidth(i) * gScaleX);
        }
    // A strip with more tabs than one row holds is laid out in two rows; doubleXXK lowers the row
    // of the shown tab.
    if (*v.tabCount > TabLayout::kTabsInOneRow) {
        LblXXK[12]->setWidth(kRowEndTabWidth * gScaleX);
        LblXXK[6]->setWidth(kRowEndTabWidth * gScaleX);
        *v.shownTabRow = TabLayout::rowOf(shown);
        doubleXXK();
    }
    if (forms::Label* combo = LblXXK[0])
        combo->move(layout.comboFieldLeft() * gScaleX + *v.tabOriginX, layout.comboFieldTop() * gScaleY + *v.tabOriginY,
                    layout.comboFieldWidth() * gScaleX, layout.comboFieldHeight() * gScaleY);

    forms::Label* Label1 = c.Label1;
    // With the right tab showing, the target regains its stored size and hint; otherwise it
    // collapses and the frame marks the tab to click.
    if (shown == *v.tabToClick) {
        Label1->move(Label1->Left(), Label1->Top(), *v.targetWidth * gScaleX, *v.targetHeight * gScaleY);
        c.LHelp->setCaption(*v.hintText);
        copyRect(c.Shape1, Label1);
    } else {
        Label1->move(Label1->Left(), Label1->Top(), 1, 1);
        copyRect(c.Shape1, LblXXK[*v.tabToClick]);
    }
}

void Scene::showClickedTab(const StepRecord& r) {
    // The dialog goes back to the step's own image picture, replacing the page of another tab.
    if (*v.tabImage >= 1 && *v.tabImage <= 5)
        loadScenePicture(c.images[std::size_t(*v.tabImage - 1)], bankPicturePath(r.image(*v.tabImage).picture));
    forms::Label* Label1 = c.Label1;
    Label1->setVisible(true);
    c.LHelp->setCaption(*v.hintText);
    Label1->move(Label1->Left(), Label1->Top(), *v.targetWidth * gScaleX, *v.targetHeight * gScaleY);
    copyRect(c.Shape1, Label1);
}

void Scene::doubleXXK() {
    forms::ControlArray<forms::Label>& LblXXK = *c.LblXXK;
    const TabLayout layout(*v.tabLayoutLine);
    // All tabs back on the strip's top first, so only the shown row ends lower.
    for (int i = 1; i <= *v.tabCount; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->setTop(layout.stripTop() * gScaleY + *v.tabOriginY);
    // Row 2 is the tabs after the first row up to tabCount; any other row value means the first
    // row's tabs.
    const int first = *v.shownTabRow == 2 ? TabLayout::kFirstRowTabs + 1 : 1;
    const int last = *v.shownTabRow == 2 ? *v.tabCount : TabLayout::kFirstRowTabs;
    for (int i = first; i <= last; ++i)
        if (forms::Label* tab = LblXXK[i])
            tab->setTop((layout.stripTop() + kSecondRowOffset) * gScaleY + *v.tabOriginY);
}

void Scene::comboField(const StepRecord& r) {
    if (!r.isComboStep())
        return;
    if (forms::Label* combo = (*c.LblXXK)[0]) {
        // Default size 1095 by 285 design twips, scaled; the record's drag-limit fields give its
        // place.
        combo->move(combo->Left(), combo->Top(), 1095 * gScaleX, 285 * gScaleY);
        ifRead(r.dragLimitX(), gScaleX, [combo](double x) { combo->setLeft(x); });
        ifRead(r.dragLimitY(), gScaleY, [combo](double y) { combo->setTop(y); });
        combo->setCaption(QString());
    }
}

void Scene::sourceArea(const StepRecord& r) {
    forms::Label* Label4 = c.Label4;
    if (r.hasSourceArea()) {
        Label4->setVisible(true);
        ifRead(r.sourceLeft(), gScaleX, [Label4](double x) { Label4->setLeft(x); });
        ifRead(r.sourceTop(), gScaleY, [Label4](double y) { Label4->setTop(y); });
        ifRead(r.sourceWidth(), gScaleX, [Label4](double w) { Label4->setWidth(w); });
        ifRead(r.sourceHeight(), gScaleY, [Label4](double h) { Label4->setHeight(h); });
    } else {
        // Out of reach, so that the area of the step before can no longer be pressed.
        Label4->move(-1, Label4->Top(), 1, 1);
    }
    // The source frame follows the label, collapsed or not.
    copyRect(c.Shape4, Label4);
}

void Scene::collapseForDrag(const StepRecord& r) {
    if (!r.actionCode().startsWith(QStringView(ActionCode::kCollapsePrefix)))
        return;
    // Both areas keep their place but shrink to 1 twip; their frames are not touched here.
    c.Label1->move(c.Label1->Left(), c.Label1->Top(), 1, 1);
    c.Label4->move(c.Label4->Left(), c.Label4->Top(), 1, 1);
}

void Scene::renameBox(const StepRecord& r) {
    // Only code 0021 shows the second box, carrying the first box's text and place while the first
    // hides.
    if (!codeIs(r, u"0021")) {
        c.Text2->setVisible(false);
        return;
    }
    c.Text2->setText(c.Text1->Text());
    copyRect(c.Text2, c.Text1);
    c.Text2->setVisible(true);
    c.Text1->setVisible(false);
}

void Scene::typingHint(const StepRecord& r) {
    const QString code = r.actionCode();
    if (!code.startsWith(QStringView(ActionCode::kAnswerBoxPrefix)))
        return;
    c.Shape1->setVisible(false);
    // The typing text is taken before the "|" marks are replaced.
    if (v.typingText)
        *v.typingText = c.LHelp->Caption();
    // Alternatives of the answer read as a choice.
    QString hint = c.LHelp->Caption();
    // Each "|" becomes the word for "or" and two spaces: "a|b" turns into "a或  b".
    hint.replace(u'|', QStringLiteral("或  "));
    // The first wording whose code matches applies; with none, the frame stays hidden and the
    // selection untouched.
    for (const TypingWording& w : m_rules.typingWordings) {
        if (code != QStringView(w.code))
            continue;
        c.Text1->setSelLength(0);
        if (w.frameFollowsHint)
            c.Shape1->setVisible(c.LHelp->Visible());
        hint = QString::fromUtf16(w.before) + hint + QString::fromUtf16(w.after);
        break;
    }
    c.LHelp->setCaption(hint);
}

void Scene::dropDownList(const StepRecord& r) {
    forms::Label* combo = (*c.LblXXK)[0];
    forms::ListBox* LstLA = c.LstLA;
    // A list step has 'L' at the action code's position; any other step hides the list, its strips
    // and the combo caption.
    if (r.at(StepRecord::kActionCode) != u'L') {
        LstLA->setVisible(false);
        for (forms::PictureBox* strip : c.listStrips)
            strip->setVisible(false);
        if (combo)
            combo->setCaption(QString());
        return;
    }
    LstLA->setVisible(true);
    for (forms::PictureBox* strip : c.listStrips)
        strip->setVisible(true);
    // The list takes the answer box's place, and the answer box hides.
    copyRect(LstLA, c.Text1);
    c.Text1->setVisible(false);

    // Strips 15 design twips thick frame the list: with scale 1, a list at left 100 and width 1000
    // puts the right strip at 1085.
    const double s = 15 * gScaleX;
    const double t = 15 * gScaleY;
    const double l = LstLA->Left(), top = LstLA->Top(), w = LstLA->Width(), h = LstLA->Height();
    c.listStrips[0]->move(l, top, s, h);
    c.listStrips[1]->move(l + w - s, top, s, h);
    c.listStrips[2]->move(l, top, w, t);
    c.listStrips[3]->move(l, top + h - t, w, t);

    // An unreadable line gives an empty list.
    const auto line = TextsFile::line(gTextsFile, r.listPickLine());
    LstLA->Clear();
    for (const QString& item : TextsFile::listItemsOf(line ? TextsFile::textOf(*line) : QString()))
        LstLA->AddItem(item);
    // A preset beyond the last entry is refused and leaves nothing selected.
    LstLA->setListIndex(r.defaultTextLineNumber());
    if (combo) {
        // The combo field shows the selected item, or nothing when none is selected, and takes the
        // list's width.
        combo->setCaption(LstLA->ListIndex() >= 0 ? LstLA->List(LstLA->ListIndex()) : QString());
        combo->setWidth(LstLA->Width());
    }
}

void Scene::frames() {
    // Frames only hide here: a target no higher than kFlatTarget or not visible loses its frame,
    // and the yellow frame follows the hint.
    if (c.Label1->Height() <= kFlatTarget || !c.Label1->Visible())
        c.Shape1->setVisible(false);
    c.Shape2->setVisible(c.LHelp->Visible());
}

void Scene::targetPointer(const StepRecord& r) {
    forms::Label* Label1 = c.Label1;
    // Reset first so a custom pointer of the step before does not carry over.
    Label1->setMousePointer(0);
    const QChar kind = r.pointerShapeKind();
    // 'S' takes a standard shape by number; 'M' loads a cursor file and switches to the custom
    // pointer 99.
    if (kind == u'S') {
        Label1->setMousePointer(r.pointerShapeNumber());
    } else if (kind == u'M') {
        const QString path = checks::cursorFilePath(r.pointerCursorName());
        if (!path.isEmpty())
            if (const auto cursor = forms::loadCursorFile(path))
                Label1->setMouseIcon(*cursor);
        // Set to 99 even when the cursor cannot be loaded, keeping whatever icon was set before.
        Label1->setMousePointer(99);
    }
}

void Scene::toolbarPicture(const StepRecord& r) {
    // A second view code of 'W' picks 1100W2; any other picks 1100W1.
    loadScenePicture(c.PicTool->widget(),
                     chromePicturePath(*v.examDataPath, r.viewCodeSecond() == u'W' ? QStringLiteral("1100W2")
                                                                                   : QStringLiteral("1100W1")));
}

void Scene::menuBarAndPanes(const StepRecord& r, const std::function<void()>& menuLayout,
                            const std::function<void()>& paneLayout) {
    const QChar bar = r.menuBarCode();
    static const QString kWindowTypes = QStringLiteral("ABCDEFGO");
    // A null code, a letter outside the list or the kEE value leaves menu, toolbar and pane as
    // they are.
    if (bar.isNull() || !kWindowTypes.contains(bar) || r.menuBarAndPane() == QStringView(StepRecord::kEE))
        return;
    // Type "O" has no menu bar, so it is hidden and the menu layout is skipped.
    if (bar != u'O') {
        loadScenePicture(c.PicMenu->widget(),
                         chromePicturePath(*v.examDataPath, QString(bar) + QStringLiteral("00000")));
        c.PicMenu->widget()->setVisible(true);
        if (menuLayout)
            menuLayout();
    } else {
        c.PicMenu->widget()->setVisible(false);
    }
    const int d = r.paneCode();
    // An odd pane code shows the toolbar; an even one leaves it as it was. Code 5 shows the
    // toolbar and loads pane picture 41A002.
    if (d % 2 == 1)
        c.PicTool->widget()->setVisible(true);
    const int k = d / 2;
    if (k != 0) {
        loadScenePicture(c.PicHui->widget(),
                         chromePicturePath(*v.examDataPath, QStringLiteral("41A00") + QString::number(k)));
        c.PicHui->widget()->setVisible(true);
        if (paneLayout)
            paneLayout();
    }
}

void Scene::hintLineBreaks() {
    QString caption = c.LHelp->Caption();
    // Applied last, after every stage that reads or splits the hint at "|".
    caption.replace(u'|', QStringLiteral("\r\n"));
    c.LHelp->setCaption(caption);
}

} // namespace engine
