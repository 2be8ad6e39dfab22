#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Pub_HandleNameView;

// Asks for the performer's record once its view exists and shows the nickname of each answer.
class Pub_HandleNameViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_HandleNameViewMediator");

    explicit Pub_HandleNameViewMediator(Pub_HandleNameView* view);
};
