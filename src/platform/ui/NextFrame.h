#pragma once

#include <QObject>
#include <functional>

namespace ui {

// A call deferred to the next frame: it runs once the event loop has finished the current
// round of events (layout and painting included), and not at all when context is gone by then.
class NextFrame {
public:
    static void call(QObject* context, std::function<void()> fn);
};

}  // namespace ui
