/*
 * Registers the shared video direction group mediator under a name of its own; the group type and
 * the behaviour both come from the room code.
 */
#pragma once

#include "room/view/mediator/VideoDirectionSettingGroupMediator.h"

class Pub_VideoDirectionSettingGroupMediator : public room::VideoDirectionSettingGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_VideoDirectionSettingGroupMediator");

    explicit Pub_VideoDirectionSettingGroupMediator(room::VideoDirectionSettingGroup* group)
        : VideoDirectionSettingGroupMediator(NAME, group) {}
};
