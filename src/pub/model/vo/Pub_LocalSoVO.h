#pragma once

#include <memory>

#include "platform/store/LocalStore.h"

// The publisher's local store "pvx_pub_lso" at "/".
struct Pub_LocalSoVO {
    std::unique_ptr<store::LocalStore> so;
};
