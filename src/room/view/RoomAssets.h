#pragma once

namespace room {

// The room widgets' pictures live in a resource file of the core library, which a static
// library does not register by itself.
class RoomAssets {
public:
    // Registers the pictures once; later calls do nothing.
    static void load();
};

}  // namespace room
