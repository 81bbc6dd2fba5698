/*
 * A Form is a frameless top-level window that keeps its place and size in twips (m_left, m_top,
 * m_width, m_height) and mirrors them to pixels in applyGeometry; moveEvent and resizeEvent copy
 * changes made by the window system back into twips. The detail maps hold each form type's loaded
 * or prepared instance, and forget removes a form from both. Unloading runs the Unload handler,
 * mutes the form and its children, hides the window or leaves it to a running WindowHandOver, and
 * passes the form to disposeLater. showModal and beginDrag run nested event loops that hiding or
 * destroying the form quits.
 */
#include "forms/Form.h"

#include "forms/Dispatch.h"
#include "forms/Fonts.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "platform/Text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <map>
#include <vector>

namespace forms {

namespace detail {

namespace {
// Never destroyed: loaded forms stay reachable until the process ends.
std::map<std::type_index, Form*>& registry() {
    // Never freed, so forms destroyed late in the process still find a live map when they call
    // forget.
    static auto* forms = new std::map<std::type_index, Form*>;
    return *forms;
}

// Forms created ahead by prepare<T>(), not yet taken by form<T>().
std::map<std::type_index, Form*>& prepared() {
    static auto* forms = new std::map<std::type_index, Form*>;
    return *forms;
}

// Both maps are searched by pointer, since the caller has no type; the first entry holding the
// form is removed from each.
void forget(Form* form) {
    for (auto it = prepared().begin(); it != prepared().end(); ++it) {
        if (it->second == form) {
            prepared().erase(it);
            break;
        }
    }
    auto& forms = registry();
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (it->second == form) {
            forms.erase(it);
            return;
        }
    }
}
} // namespace

Form* loadedForm(std::type_index type) {
    const auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

// Replaces any form already registered for the type.
void registerForm(std::type_index type, Form* form) {
    registry()[type] = form;
}

void keepPrepared(std::type_index type, Form* form) {
    prepared()[type] = form;
}

// The entry is removed, so a second call for the type returns nullptr.
Form* takePrepared(std::type_index type) {
    const auto it = prepared().find(type);
    if (it == prepared().end())
        return nullptr;
    Form* form = it->second;
    prepared().erase(it);
    return form;
}

Form* preparedForm(std::type_index type) {
    const auto it = prepared().find(type);
    return it == prepared().end() ? nullptr : it->second;
}

} // namespace detail

namespace {

// The hand-overs under way, and the windows of the forms unloaded under them.
int gHandOvers = 0;
// QPointer entries turn null for forms destroyed while they wait, and those are skipped when
// hiding.
std::vector<QPointer<Form>>& handedOverWindows() {
    static auto* windows = new std::vector<QPointer<Form>>;
    return *windows;
}

QScreen* primaryScreen() {
    return QGuiApplication::primaryScreen();
}

// Follows a window drag: ends it on the release (or on a move without a button, which is all that
// arrives after the window system's own move) and, without the window system, moves the window.
class DragFilter : public QObject {
public:
    // m_offset is the press point relative to the window's top-left, so the window keeps the same
    // spot under the pointer; a press at (500, 300) on a window at (400, 250) gives (100, 50).
    DragFilter(Form* form, QEventLoop* loop, bool systemMove)
        : m_form(form), m_loop(loop), m_systemMove(systemMove),
          m_offset(lastPressPosition() - QPointF(form->geometry().topLeft())) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        // The release is swallowed and ends the drag loop in beginDrag.
        if (event->type() == QEvent::MouseButtonRelease) {
            m_loop->quit();
            return true;
        }
        if (event->type() != QEvent::MouseMove)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // After a system move the first event to arrive is a move without the left button, so that
        // also ends the drag.
        if (!(mouse->buttons() & Qt::LeftButton)) {
            m_loop->quit();
            return true;
        }
        // Without a system move the form follows the pointer itself, with the top-left rounded
        // half to even to whole pixels and turned into twips for Form::move.
        if (!m_systemMove) {
            const QPointF topLeft = mouse->globalPosition() - m_offset;
            m_form->move(pixelsToTwips(int(platform::roundHalfEven(topLeft.x()))),
                         pixelsToTwips(int(platform::roundHalfEven(topLeft.y()))));
        }
        // Every move during the drag is swallowed, so no widget raises MouseMove meanwhile.
        return true;
    }

private:
    Form* m_form;
    QEventLoop* m_loop;
    bool m_systemMove;
    QPointF m_offset;
};

} // namespace

Form::Form(const QString& name) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_backColor(kFaceColor) {
    setName(name);
    setObjectName(name);
    // Moves then arrive without a held button too, as EventSource promises.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Places and sizes the window from the default twips before anything is shown.
    applyGeometry();
}

Form::~Form() {
    // The form leaves the registries first, so nothing looks it up while it is destroyed; quitting
    // the loops lets showModal and beginDrag return, and both check their QPointer before touching
    // the form again.
    detail::forget(this);
    if (m_modalLoop)
        m_modalLoop->quit();
    if (m_dragLoop)
        m_dragLoop->quit();
    // Nothing of the form may run while it is being taken apart.
    muteAll();
}

void Form::runLoad() {
    logEvent(QStringLiteral("Load"));
    runHandler([this] { formLoad(); });
}

void Form::unload() {
    // A second unload from inside the Unload handler, or of a form already unloaded and muted,
    // does nothing.
    if (m_unloading || muted())
        return;
    bool cancel = false;
    m_unloading = true;
    logEvent(QStringLiteral("Unload"));
    // The handler may set cancel to keep the form loaded; m_unloading is cleared either way.
    runHandler([this, &cancel] { formUnload(cancel); });
    m_unloading = false;
    if (cancel)
        return;
    detail::forget(this);
    muteAll();
    // While a hand-over runs, the window stays shown and is queued; the last WindowHandOver to end
    // hides it.
    if (gHandOvers > 0)
        handedOverWindows().emplace_back(this);
    else
        hide();
    disposeLater(this);
}

WindowHandOver::WindowHandOver() {
    ++gHandOvers;
}

WindowHandOver::~WindowHandOver() {
    if (--gHandOvers > 0)
        return;
    // Moved out before hiding, so anything the hiding triggers finds an empty list.
    const std::vector<QPointer<Form>> windows = std::move(handedOverWindows());
    handedOverWindows().clear();
    for (const QPointer<Form>& window : windows)
        if (window)
            window->hide();
}

void Form::endAll() {
    std::vector<Form*> forms;
    // Both maps are emptied before any form is deleted, so forget in each destructor finds nothing
    // to remove.
    for (auto* kept : {&detail::registry(), &detail::prepared()}) {
        for (const auto& entry : *kept)
            forms.push_back(entry.second);
        kept->clear();
    }
    for (Form* form : forms)
        delete form;
}

void Form::muteAll() {
    setMuted(true);
    // findChildren searches the whole tree, so controls inside containers are muted too; timers
    // are disabled so they fire no more.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) {
        if (auto* source = dynamic_cast<EventSource*>(child))
            source->setMuted(true);
        if (auto* timer = qobject_cast<Timer*>(child))
            timer->setEnabled(false);
    }
}

double Form::Left() const {
    // While maximized, the twips fields keep the normal placement and the current window geometry
    // is reported instead.
    return m_windowState == 2 ? pixelsToTwips(geometry().x()) : m_left;
}
double Form::Top() const {
    return m_windowState == 2 ? pixelsToTwips(geometry().y()) : m_top;
}
double Form::Width() const {
    return m_windowState == 2 ? pixelsToTwips(geometry().width()) : m_width;
}
double Form::Height() const {
    return m_windowState == 2 ? pixelsToTwips(geometry().height()) : m_height;
}
double Form::ScaleWidth() const {
    // The client size in twips, from the widget's present pixel size, in every window state.
    return pixelsToTwips(width());
}
double Form::ScaleHeight() const {
    return pixelsToTwips(height());
}

void Form::setLeft(double twips) {
    move(twips, m_top, m_width, m_height);
}
void Form::setTop(double twips) {
    move(m_left, twips, m_width, m_height);
}
void Form::setWidth(double twips) {
    move(m_left, m_top, twips, m_height);
}
void Form::setHeight(double twips) {
    move(m_left, m_top, m_width, twips);
}
void Form::move(double left, double top) {
    move(left, top, m_width, m_height);
}

void Form::move(double left, double top, double width, double height) {
    // Ignored while minimized or maximized, for a NaN position, and for a negative or NaN size,
    // since !(width >= 0) is also true for NaN.
    if (m_windowState != 0 || std::isnan(left) || std::isnan(top) || !(width >= 0) || !(height >= 0))
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Form::applyGeometry() {
    m_applying = true;
    QWidget::move(twipsToPixels(m_left), twipsToPixels(m_top));
    // Sizes below one pixel become one, so a form of width 0 still gets a window one pixel wide.
    const QSize size(std::max(1, twipsToPixels(m_width)), std::max(1, twipsToPixels(m_height)));
    if (m_fixedBorder)
        setFixedSize(size); // the smallest and largest size the window system may give it
    else
        QWidget::resize(size);
    m_applying = false;
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Geometry that applyGeometry or a state change set is already in the twips fields. An axis is
    // rewritten only when its pixels differ from the stored twips, so a value that still maps to
    // the same pixel keeps its exact twips.
    if (m_applying || m_windowState != 0)
        return;
    const QPoint at = pos();
    if (at.x() != twipsToPixels(m_left))
        m_left = pixelsToTwips(at.x());
    if (at.y() != twipsToPixels(m_top))
        m_top = pixelsToTwips(at.y());
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The mask depends on the widget's size, so it is worked out again on every resize.
    if (!m_picture.isNull())
        applyPictureMask();
    if (m_applying || m_windowState != 0)
        return;
    if (width() != std::max(1, twipsToPixels(m_width)))
        m_width = pixelsToTwips(width());
    if (height() != std::max(1, twipsToPixels(m_height)))
        m_height = pixelsToTwips(height());
}

void Form::setWindowState(int state) {
    // 0 is normal, 1 minimized and 2 maximized; other values are ignored.
    if (state < 0 || state > 2)
        return;
    m_windowState = state;
    m_applying = true;
    if (state == 2) {
        QWidget::setWindowState(Qt::WindowMaximized);
        // The maximized form is also set to the primary screen's available area directly.
        if (QScreen* screen = primaryScreen())
            QWidget::setGeometry(screen->availableGeometry());
    } else if (state == 1) {
        QWidget::setWindowState(Qt::WindowMinimized);
    } else {
        QWidget::setWindowState(Qt::WindowNoState);
    }
    m_applying = false;
    // Back in the normal state, the kept twips geometry is applied again.
    if (state == 0)
        applyGeometry();
}

void Form::setPicture(const QPixmap& picture) {
    m_picture = picture;
    applyPictureMask();
    update();
}

// A skin picture with transparent pixels (the rounded corners of a dialog frame) cuts them out of
// the borderless window, so nothing of the window's own background shows there.
void Form::applyPictureMask() {
    if (m_picture.isNull() || !m_picture.hasAlphaChannel()) {
        clearMask();
        return;
    }
    // Subtracting the pixmap's opaque pixels from its rectangle leaves the transparent ones; only
    // those are cut from the window, so parts of the window beyond the picture stay.
    const QRegion opaque(m_picture.mask());
    const QRegion cut = QRegion(m_picture.rect()).subtracted(opaque);
    if (cut.isEmpty())
        clearMask();
    else
        setMask(QRegion(rect()).subtracted(cut));
}

void Form::setIcon(const QPixmap& icon) {
    m_icon = icon;
    setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
}

void Form::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void Form::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // setWindowFlags hides the widget while it changes the flags, and that hiding must not end a
    // modal loop or a drag.
    if (visible || m_changingFlags)
        return;
    if (m_modalLoop)
        m_modalLoop->quit();
    if (m_dragLoop)
        m_dragLoop->quit();
}

void Form::showModal() {
    // A form that is already shown or modal, or that is muted after unloading, cannot start a
    // second modal loop.
    if (m_modalLoop || isVisible() || muted()) {
        qWarning("forms: %s is shown already and cannot be shown modally", qPrintable(Name()));
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    bringToFront();
    QEventLoop loop;
    m_modalLoop = &loop;
    QPointer<Form> self(this);
    // Runs until setVisible(false) or the destructor quits the loop; when the form was destroyed
    // meanwhile, nothing of it is touched afterwards.
    loop.exec(QEventLoop::DialogExec);
    if (!self)
        return;
    m_modalLoop = nullptr;
    // A form shown again before the loop returned stays application-modal; a hidden one goes back
    // to non-modal.
    if (!isVisible())
        setWindowModality(Qt::NonModal);
}

void Form::setFixedBorder() {
    m_fixedBorder = true;
    // Only the stay-on-top flag is kept from the current flags, so the frameless hint is dropped
    // and the window gets a title bar and a close button.
    Qt::WindowFlags flags = windowFlags() & Qt::WindowStaysOnTopHint;
    flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    m_changingFlags = true;
    setWindowFlags(flags);
    m_changingFlags = false;
    // Applied again so the fixed size takes effect under the new flags.
    applyGeometry();
}

void Form::setTopmost(bool on) {
    m_topmost = on;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // Nothing to do when the flag is already as asked.
    if (flags == windowFlags())
        return;
    if (QWindow* window = windowHandle()) {
        // Tell the window system without recreating the window, which would hide it.
        overrideWindowFlags(flags);
        window->setFlags(flags);
        return;
    }
    m_changingFlags = true;
    setWindowFlags(flags);
    m_changingFlags = false;
    applyGeometry();
}

void Form::bringToFront() {
    raise();
    activateWindow();
}

void Form::centreOnScreen() {
    // A screen 15360 twips wide and a form 4800 wide give a left edge of 5280.
    move((screenWidth() - Width()) / 2, (screenHeight() - Height()) / 2);
}

double Form::screenWidth() {
    QScreen* screen = primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().width()) : 0;
}

double Form::screenHeight() {
    QScreen* screen = primaryScreen();
    return screen ? pixelsToTwips(screen->geometry().height()) : 0;
}

void Form::beginDrag() {
    // A second drag while one runs, or a drag of a hidden form, is ignored.
    if (m_dragLoop || !isVisible())
        return;
    QWindow* window = windowHandle();
    // When the window system cannot move the window, DragFilter moves it itself.
    const bool systemMove = window && window->startSystemMove();
    QEventLoop loop;
    DragFilter filter(this, &loop, systemMove);
    // Installed on the application so the release is seen wherever the pointer goes.
    qApp->installEventFilter(&filter);
    m_dragLoop = &loop;
    QPointer<Form> self(this);
    loop.exec();
    qApp->removeEventFilter(&filter);
    // When the form was destroyed during the drag, its members are not touched.
    if (self)
        m_dragLoop = nullptr;
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is filled first, then the skin picture is drawn unscaled at the top-left.
    painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
}

void Form::mousePressEvent(QMouseEvent* event) {
    // Positions are in the form's pixel coordinates; EventSource turns them into twips.
    mousePressed(this, event, event->position());
}
void Form::mouseMoveEvent(QMouseEvent* event) {
    mouseMoved(this, event, event->position());
}
void Form::mouseReleaseEvent(QMouseEvent* event) {
    mouseReleased(this, event, event->position());
}
void Form::mouseDoubleClickEvent(QMouseEvent* event) {
    mouseDoubleClicked(this, event, event->position());
}

void Form::keyPressEvent(QKeyEvent* event) {
    keyPressed(this, event);
}
void Form::keyReleaseEvent(QKeyEvent* event) {
    keyReleased(this, event);
}

void Form::closeEvent(QCloseEvent* event) {
    // The window stays until the form hides or unloads it itself.
    event->ignore();
    // A muted form ignores the request altogether; otherwise closeRequested decides what happens.
    if (!muted())
        runHandler([this] { closeRequested(); });
}

} // namespace forms
