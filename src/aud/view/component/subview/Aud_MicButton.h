#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageToggleButton.h"
#include "aud/view/mediator/Aud_MicButtonMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/WidgetMediators.h"

// The icon bar's microphone switch; selected means on. It shows what the microphone command
// answers, not the tap alone.
class Aud_MicButton : public Aud_ImageToggleButton {
    Q_OBJECT
public:
    explicit Aud_MicButton(QWidget* parent = nullptr) : Aud_ImageToggleButton(parent) {
        setObjectName(QStringLiteral("Aud_MicButton"));
        setSourceUp(RoomImages::aud(QStringLiteral("btn_mic_off")));
        setSourceSelected(RoomImages::pub(QStringLiteral("btn_mic")));
        room::WidgetMediators::attach<Aud_MicButtonMediator>(this, Aud_ApplicationFacade::getInstance());
    }
};
