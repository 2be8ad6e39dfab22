#pragma once

#include <QVariantMap>

namespace ui {
class ViewNavigator;
}

namespace shell {

// The calls the launch shell makes on the three cores, behind one seam.
class CoreGateway {
public:
    enum class Core { App, Pub, Aud };
    enum class LifeEvent { Activate, ActivateTimeOut, Deactivate, DeactivateTimeOut };

    virtual ~CoreGateway() = default;

    virtual void invokeApp(ui::ViewNavigator* navigator) = 0;
    virtual void closeAppProcess() = 0;
    // Quietly releases what the last run of each room core left open (connection, streams,
    // shared object, keep-alive), whichever role the coming launch starts.
    virtual void releaseRoomRuns() = 0;
    // core is Pub or Aud.
    virtual void invokeRoom(Core core, const QVariantMap& params, ui::ViewNavigator* navigator) = 0;
    virtual void forward(Core core, LifeEvent event, ui::ViewNavigator* navigator) = 0;
};

}  // namespace shell
