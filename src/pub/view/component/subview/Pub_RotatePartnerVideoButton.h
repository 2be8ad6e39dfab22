/*
 * An image button set up entirely in its constructor: name, picture, then mediator. The
 * constructor does not touch visibility, so the rule about the two-shot is not enforced here.
 */
#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_RotatePartnerVideoButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Turns the partner's video a quarter turn; shown only in a two-shot.
class Pub_RotatePartnerVideoButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_RotatePartnerVideoButton(QWidget* parent = nullptr) : Pub_ImageButton(parent) {
        setObjectName(QStringLiteral("Pub_RotatePartnerVideoButton"));
        setSource(RoomImages::pub(QStringLiteral("btn_rotate_partner_video")));
        // Comes after the name and picture, so both are in place when the mediator is attached.
        room::WidgetMediators::attach<Pub_RotatePartnerVideoButtonMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
