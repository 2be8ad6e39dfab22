#pragma once

#include "app/controller/AppCommand.h"

// Sets the account from a registration record, and with isOnStorageData the store too
// (written together, flushed once); answers with the record as received.
class SaveRegisterInfoCommand : public AppCommand {
public:
    void execute(const mvc::Notification& notification) override;
};
