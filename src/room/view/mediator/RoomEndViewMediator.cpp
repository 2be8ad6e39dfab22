/*
 * Turns the end screen's two clicks into the notifications given by the caller and, once the
 * screen is complete, shows its exit button and resets the launch state.
 */
#include "room/view/mediator/RoomEndViewMediator.h"

#include "room/RoomLaunchState.h"
#include "room/view/RoomEndView.h"

namespace room {

RoomEndViewMediator::RoomEndViewMediator(QString name, RoomEndView* view, QString viewExit,
                                         QString labelAction)
    : ViewMediator(std::move(name), view),
      viewExit_(std::move(viewExit)),
      labelAction_(std::move(labelAction)) {
    connect(view, &RoomEndView::exitClick, this, [this] { sendNotification(viewExit_); });
    connect(view, &RoomEndView::labelClick, this, [this] { sendNotification(labelAction_); });
    // The view sends this signal itself, so the captured pointer is valid whenever the lambda
    // runs.
    connect(view, &RoomEndView::createComplete, this, [view] {
        view->showExitButton();
        RoomLaunchState::reset();
    });
}

}  // namespace room
