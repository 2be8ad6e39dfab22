#pragma once

#include <functional>
#include <memory>

#include "component/CustomVideo.h"

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace room {

// A video box of a room screen that registers its own mediator with its core when it
// initializes, right after the box has made its surface, so an attach that comes at once is
// shown.
class RoomVideoView : public component::CustomVideo {
    Q_OBJECT
public:
    static inline const QString CREATE_COMPLETE = QStringLiteral("createComplete");
    static inline const QString REMOVE_FROM_NAVIGATOR = QStringLiteral("removeFromNavigator");

    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomVideoView*)>;

    RoomVideoView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void initialize() override;

private:
    mvc::Facade* core_;
    MediatorFactory initializer_;
};

}  // namespace room
