#pragma once

#include "forms/EventSource.h"

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

class QFocusEvent;
class QWidget;

namespace forms {

// What every control has, mixed into a QWidget subclass. Geometry is kept in twips exactly as set
// (reading Left gives back what was set, also -1 or 30000); the widget's pixel geometry follows
// from it, in the container's coordinates (a form, a picture box or a frame). A negative width or
// height is refused and leaves the old value, as the toolkit refused it.
//
// Visible and Enabled read the flags as set, not whether the control can be seen or used (a
// control on a hidden form is still Visible). Controls are created visible.
//
// Stacking: graphical controls (labels, images, shapes, lines) always lie behind the windowed ones
// (picture boxes, text boxes, list boxes, check boxes, frames) of the same container; zOrder(0)
// brings a control to the front of its layer, zOrder(1) sends it to the back.
//
// MousePointer: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon (shown as an arrow), 5 size all,
// 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop,
// 13 arrow and hourglass, 14 arrow and question mark, 15 size all, 99 the custom pointer set by
// setMouseIcon (the default until one is set). Other values are refused.
class Control : public EventSource {
public:
    enum class Layer { Graphical, Windowed };

    Control(QWidget* self, Layer layer);
    ~Control() override;

    QWidget* widget() const { return m_self; }
    void setName(const QString& name) override; // also the widget's object name

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    double Width() const {
        settleSize();
        return m_width;
    }
    double Height() const {
        settleSize();
        return m_height;
    }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    bool Visible() const;
    bool Enabled() const;

    QString ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);

    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    std::optional<QCursor> MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QCursor& cursor);

    void zOrder(int position = 0);

    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Font of the control's text: a Windows font name (substituted, see Fonts.h) and a size in points.
    QString FontName() const { return m_fontName; }
    double FontSize() const { return m_fontSize; }
    bool FontBold() const { return m_fontBold; }
    bool FontUnderline() const { return m_fontUnderline; }
    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);
    void setFontUnderline(bool underline);

    QColor ForeColor() const { return m_foreColor; }
    QColor BackColor() const { return m_backColor; }
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);

    // A control that takes the focus normally passes Tab on to the next control; with this set, Tab
    // goes to its key events instead (as with TabStop off on every control of the form).
    bool TabStopsHere() const { return m_tabStopsHere; }
    void setTabStopsHere(bool on) { m_tabStopsHere = on; }

    // The events of text and value controls (the others never raise them).
    std::function<void()> onChange, onGotFocus, onLostFocus;

    // Copies what a new control-array element takes over from an existing one: size and place,
    // font, colours, pointer, tooltip, enabled state, tag and the kind's own properties. The new
    // element stays hidden.
    virtual void copyFrom(const Control& other);

    // Pixel geometry from the twips values; called after every change of them or of the container.
    virtual void applyGeometry();

    // Where the children of a container start, in pixels from its corner (inside a border).
    virtual QPoint clientOrigin() const { return {}; }

protected:
    // To be called at the end of the subclass constructor: shows the control and stacks it.
    void finishInit();
    // Where the container places its children (inside a picture box's border), in pixels.
    QPoint originInContainer() const;
    // Width and height from a size in pixels (auto-sizing controls).
    void setSizeFromPixels(int width, int height);
    // A control that sizes itself to its content may put the measuring off while it cannot be seen;
    // it measures here, before its size is read or set.
    virtual void settleSize() const {}
    // The font or colours changed; repaint or pass them on.
    virtual void styleChanged();

    void raiseChange();
    // Focus changes of the widget. GotFocus and LostFocus follow the focus within the program: a
    // pop-up menu or another window taking the focus for a while raises neither, and the control
    // that gets it back raises no second GotFocus.
    void focusEntered();
    void focusLeft(const QFocusEvent* event);
    // The control was hidden while it held the focus: it loses it, as the toolkit moved the focus on
    // from a control that went out of sight, so giving it the focus again raises GotFocus anew.
    void focusDropped();

private:
    // A new place that keeps the size (also one still to be measured).
    void place(double left, double top);
    void applyCursor();
    void restack();
    void stackNew();

    QWidget* m_self;
    Layer m_layer;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    QString m_toolTip, m_tag;
    int m_mousePointer = 0;
    std::optional<QCursor> m_mouseIcon;
    QString m_fontName;
    double m_fontSize = 9;
    bool m_fontBold = false, m_fontUnderline = false;
    bool m_tabStopsHere = false;
    bool m_hasFocus = false; // as the program sees it
    QColor m_foreColor{0, 0, 0};
    QColor m_backColor;
};

// The control mixed into a widget, or nullptr.
Control* asControl(QObject* object);

} // namespace forms
