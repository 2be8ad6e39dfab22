/*
 * Sets up the quality switch for the performer's camera with the same two pictures as the viewer's
 * own switch; the attached mediator is what sets the two apart.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageToggleButton.h"
#include "aud/view/mediator/Aud_PartnerQualityButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// High (on) or low (off) image quality for the performer's camera.
class Aud_PartnerQualityButton : public Aud_ImageToggleButton {
    Q_OBJECT
public:
    explicit Aud_PartnerQualityButton(QWidget* parent = nullptr) : Aud_ImageToggleButton(parent) {
        setObjectName(QStringLiteral("Aud_PartnerQualityButton"));
        setSourceUp(RoomImages::aud(QStringLiteral("toggle_off")));
        setSourceSelected(RoomImages::aud(QStringLiteral("toggle_on")));
        // Comes after the name and pictures are set, so the mediator never meets a half-prepared
        // button.
        room::WidgetMediators::attach<Aud_PartnerQualityButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
