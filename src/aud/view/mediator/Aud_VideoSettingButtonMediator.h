/*
 * Declares the settings button's mediator; which notifications show or hide the button is set in
 * the constructor's options.
 */
#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Aud_VideoSettingButton;

class Aud_VideoSettingButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_VideoSettingButtonMediator");

    explicit Aud_VideoSettingButtonMediator(Aud_VideoSettingButton* button);
};
