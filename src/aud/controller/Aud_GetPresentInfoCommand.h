#pragma once

#include "mvc/Command.h"

// Tells the present popup the viewer's present catalogue.
class Aud_GetPresentInfoCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
