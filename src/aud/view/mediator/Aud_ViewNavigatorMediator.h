/*
 * Fixes the name and leaves navigation to the base; the constructor supplies the end view.
 */
#pragma once

#include "room/view/mediator/RoomViewNavigatorMediator.h"

class Aud_ViewNavigatorMediator : public room::RoomViewNavigatorMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ViewNavigatorMediator");

    explicit Aud_ViewNavigatorMediator(ui::ViewNavigator* navigator);
};
