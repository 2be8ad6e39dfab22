/*
 * Sets up a push button with its picture and mediator factory, then lays the start-wait caption on
 * it. Reactions to a click are left to the mediator.
 */
#include "pub/view/component/Pub_StartWaitButton.h"

#include "pub/view/Pub_Style.h"
#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_StartWaitButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_StartWaitButton::Pub_StartWaitButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("btn_start_wait"), [](QWidget* button) {
        return std::make_shared<Pub_StartWaitButtonMediator>(static_cast<Pub_StartWaitButton*>(button));
    });
    room::RoomButtons::addCaption(this, Pub_Style::START_WAIT_CAPTION);
}
