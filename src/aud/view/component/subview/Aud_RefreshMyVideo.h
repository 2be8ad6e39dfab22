/*
 * Prepares the refresh button with its picture and connects it to the aud facade through a
 * mediator; it contains no refresh logic.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageButton.h"
#include "aud/view/mediator/Aud_RefreshMyVideoMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Asks for the videos to be refreshed.
class Aud_RefreshMyVideo : public Aud_ImageButton {
    Q_OBJECT
public:
    explicit Aud_RefreshMyVideo(QWidget* parent = nullptr) : Aud_ImageButton(parent) {
        setObjectName(QStringLiteral("Aud_RefreshMyVideo"));
        setSource(RoomImages::aud(QStringLiteral("btn_refresh")));
        // The facade is passed in so that the mediator belongs to the aud role.
        room::WidgetMediators::attach<Aud_RefreshMyVideoMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
