#pragma once

#include "platform/ui/ViewMediator.h"

class Aud_ChatView;

// Mediator of the audience's room screen.
class Aud_ChatViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_ChatViewMediator");

    explicit Aud_ChatViewMediator(Aud_ChatView* view);
};
