/*
 * Binds the viewer's chat history to the shared mediator under the viewer role.
 */
#include "aud/view/mediator/Aud_ChatLogRecordMediator.h"

#include "aud/view/Aud_ViewRole.h"
#include "aud/view/component/Aud_ChatLogRecord.h"

Aud_ChatLogRecordMediator::Aud_ChatLogRecordMediator(Aud_ChatLogRecord* view)
    : ChatLogRecordMediator(NAME, view, Aud_ViewRole::get()) {}
