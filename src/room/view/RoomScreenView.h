#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace component {
class CustomVideo;
}
namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace room {

class RoomGroup;

// A room view that registers its own mediator with its core when it initializes.
class RoomScreenView : public ui::View {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomScreenView*)>;

    RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void initialize() override;

protected:
    // A widget of this screen that makes its own mediator: it initializes before the screen's
    // own mediator registers, so it hears the session from its first notification, and it
    // leaves the stage with the screen. A video box is named and stays hidden until its
    // mediator shows it.
    void hold(component::CustomVideo* video, const QString& name);
    void hold(RoomGroup* group);

private:
    struct Held {
        std::function<void()> initialize;
        std::function<void()> leaveStage;
    };
    void leaveHeld();

    mvc::Facade* core_;
    MediatorFactory makeMediator_;
    std::vector<Held> held_;
};

}  // namespace room
