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
    using mvc::Facade::Facade;

    void invoke(const QVariantMap& params, ui::ViewNavigator* navigator);
    void activate();
    void activateTimeOut();
    void deactivate();
    void deactivateTimeOut();
};

}  // namespace room
