#include "DrawnMenu.h"

#include "FrmYanShi.h"

#include "desktop/ChromeLayout.h"
#include "desktop/SystemMenu.h"
#include "engine/ContextMenuFile.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/Shape.h"
#include "forms/Timer.h"
#include "platform/Text.h"
#include "shell/Globals.h"

#include <QPainter>

#include <algorithm>

namespace demo {
namespace drawnmenu {

using engine::ContextMenuFile;
using shell::gScaleX;
using shell::gScaleY;

namespace {

// The menu's own spacings, plain twips.
constexpr int kFirstRow = 90;     // above the first row
constexpr int kRow = 270;         // an item or a header
constexpr int kSeparator = 135;   // a separator's band
constexpr int kCaptionLeft = 300; // captions from the left edge
constexpr int kLineInset = 60;    // separators from either edge
constexpr int kExtraWidth = 690;  // the menu over its widest item
constexpr int kArrowRight = 180;  // an arrow's left from the right edge
constexpr int kArrowDown = 30;    // an arrow below its row's top
constexpr int kSubFirstRow = 135; // the sub-menu above its first row
constexpr int kSubOverlap = 60;   // the sub-menu inside the menu's right edge
constexpr int kSubFrame = 285;    // the sub-menu's target frame, from kSubFrameRise above the item
constexpr int kSubFrameRise = 60; // the sub-menu's target frame above its item's top
constexpr int kSubSeparators = 6; // separator lines the sub-menu has
constexpr int kMenuLabels = 10;   // elements of each list's labels and of the menu's lines
// Scaled: the target frame's height and half of it, and the bottom margins of the fit.
constexpr double kFrameHeight = 270;
constexpr double kFrameHalf = 135;
constexpr double kBottomReach = 300;
constexpr double kBottomMargin = 600;
// The digits of the step's own MenuCode (columns 10 and 11), never of its MenuOverride.
constexpr engine::Field kMenuSlot{10, 1}; // the entry of the record
constexpr engine::Field kMenuItem{11, 1}; // the item of that entry's list

// The labels of a list entry by its digit, the k-th list's the k-th array; nullptr for a header's digit.
forms::ControlArray<forms::Label>* listLabels(FrmYanShi& f, int digit) {
    forms::ControlArray<forms::Label>* const lists[] = {&f.LRM2, &f.LRM4, &f.LRM6, &f.LRM9};
    static_assert(std::size(lists) == engine::kContextListDigits.size());
    const auto* at = std::find(engine::kContextListDigits.begin(), engine::kContextListDigits.end(), digit);
    return at != engine::kContextListDigits.end() ? lists[at - engine::kContextListDigits.begin()] : nullptr;
}

void show(forms::Control* c) {
    if (c)
        c->widget()->setVisible(true);
}

// A separator line across a menu's row at `top`, from its inset on.
void showSeparator(forms::Line* separator, int left, int top) {
    if (!separator)
        return;
    show(separator);
    separator->setX1(left + kLineInset);
    separator->setY1(top);
    separator->setY2(top);
}

// Every control of the menu, for the fits: they move together, shown or not.
struct MenuParts {
    QList<forms::Control*> boxes; // moved by Left and Top
    QList<forms::Line*> lines;    // moved by both ends
};

MenuParts menuParts(FrmYanShi& f) {
    MenuParts parts;
    parts.boxes = {f.LRightMMenu, f.ShapeRMain};
    for (auto* labels : {&f.LRM2, &f.LRM4, &f.LRM6, &f.LRM9})
        for (int i = 0; i < kMenuLabels; ++i)
            if (forms::Label* l = labels->at(i))
                parts.boxes += l;
    for (int s : engine::kContextSubmenuDigits) {
        if (forms::Label* l = f.LRMJL.at(s))
            parts.boxes += l;
        if (forms::Image* arrow = f.ImgJLSanjiao.at(s))
            parts.boxes += arrow;
    }
    for (int i = 0; i < kMenuLabels; ++i)
        if (forms::Line* line = f.LRFGX.at(i))
            parts.lines += line;
    return parts;
}

void shiftMenu(FrmYanShi& f, double dx, double dy) {
    const MenuParts parts = menuParts(f);
    for (forms::Control* c : parts.boxes)
        c->move(c->Left() + dx, c->Top() + dy);
    for (forms::Line* line : parts.lines)
        line->setPoints(line->X1() + dx, line->Y1() + dy, line->X2() + dx, line->Y2() + dy);
}

// The menu's place on the form. Unlike the desktop's pop-ups it keeps a whole menu width of room on
// the right, and it is lifted to a line above the bottom rather than by its own height.
void fitMenu(FrmYanShi& f) {
    const double left = f.LRightMMenu->Left();
    const double width = f.LRightMMenu->Width();
    const double fitted = desktop::layout::keepInsideReaching(left, width, f.Width() - width);
    const double top = f.LRightMMenu->Top();
    const double bottom = top + f.LRightMMenu->Height();
    const double lift =
        bottom >= f.Height() - kBottomReach * gScaleY ? bottom - (f.Height() - kBottomMargin * gScaleY) : 0;
    if (fitted != left || lift != 0)
        shiftMenu(f, fitted - left, -lift);
}

// Lays out the record's entries from RowTop down; gives the widest list item.
int layOutEntries(FrmYanShi& f, const QStringList& record, int& rowTop) {
    const double left = f.LRightMMenu->Left();
    int widest = 0;
    int separators = 0;
    for (const ContextMenuFile::Slot& slot : ContextMenuFile::kSlots) {
        const QString line = record.value(slot.line - 1);
        if (line == QStringView(ContextMenuFile::kAbsent))
            continue;
        if (slot.isSubmenu()) {
            if (forms::Label* caption = f.LRMJL.at(slot.digit)) {
                caption->setCaption(line);
                show(caption);
                caption->move(left + kCaptionLeft, rowTop);
            }
            if (forms::Image* arrow = f.ImgJLSanjiao.at(slot.digit)) {
                show(arrow);
                arrow->setTop(rowTop + kArrowDown);
            }
            rowTop += kRow;
            continue;
        }
        forms::ControlArray<forms::Label>* labels = listLabels(f, slot.digit);
        const QStringList items = ContextMenuFile::entries(line);
        for (int k = 0; k < items.size(); ++k) {
            if (items[k] == u"-") {
                showSeparator(f.LRFGX.at(separators), left, rowTop);
                rowTop += kSeparator;
                ++separators;
                continue;
            }
            if (forms::Label* item = labels ? labels->at(k) : nullptr) {
                item->setCaption(items[k]);
                show(item);
                item->move(left + kCaptionLeft, rowTop);
                widest = std::max(widest, platform::toInt(item->Width()));
            }
            rowTop += kRow;
        }
    }
    return widest;
}

forms::Label* menuTarget(FrmYanShi& f, int slot, int item) {
    if (forms::ControlArray<forms::Label>* labels = listLabels(f, slot))
        return labels->at(item);
    const ContextMenuFile::Slot* s = ContextMenuFile::slot(slot);
    return s && s->isSubmenu() ? f.LRMJL.at(slot) : nullptr;
}

void aimAtMiddle(FrmYanShi& f, const forms::Control* target) {
    if (!target)
        return;
    f.TargetX = platform::toInt(target->Left() + target->Width() / 2);
    f.TargetY = platform::toInt(target->Top() + target->Height() / 2);
}

} // namespace

MenuPick menuPick(const engine::StepRecord& r) {
    MenuPick pick;
    pick.code = r.menuCodeForItems().value_or(0);
    pick.group = ContextMenuFile::groupOf(pick.code, r.actionCode());
    pick.record = pick.code / 100 % 10;
    pick.slot = int(r.value(kMenuSlot));
    pick.item = int(r.value(kMenuItem));
    return pick;
}

QStringList menuRecord(const MenuPick& pick, const QString& menuFile) {
    return ContextMenuFile::record(menuFile, pick.group, pick.record)
        .value_or(QStringList(ContextMenuFile::kRecordLines, QString()));
}

void drawMenu(FrmYanShi& f) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{f.LRightMMenu, f.ShapeRMain}) {
        show(c);
        c->move(f.PointerX, f.PointerY);
    }
    int rowTop = platform::toInt(f.LRightMMenu->Top() + kFirstRow);

    const engine::StepRecord r(engine::gStepLine);
    const MenuPick pick = menuPick(r);
    f.ActionCode = pick.code;
    f.MenuRecord = pick.record;
    const int widest = layOutEntries(f, menuRecord(pick, desktop::contextMenuFile()), rowTop);

    const double left = f.LRightMMenu->Left();
    const double width = widest + kExtraWidth;
    const double height = rowTop - f.LRightMMenu->Top();
    for (forms::Control* c : std::initializer_list<forms::Control*>{f.LRightMMenu, f.ShapeRMain}) {
        c->setWidth(width);
        c->setHeight(height);
    }
    for (int s : engine::kContextSubmenuDigits)
        if (forms::Image* arrow = f.ImgJLSanjiao.at(s))
            arrow->setLeft(left + width - kArrowRight);
    for (int i = 0; i < kMenuLabels; ++i)
        if (forms::Line* line = f.LRFGX.at(i))
            line->setX2(line->X1() + width - 2 * kLineInset);
    fitMenu(f);

    // A digit that names no entry leaves the pointer's aim as it was.
    aimAtMiddle(f, menuTarget(f, pick.slot, pick.item));
    f.Shape1->move(f.LRightMMenu->Left(), f.TargetY - kFrameHalf * gScaleY, f.LRightMMenu->Width(),
                   kFrameHeight * gScaleY);
}

void drawSubmenu(FrmYanShi& f) {
    const engine::StepRecord r(engine::gStepLine);
    const MenuPick pick = menuPick(r);
    f.ActionCode = pick.code;
    f.MenuRecord = pick.record;

    show(f.LRightSub);
    show(f.ShapeRSUB);
    // A digit that names no header leaves the sub-menu's Top as it was.
    const forms::Label* header = nullptr;
    if (const ContextMenuFile::Slot* s = ContextMenuFile::slot(pick.slot); s && s->isSubmenu())
        header = f.LRMJL.at(pick.slot);
    const double left = f.LRightMMenu->Left() + f.LRightMMenu->Width() - kSubOverlap;
    const double top = header ? header->Top() : f.LRightSub->Top();
    f.LRightSub->move(left, top);
    f.ShapeRSUB->move(left, top);

    const QStringList record = menuRecord(pick, desktop::contextMenuFile());
    QString list;
    if (const ContextMenuFile::Slot* s = ContextMenuFile::slot(pick.slot); s && s->isSubmenu())
        list = record.value(s->subLine - 1);

    int rowTop = platform::toInt(top + kSubFirstRow);
    int widest = 0;
    int separators = 0;
    const QStringList entries = ContextMenuFile::entries(list);
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] == u"-") {
            showSeparator(separators < kSubSeparators ? f.LRSFgx.at(separators) : nullptr, left, rowTop);
            rowTop += kSeparator;
            ++separators;
            continue;
        }
        if (forms::Label* item = f.LRS.at(i)) {
            show(item);
            item->setCaption(entries[i]);
            item->move(left + kCaptionLeft, rowTop);
            widest = std::max(widest, platform::toInt(item->Width()));
        }
        rowTop += kRow;
    }

    const double width = widest + kExtraWidth;
    for (forms::Control* c : std::initializer_list<forms::Control*>{f.LRightSub, f.ShapeRSUB}) {
        c->setWidth(width);
        c->setHeight(rowTop - top);
    }
    for (int i = 0; i < kSubSeparators; ++i)
        if (forms::Line* line = f.LRSFgx.at(i))
            line->setX2(line->X1() + width - 2 * kLineInset);

    // The item digit counts separators too; one that names a separator or lies past the last entry
    // aims at that hidden label where it last stood.
    if (forms::Label* item = f.LRS.at(pick.item)) {
        aimAtMiddle(f, item);
        f.Shape1->move(left, item->Top() - kSubFrameRise, width, kSubFrame);
    }
}

QPixmap cascadeArrow() {
    QPixmap arrow(4, 7);
    arrow.fill(Qt::transparent);
    QPainter p(&arrow);
    p.setPen(Qt::black);
    for (int x = 0; x < 4; ++x)
        p.drawLine(x, x, x, 6 - x);
    return arrow;
}

} // namespace drawnmenu

// Runs when the pointer has reached the target area of a context-menu step.
void FrmYanShi::RightKeyMenu() {
    if (!shell::gDemoRunning)
        return;
    drawnmenu::drawMenu(*this);
    strideRule();
    TimerRM->setEnabled(true);
}

// Runs when the pointer has reached the header of the picked entry's sub-menu.
void FrmYanShi::RightKeySub() {
    if (!shell::gDemoRunning)
        return;
    drawnmenu::drawSubmenu(*this);
    strideRule();
    TimerRS->setEnabled(true);
}

} // namespace demo
