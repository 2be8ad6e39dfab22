#pragma once

#include "mvc/Command.h"

namespace room {

// Every run of a room core starts here: the model start-up, then the view start-up, both
// with the same notification.
template <class ModelCommand, class ViewCommand>
class StartUpCommand : public mvc::MacroCommand {
protected:
    void initializeMacroCommand() override {
        addSubCommand<ModelCommand>();
        addSubCommand<ViewCommand>();
    }
};

}  // namespace room
