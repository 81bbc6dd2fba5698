#pragma once

#include "forms/Control.h"

#include <QKeyEvent>
#include <QWidget>

class QListWidget;

namespace forms {

// The toolkit's list box, single selection. ListIndex is -1 when nothing is selected. Click means
// "an entry was picked": it is raised when the user selects an entry with the mouse (also the one
// already selected) or the keys, and every time the program sets ListIndex to a valid value (-1
// included), as the toolkit did; a value out of range is refused. AddItem, RemoveItem and Clear
// raise no Click. A mouse pick raises MouseDown, Click, MouseUp; a double-click adds DblClick and
// MouseUp. List(i) of an index out of range is empty.
class ListBox : public QWidget, public Control {
    Q_OBJECT
public:
    ListBox(QWidget* container, const QString& name, int index = -1);

    void AddItem(const QString& item, int index = -1); // at the end, or before entry `index`
    void RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    void setList(int index, const QString& text);
    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int index);

    QListWidget* list() const { return m_list; }
    void copyFrom(const Control& other) override;
    using Control::move;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Keys that the inner widget leaves end here; they never travel on to the form.
    void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void styleChanged() override;

private:
    void rowChanged();

    QListWidget* m_list;
    bool m_quiet = false;      // the program is changing the list: no Click from the selection
    bool m_forwarding = false; // a press passed on by the filter itself
};

} // namespace forms
