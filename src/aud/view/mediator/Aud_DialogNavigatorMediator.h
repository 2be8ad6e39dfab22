#pragma once

#include "room/view/mediator/RoomDialogNavigatorMediator.h"

// The viewer's popup navigator. Its table (Aud_DialogNavigatorMediator.cpp, audienceRoutes)
// holds one row per popup; a popup class is plugged in by setting its row's `make`, e.g.
//   .make = room::popupFactory<Aud_ProfileDialog>(),
class Aud_DialogNavigatorMediator : public room::RoomDialogNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_DialogNavigatorMediator");

    explicit Aud_DialogNavigatorMediator(ui::ViewNavigator* navigator);
};
