/*
 * Declares a count-down mediator that adds to its room base a name and a constructor typed to the
 * view.
 */
#pragma once

#include "room/view/mediator/CountDownViewMediator.h"

class Pub_CountDownView;

// The performer's count-down.
class Pub_CountDownViewMediator : public room::CountDownViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_CountDownViewMediator");

    explicit Pub_CountDownViewMediator(Pub_CountDownView* view);
};
