/*
 * Fills the shared icon bar with the audience's four buttons and attaches its mediator.
 */
#include "aud/view/component/Aud_IconMenuGroup.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_CloseChatButton.h"
#include "aud/view/component/Aud_TextChatButton.h"
#include "aud/view/component/subview/Aud_CameraSettingButton.h"
#include "aud/view/component/subview/Aud_MicButton.h"
#include "aud/view/mediator/Aud_IconMenuGroupMediator.h"

// The buttons are created without a parent and handed to the base to be placed. Designated
// initialisers must follow the order in which the fields are declared, so a new button cannot go
// just anywhere in the list.
Aud_IconMenuGroup::Aud_IconMenuGroup(QWidget* parent)
    : IconMenuGroup(
          Aud_ViewRole::get(),
          [](RoomGroup* group) { return std::make_shared<Aud_IconMenuGroupMediator>(static_cast<Aud_IconMenuGroup*>(group)); },
          {.camera = new Aud_CameraSettingButton(),
           .textChat = new Aud_TextChatButton(),
           .mic = new Aud_MicButton(),
           .close = new Aud_CloseChatButton()},
          parent) {
    setObjectName(QStringLiteral("Aud_IconMenuGroup"));
}
