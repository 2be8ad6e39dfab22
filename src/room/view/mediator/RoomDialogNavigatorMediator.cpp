#include "room/view/mediator/RoomDialogNavigatorMediator.h"

#include "platform/ui/ViewNavigator.h"

namespace room {

RoomDialogNavigatorMediator::RoomDialogNavigatorMediator(QString name,
                                                         ui::ViewNavigator* navigator)
    : Mediator(std::move(name), navigator), navigator_(navigator) {}

void RoomDialogNavigatorMediator::releaseQuietly() {}

}  // namespace room
