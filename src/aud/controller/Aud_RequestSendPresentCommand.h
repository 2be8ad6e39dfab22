#pragma once

#include "mvc/Command.h"

// Sends the viewer's present to the performer.
class Aud_RequestSendPresentCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
