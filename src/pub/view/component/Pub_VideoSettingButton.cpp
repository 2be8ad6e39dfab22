/*
 * Sets up a push button with the icon_setting picture and a factory that builds its mediator from
 * the button, cast back without a check.
 */
#include "pub/view/component/Pub_VideoSettingButton.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_VideoSettingButtonMediator.h"
#include "room/view/RoomButtons.h"

Pub_VideoSettingButton::Pub_VideoSettingButton(QWidget* parent) : Pub_ImageButton(parent) {
    room::RoomButtons::setUp(this, Pub_ViewRole::get(), QStringLiteral("icon_setting"), [](QWidget* button) {
        return std::make_shared<Pub_VideoSettingButtonMediator>(static_cast<Pub_VideoSettingButton*>(button));
    });
}
