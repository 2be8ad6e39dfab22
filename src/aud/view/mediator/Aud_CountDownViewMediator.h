/*
 * Gives the viewer's count-down its own mediator name and view type; the behaviour comes from the
 * base class.
 */
#pragma once

#include "room/view/mediator/CountDownViewMediator.h"

class Aud_CountDownView;

// The viewer's count-down.
class Aud_CountDownViewMediator : public room::CountDownViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_CountDownViewMediator");

    explicit Aud_CountDownViewMediator(Aud_CountDownView* view);
};
