#pragma once

#include <memory>

#include "room/view/RoomVideoView.h"

namespace room {

// A room video box of one core that makes one kind of mediator: the four video views differ
// in nothing else.
template <class Facade, class Mediator>
class RoomVideoViewOf : public RoomVideoView {
public:
    explicit RoomVideoViewOf(QWidget* parent = nullptr)
        : RoomVideoView(
              Facade::getInstance(),
              [](RoomVideoView* view) { return std::make_shared<Mediator>(view); }, parent) {}
};

}  // namespace room
