/*
 * Sets up an image button with the setting picture and connects it to its own mediator; the
 * picture name is looked up through the audience's role.
 */
#include "aud/view/component/Aud_VideoSettingButton.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_VideoSettingButtonMediator.h"
#include "room/view/RoomButtons.h"

Aud_VideoSettingButton::Aud_VideoSettingButton(QWidget* parent) : Aud_ImageButton(parent) {
    room::RoomButtons::setUp(this, Aud_ViewRole::get(), QStringLiteral("icon_setting"), [](QWidget* button) {
        return std::make_shared<Aud_VideoSettingButtonMediator>(static_cast<Aud_VideoSettingButton*>(button));
    });
}
