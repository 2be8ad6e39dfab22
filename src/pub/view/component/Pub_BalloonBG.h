#pragma once

#include "room/view/BalloonBG.h"
#include "room/view/RoomImages.h"

// The performer's balloon picture, behind the chat history and each balloon.
class Pub_BalloonBG : public room::BalloonBG {
    Q_OBJECT
public:
    explicit Pub_BalloonBG(QWidget* parent = nullptr)
        : BalloonBG(RoomImages::pub(QStringLiteral("balloon_bg")), parent) {
        setObjectName(QStringLiteral("Pub_BalloonBG"));
    }
};
