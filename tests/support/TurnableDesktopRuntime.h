#pragma once

#include "platform/runtime/DesktopRuntime.h"

// The desktop's own runtime, with the window as the stage, so that a turn resizes the window and
// a resize is reported as the app hears it on a desktop; a device turn as a phone reports one.
class TurnableDesktopRuntime : public runtime::DesktopRuntime {
public:
    void turnDevice(runtime::ScreenOrientation orientation) { deviceTurned(orientation); }
};
