#pragma once

#include "room/view/mediator/ChatCommentMediator.h"

namespace room {

class ChatLogPopupArea;

// The balloon area's mediator: a balloon for every comment; the area shows on the role's
// moves into a chat and while the text-chat toggle is off.
class ChatLogPopupAreaMediator : public ChatCommentMediator {
    Q_OBJECT
public:
    ChatLogPopupAreaMediator(QString name, ChatLogPopupArea* view, const RoomViewRole& role);

protected:
    void addLine(const QVariantMap& line) override;
    void handleOther(const mvc::Notification& notification) override;

private:
    ChatLogPopupArea* area() const;
};

}  // namespace room
