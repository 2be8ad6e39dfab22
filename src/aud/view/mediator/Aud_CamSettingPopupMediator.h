#pragma once

#include "room/view/mediator/RoomPopupMediator.h"

class Aud_CamSettingPopup;

// Shows the rotate-own button by the chat mode the balloon was opened in: not in peep mode.
class Aud_CamSettingPopupMediator : public room::RoomPopupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CamSettingPopupMediator");

    explicit Aud_CamSettingPopupMediator(Aud_CamSettingPopup* popup);

protected:
    void popupCreated() override;
};
