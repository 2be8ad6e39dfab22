/*
 * Maps a point near a widget's centre into window coordinates and clicks the child found there, so
 * a widget covering the target gets the tap.
 */
#include "WindowTaps.h"

#include <QTest>
#include <QWidget>

void WindowTaps::tapAt(QWidget* widget, const QPoint& offset) {
    if (!widget) return;
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, widget->rect().center() + offset);
    QWidget* hit = window->childAt(at);
    QWidget* target = hit ? hit : window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

QWidget* WindowTaps::shownNamed(QWidget* window, const QString& name) {
    for (QWidget* widget : window->findChildren<QWidget*>(name)) {
        // Several widgets may share a name; hidden ones are passed over.
        if (widget->isVisible()) return widget;
    }
    return nullptr;
}
