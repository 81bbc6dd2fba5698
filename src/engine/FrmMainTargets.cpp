// Target-area and source-area checks of the desktop form: clicks, double-clicks, right clicks, button
// clicks, hovers, rubber bands, drags and drops, and the right-click menu that menu codes open.

#include "FrmMain.h"

#include "engine/CheckSupport.h"
#include "engine/Neighbours.h"
#include "engine/Session.h"
#include "engine/TextsFile.h"
#include "forms/CursorFile.h"
#include "forms/Label.h"
#include "forms/Menu.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

using checks::guarded;

namespace {

// The DragBand starts this small (twips), whatever the scale.
constexpr double kBandStart = 15;

bool isBandOrDrag(QStringView a3) {
    return a3 == u"004" || a3 == u"005";
}

// Any item of the menu that would show: a menu with none is not popped up.
bool anyVisible(const forms::MenuItem& menu) {
    for (const auto& item : menu.items())
        if (item->Visible())
            return true;
    return false;
}

// The pointer a step gives an area: "S" a standard number, "M" (or, for the source area's drag,
// anything else) the cursor file named by columns 104-105.
void setStepPointer(forms::Label* area, const StepRecord& r, bool customUnlessStandard) {
    const QChar kind = r.pointerShapeKind();
    if (kind == u'S') {
        area->setMousePointer(r.pointerShapeNumber());
        return;
    }
    if (kind != u'M' && !customUnlessStandard) {
        area->setMousePointer(0);
        return;
    }
    const QString path = checks::cursorFilePath(r.pointerCursorName());
    if (!path.isEmpty())
        if (const auto cursor = forms::loadCursorFile(path))
            area->setMouseIcon(*cursor);
    // Without a picture the custom pointer still stands, so a drag under way is still seen as one.
    area->setMousePointer(99);
}

} // namespace

void FrmMain::wireChecks() {
    wireTargets();
    wireImages();
    wireAnswers();
    wireKeys();
    wireTabs();
    wireMenus();
    createHintFrames();
}

void FrmMain::wireTargets() {
    Label1->onDblClick = [this] { guarded("Label1_DblClick", [this] { Label1_DblClick(); }); };
    Label1->onMouseMove = [this](int b, int s, double x, double y) {
        guarded("Label1_MouseMove", [&] { Label1_MouseMove(b, s, x, y); });
    };
    Label1->onMouseUp = [this](int b, int s, double x, double y) {
        guarded("Label1_MouseUp", [&] { Label1_MouseUp(b, s, x, y); });
    };
    Label4->onMouseDown = [this](int b, int s, double x, double y) {
        guarded("Label4_MouseDown", [&] { Label4_MouseDown(b, s, x, y); });
    };
    Label4->onMouseMove = [this](int b, int s, double x, double y) {
        guarded("Label4_MouseMove", [&] { Label4_MouseMove(b, s, x, y); });
    };
    Label4->onMouseUp = [this](int b, int s, double x, double y) {
        guarded("Label4_MouseUp", [&] { Label4_MouseUp(b, s, x, y); });
    };
    popUpContextMenu = [this] { forms::popupMenu(*wm100); };
}

void FrmMain::Label1_DblClick() {
    const StepRecord r(gStepLine);
    if (r.actionCode() != u"0002")
        return;
    const QChar tj = r.targetJump();
    if (tj != u'0')
        GoStep(QString(tj));
    else
        doNext();
}

void FrmMain::Label1_MouseMove(int, int, double, double) {
    const QString code = StepRecord(gStepLine).actionCode();
    if (code == u"0030")
        doNext();
    // The pointer follows the step now current, but a band or drag step that was current when the
    // move came keeps the plain pointer on its target.
    if (isBandOrDrag(QStringView(code).left(3))) {
        Label1->setMousePointer(0);
        return;
    }
    setStepPointer(Label1, StepRecord(gStepLine), false);
}

void FrmMain::Label1_MouseUp(int button, int shift, double, double) {
    const QChar tj = StepRecord(gStepLine).targetJump();
    const auto completes = [this, tj] {
        if (tj != u'0')
            GoStep(QString(tj));
        else
            doNext();
    };

    {
        const StepRecord r(gStepLine);
        if (r.hasMenuOverride()) {
            ActionCode = r.menuCodeForOpening().value_or(0);
            const int thousands = ActionCode / 1000;
            if (thousands >= 3 && thousands <= 6 && button == 2) {
                MenuRecord = ActionCode / 100 % 10;
                openContextMenu();
            }
        }
    }

    // The override's menu may have completed the step: the rest is tested against the step now.
    const StepRecord r(gStepLine);
    const int c = r.actionCodeNumber().value_or(0);
    ActionCode = c;
    if (c >= 9000 && c <= 9999) {
        if (button == c % 100 && shift == c % 1000 / 100)
            completes();
    } else if (c == 3) {
        if (button == 2)
            completes();
    } else if (c >= 3000 && c <= 6000) {
        if (button == 2) {
            MenuRecord = c / 100 % 10;
            openContextMenu();
        }
    } else if (c >= 8100 && c <= 8999) {
        if (button == 2) {
            MenuRecord = (c - 2000) / 100 % 10;
            openContextMenu();
        }
    } else if (c == 1) {
        if (button == 1 && shift == 0)
            completes();
    } else if (c == 22 || c == 26 || c == 28) {
        if (button == 1 && answerMatches(Text1->Text()))
            doNext();
    } else if (tj != u'0' && c != 2) {
        GoStep(QString(tj));
    }
}

void FrmMain::openContextMenu() {
    callNeighbour(neighbours().systemMenu);
    // A menu file that could not be read leaves every entry hidden: no menu shows.
    if (wm100 && anyVisible(*wm100) && popUpContextMenu)
        popUpContextMenu();
}

bool FrmMain::answerMatches(const QString& boxText) const {
    // A texts file that cannot be read gives no answer, and no step moves on that account.
    const auto answer = TextsFile::text(gTextsFile, StepRecord(gStepLine).answerLine());
    return answer && checks::answerMatch(boxText, *answer);
}

void FrmMain::Label4_MouseDown(int button, int shift, double x, double y) {
    const StepRecord r(gStepLine);
    const QString code = r.actionCode();
    if (button == 1 && r.viewCode() != u"EE" && r.menuBarAndPane() != u"EE" && r.sourceJump() == u'0' &&
        code != u"0028") {
        doNext();
        return;
    }
    const QStringView a3 = QStringView(code).left(3);
    const int sd = r.shiftDigit();
    if (a3 == u"004" && shift == sd) {
        Shape6->move(Shape6->Left(), Shape6->Top(), kBandStart, kBandStart);
        Shape6->setVisible(true);
        BandStartX = platform::toInt(Label4->Left() + x);
        BandStartY = platform::toInt(Label4->Top() + y);
    }
    if (isBandOrDrag(a3) && shift == sd)
        SourceDragging = true;
}

void FrmMain::Label4_MouseMove(int, int shift, double x, double y) {
    const StepRecord r(gStepLine);
    const QString code = r.actionCode();
    const QStringView a3 = QStringView(code).left(3);
    const int sd = r.shiftDigit();
    if (a3 == u"004" && shift == sd) {
        if (!Shape6->Visible())
            return;
        // The band lies between its start and the pointer, whichever way it is drawn.
        const double px = Label4->Left() + x;
        const double py = Label4->Top() + y;
        Shape6->move(std::min<double>(BandStartX, px), std::min<double>(BandStartY, py), std::abs(px - BandStartX),
                     std::abs(py - BandStartY));
    }
    if (isBandOrDrag(a3) && shift == sd && SourceDragging)
        setStepPointer(Label4, r, true);
}

void FrmMain::Label4_MouseUp(int, int shift, double x, double y) {
    const StepRecord r(gStepLine);
    const QString code = r.actionCode();
    const QStringView a3 = QStringView(code).left(3);
    const int sd = r.shiftDigit();
    const double px = Label4->Left() + x;
    const double py = Label4->Top() + y;
    const bool inTarget = Label1->Left() <= px && px <= Label1->Left() + Label1->Width() && Label1->Top() <= py &&
                          py <= Label1->Top() + Label1->Height();

    if (a3 == u"004" && shift == sd) {
        const bool shown = Shape6->Visible();
        Shape6->move(Shape6->Left(), Shape6->Top(), kBandStart, kBandStart);
        if (shown && inTarget) {
            doNext();
            return;
        }
        Shape6->setVisible(false);
    }
    if (isBandOrDrag(a3) && shift == sd) {
        SourceDragging = false;
        if (inTarget && Label4->MousePointer() != 0) {
            const QChar drop = r.dropJump();
            if (drop != u'0')
                GoStep(QString(drop));
            else
                doNext();
            return;
        }
        Label4->setMousePointer(0);
    }
    if (code == u"0028" && answerMatches(Text1->Text())) {
        doNext();
        return;
    }
    if (r.sourceJump() != u'0')
        GoStep(QString(r.sourceJump()));
}

} // namespace engine
