/*
 * An image button that gives itself a name and a picture and leaves the handling of clicks to
 * others, holding no state of its own.
 */
#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_RefreshMyVideoMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Asks for the videos to be refreshed.
class Pub_RefreshMyVideo : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_RefreshMyVideo(QWidget* parent = nullptr) : Pub_ImageButton(parent) {
        setObjectName(QStringLiteral("Pub_RefreshMyVideo"));
        setSource(RoomImages::pub(QStringLiteral("btn_refresh")));
        // Attached last, so the mediator meets a button already named and pictured.
        room::WidgetMediators::attach<Pub_RefreshMyVideoMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
