#pragma once

#include "room/view/mediator/RoomDialogNavigatorMediator.h"

// The performer's popup navigator. Its table (Pub_DialogNavigatorMediator.cpp, publisherRoutes)
// holds one row per popup; a popup class is plugged in by setting its row's `make`, e.g.
//   .make = room::popupFactory<Pub_ProfileDialog>(),
// (and `configure` where the row says the navigator hands the popup something of the request).
class Pub_DialogNavigatorMediator : public room::RoomDialogNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_DialogNavigatorMediator");

    explicit Pub_DialogNavigatorMediator(ui::ViewNavigator* navigator);
};
