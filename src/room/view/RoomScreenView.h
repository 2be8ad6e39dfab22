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

// A room view that registers its own mediator with its core when it initializes.
class RoomScreenView : public ui::View {
    Q_OBJECT
public:
    using MediatorFactory = std::function<std::shared_ptr<mvc::Mediator>(RoomScreenView*)>;

    RoomScreenView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

    void initialize() override;

protected:
    // A video box of this screen: it initializes before the screen's own mediator registers,
    // so it hears the session from its first notification, and it leaves the stage with the
    // screen. It is named and stays hidden until its mediator shows it. The room widgets with
    // a life of their own (groups, bars, buttons) are found and initialized the same way.
    void hold(component::CustomVideo* video, const QString& name);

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
