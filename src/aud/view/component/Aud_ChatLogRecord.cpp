/*
 * Binds the shared chat history to the audience's role; the mediator is made through a factory
 * that receives the history as its own type.
 */
#include "aud/view/component/Aud_ChatLogRecord.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/mediator/Aud_ChatLogRecordMediator.h"

Aud_ChatLogRecord::Aud_ChatLogRecord(QWidget* parent)
    : ChatLogRecord(Aud_ViewRole::get(),
                 [](RoomGroup* group) {
                     return std::make_shared<Aud_ChatLogRecordMediator>(static_cast<Aud_ChatLogRecord*>(group));
                 },
                 parent) {
    setObjectName(QStringLiteral("Aud_ChatLogRecord"));
}
