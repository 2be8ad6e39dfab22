/*
 * Attaches Qt's kinetic scrolling to the area's viewport, where presses arrive; null is ignored.
 */
#include "platform/ui/TouchDrag.h"

#include <QAbstractScrollArea>
#include <QScroller>

namespace ui {

void TouchDrag::enable(QAbstractScrollArea* area) {
    if (!area) return;
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
}

}  // namespace ui
