#pragma once

#include "mvc/Command.h"

// Tells the exit confirmation the own session state, which words its question.
class Pub_ShowConfirmExitCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
