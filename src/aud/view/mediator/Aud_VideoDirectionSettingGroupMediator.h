/*
 * Adds only a name of its own to the shared direction setting mediator; the group's behaviour
 * comes whole from the base class.
 */
#pragma once

#include "room/view/mediator/VideoDirectionSettingGroupMediator.h"

class Aud_VideoDirectionSettingGroupMediator : public room::VideoDirectionSettingGroupMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_VideoDirectionSettingGroupMediator");

    explicit Aud_VideoDirectionSettingGroupMediator(room::VideoDirectionSettingGroup* group)
        : VideoDirectionSettingGroupMediator(NAME, group) {}
};
