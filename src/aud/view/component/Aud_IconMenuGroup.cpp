#include "aud/view/component/Aud_IconMenuGroup.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_CloseChatButton.h"
#include "aud/view/component/Aud_TextChatButton.h"
#include "aud/view/mediator/Aud_IconMenuGroupMediator.h"
#include "room/view/RoomWidgets.h"

Aud_IconMenuGroup::Aud_IconMenuGroup(QWidget* parent)
    : IconMenuGroup(
          Aud_ViewRole::get(),
          [](RoomGroup* group) { return std::make_shared<Aud_IconMenuGroupMediator>(static_cast<Aud_IconMenuGroup*>(group)); },
          {.camera = room::RoomWidgets::placeholder(QStringLiteral("Aud_CameraSettingButton"), nullptr),
           .textChat = new Aud_TextChatButton(),
           .mic = room::RoomWidgets::placeholder(QStringLiteral("Aud_MicButton"), nullptr),
           .close = new Aud_CloseChatButton()},
          parent) {
    setObjectName(QStringLiteral("Aud_IconMenuGroup"));
}
