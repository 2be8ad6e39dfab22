/*
 * Runs a room screen's life from initialize() to its removal from the navigator. Callbacks for the
 * held video boxes go into one list, which initialize() and leaveHeld() walk in the order of the
 * hold() calls. A box therefore has to be held before initialize() to be initialized with the
 * screen.
 */
#include "room/view/RoomScreenView.h"

#include <QPointer>

#include "component/CustomVideo.h"
#include "mvc/Facade.h"
#include "room/view/RoomWidgetLife.h"

namespace room {

namespace {

// Runs call on the widget while it exists.
template <class Widget>
std::function<void()> whileAlive(Widget* widget, void (Widget::*call)()) {
    // The guarded pointer turns null when the widget is deleted, so a callback left in held_ then
    // does nothing.
    return [target = QPointer<Widget>(widget), call] {
        if (target) (target->*call)();
    };
}

}  // namespace

RoomScreenView::RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : View(parent), core_(core), makeMediator_(std::move(makeMediator)) {
    // The widgets' mediators go with the screen, before a new run's screen comes in.
    connect(this, &View::removeFromNavigator, this, &RoomScreenView::leaveHeld);
}

void RoomScreenView::hold(component::CustomVideo* video, const QString& name) {
    video->setObjectName(name);
    video->hide();
    held_.push_back({whileAlive(video, &component::CustomVideo::initialize),
                     whileAlive(video, &component::CustomVideo::leaveStage)});
}

void RoomScreenView::initialize() {
    for (const Held& widget : held_) widget.initialize();
    RoomWidgetLife::initializeTree(this);
    // Without a core or a factory the screen still initializes, just with no mediator.
    if (core_ && makeMediator_) {
        core_->registerMediator(makeMediator_(this));
    }
}

void RoomScreenView::leaveHeld() {
    for (const Held& widget : held_) widget.leaveStage();
    RoomWidgetLife::leaveTree(this);
}

}  // namespace room
