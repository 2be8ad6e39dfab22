#pragma once

#include "mvc/Command.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/RuntimeServices.h"

namespace shared {

// Quits at once; whatever had to reach the server was asked for before.
template <class Role>
class ExitCommand : public mvc::SimpleCommand {
public:
    void execute(const mvc::Notification&) override {
        if (runtime::Runtime* rt = runtime::RuntimeServices::runtime()) rt->quit();
    }
};

}  // namespace shared
