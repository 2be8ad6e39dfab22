#pragma once

#include <memory>

#include "platform/store/LocalStore.h"

// The one-to-one mode's persistent store "scobj".
class LocalSharedDataVO {
public:
    std::unique_ptr<store::LocalStore> so;
};
