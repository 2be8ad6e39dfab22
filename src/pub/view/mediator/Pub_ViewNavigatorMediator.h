/*
 * Adds a name and a one-argument constructor to the shared navigator mediator, without overriding
 * anything.
 */
#pragma once

#include "room/view/mediator/RoomViewNavigatorMediator.h"

class Pub_ViewNavigatorMediator : public room::RoomViewNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ViewNavigatorMediator");

    explicit Pub_ViewNavigatorMediator(ui::ViewNavigator* navigator);
};
