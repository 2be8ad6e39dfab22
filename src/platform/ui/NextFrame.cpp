/*
 * Queues the function as a zero-delay timer tied to context.
 */
#include "platform/ui/NextFrame.h"

#include <QTimer>

namespace ui {

void NextFrame::call(QObject* context, std::function<void()> fn) {
    QTimer::singleShot(0, context, std::move(fn));
}

}  // namespace ui
