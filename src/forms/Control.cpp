/*
 * Keeps a control's geometry, font, colours and pointer as set and applies them to the wrapped
 * widget. applyGeometry converts twips to pixels and offsets them by the container's client
 * origin. Size changes call settleSize first, so a deferred measurement cannot overwrite them
 * later. Stacking keeps windowed controls above graphical ones among a container's children,
 * incrementally in stackNew and by raising every windowed control in restack. Focus events are
 * filtered so that GotFocus and LostFocus pair up.
 */
#include "forms/Control.h"

#include "forms/Dispatch.h"
#include "forms/Fonts.h"
#include "forms/Twips.h"

#include <QFocusEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

// Maps the documented pointer numbers to shapes; nullopt marks a number without one, which
// setMousePointer refuses unless it is 0 or 99.
std::optional<Qt::CursorShape> standardPointer(int pointer) {
    switch (pointer) {
    case 1:
    case 4: // the toolkit's "icon" pointer has no counterpart here
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return std::nullopt;
    }
}

QPoint containerOrigin(QWidget* container) {
    const Control* control = asControl(container);
    return control ? control->clientOrigin() : QPoint();
}

} // namespace

Control::Control(QWidget* self, Layer layer)
    : m_self(self), m_layer(layer), m_fontName(kDefaultFontName), m_fontSize(kDefaultFontSize),
      m_backColor(kFaceColor) {
    m_self->setMouseTracking(true);
}

Control::~Control() = default;

void Control::setName(const QString& name) {
    EventSource::setName(name);
    m_self->setObjectName(name);
}

// Style and geometry are applied before the widget is shown, and stacking runs last, once the
// widget is among its container's children.
void Control::finishInit() {
    styleChanged();
    applyGeometry();
    m_self->show();
    stackNew();
}

QPoint Control::originInContainer() const {
    return containerOrigin(m_self->parentWidget());
}

void Control::applyGeometry() {
    const QPoint origin = originInContainer();
    // Only the pixel size is clamped at zero; the stored twips stay as set, and a negative place
    // is used as it is.
    m_self->setGeometry(origin.x() + twipsToPixels(m_left), origin.y() + twipsToPixels(m_top),
                        std::max(0, twipsToPixels(m_width)), std::max(0, twipsToPixels(m_height)));
}

void Control::setLeft(double twips) {
    place(twips, m_top);
}
void Control::setTop(double twips) {
    place(m_left, twips);
}
void Control::setWidth(double twips) {
    // settleSize runs before m_height is read, so a pending measurement cannot replace the width
    // set here afterwards.
    settleSize();
    move(m_left, m_top, twips, m_height);
}
void Control::setHeight(double twips) {
    settleSize();
    move(m_left, m_top, m_width, twips);
}
void Control::move(double left, double top) {
    place(left, top);
}

void Control::place(double left, double top) {
    if (std::isnan(left) || std::isnan(top))
        return;
    m_left = left;
    m_top = top;
    applyGeometry();
}

void Control::move(double left, double top, double width, double height) {
    settleSize(); // a size set now replaces the one measured before it
    // !(width >= 0) also refuses NaN, so a bad size leaves all four values unchanged: move(10, 10,
    // -5, 100) changes nothing.
    if (std::isnan(left) || std::isnan(top) || !(width >= 0) || !(height >= 0))
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    applyGeometry();
}

void Control::setSizeFromPixels(int width, int height) {
    m_width = pixelsToTwips(width);
    m_height = pixelsToTwips(height);
    applyGeometry();
}

bool Control::Visible() const {
    return !m_self->isHidden();
}
bool Control::Enabled() const {
    // WA_ForceDisabled is set only when this widget itself is disabled, so a control inside a
    // disabled container still reads as Enabled.
    return !m_self->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setToolTipText(const QString& text) {
    m_toolTip = text;
    m_self->setToolTip(text);
}

void Control::setMousePointer(int pointer) {
    // A refused value leaves the old pointer. 99 is stored even without an icon, and applyCursor
    // then falls back to the default cursor.
    if (pointer != 0 && pointer != 99 && !standardPointer(pointer))
        return;
    m_mousePointer = pointer;
    applyCursor();
}

void Control::setMouseIcon(const QCursor& cursor) {
    m_mouseIcon = cursor;
    applyCursor();
}

void Control::applyCursor() {
    if (m_mousePointer == 99 && m_mouseIcon)
        m_self->setCursor(*m_mouseIcon);
    else if (const auto shape = standardPointer(m_mousePointer))
        m_self->setCursor(*shape);
    else
        m_self->unsetCursor();
}

void Control::zOrder(int position) {
    // Position 1 lowers the widget beneath all its siblings and any other value raises it; restack
    // then lifts the windowed controls so graphical ones stay behind them.
    if (position == 1)
        m_self->lower();
    else
        m_self->raise();
    restack();
}

void Control::stackNew() {
    QWidget* container = m_self->parentWidget();
    if (!container)
        return;
    // The control is its container's topmost child, and the windowed controls below it are above
    // every other child (each new control and each z-order change keeps them so): a new windowed
    // control stays where it is, a new graphical one goes under the windowed controls on top. Only
    // a widget that is no control among them has the container restacked whole.
    const QObjectList& siblings = container->children();
    QWidget* lowestWindowed = nullptr;
    // Walks from the top of the stacking order down, collecting the run of windowed controls just
    // under the new one and stopping at the first graphical control.
    for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
        QObject* sibling = siblings[i];
        if (sibling == m_self || !sibling->isWidgetType())
            continue;
        const Control* control = asControl(sibling);
        // A sibling that is no Control breaks the assumed order, so the whole container is
        // restacked instead.
        if (!control)
            return restack();
        if (control->m_layer != Layer::Windowed)
            break;
        lowestWindowed = control->m_self;
    }
    if (lowestWindowed && m_layer == Layer::Graphical)
        m_self->stackUnder(lowestWindowed);
}

void Control::restack() {
    QWidget* container = m_self->parentWidget();
    if (!container)
        return;
    // Raising every windowed control in its present order puts all of them above the graphical ones.
    const QObjectList siblings = container->children();
    for (QObject* sibling : siblings) {
        Control* control = asControl(sibling);
        if (control && control->m_layer == Layer::Windowed)
            control->m_self->raise();
    }
}

void Control::setFontName(const QString& name) {
    m_fontName = name;
    styleChanged();
}

void Control::setFontSize(double points) {
    // Sizes must be above 0 and at most 2048 points; NaN fails the first test and is refused too.
    if (!(points > 0) || points > 2048)
        return;
    m_fontSize = points;
    styleChanged();
}

void Control::setFontBold(bool bold) {
    m_fontBold = bold;
    styleChanged();
}

void Control::setFontUnderline(bool underline) {
    m_fontUnderline = underline;
    styleChanged();
}

void Control::setForeColor(const QColor& color) {
    m_foreColor = color;
    styleChanged();
}

void Control::setBackColor(const QColor& color) {
    m_backColor = color;
    styleChanged();
}

void Control::styleChanged() {
    m_self->setFont(toolkitFont(m_fontName, m_fontSize, m_fontBold, m_fontUnderline));
    m_self->update();
}

void Control::copyFrom(const Control& other) {
    // The source settles its size first, so the copy takes its measured width and height rather
    // than ones still to be measured.
    other.settleSize();
    m_fontName = other.m_fontName;
    m_fontSize = other.m_fontSize;
    m_fontBold = other.m_fontBold;
    m_fontUnderline = other.m_fontUnderline;
    m_foreColor = other.m_foreColor;
    m_backColor = other.m_backColor;
    m_tag = other.m_tag;
    m_mouseIcon = other.m_mouseIcon;
    m_mousePointer = other.m_mousePointer;
    applyCursor();
    setToolTipText(other.m_toolTip);
    m_self->setEnabled(other.Enabled());
    styleChanged();
    move(other.m_left, other.m_top, other.m_width, other.m_height);
    m_self->hide();
}

void Control::raiseChange() {
    if (muted())
        return;
    logEvent(QStringLiteral("Change"));
    runHandler(onChange);
}

void Control::focusEntered() {
    if (m_hasFocus || muted())
        return;
    m_hasFocus = true;
    logEvent(QStringLiteral("GotFocus"));
    runHandler(onGotFocus);
}

void Control::focusLeft(const QFocusEvent* event) {
    // Focus lost to a pop-up or to window activation keeps m_hasFocus set, so the matching
    // focusEntered on return is ignored and no second GotFocus is raised.
    if (!m_hasFocus || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    m_hasFocus = false;
    // The flag clears even while muted, so focus tracking stays right while events are suppressed.
    if (muted())
        return;
    logEvent(QStringLiteral("LostFocus"));
    runHandler(onLostFocus);
}

void Control::focusDropped() {
    if (!m_hasFocus)
        return;
    m_hasFocus = false;
    if (muted())
        return;
    logEvent(QStringLiteral("LostFocus"));
    runHandler(onLostFocus);
}

Control* asControl(QObject* object) {
    return dynamic_cast<Control*>(object);
}

} // namespace forms
