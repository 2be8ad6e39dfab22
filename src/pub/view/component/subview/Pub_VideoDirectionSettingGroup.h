/*
 * Fits the shared direction group to this screen by handing it two functions, one that makes a
 * radio button and one that looks up a picture, and then attaches this screen's mediator.
 */
#pragma once

#include "pub/Pub_ApplicationFacade.h"
#include "pub/view/component/subview/Pub_ImageRaidoButton.h"
#include "pub/view/mediator/Pub_VideoDirectionSettingGroupMediator.h"
#include "room/view/RoomImages.h"
#include "room/view/VideoDirectionSettingGroup.h"
#include "room/view/WidgetMediators.h"

class Pub_VideoDirectionSettingGroup : public room::VideoDirectionSettingGroup {
    Q_OBJECT
public:
    /* The factory passes on the parent it is given, so the group decides where each button sits in
       the widget tree. */
    explicit Pub_VideoDirectionSettingGroup(QWidget* parent = nullptr)
        : VideoDirectionSettingGroup([](QWidget* p) { return new Pub_ImageRaidoButton(p); },
                                     &RoomImages::pub, parent) {
        setObjectName(QStringLiteral("Pub_VideoDirectionSettingGroup"));
        room::WidgetMediators::attach<Pub_VideoDirectionSettingGroupMediator>(
            this, Pub_ApplicationFacade::getInstance());
    }
};
