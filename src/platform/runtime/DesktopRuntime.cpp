/*
 * Translates the events of one stage window into runtime signals. An event filter on the window
 * feeds visibility changes to updateActive(), sizes to onStageResized() and the back keys to
 * pressBack(). lastSize_ and active_ hold what was last seen, so repeated events with the same
 * state emit nothing. A resize to the other shape either turns the device or is undone, depending
 * on autoOrients().
 */
#include "platform/runtime/DesktopRuntime.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

#include "platform/runtime/Settings.h"

namespace runtime {

DesktopRuntime::DesktopRuntime(QObject* parent) : Runtime(parent) {}

void DesktopRuntime::setStage(QWidget* stage) {
    // The old window loses the filter before the new one gets it, so a replaced stage no longer
    // drives the runtime.
    if (stage_) {
        stage_->removeEventFilter(this);
    }
    stage_ = stage;
    lastSize_ = stage ? stage->size() : QSize();
    if (stage) {
        stage->installEventFilter(this);
    }
}

void DesktopRuntime::quit() {
    QCoreApplication::exit(0);
}

void DesktopRuntime::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

int DesktopRuntime::dpi() const {
    return Settings::dpi();
}

QSize DesktopRuntime::stageSize() const {
    return stage_ ? stage_->size() : QSize();
}

bool DesktopRuntime::eventFilter(QObject* watched, QEvent* event) {
    if (watched != stage_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            updateActive();
            break;
        case QEvent::Resize:
            onStageResized(static_cast<QResizeEvent*>(event)->size());
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Back || key == Qt::Key_Escape) {
                pressBack();
                // The key is swallowed here and does not reach the window; the other events
                // handled above pass through to it.
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}

void DesktopRuntime::onStageResized(QSize size) {
    const QSize before = lastSize_;
    // Stored before anything is emitted, so a resize made by a listener compares against this size
    // and not an older one.
    lastSize_ = size;
    if (!before.isValid() || before == size) {
        return;
    }
    if (!stageMatches(screenOrientation())) {
        if (autoOrients()) {
            deviceTurned(orientationOf(size) == StageOrientation::Landscape
                             ? ScreenOrientation::RotatedLeft
                             : ScreenOrientation::Default);
        } else {
            // Turned back once the window manager has finished this resize.
            QTimer::singleShot(0, this, [this] {
                // Checked again because the stage may have gone or changed shape since the call
                // was queued. A 900x600 window becomes 600x900, and that resize comes back through
                // the filter.
                if (stage_ && !stageMatches(screenOrientation())) turnStage();
            });
        }
    }
    emit stageResized(before, size);
}

void DesktopRuntime::turnStage() {
    if (stage_) {
        stage_->resize(stage_->height(), stage_->width());
    }
}

// Only changes are reported: the app starts in the foreground.
void DesktopRuntime::updateActive() {
    const bool active = stage_->isVisible() && !stage_->isMinimized();
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active) {
        emit activated();
    } else {
        emit deactivated();
    }
}

// Unhandled, the back key sends the app to the background as on a phone.
void DesktopRuntime::pressBack() {
    BackKeyEvent event;
    emit backKeyPressed(&event);
    if (!event.isCancelled()) {
        stage_->showMinimized();
    }
}

}  // namespace runtime
