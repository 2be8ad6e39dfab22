#pragma once

#include "room/view/PointBG.h"
#include "room/view/RoomImages.h"

// The picture behind the performer's point display.
class Pub_PointBG : public room::PointBG {
    Q_OBJECT
public:
    explicit Pub_PointBG(QWidget* parent = nullptr)
        : PointBG(RoomImages::pub(QStringLiteral("point_bg")), parent) {
        setObjectName(QStringLiteral("Pub_PointBG"));
    }
};
