/*
 * Links the text-chat toggle with the rest of the room in both directions. A click goes out as a
 * notification with the toggle's state, and the notifications listed by the role come in to enable
 * it.
 */
#include "room/view/mediator/TextChatButtonMediator.h"

#include "room/constant/RoomAppConst.h"
#include "room/view/kit/ImageToggleButton.h"

namespace room {

// The role is kept by reference, not copied, so it must outlive this mediator.
TextChatButtonMediator::TextChatButtonMediator(QString name, ImageToggleButton* toggle,
                                               const RoomViewRole& role)
    : RoomGroupMediator(std::move(name), toggle), role_(role) {
    connect(toggle, &ImageToggleButton::clicked, this, &TextChatButtonMediator::onClick);
}

ImageToggleButton* TextChatButtonMediator::toggle() const {
    return qobject_cast<ImageToggleButton*>(widget());
}

QStringList TextChatButtonMediator::listNotificationInterests() const {
    return role_.chatDisplayModes;
}

// The name needs no check, since the role's display modes are the only interests and they all have
// the same effect.
void TextChatButtonMediator::handleNotification(const mvc::Notification&) {
    if (ImageToggleButton* button = toggle()) {
        button->setEnabled(true);
    }
}

void TextChatButtonMediator::onClick() {
    if (ImageToggleButton* button = toggle()) {
        sendNotification(RoomAppConst::VIEW_CLICK_CHAT_RECORD,
                         {{QStringLiteral("is_on"), button->isSelected()}});
    }
}

}  // namespace room
