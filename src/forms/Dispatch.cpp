/*
 * Counts the nesting of running handlers in gDepth and parks objects given to disposeLater in a
 * list while that count is above zero; the end of the outermost scope hands the still living ones
 * to deleteLater.
 */
#include "forms/Dispatch.h"

#include <QList>
#include <QPointer>

namespace forms {

namespace {
int gDepth = 0;
QList<QPointer<QObject>>& graveyard() {
    static QList<QPointer<QObject>> objects;
    return objects;
}
} // namespace

DispatchScope::DispatchScope() {
    ++gDepth;
}

DispatchScope::~DispatchScope() {
    if (--gDepth > 0)
        return;
    const auto objects = std::exchange(graveyard(), {});
    for (const auto& object : objects)
        if (object)
            object->deleteLater();
}

int DispatchScope::depth() {
    return gDepth;
}

void disposeLater(QObject* object) {
    if (!object)
        return;
    if (gDepth == 0)
        object->deleteLater();
    else
        graveyard().append(object);
}

} // namespace forms
