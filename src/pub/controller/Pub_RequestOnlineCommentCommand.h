#pragma once

#include "mvc/Command.h"

// Sends the performer's typed online comment, cleaned of characters the room cannot carry and
// of NG words, in the online-comment colour.
class Pub_RequestOnlineCommentCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
