#pragma once

#include <functional>
#include <memory>

#include "mvc/Notification.h"
#include "mvc/Notifier.h"

namespace mvc {

// A command is made anew for each notification it serves. It is held by a shared pointer, so
// one that waits for a callback keeps itself alive with shared_from_this() and nothing leaks.
class Command : public Notifier, public std::enable_shared_from_this<Command> {
public:
    virtual void execute(const Notification& notification) = 0;
};

using CommandFactory = std::function<std::shared_ptr<Command>()>;

template <class T>
CommandFactory commandFactory() {
    return [] { return std::make_shared<T>(); };
}

class SimpleCommand : public Command {};

// Runs its sub-commands in the order they were added, each with the same notification.
class MacroCommand : public Command {
public:
    void execute(const Notification& notification) final;

protected:
    virtual void initializeMacroCommand() = 0;
    void addSubCommand(CommandFactory factory) { subCommands_.push_back(std::move(factory)); }
    template <class T>
    void addSubCommand() {
        addSubCommand(commandFactory<T>());
    }

private:
    std::vector<CommandFactory> subCommands_;
};

}  // namespace mvc
