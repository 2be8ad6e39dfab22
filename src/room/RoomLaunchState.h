#pragma once

#include <functional>

namespace room {

// The one call a room run makes on the launch shell: its end screen marks that no session
// runs any more. The shell installs the reset, so the cores need not know the shell.
class RoomLaunchState {
public:
    static void setResetter(std::function<void()> resetter);
    static void reset();
};

}  // namespace room
