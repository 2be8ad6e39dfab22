#pragma once

#include "room/view/RoomEndView.h"

// The publisher's end screen.
class Pub_EndView : public room::RoomEndView {
    Q_OBJECT
public:
    explicit Pub_EndView(QWidget* parent = nullptr);
};
