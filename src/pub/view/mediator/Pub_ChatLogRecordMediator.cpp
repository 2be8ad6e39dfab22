/*
 * Gives the shared history mediator this view and the role from Pub_ViewRole.
 */
#include "pub/view/mediator/Pub_ChatLogRecordMediator.h"

#include "pub/view/Pub_ViewRole.h"
#include "pub/view/component/Pub_ChatLogRecord.h"

Pub_ChatLogRecordMediator::Pub_ChatLogRecordMediator(Pub_ChatLogRecord* view)
    : ChatLogRecordMediator(NAME, view, Pub_ViewRole::get()) {}
