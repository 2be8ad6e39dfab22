#pragma once

#include "room/view/RoomScreenView.h"

// The audience's room screen.
class Aud_ChatView : public room::RoomScreenView {
    Q_OBJECT
public:
    explicit Aud_ChatView(QWidget* parent = nullptr);
};
