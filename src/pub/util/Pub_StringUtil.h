#pragma once

#include "room/util/RoomStringUtil.h"

// The publisher's text helpers.
class Pub_StringUtil : private room::RoomStringUtil {
public:
    using RoomStringUtil::getLength;
    using RoomStringUtil::getFilteredLength;
    using RoomStringUtil::isWhitespace;
    using RoomStringUtil::optimizeCharacters;
    using RoomStringUtil::replaceTo;
    using RoomStringUtil::toCamelCase;
    using RoomStringUtil::trim;
};
