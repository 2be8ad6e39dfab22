#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Aud_AudienceHandleNameView;

// Shows the nickname of every add-client record of the viewer itself.
class Aud_AudienceHandleNameViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_AudienceHandleNameViewMediator");

    explicit Aud_AudienceHandleNameViewMediator(Aud_AudienceHandleNameView* view);
};
