/*
 * Declares a gateway without data members, whose overrides reach the cores through static helpers.
 */
#pragma once

#include "shell/CoreGateway.h"

namespace room {
// A declaration is enough for the pointers below.
class RoomApplicationFacade;
}

namespace shell {

// The real cores: the one-to-one ApplicationFacade and the two room facades.
class FacadeCoreGateway : public CoreGateway {
public:
    void invokeApp(ui::ViewNavigator* navigator) override;
    void closeAppProcess() override;
    void releaseRoomRuns() override;
    void invokeRoom(Core core, const QVariantMap& params, ui::ViewNavigator* navigator) override;
    void forward(Core core, LifeEvent event, ui::ViewNavigator* navigator) override;

private:
    // Null for Core::App. Despite this function's name, room:: still means the namespace, because
    // lookup before :: ignores functions.
    static room::RoomApplicationFacade* room(Core core);
    static void forwardToApp(LifeEvent event);
    static void forwardToRoom(room::RoomApplicationFacade* facade, LifeEvent event);
};

}  // namespace shell
