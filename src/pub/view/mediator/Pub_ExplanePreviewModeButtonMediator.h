#pragma once

#include "room/view/mediator/RoomButtonMediator.h"

class Pub_ExplanePreviewModeButton;

class Pub_ExplanePreviewModeButtonMediator : public room::RoomButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ExplanePreviewModeButtonMediator");

    explicit Pub_ExplanePreviewModeButtonMediator(Pub_ExplanePreviewModeButton* button);
};
