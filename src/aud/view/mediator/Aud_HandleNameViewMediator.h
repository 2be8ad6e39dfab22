#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Aud_HandleNameView;

// Shows the nickname of every add-client record of the performer.
class Aud_HandleNameViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_HandleNameViewMediator");

    explicit Aud_HandleNameViewMediator(Aud_HandleNameView* view);
};
