/*
 * Prepares the button for rotating the viewer's own video; the turning itself is not done here but
 * left to what the attached mediator sets off.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "aud/view/mediator/Aud_RotateMyVideoButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Turns the viewer's own video a quarter turn.
class Aud_RotateMyVideoButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_RotateMyVideoButton(QWidget* parent = nullptr) : Aud_ImageButton(parent) {
        setObjectName(QStringLiteral("Aud_RotateMyVideoButton"));
        setSource(RoomImages::aud(QStringLiteral("btn_rotate_my_video")));
        // The name and picture are already in place when the mediator receives the button.
        room::WidgetMediators::attach<Aud_RotateMyVideoButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
