#pragma once

#include "room/view/PointBG.h"
#include "room/view/RoomImages.h"

// The picture behind the viewer's point display.
class Aud_PointBG : public room::PointBG {
    Q_OBJECT
public:
    explicit Aud_PointBG(QWidget* parent = nullptr)
        : PointBG(RoomImages::aud(QStringLiteral("point_bg")), parent) {
        setObjectName(QStringLiteral("Aud_PointBG"));
    }
};
