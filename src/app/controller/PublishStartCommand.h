#pragma once

#include "app/controller/AppCommand.h"

// Publishes the own stream under the publish key.
class PublishStartCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
