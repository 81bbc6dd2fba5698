/*
 * Builds menu trees of MenuItem nodes, each owning its children, groups same-named siblings into
 * indexed arrays, and shows a tree as a popup. MenuArray finds its elements by name and Index
 * among its menu's direct children. It routes each element's click to one handler that receives
 * the index. popupMenu turns the visible part of a tree into a QMenu, remembers which action
 * stands for which item, and raises Click on the chosen item after the menu closes.
 */
#include "forms/Menu.h"

#include "forms/Dispatch.h"
#include "forms/EventLog.h"
#include "forms/Twips.h"

#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace forms {

MenuItem::MenuItem(const QString& name, int index, const QString& caption)
    : m_name(name), m_index(index), m_caption(caption) {}

void MenuItem::raiseClick() {
    // The log entry is Name.Click, or Name(Index).Click for an item whose Index is 0 or more.
    if (EventLog::enabled())
        EventLog::add((m_index >= 0 ? QStringLiteral("%1(%2)").arg(m_name).arg(m_index) : m_name) +
                      QStringLiteral(".Click"));
    runHandler(onClick);
}

MenuItem& MenuItem::addItem(const QString& name, const QString& caption, int index) {
    return insertItem(static_cast<int>(m_items.size()), name, caption, index);
}

MenuItem& MenuItem::insertItem(int position, const QString& name, const QString& caption, int index) {
    auto item = std::make_unique<MenuItem>(name, index, caption);
    item->m_parent = this;
    // Positions outside 0..size are clamped, so a negative one inserts first and a large one
    // appends.
    const auto at = m_items.begin() + std::clamp(position, 0, static_cast<int>(m_items.size()));
    return **m_items.insert(at, std::move(item));
}

bool MenuItem::removeItem(const MenuItem* item) {
    const int position = positionOf(item);
    if (position < 0)
        return false;
    // Erasing the owning pointer destroys the item and its children; only direct children are
    // found.
    m_items.erase(m_items.begin() + position);
    return true;
}

int MenuItem::positionOf(const MenuItem* item) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

bool MenuItem::contains(const MenuItem* item) const {
    for (const auto& child : m_items)
        if (child.get() == item || child->contains(item))
            return true;
    return false;
}

MenuArray::MenuArray(MenuItem& menu, const QString& name, const QString& caption) : m_menu(menu), m_name(name) {
    wire(&m_menu.addItem(name, caption, 0), 0);
}

MenuItem* MenuArray::at(int index) const {
    for (const auto& item : m_menu.items())
        if (item->Name() == m_name && item->Index() == index)
            return item.get();
    return nullptr;
}

MenuItem* MenuArray::load(int index) {
    // A negative or already loaded index yields nullptr.
    if (index < 0 || at(index))
        return nullptr;
    const MenuItem* model = nullptr;
    int last = -1;
    const auto& items = m_menu.items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->Name() != m_name)
            continue;
        // The element with the lowest Index is the model that gets copied; the new element goes
        // after the last element of the array, wherever that stands among the siblings.
        if (!model || items[i]->Index() < model->Index())
            model = items[i].get();
        last = static_cast<int>(i);
    }
    if (!model)
        return nullptr;
    MenuItem& item = m_menu.insertItem(last + 1, m_name, model->Caption(), index);
    item.setEnabled(model->Enabled());
    item.setChecked(model->Checked());
    item.setVisible(model->Visible());
    wire(&item, index);
    return &item;
}

bool MenuArray::unload(int index) {
    // Element 0, made by the constructor, is never unloaded.
    return index != 0 && m_menu.removeItem(at(index));
}

int MenuArray::count() const {
    return static_cast<int>(std::count_if(m_menu.items().begin(), m_menu.items().end(),
                                          [this](const auto& item) { return item->Name() == m_name; }));
}

void MenuArray::wire(MenuItem* item, int index) {
    item->onClick = [this, index] {
        // Copied first, so a handler that reassigns onClick does not destroy the function while it
        // runs.
        const auto call = onClick;
        if (call)
            call(index);
    };
}

namespace {

bool hasVisibleItems(const MenuItem& menu) {
    return std::any_of(menu.items().begin(), menu.items().end(), [](const auto& item) { return item->Visible(); });
}

void fill(QMenu& menu, const MenuItem& items, QHash<QAction*, MenuItem*>& actions) {
    for (const auto& item : items.items()) {
        if (!item->Visible())
            continue;
        if (item->Caption() == QStringLiteral("-")) {
            menu.addSeparator();
            continue;
        }
        // An item whose children are all hidden falls through to a plain action, which is disabled
        // because it has children.
        if (!item->items().empty() && hasVisibleItems(*item)) {
            QMenu* sub = menu.addMenu(item->Caption());
            sub->setEnabled(item->Enabled());
            fill(*sub, *item, actions);
            continue;
        }
        QAction* action = menu.addAction(item->Caption());
        action->setEnabled(item->Enabled() && item->items().empty());
        // Only checked items get a check mark; unchecked ones are not made checkable.
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        actions.insert(action, item.get());
    }
}

} // namespace

void popupMenu(MenuItem& menu, QWidget* at, double xTwips, double yTwips, int flags) {
    QMenu popup;
    QHash<QAction*, MenuItem*> actions;
    fill(popup, menu, actions);
    if (popup.isEmpty())
        return;
    // Without a widget the menu opens at the mouse pointer, and the twips are ignored.
    QPoint where = at ? at->mapToGlobal(QPoint(twipsToPixels(xTwips), twipsToPixels(yTwips))) : QCursor::pos();
    const QSize size = popup.sizeHint();
    // Example: a menu 120 pixels wide with x at 300 opens at 180, so its right edge sits at 300.
    if (flags & kPopupRightAlign)
        where.rx() -= size.width();
    if (flags & kPopupAbove)
        where.ry() -= size.height();
    QAction* chosen = popup.exec(where);
    // A dismissed menu returns no action, and value() then gives nullptr.
    MenuItem* item = actions.value(chosen);
    // Handlers that ran while the menu was open may have changed it.
    if (item && menu.contains(item) && item->Enabled())
        item->raiseClick();
}

} // namespace forms
