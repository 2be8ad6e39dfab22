#pragma once

#include "room/view/mediator/RoomDialogNavigatorMediator.h"

class Pub_DialogNavigatorMediator : public room::RoomDialogNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_DialogNavigatorMediator");

    explicit Pub_DialogNavigatorMediator(ui::ViewNavigator* navigator)
        : RoomDialogNavigatorMediator(NAME, navigator) {}
};
