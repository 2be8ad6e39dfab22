#pragma once

#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace room {

// A room view that registers its own mediator with its core when it initializes.
class RoomScreenView : public ui::View {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomScreenView*)>;

    RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void initialize() override;

private:
    mvc::Facade* core_;
    MediatorFactory makeMediator_;
};

}  // namespace room
