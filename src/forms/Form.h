#pragma once

#include "forms/EventSource.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <type_traits>
#include <typeindex>
#include <typeinfo>

class QEventLoop;

namespace forms {

class Form;

namespace detail {
Form* loadedForm(std::type_index type);
void registerForm(std::type_index type, Form* form);
void keepPrepared(std::type_index type, Form* form);
Form* takePrepared(std::type_index type);
Form* preparedForm(std::type_index type);
} // namespace detail

// A top-level window of the program, with the toolkit's life cycle: one global instance per form
// class, created and loaded on first use (form<T>()), unloaded on request, loaded anew on next use.
//
// Geometry is in twips, kept exactly as set; Left/Top/Width/Height are the outer window, which is
// borderless (skinned with pictures), so ScaleWidth/ScaleHeight, the client area, are the same.
// Moves and resizes made by the window system are read back into them.
//
// WindowState: 0 normal, 1 minimised, 2 maximised. Maximising also gives the window the screen's
// available geometry explicitly, since nothing else does without a window manager; Left, Top,
// Width and Height then read that geometry. While the window is minimised or maximised, setting
// them is refused (the toolkit refused it too); back at 0 the window takes its normal geometry.
//
// showModal(): application-modal display with a nested event loop; returns when the form is hidden
// or unloaded. Timers keep running under it and modal forms nest. Showing a form modally that is
// already visible is refused, as the toolkit refused it.
//
// unload(): raises Unload (formUnload; it may cancel). Unless cancelled the form is hidden, its
// events and timers stop, the global instance is forgotten at once (the next form<T>() creates and
// loads a new one) and the object is destroyed once no event handler is running any more, so code
// of the form that is still running (also beneath a modal loop) finishes safely. A modal display of
// the form ends. Closing the window from the window system unloads it. Under a WindowHandOver the
// window of an unloaded form stays on screen until the hand-over ends.
class Form : public QWidget, public EventSource {
    Q_OBJECT
public:
    explicit Form(const QString& name = QStringLiteral("Form"));
    ~Form() override;

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top);
    void move(double left, double top, double width, double height);
    double ScaleWidth() const;
    double ScaleHeight() const;

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    // Background picture, drawn at its own size from the top-left corner; an empty pixmap clears it.
    // Its fully transparent pixels are cut out of the window (rounded skin corners).
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    QPixmap Icon() const { return m_icon; }
    void setIcon(const QPixmap& icon);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

    bool Visible() const { return isVisible(); }
    int WindowState() const { return m_windowState; }
    void setWindowState(int state);

    void showModal();
    bool isShownModal() const { return m_modalLoop != nullptr; }
    void unload();

    // A dialog's fixed border: a title bar with a close box and no minimise or maximise button, and a
    // size that only the program changes; the window system is told that it cannot be resized.
    void setFixedBorder();
    bool FixedBorder() const { return m_fixedBorder; }

    // Keeps the window above all others (without changing its visibility or geometry).
    void setTopmost(bool on);
    bool Topmost() const { return m_topmost; }
    // Raises the window to the top of the window order and activates it.
    void bringToFront();
    void centreOnScreen();

    // Lets a left press on a drag strip move the window: the window system moves it when it can,
    // otherwise the window follows the mouse until the button goes up. Returns when the move has
    // ended; timers keep running meanwhile.
    void beginDrag();

    // The primary screen in twips.
    static double screenWidth();
    static double screenHeight();

    // Destroys every loaded (and every prepared) form at once without raising Unload, as the
    // toolkit's End did.
    static void endAll();

    void setVisible(bool visible) override;

protected:
    // Load: runs once per instance, right after form<T>() created it and made it the global one.
    virtual void formLoad() {}
    // Unload: setting cancel keeps the form loaded.
    virtual void formUnload(bool& cancel) {}
    // A close request from the window system (the title bar's close box, Alt+F4, a session
    // ending): unloads the form unless the form does otherwise. Runs as an event handler.
    virtual void closeRequested() { unload(); }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) final;

private:
    template <class T> friend T& form();
    void runLoad();
    void applyGeometry();
    void applyPictureMask();
    void muteAll();

    double m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
    int m_windowState = 0;
    bool m_topmost = false;
    bool m_fixedBorder = false;
    bool m_applying = false;      // our own geometry change, not the window system's
    bool m_changingFlags = false; // a flag change may hide the window for a moment
    bool m_unloading = false;
    QPixmap m_picture, m_icon;
    QColor m_backColor;
    QEventLoop* m_modalLoop = nullptr;
    QEventLoop* m_dragLoop = nullptr;
};

// One window of the program handed over to the next: while a WindowHandOver lives, a form that
// unloads keeps its window on screen (its events and timers stop as ever); when the outermost one
// ends, those windows are hidden, in the order their forms unloaded, after every window shown
// meanwhile. So the screen never shows a moment without a window of the program while the next
// form loads, and the forms still unload and load in the order the code gives.
class WindowHandOver {
public:
    WindowHandOver();
    ~WindowHandOver();
    WindowHandOver(const WindowHandOver&) = delete;
    WindowHandOver& operator=(const WindowHandOver&) = delete;
};

// The global instance of form class T, created and loaded (formLoad) when there is none. The
// instance is the global one before its load runs, so code in the load may use form<T>().
template <class T> T& form() {
    static_assert(std::is_base_of_v<Form, T>, "form<T>() needs a Form");
    if (Form* loaded = detail::loadedForm(typeid(T)))
        return static_cast<T&>(*loaded);
    Form* prepared = detail::takePrepared(typeid(T));
    T* created = prepared ? static_cast<T*>(prepared) : new T();
    detail::registerForm(typeid(T), created);
    created->runLoad();
    return *created;
}

// Creates the next instance of form class T ahead of its use, without loading it: a form with many
// controls is built while the program waits anyway. The next form<T>() takes it and runs its load;
// until then it is hidden, loads nothing and is no global instance. Returns the instance prepared
// (the one from an earlier call when there is one), or nullptr while T is loaded.
template <class T> T* prepare() {
    static_assert(std::is_base_of_v<Form, T>, "prepare<T>() needs a Form");
    if (detail::loadedForm(typeid(T)))
        return nullptr;
    if (Form* prepared = detail::preparedForm(typeid(T)))
        return static_cast<T*>(prepared);
    T* created = new T();
    detail::keepPrepared(typeid(T), created);
    return created;
}

// The instance prepare<T>() created, not yet taken by form<T>(); nullptr when there is none.
template <class T> T* preparedForm() {
    return static_cast<T*>(detail::preparedForm(typeid(T)));
}

template <class T> bool isPrepared() {
    return preparedForm<T>() != nullptr;
}

template <class T> bool isLoaded() {
    return detail::loadedForm(typeid(T)) != nullptr;
}

} // namespace forms
