/*
 * Sets up the performer's chat history on the room base, with a factory that makes the mediator
 * for the record it is given.
 */
#include "pub/view/component/Pub_ChatLogRecord.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/mediator/Pub_ChatLogRecordMediator.h"

Pub_ChatLogRecord::Pub_ChatLogRecord(QWidget* parent)
    : ChatLogRecord(Pub_ViewRole::get(),
                 [](RoomGroup* group) {
                     return std::make_shared<Pub_ChatLogRecordMediator>(static_cast<Pub_ChatLogRecord*>(group));
                 },
                 parent) {
    setObjectName(QStringLiteral("Pub_ChatLogRecord"));
}
