#pragma once

#include "room/model/RoomRecordProxy.h"
#include "shared/model/vo/RecordFields.h"
#include "room/model/vo/RoomFunctionalActivityVO.h"

namespace room {

// The room's function switches, stored as the server pushes them.
class RoomFunctionalActivityProxy : public RoomRecordProxy<RoomFunctionalActivityVO> {
public:
    static constexpr unsigned FUNCTION_ENABLE = 1;
    static constexpr unsigned FUNCTION_DISABLE = 0;

    using RoomRecordProxy::RoomRecordProxy;

    bool checkActivityEnable(const QString& name) const;
};

}  // namespace room
