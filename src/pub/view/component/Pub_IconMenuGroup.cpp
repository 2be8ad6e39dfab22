/*
 * Builds the icon bar by giving the room base one publisher button for each named slot. The
 * buttons are created without a parent and handed over to the base, and the slot names must keep
 * the order in which the base's struct declares them.
 */
#include "pub/view/component/Pub_IconMenuGroup.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_CloseChatButton.h"
#include "pub/view/component/Pub_TextChatButton.h"
#include "pub/view/component/subview/Pub_CameraSettingButton.h"
#include "pub/view/component/subview/Pub_MicButton.h"
#include "pub/view/mediator/Pub_IconMenuGroupMediator.h"

Pub_IconMenuGroup::Pub_IconMenuGroup(QWidget* parent)
    : IconMenuGroup(
          Pub_ViewRole::get(),
          [](RoomGroup* group) { return std::make_shared<Pub_IconMenuGroupMediator>(static_cast<Pub_IconMenuGroup*>(group)); },
          {.camera = new Pub_CameraSettingButton(),
           .textChat = new Pub_TextChatButton(),
           .mic = new Pub_MicButton(),
           .close = new Pub_CloseChatButton()},
          parent) {
    setObjectName(QStringLiteral("Pub_IconMenuGroup"));
}
