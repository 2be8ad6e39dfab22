#pragma once

#include "room/view/mediator/RoomGroupMediator.h"

namespace room {

class VideoDirectionSettingGroup;

// Works on the stage directly: shows whether the screen follows the device or stands fixed
// upright or sideways, and applies the user's pick. Sends and hears no notification.
class VideoDirectionSettingGroupMediator : public RoomGroupMediator {
    Q_OBJECT
public:
    VideoDirectionSettingGroupMediator(QString name, VideoDirectionSettingGroup* group);

protected:
    void groupCreated() override;
    void groupRemoved() override;

private:
    VideoDirectionSettingGroup* directionGroup() const;
    void apply(const QVariant& value);
};

}  // namespace room
