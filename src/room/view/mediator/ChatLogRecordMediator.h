#pragma once

#include <QList>

#include "room/view/mediator/ChatCommentMediator.h"

namespace room {

class ChatLogRecord;

// The chat history's mediator: owns the history list, adds every comment's line to it and
// shows the history while the text-chat toggle is on.
class ChatLogRecordMediator : public ChatCommentMediator {
    Q_OBJECT
public:
    ChatLogRecordMediator(QString name, ChatLogRecord* view, const RoomViewRole& role);

    const QList<QVariantMap>& log() const { return log_; }

protected:
    void addLine(const QVariantMap& line) override;
    void handleOther(const mvc::Notification& notification) override;
    void groupCreated() override;

private:
    ChatLogRecord* record() const;

    QList<QVariantMap> log_;
};

}  // namespace room
