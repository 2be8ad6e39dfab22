/*
 * Adapts the shared direction setting to the aud role by supplying its radio buttons, its pictures
 * and its mediator.
 */
#pragma once

#include "aud/Aud_ApplicationFacade.h"
#include "aud/view/component/subview/Aud_ImageRaidoButton.h"
#include "aud/view/mediator/Aud_VideoDirectionSettingGroupMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/VideoDirectionSettingGroup.h"
#include "room/view/WidgetMediators.h"

class Aud_VideoDirectionSettingGroup : public room::VideoDirectionSettingGroup {
    Q_OBJECT
public:
    /* The base class receives a factory and a picture lookup, so it can build the role's radio
       buttons without knowing their type. */
    explicit Aud_VideoDirectionSettingGroup(QWidget* parent = nullptr)
        : VideoDirectionSettingGroup([](QWidget* p) { return new Aud_ImageRaidoButton(p); },
                                     &RoomImages::aud, parent) {
        setObjectName(QStringLiteral("Aud_VideoDirectionSettingGroup"));
        room::WidgetMediators::attach<Aud_VideoDirectionSettingGroupMediator>(
            this, Aud_ApplicationFacade::getInstance());
    }
};
