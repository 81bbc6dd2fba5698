#pragma once

#include "forms/Dispatch.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace forms {

// A control array: controls of one name addressed by index. at(i) and operator[] give nullptr for an
// index that is not loaded, which the code treats as "absent" and goes on.
//
// Indexes are 0 or more. create(i, container) makes a designed element (the ones a form has from the start; they cannot
// be unloaded). load(i) makes a new element like the toolkit's Load: in the same container as the
// element with the lowest index, taking over its size and place, font, colours, pointer and the
// kind's own properties, but hidden; it fails (nullptr) when i is loaded already or no element
// exists. unload(i) hides a loaded element, forgets it at once and destroys it once no handler
// runs any more; designed elements stay.
//
// Handlers of the array receive the element's index first; they may be set before or after the
// elements exist. Each element's events are logged under "Name(i)".
template <class T> class ControlArray {
public:
    explicit ControlArray(const QString& name) : m_name(name) {}
    ~ControlArray() {
        // The elements may outlive the array for a moment (they belong to their container).
        for (auto& [index, element] : m_elements)
            if (element)
                unwire(element);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    QString Name() const { return m_name; }

    T& create(int index, QWidget* container) {
        if (T* existing = at(index))
            return *existing;
        T* element = new T(container, m_name, index);
        m_elements[index] = element;
        m_designed.insert(index);
        wire(element, index);
        return *element;
    }

    T* load(int index) {
        if (index < 0 || at(index))
            return nullptr;
        T* model = lowest();
        if (!model)
            return nullptr;
        T* element = new T(model->parentWidget(), m_name, index);
        element->copyFrom(*model);
        m_elements[index] = element;
        wire(element, index);
        return element;
    }

    bool unload(int index) {
        T* element = at(index);
        if (!element || m_designed.count(index))
            return false;
        m_elements.erase(index);
        unwire(element);
        element->setMuted(true);
        element->hide();
        disposeLater(element);
        return true;
    }

    T* at(int index) const {
        const auto it = m_elements.find(index);
        return it == m_elements.end() ? nullptr : it->second.data();
    }
    T* operator[](int index) const { return at(index); }

    int count() const {
        int alive = 0;
        for (const auto& [index, element] : m_elements)
            alive += element ? 1 : 0;
        return alive;
    }
    std::vector<int> indices() const {
        std::vector<int> loaded;
        for (const auto& [index, element] : m_elements)
            if (element)
                loaded.push_back(index);
        return loaded;
    }
    int lBound() const {
        const auto loaded = indices();
        return loaded.empty() ? -1 : loaded.front();
    }
    int uBound() const {
        const auto loaded = indices();
        return loaded.empty() ? -1 : loaded.back();
    }

    std::function<void(int index, int button, int shift, double x, double y)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void(int index)> onClick, onDblClick, onChange, onGotFocus, onLostFocus;
    std::function<void(int index, int&keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int index, int& keyAscii)> onKeyPress;

private:
    T* lowest() const {
        for (const auto& [index, element] : m_elements)
            if (element)
                return element.data();
        return nullptr;
    }

    // Each event of the element calls the array's handler of the moment with the index.
    template <class... Args>
    static auto forward(std::function<void(int, Args...)> ControlArray::*handler, ControlArray* array, int index) {
        return [array, handler, index](Args... args) {
            const auto call = array->*handler;
            if (call)
                call(index, std::forward<Args>(args)...);
        };
    }

    void wire(T* element, int index) {
        element->onMouseDown = forward(&ControlArray::onMouseDown, this, index);
        element->onMouseMove = forward(&ControlArray::onMouseMove, this, index);
        element->onMouseUp = forward(&ControlArray::onMouseUp, this, index);
        element->onClick = forward(&ControlArray::onClick, this, index);
        element->onDblClick = forward(&ControlArray::onDblClick, this, index);
        element->onChange = forward(&ControlArray::onChange, this, index);
        element->onGotFocus = forward(&ControlArray::onGotFocus, this, index);
        element->onLostFocus = forward(&ControlArray::onLostFocus, this, index);
        element->onKeyDown = forward(&ControlArray::onKeyDown, this, index);
        element->onKeyUp = forward(&ControlArray::onKeyUp, this, index);
        element->onKeyPress = forward(&ControlArray::onKeyPress, this, index);
    }

    static void unwire(T* element) {
        element->onMouseDown = nullptr;
        element->onMouseMove = nullptr;
        element->onMouseUp = nullptr;
        element->onClick = nullptr;
        element->onDblClick = nullptr;
        element->onChange = nullptr;
        element->onGotFocus = nullptr;
        element->onLostFocus = nullptr;
        element->onKeyDown = nullptr;
        element->onKeyUp = nullptr;
        element->onKeyPress = nullptr;
    }

    QString m_name;
    std::map<int, QPointer<T>> m_elements;
    std::set<int> m_designed;
};

} // namespace forms
