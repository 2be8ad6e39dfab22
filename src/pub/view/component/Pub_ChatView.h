#pragma once

#include "room/view/RoomScreenView.h"

// The publisher's room screen.
class Pub_ChatView : public room::RoomScreenView {
    Q_OBJECT
public:
    explicit Pub_ChatView(QWidget* parent = nullptr);
};
