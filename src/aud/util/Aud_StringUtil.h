#pragma once

#include "room/util/RoomStringUtil.h"

// The audience's text helpers: the publisher's, without the character filter and trimming.
class Aud_StringUtil : private room::RoomStringUtil {
public:
    using RoomStringUtil::getLength;
    using RoomStringUtil::replaceTo;
    using RoomStringUtil::toCamelCase;
    using RoomStringUtil::unescape;
};
