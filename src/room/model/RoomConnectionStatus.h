#pragma once

#include <QString>

namespace room {

// What a status code of the room connection means to the room: success, a failure with its
// F-code (empty for the connect failures), or nothing. Codes match exactly.
class RoomConnectionStatus {
public:
    enum class Kind { Ignored, Connected, Failed };
    struct Outcome {
        Kind kind = Kind::Ignored;
        QString code;
    };

    static Outcome of(const QString& statusCode);
};

}  // namespace room
