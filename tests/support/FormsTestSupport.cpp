#include "FormsTestSupport.h"

#include "forms/EventLog.h"
#include "forms/Form.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace testsupport {

EventLogScope::EventLogScope() {
    forms::EventLog::clear();
    forms::EventLog::enable(true);
}

EventLogScope::~EventLogScope() {
    forms::EventLog::enable(false);
    forms::EventLog::clear();
}

QString logDifference(const QStringList& actual, const QStringList& expected) {
    const qsizetype common = std::min(actual.size(), expected.size());
    qsizetype first = 0;
    while (first < common && actual[first] == expected[first])
        ++first;
    if (first == common && actual.size() == expected.size())
        return {};
    QString text = QStringLiteral("event logs differ at entry %1: got \"%2\", expected \"%3\"\n")
                       .arg(first)
                       .arg(first < actual.size() ? actual[first] : QStringLiteral("(end)"))
                       .arg(first < expected.size() ? expected[first] : QStringLiteral("(end)"));
    text += QStringLiteral("  got:      ") + actual.join(QStringLiteral(" | ")) + u'\n';
    text += QStringLiteral("  expected: ") + expected.join(QStringLiteral(" | "));
    return text;
}

QStringList withoutMoves(const QStringList& entries) {
    QStringList kept;
    for (const QString& entry : entries)
        if (!entry.contains(QStringLiteral(".MouseMove")))
            kept.append(entry);
    return kept;
}

void whenIdle(std::function<void()> action) {
    QTimer::singleShot(0, qApp, std::move(action));
}

QPoint inWindow(const QWidget* widget, QPoint at) {
    const QPoint local = at == QPoint(-1, -1) ? widget->rect().center() : at;
    return widget->mapTo(widget->window(), local);
}

void disposeForms() {
    forms::Form::endAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace testsupport
