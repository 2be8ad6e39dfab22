/*
 * Fixes the shared rotate button to the own camera; unlike the partner's button, its visibility is
 * not changed by the chat mode.
 */
#pragma once

#include "pub/view/mediator/Pub_RotateButtonMediator.h"

class Pub_RotateMyVideoButtonMediator : public Pub_RotateButtonMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_RotateMyVideoButtonMediator");

    explicit Pub_RotateMyVideoButtonMediator(ui::PointerArea* button)
        : Pub_RotateButtonMediator(NAME, button, Turns::OwnVideo) {}
};
