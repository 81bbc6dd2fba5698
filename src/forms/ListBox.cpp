/*
 * Wraps a single-selection QListWidget that fills the widget, and turns its selection changes,
 * keys and mouse into the control's events. Changes made by the program set m_quiet, so the list's
 * currentRowChanged raises no Click; setListIndex then raises one itself. An event filter on the
 * list and its viewport sends keys and mouse presses to the control's handlers first. It passes
 * them on to the list afterwards, with m_forwarding set so the filter lets its own resend through.
 */
#include "forms/ListBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>

namespace forms {

ListBox::ListBox(QWidget* container, const QString& name, int index)
    : QWidget(container), Control(this, Layer::Windowed), m_list(new QListWidget(this)) {
    setName(name);
    setIndex(index);
    m_clickFromMouse = false;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    // Tracking is set on the viewport too, because the filter reads mouse moves there; without it,
    // moves arrive only while a button is held.
    m_list->setMouseTracking(true);
    m_list->viewport()->setMouseTracking(true);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, &ListBox::rowChanged);
    // Focus given to the box goes to the inner list, whose FocusIn and FocusOut the filter
    // reports.
    setFocusProxy(m_list);
    setFocusPolicy(Qt::StrongFocus);
    setBackColor(Qt::white);
    finishInit();
}

void ListBox::AddItem(const QString& item, int index) {
    const int count = ListCount();
    // Both -1 and count append; any other value outside 0..count is ignored.
    if (index < -1 || index > count)
        return;
    m_quiet = true;
    m_list->insertItem(index < 0 ? count : index, item);
    m_quiet = false;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount())
        return;
    m_quiet = true;
    delete m_list->takeItem(index);
    m_quiet = false;
}

void ListBox::Clear() {
    m_quiet = true;
    m_list->clear();
    m_quiet = false;
}

QString ListBox::List(int index) const {
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

void ListBox::setList(int index, const QString& text) {
    if (QListWidgetItem* item = m_list->item(index))
        item->setText(text);
}

int ListBox::ListCount() const {
    return m_list->count();
}
int ListBox::ListIndex() const {
    return m_list->currentRow();
}

void ListBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount())
        return;
    m_quiet = true;
    m_list->setCurrentRow(index);
    if (index < 0)
        m_list->clearSelection();
    m_quiet = false;
    // Raised even when the row did not change, and for -1.
    raiseClick();
}

void ListBox::rowChanged() {
    if (!m_quiet)
        raiseClick();
}

void ListBox::copyFrom(const Control& other) {
    if (const auto* box = dynamic_cast<const ListBox*>(&other)) {
        m_quiet = true;
        for (int i = 0; i < box->ListCount(); ++i)
            m_list->addItem(box->List(i));
        m_quiet = false;
    }
    Control::copyFrom(other);
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_list->setGeometry(rect());
}

void ListBox::styleChanged() {
    Control::styleChanged();
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Text, ForeColor());
    palette.setColor(QPalette::Base, BackColor());
    m_list->setPalette(palette);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    // An event the filter itself resent goes straight to the list.
    if (m_forwarding)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A Tab where the box is not a tab stop is left to the list's normal handling.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && !TabStopsHere())
            return false;
        // The handler may destroy the box; alive turns null then, and nothing more touches it.
        QPointer<ListBox> alive(this);
        const KeyResult left = keyPressed(this, key);
        // The key reaches the list only if the handler left a nonzero key code; the original event
        // is consumed either way.
        if (alive && !muted() && left.keyCode != 0 && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            m_forwarding = true;
            QCoreApplication::sendEvent(m_list, key);
            m_forwarding = false;
        }
        return true;
    }
    case QEvent::KeyRelease:
        keyReleased(this, static_cast<QKeyEvent*>(event));
        return false;
    case QEvent::FocusIn:
        if (watched == m_list)
            focusEntered();
        return false;
    case QEvent::FocusOut:
        if (watched == m_list)
            focusLeft(static_cast<QFocusEvent*>(event));
        return false;
    default:
        break;
    }
    const QEvent::Type type = event->type();
    if (watched != m_list->viewport() || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                                          type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick))
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF pos = m_list->viewport()->mapTo(this, mouse->position());
        QPointer<ListBox> alive(this);
        mousePressed(this, mouse, pos);
        if (!alive || muted() || mouse->button() != Qt::LeftButton)
            return true; // only the left button picks
        // The list picks on the press; picking the entry already selected is a pick as well.
        const int before = ListIndex();
        // Tested before forwarding: a press on empty space selects nothing and raises no Click.
        const bool onItem = m_list->itemAt(mouse->position().toPoint()) != nullptr;
        m_forwarding = true;
        QCoreApplication::sendEvent(watched, event);
        m_forwarding = false;
        // A changed row already raised Click through rowChanged. Only an unchanged row on an entry
        // needs one here, and this puts Click between MouseDown and MouseUp.
        if (alive && onItem && ListIndex() == before)
            raiseClick();
        return true;
    }
    case QEvent::MouseMove:
        mouseMoved(this, mouse, m_list->viewport()->mapTo(this, mouse->position()));
        // Moves, releases and double-clicks go on to the list after their handlers run.
        return false;
    case QEvent::MouseButtonRelease:
        mouseReleased(this, mouse, m_list->viewport()->mapTo(this, mouse->position()));
        return false;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClicked(this, mouse, m_list->viewport()->mapTo(this, mouse->position()));
        return false;
    default:
        return false;
    }
}

} // namespace forms
