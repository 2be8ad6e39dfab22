#pragma once

#include "room/view/mediator/RoomDialogNavigatorMediator.h"

class Aud_DialogNavigatorMediator : public room::RoomDialogNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_DialogNavigatorMediator");

    explicit Aud_DialogNavigatorMediator(ui::ViewNavigator* navigator)
        : RoomDialogNavigatorMediator(NAME, navigator) {}
};
