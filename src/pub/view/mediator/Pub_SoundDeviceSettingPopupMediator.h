#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

// Only registers and removes itself: the meter and the speaker check have their own mediators.
class Pub_SoundDeviceSettingPopupMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_SoundDeviceSettingPopupMediator");

    explicit Pub_SoundDeviceSettingPopupMediator(room::RoomPopup* popup)
        : RoomPopupMediator(NAME, popup) {}
};
