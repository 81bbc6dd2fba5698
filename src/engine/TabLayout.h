#pragma once

#include "Field.h"

#include <QChar>
#include <QString>

namespace engine {

// One line of the tab-layout file: the tab strip of one simulated dialog. Columns count from 1;
// numbers are read the Val way, and columns beyond the end of the line count 0. Positions are design
// twips relative to the dialog image.
class TabLayout {
public:
    static constexpr int kMaxTabs = 13;
    static constexpr int kDefaultTabWidth = 990;
    // Every number is kept within this many twips either way (far beyond any screen), so that the
    // sums and differences the scene takes of them never overflow, whatever a field holds ("1E99").
    static constexpr int kLimit = 1 << 20;
    // A strip of more than nine tabs lies in two rows: tabs 1 to 6 in the first, the rest in the
    // second.
    static constexpr int kTabsInOneRow = 9;
    static constexpr int kFirstRowTabs = 6;
    static constexpr int rowOf(int tab) { return tab > kFirstRowTabs ? 2 : 1; }

    static constexpr Field kTabCount{2, 1};
    static constexpr Field kStripTop{3, 4};
    static constexpr Field kTabHeight{7, 3};
    // Tab i (1 to 13) occupies columns 10i to 10i+9: its page picture, then its left.
    static constexpr Field pagePictureField(int i) { return {10 * i, 6}; }
    static constexpr Field tabLeftField(int i) { return {10 * i + 6, 4}; }
    static constexpr Field kComboFieldLeft{140, 4};
    static constexpr Field kComboFieldTop{144, 4};
    static constexpr Field kComboFieldWidth{148, 4};
    // No column holds the combo field's height; it is read from columns 142-145, the end of its left
    // and the start of its top, as the dialogs were laid out with.
    static constexpr Field kComboFieldHeight{142, 4};

    // A tab number of one character: "1"-"9" 1-9, "A"-"D" 10-13, anything else 0.
    static int tabNumber(QChar c);

    TabLayout() = default;
    explicit TabLayout(QString line) : m_line(std::move(line)) {}

    const QString& line() const { return m_line; }

    int tabCount() const { return tabNumber(fields::at(m_line, kTabCount.column)); }
    int stripTop() const { return number(kStripTop); }
    int tabHeight() const { return number(kTabHeight); }
    // The ScenePicture id of tab i's page; empty for a tab outside 1 to 13 (no page is shown).
    QString pagePicture(int i) const;
    // The left of tab i; for i = tabCount() + 1 whatever the line holds after the last tab.
    int tabLeft(int i) const;
    // The next tab's left minus this one's; a negative width becomes 990.
    int tabWidth(int i) const;
    int comboFieldLeft() const { return number(kComboFieldLeft); }
    int comboFieldTop() const { return number(kComboFieldTop); }
    int comboFieldWidth() const { return number(kComboFieldWidth); }
    int comboFieldHeight() const { return number(kComboFieldHeight); }

private:
    int number(Field f) const;

    QString m_line;
};

} // namespace engine
