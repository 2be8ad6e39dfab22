#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageToggleButton.h"
#include "pub/view/mediator/Pub_MicButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// The icon bar's microphone switch; selected means on. It shows what the microphone command
// answers, not the tap alone.
class Pub_MicButton : public Pub_ImageToggleButton {
    Q_OBJECT
public:
    explicit Pub_MicButton(QWidget* parent = nullptr) : Pub_ImageToggleButton(parent) {
        setObjectName(QStringLiteral("Pub_MicButton"));
        setSourceUp(RoomImages::pub(QStringLiteral("btn_mic_off")));
        setSourceSelected(RoomImages::pub(QStringLiteral("btn_mic")));
        room::WidgetMediators::attach<Pub_MicButtonMediator>(this, Pub_ApplicationFacade::getInstance());
    }
};
