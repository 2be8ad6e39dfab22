#pragma once

namespace room {

// What a video widget's camera-info report does to the member records.
enum class CameraInfoTarget {
    Ignore,
    StoreOwn,         // kept for a later send
    StoreAndSendOwn,  // kept and told to the room
    StorePartner,     // a local turn of the partner's video, never sent
};

}  // namespace room
