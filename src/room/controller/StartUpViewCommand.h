#pragma once

#include <memory>

#include "mvc/Command.h"
#include "mvc/Facade.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"
#include "platform/ui/ViewNavigator.h"

namespace room {

// View start-up: the navigator mediators (refused, and so kept, after the first run), then
// the room screen with a 100 ms cross-fade, then automatic orientation.
template <class Role>
class StartUpViewCommand : public mvc::SimpleCommand {
public:
    static constexpr int ROOM_SCREEN_FADE_MS = 100;

    void execute(const mvc::Notification& notification) override {
        auto* navigator =
            notification.value(QStringLiteral("navigator")).template value<ui::ViewNavigator*>();
        facade()->registerMediator(
            std::make_shared<typename Role::ViewNavigatorMediator>(navigator));
        facade()->registerMediator(
            std::make_shared<typename Role::DialogNavigatorMediator>(navigator));
        if (navigator) {
            navigator->pushView(new typename Role::ChatView(), {}, ROOM_SCREEN_FADE_MS);
        }
        if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) {
            rt->setAutoOrients(true);
        }
    }
};

}  // namespace room
