/*
 * Sets up the quality switch for the viewer's own camera: the constructor chooses its pictures and
 * attaches a mediator, and the class handles no clicks itself.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageToggleButton.h"
#include "aud/view/mediator/Aud_MyQualityButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// High (on) or low (off) image quality for the viewer's own camera.
class Aud_MyQualityButton : public Aud_ImageToggleButton {
    Q_OBJECT
public:
    explicit Aud_MyQualityButton(QWidget* parent = nullptr) : Aud_ImageToggleButton(parent) {
        setObjectName(QStringLiteral("Aud_MyQualityButton"));
        setSourceUp(RoomImages::aud(QStringLiteral("toggle_off")));
        setSourceSelected(RoomImages::aud(QStringLiteral("toggle_on")));
        // Attached last, so the mediator is given a button that already has its name and pictures.
        room::WidgetMediators::attach<Aud_MyQualityButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
