#pragma once

#include "platform/ui/ViewMediator.h"

class Pub_ChatView;

// Mediator of the publisher's room screen.
class Pub_ChatViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_ChatViewMediator");

    explicit Pub_ChatViewMediator(Pub_ChatView* view);
};
