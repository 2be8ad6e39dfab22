#pragma once

#include "mvc/Mediator.h"

// Asks for the point info again when the performer's add-client record arrives and no request
// has succeeded yet in this run. The first request goes out on the own add-client record,
// which may come before the performer's: it then names no performer, the server refuses it,
// and without a second request the present catalogue would never arrive. Requests never
// overlap: while one is unanswered the record only marks that a refusal is to be answered
// with the second request.
//
// Registered by the audience model start-up, once per core (a later run's registration is
// refused); each start-up clears what it knew of the previous run.
class Aud_PointInfoRetryMediator : public mvc::Mediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PointInfoRetryMediator");

    Aud_PointInfoRetryMediator() : Mediator(NAME) {}

    QStringList listNotificationInterests() const override;
    void handleNotification(const mvc::Notification& notification) override;

private:
    void onPerformerAdded(const QVariantMap& record);
    void onRefused();
    bool ownHashKnown() const;
    bool isAsking() const { return asked_ > answered_; }

    bool pointInfoSucceeded_ = false;
    // Counted rather than flagged: an answer may come inside the request's own send.
    int asked_ = 0;
    int answered_ = 0;
    bool askAfterRefusal_ = false;
};
