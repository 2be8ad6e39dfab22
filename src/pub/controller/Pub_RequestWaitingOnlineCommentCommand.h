#pragma once

#include "mvc/Command.h"

// Announces a rendezvous wait in the room with the fixed waiting comment; a plain wait says
// nothing.
class Pub_RequestWaitingOnlineCommentCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
