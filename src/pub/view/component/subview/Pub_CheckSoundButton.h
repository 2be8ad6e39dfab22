/*
 * Builds an image button with the speaker check picture and attaches the mediator that connects it
 * to the performer's facade.
 */
#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageButton.h"
#include "pub/view/mediator/Pub_CheckSoundButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// The sound check's speaker button: every tap plays the test sound once more.
class Pub_CheckSoundButton : public Pub_ImageButton {
    Q_OBJECT
public:
    explicit Pub_CheckSoundButton(QWidget* parent = nullptr) : Pub_ImageButton(parent) {
        setObjectName(QStringLiteral("Pub_CheckSoundButton"));
        setSource(RoomImages::pub(QStringLiteral("btn_speaker_check")));
        // The class handles no click itself; what a tap does is left to this mediator.
        room::WidgetMediators::attach<Pub_CheckSoundButtonMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
