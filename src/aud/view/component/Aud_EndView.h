#pragma once

#include "room/view/RoomEndView.h"

// The audience's end screen.
class Aud_EndView : public room::RoomEndView {
    Q_OBJECT
public:
    explicit Aud_EndView(QWidget* parent = nullptr);
};
