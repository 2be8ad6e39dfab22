#pragma once

#include "room/view/RoomScreenView.h"

class QPushButton;

namespace room {

// The screen that closes a room run: white, with the exit button.
class RoomEndView : public RoomScreenView {
    Q_OBJECT
public:
    RoomEndView(mvc::Facade* core, MediatorFactory makeMediator, QWidget* parent = nullptr);

signals:
    void exitClick();

private:
    QPushButton* exitButton_;
};

}  // namespace room
