/*
 * Delivers invocations to listeners and keeps the screen's orientation and the stage's shape in
 * step. raiseInvoke() stores what dispatch() could not deliver, and onInvoke() replays it once a
 * listener joins. A device turn passes through setScreenOrientation(), which may call the
 * subclass's turnStage().
 */
#include "platform/runtime/Runtime.h"

namespace runtime {

void Runtime::onInvoke(QObject* context, InvokeHandler handler) {
    listeners_.push_back({context, std::move(handler)});
    std::vector<Invocation> kept;
    // Emptying kept_ first lets raiseInvoke() put an undelivered invocation back without changing
    // the list being looped over.
    kept.swap(kept_);
    for (const Invocation& invocation : kept) {
        raiseInvoke(invocation);
    }
}

QString Runtime::version() const {
    return QStringLiteral(PELIVO_VERSION);
}

StageOrientation Runtime::orientationOf(const QSize& size) {
    // A square stage counts as portrait: 480x480 fails the strict comparison.
    return size.width() > size.height() ? StageOrientation::Landscape : StageOrientation::Portrait;
}

bool Runtime::isLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::RotatedLeft ||
           orientation == ScreenOrientation::RotatedRight;
}

// The orientation changes first, so listeners to the resize read the new one.
void Runtime::setScreenOrientation(ScreenOrientation orientation) {
    const ScreenOrientation before = screenOrientation_;
    if (orientation == before) {
        return;
    }
    screenOrientation_ = orientation;
    emit orientationChanged(before, orientation);
    // A 480x800 stage is portrait, so RotatedLeft turns it, while UpsideDown leaves it alone.
    if (orientation != ScreenOrientation::Unknown && !stageMatches(orientation)) {
        turnStage();
    }
}

bool Runtime::stageMatches(ScreenOrientation orientation) const {
    const QSize size = stageSize();
    // An invalid size counts as matching, so a stage without a size is not turned.
    return !size.isValid() ||
           isLandscape(orientation) == (orientationOf(size) == StageOrientation::Landscape);
}

void Runtime::deviceTurned(ScreenOrientation orientation) {
    if (autoOrients_) {
        setScreenOrientation(orientation);
    }
}

void Runtime::raiseInvoke(const Invocation& invocation) {
    if (!dispatch(invocation)) {
        kept_.push_back(invocation);
    }
}

// Handlers may subscribe or drop their context while running, so iterate over a snapshot.
bool Runtime::dispatch(const Invocation& invocation) {
    std::erase_if(listeners_, [](const Listener& l) { return l.context.isNull(); });
    const std::vector<Listener> snapshot = listeners_;
    bool delivered = false;
    for (const Listener& listener : snapshot) {
        // An earlier handler in this round may have destroyed the context after the purge above.
        if (listener.context) {
            listener.handler(invocation);
            delivered = true;
        }
    }
    return delivered;
}

}  // namespace runtime
