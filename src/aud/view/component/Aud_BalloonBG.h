#pragma once

#include "room/view/BalloonBG.h"
#include "room/view/RoomImages.h"

// The viewer's balloon picture, behind the chat history and each balloon.
class Aud_BalloonBG : public room::BalloonBG {
    Q_OBJECT
public:
    explicit Aud_BalloonBG(QWidget* parent = nullptr)
        : BalloonBG(RoomImages::aud(QStringLiteral("balloon_bg")), parent) {
        setObjectName(QStringLiteral("Aud_BalloonBG"));
    }
};
