#pragma once

#include "mvc/Command.h"

// Tells the partner name widget the handle name of the earliest listed audience member.
class Pub_GetAudienceInfoCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
