#include "SystemMenu.h"

#include "engine/ContextMenuFile.h"
#include "engine/FrmMain.h"
#include "engine/Session.h"
#include "engine/StepRecord.h"
#include "forms/Menu.h"
#include "platform/System.h"

#include <array>

namespace desktop {

using engine::ContextMenuFile;
using engine::FrmMain;

namespace {

void clear(forms::MenuItem* item) {
    if (!item)
        return;
    item->setCaption(QString());
    item->setVisible(false);
}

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
    if (!lines)
        return;
    const auto line = [&lines](int n) { return lines->value(n - 1); };

    // Top-level lists, then the sub-menus, in the order of the record's lines.
    constexpr std::array<int, 4> kListLines{4, 7, 10, 15};
    for (std::size_t k = 0; k < kListLines.size(); ++k)
        if (line(kListLines[k]) != QStringView(ContextMenuFile::kAbsent))
            fill(*m.sQlvtInde[k], line(kListLines[k]));
    constexpr std::array<int, 5> kHeaderLines{2, 5, 8, 11, 13};
    constexpr std::array<int, 5> kSubLines{3, 6, 9, 12, 14};
    for (std::size_t k = 0; k < kHeaderLines.size(); ++k) {
        const QString caption = line(kHeaderLines[k]);
        if (caption == QStringView(ContextMenuFile::kAbsent))
            continue;
        m.sQlvtMain[k]->setCaption(caption);
        m.sQlvtMain[k]->setVisible(true);
        fill(*m.sQlvtSub[k], line(kSubLines[k]));
    }
}

QString contextMenuFile() {
    QString folder = platform::programFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + QString::fromUtf16(ContextMenuFile::kFileName);
}

} // namespace desktop
