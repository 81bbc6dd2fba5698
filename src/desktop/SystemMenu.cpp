/*
 * Fills the desktop form's right-click menu for the current step. First every heading and entry of
 * the menu is cleared. Then the step's menu code picks a record of the context-menu file. Last,
 * the record's nine slots are walked in order: lists fill the top-level item arrays, and sub-menus
 * fill their heading and entry array. Lists and sub-menus are counted in the same slot order that
 * built the menu, so each slot reaches its own array.
 */
#include "SystemMenu.h"

#include "engine/ContextMenuFile.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Menu.h"
#include "platform/System.h"

namespace desktop {

using engine::ContextMenuFile;
using engine::FrmMain;

namespace {

// A null element is skipped.
void clear(forms::MenuItem* item) {
    if (!item)
        return;
    item->setCaption(QString());
    item->setVisible(false);
}

// Texts beyond the array's elements are skipped; elements after the last text stay cleared and
// hidden.
void fill(forms::MenuArray& items, const QString& line) {
    const QStringList texts = ContextMenuFile::entries(line);
    for (int i = 0; i < texts.size(); ++i)
        if (forms::MenuItem* item = items.at(i)) {
            item->setCaption(texts[i]); // "-" shows as a separator and keeps its index
            item->setVisible(true);
        }
}

} // namespace

void fillContextMenu(FrmMain& m, const QString& menuFile) {
    for (forms::MenuItem* heading : m.sQlvtMain)
        clear(heading);
    for (auto& items : m.sQlvtSub)
        for (int i = 0; i <= ContextMenuFile::kMaxEntries; ++i)
            clear(items->at(i));
    for (auto& items : m.sQlvtInde)
        for (int i = 0; i <= ContextMenuFile::kMaxEntries; ++i)
            clear(items->at(i));

    const int code = engine::StepRecord(engine::gStepLine).menuCodeForOpening().value_or(0);
    m.ActionCode = code;
    const auto lines = ContextMenuFile::record(menuFile, ContextMenuFile::groupOf(code), m.MenuRecord);
    // An unreadable file leaves the menu fully cleared.
    if (!lines)
        return;
    // Slot lines count from 1, the list from 0; a line past the end reads as empty.
    const auto line = [&lines](int n) { return lines->value(n - 1); };

    // The record's entries in their order: the k-th list fills sQlvtInde[k], the k-th sub-menu
    // sQlvtMain[k] and its entries sQlvtSub[k].
    std::size_t lists = 0;
    std::size_t submenus = 0;
    for (const ContextMenuFile::Slot& slot : ContextMenuFile::kSlots) {
        const QString shown = line(slot.line);
        const bool absent = shown == QStringView(ContextMenuFile::kAbsent);
        if (!slot.isSubmenu()) {
            // The list counter advances even for an absent list, so later lists keep their own
            // arrays.
            forms::MenuArray& items = *m.sQlvtInde[lists++];
            if (!absent)
                fill(items, shown);
            continue;
        }
        const std::size_t k = submenus++;
        if (absent)
            continue;
        m.sQlvtMain[k]->setCaption(shown);
        m.sQlvtMain[k]->setVisible(true);
        fill(*m.sQlvtSub[k], line(slot.subLine));
    }
}

QString contextMenuFile() {
    QString folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QString::fromUtf16(ContextMenuFile::kFileName);
}

} // namespace desktop
