#pragma once

#include <QPointer>

#include "mvc/Mediator.h"
#include "platform/ui/ViewNavigator.h"
#include "room/model/ReleasableResource.h"


namespace room {

// Opens a room core's popups over the navigator's active view. It lives as long as its core,
// so a new run closes the popups the previous run left open.
class RoomDialogNavigatorMediator : public mvc::Mediator, public ReleasableResource {
    Q_OBJECT
public:
    RoomDialogNavigatorMediator(QString name, ui::ViewNavigator* navigator);

    ui::ViewNavigator* navigator() const { return navigator_; }
    void releaseQuietly() override;

private:
    QPointer<ui::ViewNavigator> navigator_;
};

}  // namespace room
