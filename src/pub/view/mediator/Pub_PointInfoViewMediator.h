#pragma once

#include "room/view/mediator/LabelFeedMediator.h"

class Pub_PointInfoView;

// Starts from the own record's earned points and follows every performer-point notice.
class Pub_PointInfoViewMediator : public room::LabelFeedMediator {
    Q_OBJECT
public:
    static inline const QString NAME = QStringLiteral("Pub_PointInfoViewMediator");

    explicit Pub_PointInfoViewMediator(Pub_PointInfoView* view);
};
