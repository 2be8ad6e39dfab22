/*
 * Asks the runtime for its DPI on each call, caching nothing.
 */
#include "shell/RuntimeDPIAdjuster.h"

#include "platform/runtime/Runtime.h"

namespace shell {

int RuntimeDPIAdjuster::runtimeDPI() const {
    return runtime_.dpi();
}

}  // namespace shell
