#include "room/view/mediator/RoomEndViewMediator.h"

#include "room/RoomLaunchState.h"
#include "room/view/RoomEndView.h"

namespace room {

RoomEndViewMediator::RoomEndViewMediator(QString name, RoomEndView* view, QString viewExit)
    : ViewMediator(std::move(name), view), viewExit_(std::move(viewExit)) {
    connect(view, &RoomEndView::exitClick, this, [this] { sendNotification(viewExit_); });
}

void RoomEndViewMediator::onRegister() { RoomLaunchState::reset(); }

}  // namespace room
