/*
 * Ties the shared profile dialog mediator to audience profiles by passing it two notifications,
 * one to ask for a profile and one that brings the successful answer.
 */
#pragma once

#include "pub/constant/Pub_AppConst.h"
#include "room/view/mediator/RoomProfileDialogMediator.h"

class Pub_ProfileDialog;

class Pub_ProfileDialogMediator : public room::RoomProfileDialogMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ProfileDialogMediator");

    explicit Pub_ProfileDialogMediator(room::RoomProfileDialog* view)
        : RoomProfileDialogMediator(NAME, view, Pub_AppConst::VIEW_GET_AUDIENCE_PROFILE,
                                    Pub_AppConst::MODEL_SUCCESS_GET_AUDIENCE_PROFILE) {}
};
