#pragma once

#include "app/controller/AppCommand.h"

// Answers the partner's invitation; a refusal forgets the partner once the record is
// built.
class RequestAnswerChatCallCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
