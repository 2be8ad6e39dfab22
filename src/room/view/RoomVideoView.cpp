/*
 * Makes the video surface and registers the box's mediator once.
 */
#include "room/view/RoomVideoView.h"

#include "mvc/Facade.h"

namespace room {

RoomVideoView::RoomVideoView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent)
    : CustomVideo(parent), core_(core), initializer_(std::move(makeMediator)) {}

void RoomVideoView::initialize() {
    // A second call would register another mediator; an existing surface shows that the first has
    // run.
    if (vid()) return;
    CustomVideo::initialize();
    if (core_ && initializer_) core_->registerMediator(initializer_(this));
}

}  // namespace room
