/*
 * Sets up the shared profile dialog mediator for the viewer: it requests the performer's profile
 * with VIEW_GET_PUBLISHER_PROFILE and takes the answer from MODEL_SUCCESS_GET_PUBLISHER_PROFILE.
 */
#pragma once

#include "aud/constant/Aud_AppConst.h"
#include "room/view/mediator/RoomProfileDialogMediator.h"

class Aud_ProfileDialogMediator : public room::RoomProfileDialogMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ProfileDialogMediator");

    explicit Aud_ProfileDialogMediator(room::RoomProfileDialog* view)
        : RoomProfileDialogMediator(NAME, view, Aud_AppConst::VIEW_GET_PUBLISHER_PROFILE,
                                    Aud_AppConst::MODEL_SUCCESS_GET_PUBLISHER_PROFILE) {}
};
