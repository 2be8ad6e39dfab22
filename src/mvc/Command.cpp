/*
 * Refills the sub-command list through initializeMacroCommand() on each run, so repeats never pile
 * up, then runs from a copy.
 */
#include "mvc/Command.h"

namespace mvc {

void MacroCommand::execute(const Notification& notification) {
    subCommands_.clear();
    initializeMacroCommand();
    const auto factories = subCommands_;
    for (const auto& factory : factories) {
        std::shared_ptr<Command> command = factory();
        command->initializeNotifier(multitonKey());
        command->execute(notification);
    }
}

}  // namespace mvc
