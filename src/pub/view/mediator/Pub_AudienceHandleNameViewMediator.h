#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Pub_AudienceHandleNameView;

// Asks once for the first audience member's record and shows its nickname.
class Pub_AudienceHandleNameViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_AudienceHandleNameViewMediator");

    explicit Pub_AudienceHandleNameViewMediator(Pub_AudienceHandleNameView* view);
};
