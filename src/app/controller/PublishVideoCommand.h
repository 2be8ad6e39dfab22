#pragma once

#include "app/controller/AppCommand.h"

// Puts the stored camera on the published stream.
class PublishVideoCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
