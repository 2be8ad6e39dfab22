/*
 * Adds a name and a typed constructor to the shared button mediator; its rules are passed at
 * construction.
 */
#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_VideoSettingButton;

class Pub_VideoSettingButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_VideoSettingButtonMediator");

    explicit Pub_VideoSettingButtonMediator(Pub_VideoSettingButton* button);
};
