/*
 * Prepares the button for rotating the performer's video, with its own picture and mediator, so it
 * works independently of the button for the viewer's video.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "aud/view/mediator/Aud_RotatePartnerVideoButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Turns the performer's video a quarter turn, for this phone alone.
class Aud_RotatePartnerVideoButton : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_RotatePartnerVideoButton(QWidget* parent = nullptr) : Aud_ImageButton(parent) {
        setObjectName(QStringLiteral("Aud_RotatePartnerVideoButton"));
        setSource(RoomImages::aud(QStringLiteral("btn_rotate_partner_video")));
        // Attaching in the constructor means that whoever creates the button need not register a
        // mediator for it.
        room::WidgetMediators::attach<Aud_RotatePartnerVideoButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
