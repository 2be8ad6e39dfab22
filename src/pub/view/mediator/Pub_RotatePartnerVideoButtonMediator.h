/*
 * Fixes the shared rotate button to the partner's video, which also makes its visibility follow
 * the chat mode.
 */
#pragma once

#include "pub/view/mediator/Pub_RotateButtonMediator.h"

class Pub_RotatePartnerVideoButtonMediator : public Pub_RotateButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_RotatePartnerVideoButtonMediator");

    explicit Pub_RotatePartnerVideoButtonMediator(ui::PointerArea* button)
        : Pub_RotateButtonMediator(NAME, button, Turns::PartnerVideo) {}
};
