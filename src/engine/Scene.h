#pragma once

#include "engine/StepRecord.h"
#include "forms/ControlArray.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace forms {
class Control;
class Form;
class Image;
class Label;
class ListBox;
class PictureBox;
class Shape;
class TextBox;
} // namespace forms

namespace engine {

class StyleTable;
class TabLayouts;

// Every scene stage stands on its own: whatever fails inside one leaves the rest of the scene to be
// built.
template <class Fn> void sceneStage(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        qWarning("scene: a stage failed: %s", e.what());
    } catch (...) {
        qWarning("scene: a stage failed");
    }
}

// A picture into a form, an image or a picture box. An empty path stands for a name that may not
// name a file: a missing picture, which keeps the old one, as does a file that is no picture.
void loadScenePicture(QWidget* target, const QString& path);
// The bank picture `id`; empty for anything but a six-character id.
QString bankPicturePath(const QString& id);
// The chrome picture `name` in `folder` (ending in '/'); empty for a name that may not name a file.
QString chromePicturePath(const QString& folder, const QString& name);

// One wording of the typing hint: the hint text c becomes before + c + after.
struct TypingWording {
    const char16_t* code;
    const char16_t* before;
    const char16_t* after;
    bool frameFollowsHint; // the target frame shows with the hint; otherwise it stays hidden
};

// The scene rules that the desktop form and the demonstration share: a step record turned into
// pictures, answer box, hint, target and source areas, dialog tabs, list and chrome pictures. Each
// form hands over its own controls and variables once; what the two forms do differently is said
// by Rules. The stages are called by each form's own builder, in its own order, with its own stages
// in between.
class Scene {
public:
    // The controls of the form that the rules place.
    struct Controls {
        forms::Form* form = nullptr; // its picture is the background
        std::array<forms::Image*, 5> images{};
        forms::PictureBox* image6 = nullptr;
        forms::Label* Label1 = nullptr; // TargetArea
        forms::Label* Label4 = nullptr; // SourceArea
        forms::TextBox* Text1 = nullptr;
        forms::TextBox* Text2 = nullptr;
        forms::ListBox* LstLA = nullptr;
        std::array<forms::PictureBox*, 4> listStrips{}; // left, right, top, bottom
        forms::Label* LHelp = nullptr;
        forms::Shape* Shape1 = nullptr; // TargetFrame
        forms::Shape* Shape2 = nullptr;
        forms::Shape* Shape4 = nullptr; // SourceFrame
        forms::ControlArray<forms::Label>* LblXXK = nullptr;
        forms::Control* PicMenu = nullptr;
        forms::Control* PicTool = nullptr;
        forms::Control* PicHui = nullptr;
    };
    // The form variables that the rules read and write. typingText may be null (not kept).
    struct Variables {
        const StyleTable* styleTable = nullptr;
        const TabLayouts* tabLayouts = nullptr;
        const QString* examDataPath = nullptr;
        QString* hintText = nullptr;
        int* targetWidth = nullptr; // design twips, unscaled
        int* targetHeight = nullptr;
        int* dragLimitX = nullptr; // design twips, unscaled
        int* dragLimitY = nullptr;
        QString* tabLayoutLine = nullptr;
        int* tabCount = nullptr;
        int* tabToClick = nullptr;
        int* tabImage = nullptr;
        int* tabOriginX = nullptr; // twips as placed
        int* tabOriginY = nullptr;
        int* shownTabRow = nullptr;
        bool* text1Italic = nullptr;
        QString* typingText = nullptr;
    };
    // What the two forms do differently.
    struct Rules {
        bool writesSession = false;              // the pictures shown are remembered in gPicNames
        bool selectsDefaultText = false;         // the default text is selected, else the caret follows it
        bool emptyHintLineKeepsHintText = false; // HintLine "000" empties the label but keeps HintText
        bool tabStepHidesSourceFrame = false;
        std::span<const TypingWording> typingWordings;
    };

    // The controls of a form that names them as the rules do (the desktop form and the
    // demonstration both do).
    template <class F> static Controls controlsOf(F& f) {
        Controls c;
        c.form = &f;
        c.images = {f.Image1, f.Image2, f.Image3, f.Image4, f.Image5};
        c.image6 = f.Image6;
        c.Label1 = f.Label1;
        c.Label4 = f.Label4;
        c.Text1 = f.Text1;
        c.Text2 = f.Text2;
        c.LstLA = f.LstLA;
        c.listStrips = {f.PicLeft, f.PicRight, f.PicTop, f.PicBottom};
        c.LHelp = f.LHelp;
        c.Shape1 = f.Shape1;
        c.Shape2 = f.Shape2;
        c.Shape4 = f.Shape4;
        c.LblXXK = &f.LblXXK;
        c.PicMenu = f.PicMenu;
        c.PicTool = f.PicTool;
        c.PicHui = f.PicHui;
        return c;
    }
    // The variables that both forms name alike; each form adds its own tab-strip variables, the
    // answer box's italic flag and the typing text.
    template <class F> static Variables commonVariablesOf(F& f) {
        Variables v;
        v.styleTable = &f.StyleTable;
        v.tabLayouts = &f.TabLayouts;
        v.examDataPath = &f.ExamDataPath;
        v.hintText = &f.HintText;
        v.targetWidth = &f.TargetWidth;
        v.targetHeight = &f.TargetHeight;
        v.dragLimitX = &f.DragLimitX;
        v.dragLimitY = &f.DragLimitY;
        v.tabCount = &f.TabCount;
        v.tabToClick = &f.TabToClick;
        return v;
    }

    Scene(const Controls& controls, const Variables& variables, const Rules& rules)
        : c(controls), v(variables), m_rules(rules) {}

    // Record `step` of question gQuestionNo in the steps file: line gFirstLine + step - 1, or the
    // file's last line beyond its end. Nothing when the file cannot be read or is empty.
    struct Record {
        QString line;
        bool inQuestion = false; // the step is one of the question's own records
    };
    static std::optional<Record> readRecord(int step);

    void collapseTabLabels();
    // Background, Image1 to Image6 ("000000" hides, "888888" keeps the picture) and the drag limits.
    void pictures(const StepRecord& r);
    void answerBox(const StepRecord& r);
    void textStyle(const StepRecord& r);
    void hintLabel(const StepRecord& r);
    // Hint label and frames shown exactly in hint mode.
    void hintMode();
    void targetArea(const StepRecord& r);
    // The frame back on the target area, and on a tab step the dialog's tab strip.
    void tabStrip(const StepRecord& r);
    // The tab to click has been clicked: the dialog shows the step's own picture again, and the
    // target area its place, size, hint and frame.
    void showClickedTab(const StepRecord& r);
    // The row of the shown tab 300 twips lower than the other, in a strip of two rows.
    void doubleXXK();
    void comboField(const StepRecord& r);
    void sourceArea(const StepRecord& r);
    void collapseForDrag(const StepRecord& r);
    void renameBox(const StepRecord& r);
    void typingHint(const StepRecord& r);
    void dropDownList(const StepRecord& r);
    // The target frame only on a target that can be seen; the yellow frame with the hint.
    void frames();
    void targetPointer(const StepRecord& r);
    void toolbarPicture(const StepRecord& r);
    // Menu bar, toolbar and task pane of window types "A" to "G" and "O"; the layouts are the form's.
    void menuBarAndPanes(const StepRecord& r, const std::function<void()>& menuLayout,
                         const std::function<void()>& paneLayout);
    // Every "|" of the hint becomes a line break.
    void hintLineBreaks();

    static QString chooseTabHint(int tab);
    static void copyRect(forms::Control* to, const forms::Control* from);

private:
    void layTabStrip(const StepRecord& r);

    Controls c;
    Variables v;
    Rules m_rules;
};

} // namespace engine
