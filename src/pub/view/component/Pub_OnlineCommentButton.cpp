/*
 * Sets up the button for the online-comment popup; the room's helper gets the picture name and a
 * factory that binds the button to its mediator.
 */
#include "pub/view/component/Pub_OnlineCommentButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_OnlineCommentButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_OnlineCommentButton::Pub_OnlineCommentButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("btn_online_comment"), [](QWidget* button) {
        return std::make_shared<Pub_OnlineCommentButtonMediator>(static_cast<Pub_OnlineCommentButton*>(button));
    });
}
