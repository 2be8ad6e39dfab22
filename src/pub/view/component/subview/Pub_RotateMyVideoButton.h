#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_RotateMyVideoButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// Turns the performer's own video a quarter turn: the main video outside a two-shot, the sub video in one.
class Pub_RotateMyVideoButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_RotateMyVideoButton(QWidget* parent = nullptr) : Pub_ImageButton(parent) {
        setObjectName(QStringLiteral("Pub_RotateMyVideoButton"));
        setSource(RoomImages::pub(QStringLiteral("btn_rotate_my_video")));
        room::WidgetMediators::attach<Pub_RotateMyVideoButtonMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
