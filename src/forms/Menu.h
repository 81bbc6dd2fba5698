#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace forms {

// A menu of the toolkit: an item with a caption, Visible, Enabled and Checked, and items of its own
// (then it is a sub-menu). The caption "-" makes a separator; "&" marks the access key. An item's
// Click runs onClick and is logged "Name(i).Click".
class MenuItem {
public:
    explicit MenuItem(const QString& name, int index = -1, const QString& caption = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    QString Name() const { return m_name; }
    int Index() const { return m_index; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    bool Visible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    bool Checked() const { return m_checked; }
    void setChecked(bool on) { m_checked = on; }

    std::function<void()> onClick;
    void raiseClick();

    // Appends an item, or puts it before position `position` of the items.
    MenuItem& addItem(const QString& name, const QString& caption = {}, int index = -1);
    MenuItem& insertItem(int position, const QString& name, const QString& caption = {}, int index = -1);
    bool removeItem(const MenuItem* item);
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return m_items; }
    int positionOf(const MenuItem* item) const; // -1 when not an item of this menu
    bool contains(const MenuItem* item) const;  // anywhere beneath this menu
    MenuItem* parent() const { return m_parent; }

private:
    QString m_name;
    int m_index;
    QString m_caption;
    bool m_visible = true, m_enabled = true, m_checked = false;
    MenuItem* m_parent = nullptr;
    std::vector<std::unique_ptr<MenuItem>> m_items;
};

// Items of one name under one menu, addressed by index, like a control array: element 0 is created
// with the array; load(i) adds element i right after the array's last element, with the caption,
// Enabled, Checked and Visible of the element with the lowest index (nullptr when i is loaded
// already); unload(i) removes it (element 0 stays). The array's onClick receives the index. The
// menu must outlive the array (declare it first).
class MenuArray {
public:
    MenuArray(MenuItem& menu, const QString& name, const QString& caption = {});
    MenuArray(const MenuArray&) = delete;
    MenuArray& operator=(const MenuArray&) = delete;

    MenuItem* at(int index) const;
    MenuItem* operator[](int index) const { return at(index); }
    MenuItem* load(int index);
    bool unload(int index);
    int count() const;

    std::function<void(int index)> onClick;

private:
    void wire(MenuItem* item, int index);

    MenuItem& m_menu;
    QString m_name;
};

// Where popupMenu puts the menu: the toolkit's alignments to x (left edge, or right edge at x), and
// kPopupAbove, the menu's bottom edge at y instead of its top edge, for menus that open above a
// control whatever their height.
enum PopupFlags { kPopupLeftAlign = 0, kPopupRightAlign = 8, kPopupAbove = 0x100 };

// Shows the visible items of `menu` as a pop-up menu at (x, y) twips of `at`, or at the mouse pointer
// when `at` is nullptr, and waits for the choice (timers keep running). Returns only after the
// chosen item's Click has run; nothing is raised when the menu is dismissed. Hidden items are left
// out; disabled items show greyed; checked items carry a check mark. A sub-menu whose items are all
// hidden shows as a greyed item that cannot be chosen. A menu that would leave the screen is moved
// onto it.
void popupMenu(MenuItem& menu, QWidget* at = nullptr, double xTwips = 0, double yTwips = 0,
               int flags = kPopupLeftAlign);

} // namespace forms
