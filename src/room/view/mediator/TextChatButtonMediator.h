#pragma once

#include "room/view/RoomViewRole.h"
#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

class ImageToggleButton;

// The text-chat toggle's mediator: each click reports the toggle's new state (the kit flips it
// before the click), which the two chat displays follow; the role's moves into a chat make the
// toggle usable.
class TextChatButtonMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    TextChatButtonMediator(QString name, ImageToggleButton* toggle, const RoomViewRole& role);

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    void onClick();
    ImageToggleButton* toggle() const;

    const RoomViewRole& role_;
};

}  // namespace room
