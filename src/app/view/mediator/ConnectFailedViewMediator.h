#pragma once

#include "platform/ui/ViewMediator.h"

class ConnectFailedView;

// Leads back from the connect-failure screen to a fresh registration screen.
class ConnectFailedViewMediator : public ui::ViewMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("ConnectFailedViewMediator");

    explicit ConnectFailedViewMediator(ConnectFailedView* view);
};
