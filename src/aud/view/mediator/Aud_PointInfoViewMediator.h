#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Aud_PointInfoView;

// Shows the balance of the own add-client record and of every member-point notice.
class Aud_PointInfoViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Aud_PointInfoViewMediator");

    explicit Aud_PointInfoViewMediator(Aud_PointInfoView* view);
};
