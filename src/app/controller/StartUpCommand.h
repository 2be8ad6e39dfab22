#pragma once

#include "app/controller/StartUpModelCommand.h"
#include "app/controller/StartUpViewCommand.h"
#include "mvc/Command.h"

// Every app boot: the model start-up, then the view start-up, with the same notification.
class StartUpCommand : public mvc::MacroCommand {
protected:
    void initializeMacroCommand() override {
        addSubCommand<StartUpModelCommand>();
        addSubCommand<StartUpViewCommand>();
    }
};
