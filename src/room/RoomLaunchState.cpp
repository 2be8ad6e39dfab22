/*
 * Holds a single process-wide callback; a later install replaces it, and a reset without one does
 * nothing.
 */
#include "room/RoomLaunchState.h"

namespace room {

namespace {

std::function<void()>& resetter() {
    // Built on first use, so even static initialisers may install.
    static std::function<void()> installed;
    return installed;
}

}  // namespace

void RoomLaunchState::setResetter(std::function<void()> reset) { resetter() = std::move(reset); }

void RoomLaunchState::reset() {
    if (resetter()) {
        resetter()();
    }
}

}  // namespace room
