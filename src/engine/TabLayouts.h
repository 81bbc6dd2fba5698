#pragma once

#include "TabLayout.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace engine {

// The tab-layout file "288906.mxy" of the question bank: line k + 1 is the TabLayout of the tab-set
// letter "A" + k, for "A" to "U". Lines beyond the table are not used; entries the file does not
// reach, or all of them when it cannot be read, stay empty (a tab set without tabs).
class TabLayouts {
public:
    static constexpr int kEntryCount = 21;

    TabLayouts() = default;
    static TabLayouts fromLines(const QStringList& lines);
    static TabLayouts load(const QString& path);

    // Entry k (0 to 20), empty outside the table.
    QString entry(int k) const;
    // The layout of a tab-set letter "A" to "U" (case counts); nothing for any other character, and
    // the layout of the previous tab step stays in force.
    std::optional<TabLayout> forLetter(QChar letter) const;

private:
    std::array<QString, kEntryCount> m_entries;
};

} // namespace engine
