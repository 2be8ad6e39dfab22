#pragma once

#include <QVariantMap>

#include "mvc/Facade.h"

namespace ui {
class ViewNavigator;
}

namespace room {

// What both room cores offer the launch shell: each entry point sends one life-cycle
// notification; only invoke carries a body.
class RoomApplicationFacade : public mvc::Facade {
public:
    // releaseOrder: the role's proxies and mediators that hold what a run opened, in the order
    // they are released.
    RoomApplicationFacade(QString key, QStringList releaseOrder);

    // Releases what the last run left open, quietly; nothing when no run left anything.
    void releaseRun();

    void invoke(const QVariantMap& params, ui::ViewNavigator* navigator);
    void activate();
    void activateTimeOut();
    void deactivate();
    void deactivateTimeOut();

private:
    QStringList releaseOrder_;
};

}  // namespace room
