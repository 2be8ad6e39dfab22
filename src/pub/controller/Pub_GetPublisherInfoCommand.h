#pragma once

#include "mvc/Command.h"

// Tells the own name and point widgets the performer's handle name and earned points.
class Pub_GetPublisherInfoCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
